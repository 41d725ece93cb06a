#pragma once

#include "platform/FontDescription.h"
#include "typing/KeyConversion.h"

#include <QLineEdit>
#include <string>
#include <string_view>

namespace kosha {

class CommandTarget;
class Font;

// The single-line field in which the user types a query. Its text is a byte string of 8-bit codes; the field
// shows it through its font's encoding (glyph codes of the private font for a script face, Windows-1252
// otherwise), so every byte is one character and the caret counts bytes. It tells its target about every
// edit (TextEdited), about the navigation keys and about receiving the focus, offers InsertText for the chart,
// the list grid and the panels, and with `transliterate` on converts typed Latin keys into script codes.
//
// It behaves as desktop search fields do: Up, Down, Page Up and Page Down (and Home and End without Shift) go to
// the target, whose list moves, when the target takes them; Ctrl+A selects the text, and whatever is typed,
// inserted or deleted while text is selected replaces the selection. A field of the script face draws its codes
// in their display order (FieldDisplay), so that a sign typed after its consonant shows where it belongs.
class QueryInput final : public QLineEdit
{
    Q_OBJECT

public:
    // Code of the TextEdited notification. The list grid sends it on the field's behalf after inserting the
    // letters typed while the grid had the focus.
    static constexpr int TextEditedCode = 1234;

    explicit QueryInput(QWidget* parent = nullptr);

    // Stores the receiver of the notifications, the id that names this field in them, and whether typed keys
    // go through the conversion.
    void SetTarget(CommandTarget* target, int id, bool transliterate);
    CommandTarget* Target() const noexcept { return target; }
    int Id() const noexcept { return id; }

    // The field's font; its face decides how the bytes are shown. The font is copied.
    void SetFieldFont(const Font& font);

    // The text as bytes, and writing it back.
    std::string Text() const;
    void SetText(std::string_view bytes);
    // The caret as the conversion sees it: the end of the selection.
    int Caret() const;

    // Inserts the text at the caret, or deletes the character before the caret when the text begins with code 8.
    // It sends no notification and leaves the conversion state alone.
    void InsertText(std::string_view text);

    const KeyConversionState& ConversionState() const noexcept { return state; }

    // Hindi arriving as Unicode (a Hindi keyboard layout or an input method): in a field of the script face the
    // Devanagari characters are encoded into glyph codes at the caret (UnicodeInput), and the phonetic
    // conversion starts afresh after them. False, with nothing changed, when the field is not of the script
    // face or the codec has no glyph for the text.
    bool InsertUnicode(std::string_view utf8);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Deletes the selected text, if any, and starts the conversion afresh; true when there was a selection.
    bool DeleteSelection();
    void Notify(int code);
    void WriteBack(const FieldEdit& edit);
    void DefaultCharacter(QKeyEvent* event, unsigned char ch);
    void TypeCharacter(QKeyEvent* event, unsigned char ch);

    bool transliterate = true;
    KeyConversionState state;
    int id = 0;
    CommandTarget* target = nullptr;
    FaceRole face = FaceRole::LatinFace;
};

} // namespace kosha
