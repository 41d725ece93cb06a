#include "mainwindow/MainDialog.h"

#include "app/StartupTexts.h"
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

namespace kosha {

MainDialog::MainDialog(QWidget* parent) : Dialog(TemplateId, parent)
{
    // The members are constructed by now, in the order of their declaration; the topic browser
    // has registered the font file by its full path.
    icon = LoadIconResource(128);
    CheckFont();
    smallScreen = ScreenRect().Width() <= 900;
    waitCursor = BusyCursor();
    arrowCursor = ArrowCursor();
    // Then, in this order: bannerFont (MainDialogBanner.cpp), the wiring of the lists
    // (MainDialogEntries.cpp), buttonRects and hoverActive (MainDialogBanner.cpp), and
    // KeyMapFrom/KeyMapTo (MainDialogEntries.cpp).
    WireEntryList();
    SetKeyMap();
}

MainDialog::~MainDialog() = default;

void MainDialog::CheckFont()
{
    if (AddPrivateFont(FontFileName) == 0) {
        ShowMessage(nullptr, FontErrorText, ErrorCaption, MessageIcon::Stop);
        ExitProcess(ExitFontError);
    }
}

bool MainDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    // The window title is set here (MainDialogBanner.cpp).
    setWindowIcon(QIcon(icon));

    headerImageSurface.LoadBitmap(164);
    artSurface.LoadBitmap(165);
    // Preparing the art sheet: one block moves inside it before anything is drawn from it.
    artSurface.BlockCopy(206, 58, 200, 64, artSurface, 305, 58);
    // The three lists get their header image here (MainDialogEntries.cpp).
    SetEntryListHeaderImage();

    PlaceFullScreen();
    const Rect client = ClientRect();
    layoutScale = static_cast<double>(client.Height()) / LayoutHeightUnits;

    // The entry list and the query box are created and placed here, and the panels' column
    // colours set (MainDialogEntries.cpp); then queryInput gets bannerFont (MainDialogBanner.cpp).
    PlaceEntryList();
    SetLayoutRects();
    // Then the lists' fonts, metrics, surfaces and columns are set up and LoadEntries runs
    // (MainDialogEntries.cpp); last, the footer and the banner are rendered (MainDialogBanner.cpp).
    SetUpEntryList();
    return true;
}

void MainDialog::PlaceFullScreen()
{
    // Whatever size the template gives: the whole screen width, the screen height minus 5.
    const Rect screen = ScreenRect();
    move(screen.left, screen.top);
    resize(screen.Width(), screen.Height() - 5);
}

void MainDialog::SetLayoutRects()
{
    const Rect client = ClientRect();
    const int bannerHeight = LayoutUnits(BannerUnits);
    bannerRect = Rect{0, 0, client.Width(), bannerHeight};
    footerRect = Rect{0, LayoutUnits(FooterTopUnits), client.Width(), client.Height()};
    footerSurface.Create(footerRect.Width(), footerRect.Height());
    bannerSurface.Create(bannerRect.Width(), bannerRect.Height());
}

void MainDialog::OnClose()
{
    // A panel's pending search arrives as a close request too; it is served first, and the
    // window then stays open (MainDialogSearch.cpp).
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
    Dialog::keyPressEvent(event);
}

void MainDialog::contextMenuEvent(QContextMenuEvent* event)
{
    // The window's menu: the commands that template 102 issues besides the banner buttons.
    QMenu menu(this);
    const struct
    {
        const char* text;
        int id;
    } entries[] = {
        {"&Help\tF1", HelpCommand},
        {"&About Kosha", InfoCommand},
        {"Shortcut on the &desktop", DesktopShortcutCommand},
        {"Shortcut in the applications &menu", MenuShortcutCommand},
    };
    for (const auto& entry : entries) {
        const int id = entry.id;
        menu.addAction(QString::fromLatin1(entry.text), this, [this, id]() { OnCommand(id, NotifyClicked); });
    }
    menu.exec(event->globalPos());
}

} // namespace kosha
