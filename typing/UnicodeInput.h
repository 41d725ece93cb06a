#pragma once

#include "typing/KeyConversion.h"

#include <optional>
#include <string_view>

namespace kosha {

// Hindi that arrives as Unicode (a Hindi keyboard layout or an input method) in a field that holds
// glyph codes of the script face. The characters come one at a time in logical order, while the
// field holds glyphs in visual order (the short-i sign before its cluster, half forms, ligatures), so
// a character is not encoded alone: the word before the caret is decoded, the character appended
// and the whole word encoded again. Typing क, ्, ष thus gives the ligature क्ष, and क, ि gives the
// short-i sign in front of क.
class UnicodeInput final
{
public:
    // True when the text holds a Devanagari character (U+0900 to U+097F), which fields of the
    // script face take through Insert rather than as a Latin key.
    static bool IsDevanagari(std::string_view utf8);

    // The field's text and caret after inserting the UTF-8 text at the caret. Nothing when the
    // codec has no glyph for it (Latin letters, ZWJ, a virama after a vowel sign).
    static std::optional<FieldEdit> Insert(std::string_view field, int caret, std::string_view utf8);
};

} // namespace kosha
