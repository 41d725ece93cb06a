// MainDialog: looking a word up from outside the window (the command line, a later launch, the selected text
// of the display) and the look-up history with Back and Forward (Alt+Left, Alt+Right, the mouse's back and
// forward buttons), kept across runs in the user's state folder.

#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "data/EntryListLoader.h"
#include "data/HeadwordFold.h"
#include "mainwindow/UserState.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kosha {

namespace {

// The longest text taken from the selection: a word or a phrase, not a page.
constexpr std::size_t MaxSelectionBytes = 100;

// A selection as a word to look up: its first line, blanks around it and quotes or punctuation at its ends
// left out.
std::string SelectionWord(const QString& selection)
{
    QString word = selection.section(QLatin1Char('\n'), 0, 0).trimmed();
    while (!word.isEmpty() && (word.front().isPunct() || word.front().isSpace())) {
        word.remove(0, 1);
    }
    while (!word.isEmpty() && (word.back().isPunct() || word.back().isSpace())) {
        word.chop(1);
    }
    std::string bytes = word.toStdString();
    if (bytes.size() > MaxSelectionBytes) {
        bytes.clear();
    }
    return bytes;
}

} // namespace

void MainDialog::LoadHistory()
{
    std::string problem;
    history = UserState::LoadHistory(&problem);
    if (!problem.empty()) {
        // Said once, after the window is up; the program goes on with an empty history.
        QTimer::singleShot(0, this,
                           [this, problem] { ShowMessage(this, problem, ErrorCaption, MessageIcon::Warning); });
    }
    historyTimer.setSingleShot(true);
    historyTimer.setInterval(HistoryPauseMilliseconds);
    connect(&historyTimer, &QTimer::timeout, this, [this] { RememberLookUp(queryInput.Text()); });
    qApp->installEventFilter(this);
}

void MainDialog::RememberLookUp(const std::string& typed)
{
    // A word counts as looked up when it names a headword (or begins one) and the user paused on it; going back
    // and forward does not add to the history.
    if (FoldHeadword(typed).empty() || noMatchMark.isVisible() || movingInHistory) {
        return;
    }
    history.Visit(typed);
    std::string problem;
    if (!UserState::SaveHistory(history, &problem) && !historyWriteFailed) {
        historyWriteFailed = true;
        ShowMessage(this, problem, ErrorCaption, MessageIcon::Warning);
    }
}

void MainDialog::QueryEdited()
{
    historyTimer.start();
}

void MainDialog::LookUp(const std::string& word, bool openDetails)
{
    historyTimer.stop();
    queryInput.SetText(word);
    FindEntry();
    RememberLookUp(word);
    if (!openDetails || QApplication::activeModalWidget() != this) {
        return;
    }
    const int row = entryList.GetSelection();
    if (row >= 0 && CompareFolded(entryList.CellView(row, EntryListLoader::FoldedKeyColumn), word) == 0) {
        // Shown over the main window, which the request has just brought to the front.
        QTimer::singleShot(0, &detailsDialog, [this] {
            detailsDialog.raise();
            detailsDialog.activateWindow();
        });
        ShowEntryDetails(entryList, row);
    }
}

void MainDialog::ServeRequest(bool selection, const std::string& word)
{
    // The details of an earlier word give way to the new one: closed first, the request comes back once their
    // modal run has ended.
    if (QApplication::activeModalWidget() == &detailsDialog && closingDetails < MaxCloseTurns) {
        ++closingDetails;
        detailsDialog.close();
        QTimer::singleShot(10, this, [this, selection, word] { ServeRequest(selection, word); });
        return;
    }
    closingDetails = 0;
    showNormal();
    raise();
    activateWindow();
    std::string text = word;
    if (selection) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        text = clipboard->supportsSelection() ? SelectionWord(clipboard->text(QClipboard::Selection)) : "";
        if (text.empty()) {
            text = SelectionWord(clipboard->text(QClipboard::Clipboard));
        }
        if (text.empty()) {
            return;
        }
    }
    if (!text.empty()) {
        LookUp(text, true);
    }
}

void MainDialog::MoveInHistory(bool back)
{
    historyTimer.stop();
    const std::optional<std::string> word = back ? history.Back() : history.Forward();
    if (!word) {
        return;
    }
    movingInHistory = true;
    queryInput.SetText(*word);
    FindEntry();
    movingInHistory = false;
    std::string problem;
    UserState::SaveHistory(history, &problem);
}

void MainDialog::ClearHistory()
{
    history.Clear();
    std::string problem;
    if (!UserState::SaveHistory(history, &problem)) {
        ShowMessage(this, problem, ErrorCaption, MessageIcon::Warning);
    }
}

bool MainDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Back and Forward anywhere on the main window while no dialog is open over it: Alt+Left and Alt+Right
    // (before a list or a field takes the arrow key for itself) and the mouse's back and forward buttons.
    const QEvent::Type type = event->type();
    // The text size, from any of the program's windows.
    if ((type == QEvent::KeyPress || type == QEvent::Wheel) && watched->isWidgetType() && ChangeTextSize(event)) {
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) {
        return Dialog::eventFilter(watched, event);
    }
    const QWidget* modal = QApplication::activeModalWidget();
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((modal != nullptr && modal != this) || widget == nullptr || widget->window() != this) {
        return Dialog::eventFilter(watched, event);
    }
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            MoveInHistory(key->key() == Qt::Key_Left);
            return true;
        }
    } else {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::BackButton || mouse->button() == Qt::ForwardButton) {
            MoveInHistory(mouse->button() == Qt::BackButton);
            return true;
        }
    }
    return Dialog::eventFilter(watched, event);
}

} // namespace kosha
