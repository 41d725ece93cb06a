#include "typing/QueryInput.h"

#include "typing/FieldDisplay.h"
#include "typing/UnicodeInput.h"

#include "common/KeyCodes.h"
#include "platform/CommandTarget.h"
#include "platform/Font.h"
#include "platform/TextConversion.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace kosha {

namespace {

// The navigation notification code of a key, or 0. Home and End belong to the list too, unless Shift (a selection
// in the field) or Ctrl goes with them.
int NavigationCode(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers & (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier)) != 0) {
        return 0;
    }
    switch (event.key()) {
    case Qt::Key_PageUp:
        return PageUpKey;
    case Qt::Key_PageDown:
        return PageDownKey;
    case Qt::Key_Up:
        return UpKey;
    case Qt::Key_Down:
        return DownKey;
    case Qt::Key_Home:
        return modifiers == Qt::NoModifier ? HomeKey : 0;
    case Qt::Key_End:
        return modifiers == Qt::NoModifier ? EndKey : 0;
    default:
        return 0;
    }
}

// Keys that belong to the dialog around the field (default button, cancel, focus order), not to the field.
bool IsDialogKey(int qtKey)
{
    return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Escape || qtKey == Qt::Key_Tab ||
           qtKey == Qt::Key_Backtab;
}

} // namespace

QueryInput::QueryInput(QWidget* parent) : QLineEdit(parent) {}

void QueryInput::SetTarget(CommandTarget* newTarget, int newId, bool newTransliterate)
{
    target = newTarget;
    id = newId;
    transliterate = newTransliterate;
}

void QueryInput::SetFieldFont(const Font& font)
{
    const std::string bytes = Text();
    setFont(font.QtFont());
    face = font.Face();
    SetText(bytes);
}

std::string QueryInput::Text() const
{
    return FromQString(text(), face);
}

void QueryInput::SetText(std::string_view bytes)
{
    setText(ToQString(bytes, face));
}

int QueryInput::Caret() const
{
    return hasSelectedText() ? selectionEnd() : cursorPosition();
}

void QueryInput::Notify(int code)
{
    if (target != nullptr) {
        target->OnCommand(id, code);
    }
}

void QueryInput::WriteBack(const FieldEdit& edit)
{
    SetText(edit.text);
    // Placing the caret clears the selection and scrolls the caret into view.
    setCursorPosition(edit.caret);
}

bool QueryInput::DeleteSelection()
{
    if (!hasSelectedText()) {
        return false;
    }
    del();
    // The remembered keys belonged to text that is gone.
    state = KeyConversionState{};
    return true;
}

void QueryInput::InsertText(std::string_view text)
{
    const bool deletion = !text.empty() && static_cast<unsigned char>(text.front()) == KeyConversion::BackspaceCode;
    // A selection is what an insertion replaces, and what a deletion deletes.
    if (DeleteSelection() && deletion) {
        return;
    }
    if (const std::optional<FieldEdit> edit = KeyConversion::InsertText(Text(), Caret(), text)) {
        WriteBack(*edit);
    }
}

void QueryInput::DefaultCharacter(QKeyEvent* event, unsigned char ch)
{
    if (ch == KeyConversion::BackspaceCode) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The typed code is inserted as a byte, shown through the field's face like the rest of the text.
    const char byte = static_cast<char>(ch);
    insert(ToQString(std::string_view(&byte, 1), face));
}

void QueryInput::TypeCharacter(QKeyEvent* event, unsigned char ch)
{
    if (!transliterate) {
        DefaultCharacter(event, ch);
        Notify(TextEditedCode);
        return;
    }
    const std::string field = Text();
    const KeyStepResult result = KeyConversion::ConvertKey(state, field, Caret(), ch);
    state = result.state;
    switch (result.action) {
    case KeyAction::Replaced:
        WriteBack(result.edit);
        break;
    case KeyAction::Swallowed:
        break;
    case KeyAction::Default:
        DefaultCharacter(event, ch);
        break;
    }
}

