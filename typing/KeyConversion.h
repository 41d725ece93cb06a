#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// The ten tables that drive the conversion of typed Latin keys into script codes.
// Record tables are searched for the first occurrence of a two-key string, which
// counts only when it starts at a record boundary; the key tables are searched for
// the first occurrence of one key, whose index selects the code in the table beside it.
struct ConversionTables
{
    std::string_view afterGQuads;  // records of 4: key before g, key after g, two codes
    std::string_view afterGPairs;  // records of 3: key before g, key after g, one code
    std::string_view afterGKeys;   // keys after g that replace the g marker
    std::string_view afterGGlyphs; // the code for each index of afterGKeys
    std::string_view beforeGKeys;  // keys before g whose code changes after index > 9
    std::string_view beforeGGlyphs;
    std::string_view pairTable; // records of 3: previous key, key, combined code
    std::string_view keyTable;  // single keys converted to one code
    std::string_view keyGlyphs;
    std::string_view plainKeys; // keys inserted unchanged
};

// What the conversion remembers between keys. A field keeps one of these for its whole
// life; moving the caret does not reset it.
struct KeyConversionState
{
    unsigned char prev1 = 32; // the previous typed key
    unsigned char prev2 = 32; // the key typed before prev1
    bool lastWasG = false;    // the previous key handled by the conversion was g
};

// A field's text and caret (an index into the text, 0 to its length).
struct FieldEdit
{
    std::string text;
    int caret = 0;

    bool operator==(const FieldEdit&) const = default;
};

enum class KeyAction
{
    Replaced,  // the conversion produced a new text and caret: write them into the field
    Swallowed, // the key is consumed and nothing changes (Backspace at the start)
    Default,   // the field handles the character itself, as a plain edit field would
};

struct KeyStepResult
{
    KeyAction action = KeyAction::Default;
    FieldEdit edit;           // the new text and caret when action is Replaced
    KeyConversionState state; // the state after the key
};

// The conversion of one typed key with transliteration on, and the editing rule of
// QueryInput::InsertText, as pure functions. The query input widget calls these and
// only writes the results into its edit field.
class KeyConversion final
{
public:
    static constexpr unsigned char GMarker = 38;        // stands for a typed g until the next key decides
    static constexpr unsigned char LetterG = 103;       // the key g
    static constexpr unsigned char GConsonant = 118;    // inserted after the marker's code for AfterGKeys index 0
    static constexpr unsigned char ShortISign = 105;    // the short-i sign, drawn before its consonant
    static constexpr unsigned char PairFourCode = 131;  // follows the short-i sign for PairTable record 4
    static constexpr unsigned char PairEightCode = 147; // follows the short-i sign for PairTable record 8
    static constexpr unsigned char BackspaceCode = 8;
    static constexpr std::size_t ConvertReadLimit = 99; // characters of the field the conversion works on
    static constexpr std::size_t InsertReadLimit = 199; // characters of the field InsertText works on

    static const std::string_view AfterGQuads;
    static const std::string_view AfterGPairs;
    static const std::string_view AfterGKeys;
    static const std::string_view AfterGGlyphs;
    static const std::string_view BeforeGKeys;
    static const std::string_view BeforeGGlyphs;
    static const std::string_view PairTable;
    static const std::string_view KeyTable;
    static const std::string_view KeyGlyphs;
    static const std::string_view PlainKeys;

    // The program's tables: phonetic Hindi typing, described in docs/typing.md.
    static const ConversionTables& Tables();

    // Converts the typed code ch for a field that holds text with the caret at caret
    // (the end of the selection). Only the first ConvertReadLimit characters of text take
    // part; the rest is dropped from a Replaced result, as the field loses it on write-back.
    static KeyStepResult ConvertKey(const KeyConversionState& state, std::string_view text, int caret, unsigned char ch,
                                    const ConversionTables& tables = Tables());

    // InsertText's editing rule: inserts text at the caret and places the caret after it,
    // or, when text begins with code 8, deletes the character before the caret. Returns
    // nothing when the field does not change at all (code 8 with the caret at 0).
    static std::optional<FieldEdit> InsertText(std::string_view field, int caret, std::string_view text);

    // Feeds keys one by one to ConvertKey on a field that starts as start, and lets a plain
    // edit field's default handling insert the keys that the conversion leaves to it.
    // The typing guide's examples, the tests and the typing coverage report use it.
    static FieldEdit TypeKeys(std::string_view keys, KeyConversionState& state, FieldEdit start = {},
                              const ConversionTables& tables = Tables());
};

} // namespace kosha
