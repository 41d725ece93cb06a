// MainDialog: what the window does besides painting and searching — the banner buttons' actions,
// the filter every command passes through, the information command and the window's menu.

#include "mainwindow/MainDialog.h"

#include "platform/KeyState.h"
#include "platform/ProcessExit.h"
#include "platform/TextZoom.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace kosha {
namespace {

// The exit code of the banner's quit button.
constexpr int QuitButtonExitCode = 1;

// The menu button sits on the banner's saffron band, right of the query box (x 100 to 239).
constexpr int MenuButtonLeft = 250;
constexpr int MenuButtonWidth = 76;
constexpr int MenuButtonAbove = 26;
constexpr int MenuButtonHeight = 22;

} // namespace

bool MainDialog::OnCommand(int id, int code)
{
    // A click on a row of the entry list (the grid's row-click notification) refreshes the footer and goes no
    // further.
    if (id == ListGrid::RowClickedId && code == ListGrid::RowClickedCode) {
        DrawFooter(true);
        return true;
    }
    // While Enter or Escape is held, every command is dropped: the dialog's default reactions
    // to the two keys (the default button, cancel) must never close the main window, and a
    // command that happens to arrive meanwhile goes nowhere either.
    if (IsKeyDown(KeyEnter) || IsKeyDown(KeyEscape))
        return false;
    switch (id) {
    case InfoCommand:
        OnInfo();
        return true;
    case DesktopShortcutCommand:
        OnDesktopShortcut();
        return true;
    case MenuShortcutCommand:
        OnMenuShortcut();
        return true;
    case ClearHistoryCommand:
        ClearHistory();
        return true;
    case MenuButtonId: {
        const QWidget* button = ControlWidget(MenuButtonId);
        if (button != nullptr)
            ShowCommandMenu(button->mapToGlobal(QPoint(0, button->height())));
        return true;
    }
    case QueryInputId:
        // The query box reports every edit; the find follows it (MainDialogEntries.cpp).
        if (code == QueryInput::TextEditedCode) {
            FindEntry();
            QueryEdited();
            return true;
        }
        // Up, Down, Page Up, Page Down, Home and End in the query box move the list, as in a search field's list.
        if (code >= PageUpKey && code <= DownKey) {
            return entryList.NavigateByKey(code);
        }
        break;
    default:
        break;
    }
    // The dialog's own commands: help, and the default button and cancel.
    return Dialog::OnCommand(id, code);
}

void MainDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnBannerClick();
    Dialog::mousePressEvent(event);
}

void MainDialog::OnBannerClick()
{
    // The button is the one the pointer lit last; the click's own position is not consulted.
    if (!hoverActive)
        return;
    Invalidate(buttonRects[static_cast<std::size_t>(hoverButton)]);
    RunBannerButton(hoverButton);
}

void MainDialog::RunBannerButton(int button)
{
    switch (button) {
    case 0:
        scriptPanel.RunModal(this);
        break;
    case 1:
        infoDialog.RunModal(this);
        break;
    case 2:
        latinPanel.RunModal(this);
        break;
    case 3:
        topicBrowser.RunModal(this);
        break;
    case 4:
        // Quit at once: no window is closed and the font stays registered.
        ExitProcess(QuitButtonExitCode);
        break;
    default:
        break;
    }
}

void MainDialog::OnInfo()
{
    infoDialog.RunModal(this);
}

void MainDialog::PlaceMenuButton()
{
    auto* button = Control<QPushButton>(MenuButtonId);
    if (button == nullptr)
        return;
    const int t = bannerRect.Height();
    button->setGeometry(MenuButtonLeft, t - MenuButtonAbove, MenuButtonWidth, MenuButtonHeight);
    // In the Tab order after the query box (Space or Enter opens the menu), before the list.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QStringLiteral("Help, About Kosha, the text size and the shortcuts (Shift+F10)"));
    // Parchment on the saffron band, framed in the banner's maroon, like the button plates; a thicker frame
    // when it has the keyboard focus.
    button->setStyleSheet("QPushButton { background: #fcf6ea; color: #3a221a; border: 1px solid #7a1f2b;"
                          " border-radius: 4px; padding: 0 6px; }"
                          "QPushButton:hover { background: #fffdf7; }"
                          "QPushButton:focus { border: 2px solid #7a1f2b; }"
                          "QPushButton:pressed { background: #f4e6cc; }");
    setTabOrder(&queryInput, button);
    setTabOrder(button, &entryList);
}

void MainDialog::ShowCommandMenu(const QPoint& globalPos)
{
    // The commands that template 102 issues besides the banner buttons.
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
        {"&Clear the history of looked-up words", ClearHistoryCommand},
    };
    for (const auto& entry : entries) {
        const int id = entry.id;
        menu.addAction(QString::fromLatin1(entry.text), this, [this, id]() { OnCommand(id, NotifyClicked); });
    }
    // The text size of the lists, the details and the panels (MainDialogTextSize.cpp).
    menu.addSeparator();
    TextZoom& zoom = TextZoom::Instance();
    const int percent = TextZoom::Percent();
    menu.addAction(QStringLiteral("&Larger text\tCtrl++"), &zoom, [&zoom] { zoom.StepBy(1); })
        ->setEnabled(percent < TextZoom::MaxPercent);
    menu.addAction(QStringLiteral("&Smaller text\tCtrl+-"), &zoom, [&zoom] { zoom.StepBy(-1); })
        ->setEnabled(percent > TextZoom::MinPercent);
    menu.addAction(QStringLiteral("&Normal text size (now %1%)\tCtrl+0").arg(percent), &zoom, [&zoom] { zoom.Reset(); })
        ->setEnabled(percent != TextZoom::DefaultPercent);
    menu.exec(globalPos);
}

} // namespace kosha