void QueryInput::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (IsDialogKey(key)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (const int code = NavigationCode(*event)) {
        // The target's list moves; a target without one leaves the key to the field (Home and End move the caret).
        if (target != nullptr && target->OnCommand(id, code)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers shortcuts = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->modifiers() & shortcuts) != 0 && (event->modifiers() & Qt::ControlModifier) == 0) {
        // A key with Alt or Meta held is a command of the window around the field (the main window's Alt+H),
        // never typing, which the edit field would otherwise make of it. Ctrl keys stay the field's own
        // editing commands (copy, paste, undo). The text has not changed, so no edit is reported: a find
        // would move the list under the window that the command opens.
        event->ignore();
        return;
    }
    if ((event->modifiers() & shortcuts) == 0) {
        // A character key: the key-down notification comes first, with the text not yet changed, then the
        // character is handled.
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            Notify(TextEditedCode);
            // With text selected, Backspace and Delete delete the selection and nothing more.
            if (DeleteSelection()) {
                Notify(TextEditedCode);
            } else if (key == Qt::Key_Backspace) {
                TypeCharacter(event, KeyConversion::BackspaceCode);
            } else {
                QLineEdit::keyPressEvent(event);
                Notify(TextEditedCode);
            }
            event->accept();
            return;
        }
        const QString typed = event->text();
        if (face == FaceRole::ScriptFace && UnicodeInput::IsDevanagari(typed.toStdString())) {
            Notify(TextEditedCode);
            InsertUnicode(typed.toStdString());
            event->accept();
            return;
        }
        if (typed.size() == 1 && typed.at(0).unicode() >= 0x20 && typed.at(0).unicode() != 0x7F) {
            const std::string bytes = QStringToLatin1252(typed);
            Notify(TextEditedCode);
            // Typing replaces the selected text.
            DeleteSelection();
            TypeCharacter(event, static_cast<unsigned char>(bytes.front()));
            event->accept();
            return;
        }
    }
    // Every other key (caret movement, Delete, editing shortcuts) is the edit field's own business, and is
    // reported like any key.
    QLineEdit::keyPressEvent(event);
    Notify(TextEditedCode);
}

bool QueryInput::InsertUnicode(std::string_view utf8)
{
    if (face != FaceRole::ScriptFace) {
        return false;
    }
    DeleteSelection();
    const std::optional<FieldEdit> edit = UnicodeInput::Insert(Text(), Caret(), utf8);
    if (!edit) {
        return false;
    }
    WriteBack(*edit);
    // The keys remembered for the phonetic conversion were typed before this text: combining the next key with
    // them would change glyphs that are no longer theirs.
    state = KeyConversionState{};
    return true;
}

void QueryInput::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (face == FaceRole::ScriptFace && UnicodeInput::IsDevanagari(commit.toStdString())) {
        InsertUnicode(commit.toStdString());
        Notify(TextEditedCode);
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void QueryInput::paintEvent(QPaintEvent* event)
{
    const std::string field = Text();
    const FieldDisplay display = face == FaceRole::ScriptFace ? FieldDisplay::Of(field) : FieldDisplay{};
    if (face != FaceRole::ScriptFace || !display.Moved(field)) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The field's frame as the style draws it, then the codes in their display order where the edit field would
    // put its text: the same margins, vertical centring and horizontal scrolling to the caret.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    constexpr int HorizontalMargin = 2;
    constexpr int VerticalMargin = 1;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this) - textMargins();
    const QRect line = contents.adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);

    QTextLayout layout(ToQString(display.codes, face), font());
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    layout.endLayout();
    if (!textLine.isValid()) {
        return;
    }
    const int caret = display.DisplayCaret(cursorPosition());
    const qreal caretX = textLine.cursorToX(caret);
    const qreal scroll = std::max<qreal>(0, caretX - line.width() + 1);
    const QFontMetrics metrics(font());
    const QPointF origin(line.x() - scroll, line.y() + (line.height() - metrics.height() + 1) / 2);

    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int from = selectionStart();
        const int to = from + static_cast<int>(selectedText().size());
        for (std::size_t d = 0; d < display.source.size(); ++d) {
            if (display.source[d] >= from && display.source[d] < to) {
                QTextLayout::FormatRange range;
                range.start = static_cast<int>(d);
                range.length = 1;
                range.format.setBackground(palette().brush(QPalette::Highlight));
                range.format.setForeground(palette().brush(QPalette::HighlightedText));
                selections.append(range);
            }
        }
    }
    painter.setClipRect(line);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    layout.draw(&painter, origin, selections);
    if (hasFocus() && !hasSelectedText()) {
        layout.drawCursor(&painter, origin, caret, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    }
}

void QueryInput::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Notify(id);
}

} // namespace kosha
