#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFonts.h"
#include "platform/ProcessExit.h"
#include "platform/Resources.h"
#include "platform/Screen.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <utility>

namespace kosha {

namespace {

// Runs `then` once, as soon as the window has painted its first frame.
class AfterFirstPaint final : public QObject
{
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::exchange(then, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then;
};

} // namespace

MainDialog::FontRegistration::FontRegistration(MainDialog& dialog)
{
    // First the topic browser's registration by full path, then the start-up check, as the members' order had
    // them; both before the first member loads a font.
    TopicBrowser::RegisterFontAhead();
    dialog.CheckFont();
}

MainDialog::MainDialog(QWidget* parent) : Dialog(TemplateId, parent)
{
    // The members are constructed by now, in the order of their declaration, the private font registered first.
    LoadTextSize();
    smallScreen = ScreenRect().Width() <= 900;
    waitCursor = BusyCursor();
    arrowCursor = ArrowCursor();
    CreateBannerFont();
    // Then, in this order: the wiring of the lists (MainDialogEntries.cpp), buttonRects and
    // hoverActive (MainDialogBanner.cpp), and KeyMapFrom/KeyMapTo (MainDialogEntries.cpp).
    WireEntryList();
    WirePanels();
    SetButtonRects();
    // The banner buttons light up under the pointer without a button held.
    setMouseTracking(true);
    SetKeyMap();
    // A main window of its own kind, which the desktop can maximise and minimise, not a dialog over another.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    CreateBannerButtons();
}

MainDialog::~MainDialog() = default;

void MainDialog::CheckFont()
{
    FontProblem problem = FontProblem::None;
    if (AddPrivateFont(FontFileName, &problem) == 0) {
        ShowMessage(nullptr, problem == FontProblem::Unreadable ? FontUnreadableText : FontErrorText, ErrorCaption,
                    MessageIcon::Stop);
        ExitProcess(ExitFontError);
    }
}

bool MainDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetWindowTitle();
    // The window's icon and its pointer shape are not part of its picture: decoding the one and loading the other
    // from the cursor theme wait until the first frame is on the screen.
    new AfterFirstPaint(*this, [this] {
        icon = LoadIconResource(128);
        setWindowIcon(QIcon(icon));
        setCursor(arrowCursor);
    });

    headerImageSurface.LoadBitmap(164);
    artSurface.LoadBitmap(165);
    // Preparing the art sheet: one block moves inside it before anything is drawn from it.
    artSurface.BlockCopy(206, 58, 200, 64, artSurface, 305, 58);
    // The three lists get their header image here (MainDialogEntries.cpp).
    SetEntryListHeaderImage();
    SetPanelHeaderImages();

    PlaceInScreen();

    // The entry list and the query box are created and placed here, and the panels' column
    // colours set (MainDialogEntries.cpp); then queryInput gets bannerFont (MainDialogBanner.cpp).
    PlaceEntryList();
    SetPanelColumnColours();
    queryInput.SetFieldFont(bannerFont);
    SetLayoutRects();
    PlaceMenuButton();
    NameControls();
    // Then the lists' fonts, metrics, surfaces and columns are set up and LoadEntries runs
    // (MainDialogEntries.cpp); last, the footer and the banner are rendered.
    SetUpEntryList();
    LoadHistory();
    SetPanelSurfaces();
    // From here on every size change lays the window out again (MainDialogLayout.cpp).
    laidOut = true;
    Relayout();
    return true;
}

void MainDialog::OnClose()
{
    // A panel's pending search arrives as a close request too; it is served first, and the
    // window then stays open (MainDialogSearch.cpp).
    if (ServePanelSearch()) {
        return;
    }
    RemovePrivateFont(FontCloseName);
    Dialog::OnClose();
}

void MainDialog::OnHelp()
{
    ShowHelp(this, HelpTopic);
}

void MainDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OnHelp();
        return;
    }
    if (OnCommandKey(*event)) {
        return;
    }
    // Enter in the query box takes the first headword that the no-match mark offers, or else opens the details of
    // the entry the find selected, as Enter in the list does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const int row = entryList.GetSelection();
    const bool plainEnterInBox =
        enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && focusWidget() == &queryInput;
    if (plainEnterInBox && noMatchMark.isVisible() && !suggestions.empty()) {
        TakeSuggestion(0);
        return;
    }
    if (plainEnterInBox && row >= 0 && row < entryList.GetRowCount()) {
        ShowEntryDetails(entryList, row);
        return;
    }
    Dialog::keyPressEvent(event);
}

void MainDialog::contextMenuEvent(QContextMenuEvent* event)
{
    ShowCommandMenu(event->globalPos());
}

} // namespace kosha
