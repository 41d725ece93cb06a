#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kosha {

// What a glyph code of the script encoding is (docs/script-encoding.md lists every code).
enum class ScriptGlyphKind : unsigned char
{
    Unused,   // no glyph of the script; the font draws a dotted circle
    Base,     // a spacing letter, digit, punctuation mark or the space
    Half,     // a half form: a consonant with virama that joins the next consonant
    Ligature, // one glyph for a whole conjunct, or a consonant with its vowel sign
    PreBase,  // the short-i sign, stored and drawn before its cluster
    PostBase, // a spacing vowel sign or the visarga, after its base
    Mark,     // a zero-width sign that sits on the glyph before it
    Reph,     // the reph (र् before a consonant), a zero-width mark after its base
    Rakar,    // the rakar (्र after a consonant), a zero-width mark after its base
    Alias,    // draws what another code draws; the encoder never writes it
    Typed,    // a glyph as the key conversion leaves it, before the search folding moves it
    Marker,   // the g marker of the key conversion
};

// One row of the encoding: the code, its kind, the Unicode text (NFC, UTF-8) it stands
// for and the advance of its glyph in font units (1000 to the em; 0 for marks).
struct ScriptGlyph
{
    unsigned char code;
    ScriptGlyphKind kind;
    const char* unicode;
    int advance;
};

// The outcome of encoding a Unicode text. On failure `codes` holds what was encoded
// before the failing character, `errorOffset` is the byte offset of that character in
// the NFC form of the input and `error` says in plain words why it has no glyph code.
struct ScriptEncodeResult
{
    std::string codes;
    bool ok = true;
    std::string error;
    std::size_t errorOffset = 0;
};

// Converts between Unicode Devanagari (UTF-8, NFC) and the program's 8-bit glyph codes,
// which are in visual order: the short-i sign stands before its cluster, a conjunct is
// half forms followed by a full consonant (or one ligature glyph), and marks, reph and
// rakar follow their base.
//
// Encode accepts any normalisation form (it normalises to NFC first) and fails cleanly on
// characters the script has no glyph for: Latin letters, control characters, and the two
// ASCII codes that stored plain texts must never hold, '#' and '&'. It never produces
// the codes 10, 13, 35 or 38. Decode accepts any byte string and always yields NFC;
// codes without a glyph decode to U+FFFD. For every text that Encode accepts,
// Decode(Encode(text).codes) == ToNfc(text), with one exception: the spellings ा + ॅ, आ + ॅ
// and ए + ॅ, which Unicode advises against, share their codes with ॉ, ऑ and ऍ, and inside a
// syllable they decode as those letters.
class ScriptCodec final
{
public:
    static ScriptEncodeResult Encode(std::string_view utf8);
    static std::string Decode(std::string_view codes);

    // The row of the encoding table for a code; codes below 0x20 yield an Unused row.
    static const ScriptGlyph& Glyph(unsigned char code);
};

// Canonical composition (NFC) for Devanagari: the nukta letters U+0958-U+095F are
// decomposed (they are composition exclusions), न/र/ळ + nukta compose to U+0929, U+0931,
// U+0934, and the combining marks are put in canonical order. Text outside the Devanagari
// block is passed through unchanged. Invalid UTF-8 bytes become U+FFFD.
std::string ToNfc(std::string_view utf8);

} // namespace kosha
