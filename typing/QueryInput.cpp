#include "typing/QueryInput.h"

#include "typing/UnicodeInput.h"

#include "common/KeyCodes.h"
#include "platform/CommandTarget.h"
#include "platform/Font.h"
#include "platform/TextConversion.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kosha {

namespace {

// The navigation notification code of a Qt key, or 0.
int NavigationCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
        return PageUpKey;
    case Qt::Key_PageDown:
        return PageDownKey;
    case Qt::Key_Up:
        return UpKey;
    case Qt::Key_Down:
        return DownKey;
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

void QueryInput::InsertText(std::string_view text)
{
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
    if (const int code = NavigationCode(key)) {
        Notify(code);
        QLineEdit::keyPressEvent(event);
        Notify(TextEditedCode);
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers shortcuts = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->modifiers() & shortcuts) != 0 && (event->modifiers() & Qt::ControlModifier) == 0) {
        // A key with Alt or Meta held is a command of the window around the field (the main window's Alt+H),
        // never typing, which the edit field would otherwise make of it. Ctrl keys stay the field's own
        // editing commands (copy, paste, undo).
        Notify(TextEditedCode);
        event->ignore();
        return;
    }
    if ((event->modifiers() & shortcuts) == 0) {
        // A character key: the key-down notification comes first, with the text not yet changed, then the
        // character is handled.
        if (key == Qt::Key_Backspace) {
            Notify(TextEditedCode);
            TypeCharacter(event, KeyConversion::BackspaceCode);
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

void QueryInput::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Notify(id);
}

} // namespace kosha
