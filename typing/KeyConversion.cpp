#include "typing/KeyConversion.h"

#include <algorithm>

namespace kosha {

namespace {

// Editing primitives with the field's forgiving index rules: a negative index means 0,
// and an index beyond the end inserts at the end or deletes nothing.
void DeleteAt(std::string& text, int index, int count)
{
    const auto start = static_cast<std::size_t>(std::max(index, 0));
    if (start >= text.size() || count <= 0)
        return;
    text.erase(start, static_cast<std::size_t>(count));
}

void InsertAt(std::string& text, int index, unsigned char code)
{
    const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), text.size());
    text.insert(at, 1, static_cast<char>(code));
}

void ReplaceAt(std::string& text, int index, unsigned char code)
{
    DeleteAt(text, index, 1);
    InsertAt(text, index, code);
}

unsigned char CodeAt(std::string_view table, std::size_t index)
{
    return static_cast<unsigned char>(table[index]);
}

// Index of the first occurrence of the key in a key table. A code 0 is never a key: it
// cannot be part of a table string.
std::optional<std::size_t> FindKey(std::string_view table, unsigned char key)
{
    if (key == 0)
        return std::nullopt;
    const auto at = table.find(static_cast<char>(key));
    if (at == std::string_view::npos)
        return std::nullopt;
    return at;
}

// Position of the record whose two keys are (first, second): only the first occurrence of
// the two codes in the table counts, and only when it starts a record.
std::optional<std::size_t> FindRecord(std::string_view table, std::size_t recordSize, unsigned char first,
                                      unsigned char second)
{
    if (first == 0 || second == 0)
        return std::nullopt;
    const char key[2] = {static_cast<char>(first), static_cast<char>(second)};
    const auto at = table.find(std::string_view(key, 2));
    if (at == std::string_view::npos || at % recordSize != 0 || at + recordSize > table.size())
        return std::nullopt;
    return at;
}

int ClampCaret(int caret, const std::string& text)
{
    return std::clamp(caret, 0, static_cast<int>(text.size()));
}

// The phonetic Hindi tables, as docs/typing.md describes them. Codes are glyph codes of
// docs/script-encoding.md; each record or key carries the letter it makes.
// clang-format off
constexpr char AfterGQuadsText[] = // key before g, key after g, half form, consonant
    "v" "y" "\xCD" "f" // v g y: व्य
    "c" "c" "\xC3" "c" // c g c: च्च
    "c" "C" "\xC3" "X" // c g C: च्छ
    "B" "y" "\xCA" "f" // B g y: भ्य
    "b" "d" "\xC9" "d" // b g d: ब्द
    "T" "y" "\xC6" "f" // T g y: थ्य
    "b" "b" "\xC9" "z" // b g b: ब्ब
    "b" "D" "\xC9" "W" // b g D: ब्ध
    "l" "d" "\xCC" "d" // l g d: ल्द
    "x" "P" "\xAA" "P" // x g P: ष्फ
    "k" "K" "\x87" "K" // k g K: क्ख
    "s" "P" "w" "P" // s g P: स्फ
    "j" "j" "\x89" "j" // j g j: ज्ज
    "P" "t" "\x85" "r"; // P g t: फ्त

constexpr char AfterGPairsText[] = // key before g, key after g, ligature
    "k" "x" "\xD0" // k g x: क्ष
    "t" "r" "\xD1" // t g r: त्र
    "j" "Y" "\xD2" // j g Y: ज्ञ
    "S" "r" "\xD3" // S g r: श्र
    "d" "D" "\xD4" // d g D: द्ध
    "d" "v" "\xD5" // d g v: द्व
    "d" "w" "\xD5" // d g w: द्व
    "d" "y" "\xD7" // d g y: द्य
    "f" "f" "\xD8" // f g f: ट्ट
    "h" "m" "\xD9" // h g m: ह्म
    "h" "y" "\xDA" // h g y: ह्य
    "d" "d" "\xDB" // d g d: द्द
    "d" "m" "\xDC" // d g m: द्म
    "d" "B" "\xDD" // d g B: द्भ
    "d" "G" "\xDE" // d g G: द्ग
    "q" "q" "\xDF" // q g q: ड्ड
    "f" "F" "\xE0" // f g F: ट्ठ
    "h" "n" "\xE1" // h g n: ह्न
    "h" "r" "\xE3" // h g r: ह्र
    "h" "v" "\xE4" // h g v: ह्व
    "h" "w" "\xE4" // h g w: ह्व
    "t" "t" "\xE5" // t g t: त्त
    "k" "r" "\xE6" // k g r: क्र
    "d" "r" "\xE7" // d g r: द्र
    "h" "l" "\xE9" // h g l: ह्ल
    "q" "Q" "\xEA" // q g Q: ड्ढ
    "f" "r" "\xEB" // f g r: ट्र
    "q" "r" "\xEC" // q g r: ड्र
    "S" "c" "\xF6" // S g c: श्च
    "S" "v" "\xF7" // S g v: श्व
    "S" "w" "\xF7" // S g w: श्व
    "x" "f" "\xF8" // x g f: ष्ट
    "x" "F" "\xF9" // x g F: ष्ठ
    "n" "n" "\xFA" // n g n: न्न
    "h" "U" "\xF3" // h g U: हू
    "h" "R" "\xF5"; // h g R: हृ

constexpr char AfterGKeysText[] = // keys after g
    "G" // 0: ग
    "r" // 1: ्र
    "h" // 2: घ
    "A" // 3: आ
    "i" // 4: इ
    "I" // 5: ई
    "u" // 6: उ
    "U" // 7: ऊ
    "e" // 8: ए
    "o" // 9: ओ
    "y" // 10: य
    "t" // 11: त
    "v" // 12: व
    "T" // 13: थ
    "k" // 14: क
    "p" // 15: प
    "s" // 16: स
    "C" // 17: छ
    "n" // 18: न
    "l" // 19: ल
    "m" // 20: म
    "f" // 21: ट
    "N"; // 22: ण

constexpr char AfterGGlyphsText[] = // what the g marker becomes
    "g" // 0: ग
    "v" // 1: ्र
    "G" // 2: घ
    "\xE2" // 3: आ
    "\x80" // 4: इ
    "\xEE" // 5: ई
    "\x81" // 6: उ
    "\xFB" // 7: ऊ
    "e" // 8: ए
    "\x8A" // 9: ओ
    "f" // 10: य
    "r" // 11: त
    "y" // 12: व
    "F" // 13: थ
    "_" // 14: क
    "q" // 15: प
    "S" // 16: स
    "X" // 17: छ
    "n" // 18: न
    "L" // 19: ल
    "M" // 20: म
    "T" // 21: ट
    "t"; // 22: ण

constexpr char BeforeGKeysText[] = // keys before g that become half forms
    "s" // स्
    "t" // त्
    "k" // क्
    "p" // प्
    "S" // श्
    "x" // ष्
    "G" // ग्
    "j" // ज्
    "l" // ल्
    "K" // ख्
    "D"; // ध्

constexpr char BeforeGGlyphsText[] = // their half forms
    "w" // स्
    "\xC5" // त्
    "\x87" // क्
    "\xC8" // प्
    "\xD6" // श्
    "\xAA" // ष्
    "\xC1" // ग्
    "\x89" // ज्
    "\xCC" // ल्
    "\xC0" // ख्
    "\xC7"; // ध्

constexpr char PairTableText[] = // previous key, key, code
    "r" "u" "\xED" // 0: r u: रु
    "r" "U" "\xEF" // 1: r U: रू
    "d" "u" "\xF0" // 2: d u: दु
    "d" "U" "\xF1" // 3: d U: दू
    "v" "i" "y" // 4: v i: िव
    "h" "u" "\xF2" // 5: h u: हु
    "a" "i" "\x82" // 6: a i: ऐ
    "d" "R" "\xF4" // 7: d R: दृ
    "w" "i" "y" // 8: w i: िव
    "a" "u" "\x8C"; // 9: a u: औ

constexpr char KeyTableText[] = // single keys
    "a" // अ
    "A" // ा
    "i" // ि
    "I" // ी
    "u" // ु
    "U" // ू
    "R" // ृ
    "e" // े
    "E" // ै
    "o" // ो
    "O" // ौ
    "M" // ं
    "`" // ु
    "~" // ँ
    "H" // ः
    "." // ़
    "_" // ्
    "^" // र्
    "<" // ि.
    "|" // ।
    "k" // क
    "K" // ख
    "G" // ग
    "c" // च
    "C" // छ
    "j" // ज
    "J" // झ
    "Y" // ञ
    "f" // ट
    "F" // ठ
    "q" // ड
    "Q" // ढ
    "N" // ण
    "t" // त
    "T" // थ
    "d" // द
    "D" // ध
    "n" // न
    "p" // प
    "P" // फ
    "b" // ब
    "B" // भ
    "m" // म
    "y" // य
    "r" // र
    "l" // ल
    "L" // ळ
    "v" // व
    "w" // व
    "V" // व
    "S" // श
    "x" // ष
    "s" // स
    "h" // ह
    "z" // ज़
    "X" // क्ष
    "Z" // ज्ञ
    "W"; // ू

constexpr char KeyGlyphsText[] = // their codes
    "a" // अ
    "A" // ा
    "\xA9" // ि
    "I" // ी
    "`" // ु
    "U" // ू
    "\x8D" // ृ
    "m" // े
    "\x8E" // ै
    "\x8F" // ो
    "\x90" // ौ
    "b" // ं
    "`" // ु
    "\x9A" // ँ
    "\x91" // ः
    "u" // ़
    "\xA1" // ्
    "Z" // र्
    "i" // ि.
    "\x96" // ।
    "_" // क
    "K" // ख
    "g" // ग
    "c" // च
    "X" // छ
    "j" // ज
    "J" // झ
    "N" // ञ
    "T" // ट
    "Q" // ठ
    "D" // ड
    "B" // ढ
    "t" // ण
    "r" // त
    "F" // थ
    "d" // द
    "W" // ध
    "n" // न
    "q" // प
    "P" // फ
    "z" // ब
    "V" // भ
    "M" // म
    "f" // य
    "R" // र
    "L" // ल
    "$" // ळ
    "y" // व
    "y" // व
    "y" // व
    "s" // श
    "O" // ष
    "S" // स
    "H" // ह
    "\xAC" // ज़
    "\xD0" // क्ष
    "\xD2" // ज्ञ
    "U"; // ू

constexpr char PlainKeysText[] = // inserted unchanged: the space, digits (drawn as Devanagari digits), punctuation
    " " "0" "1" "2" "3" "4" "5" "6" "7" "8" "9" "!" "\x22" "'" "(" ")" "*" "+" "," "-" "/" ":" ";" "=" ">" "\x3F" "[" "]" "{" "}" "%" "@" "\x5C";
// clang-format on

// The limits of the table strings, and the pairing of each key table with its codes.
static_assert(sizeof(AfterGQuadsText) - 1 <= 59 && (sizeof(AfterGQuadsText) - 1) % 4 == 0);
static_assert(sizeof(AfterGPairsText) - 1 <= 215 && (sizeof(AfterGPairsText) - 1) % 3 == 0);
static_assert(sizeof(AfterGKeysText) - 1 <= 23 && sizeof(AfterGKeysText) == sizeof(AfterGGlyphsText));
static_assert(sizeof(BeforeGKeysText) - 1 <= 11 && sizeof(BeforeGKeysText) == sizeof(BeforeGGlyphsText));
static_assert(sizeof(PairTableText) - 1 <= 35);
static_assert(sizeof(KeyTableText) - 1 <= 71 && sizeof(KeyTableText) == sizeof(KeyGlyphsText));
static_assert(sizeof(PlainKeysText) - 1 <= 51);

} // namespace

const std::string_view KeyConversion::AfterGQuads{AfterGQuadsText, sizeof(AfterGQuadsText) - 1};
const std::string_view KeyConversion::AfterGPairs{AfterGPairsText, sizeof(AfterGPairsText) - 1};
const std::string_view KeyConversion::AfterGKeys{AfterGKeysText, sizeof(AfterGKeysText) - 1};
const std::string_view KeyConversion::AfterGGlyphs{AfterGGlyphsText, sizeof(AfterGGlyphsText) - 1};
const std::string_view KeyConversion::BeforeGKeys{BeforeGKeysText, sizeof(BeforeGKeysText) - 1};
const std::string_view KeyConversion::BeforeGGlyphs{BeforeGGlyphsText, sizeof(BeforeGGlyphsText) - 1};
const std::string_view KeyConversion::PairTable{PairTableText, sizeof(PairTableText) - 1};
const std::string_view KeyConversion::KeyTable{KeyTableText, sizeof(KeyTableText) - 1};
const std::string_view KeyConversion::KeyGlyphs{KeyGlyphsText, sizeof(KeyGlyphsText) - 1};
const std::string_view KeyConversion::PlainKeys{PlainKeysText, sizeof(PlainKeysText) - 1};

const ConversionTables& KeyConversion::Tables()
{
    static const ConversionTables tables{AfterGQuads,   AfterGPairs, AfterGKeys, AfterGGlyphs, BeforeGKeys,
                                         BeforeGGlyphs, PairTable,   KeyTable,   KeyGlyphs,    PlainKeys};
    return tables;
}

KeyStepResult KeyConversion::ConvertKey(const KeyConversionState& state, std::string_view field, int caret,
                                        unsigned char ch, const ConversionTables& tables)
{
    std::string text(field.substr(0, std::min(field.size(), ConvertReadLimit)));
    const int p = std::max(caret, 0);
    bool g = false;
    int q = 0;

    const auto finish = [&]() {
        KeyStepResult result;
        result.action = KeyAction::Replaced;
        result.edit.caret = ClampCaret(q + 1, text);
        result.edit.text = std::move(text);
        result.state.prev2 = state.prev1;
        result.state.prev1 = ch;
        result.state.lastWasG = g;
        return result;
    };

    // Backspace works on the converted text directly; at the start of the field it is
    // consumed without touching anything, the remembered keys included.
    if (ch == BackspaceCode) {
        if (p == 0)
            return KeyStepResult{KeyAction::Swallowed, {std::string(field), caret}, state};
        DeleteAt(text, p - 1, 1);
        q = p - 2;
        return finish();
    }

    // A g leaves a marker: what it becomes depends on the key that follows.
    if (ch == LetterG) {
        InsertAt(text, p, GMarker);
        g = true;
        q = p;
        return finish();
    }

    if (state.lastWasG) {
        if (const auto i = FindRecord(tables.afterGQuads, 4, state.prev2, ch)) {
            DeleteAt(text, p - 2, 2);
            InsertAt(text, p - 2, CodeAt(tables.afterGQuads, *i + 2));
            InsertAt(text, p - 1, CodeAt(tables.afterGQuads, *i + 3));
            q = p - 1;
            return finish();
        }
        if (const auto i = FindRecord(tables.afterGPairs, 3, state.prev2, ch)) {
            DeleteAt(text, p - 2, 2);
            InsertAt(text, p - 2, CodeAt(tables.afterGPairs, *i + 2));
            q = p - 2;
            return finish();
        }
        if (const auto i = FindKey(tables.afterGKeys, ch); i && *i < tables.afterGGlyphs.size()) {
            ReplaceAt(text, p - 1, CodeAt(tables.afterGGlyphs, *i));
            if (*i == 0) {
                InsertAt(text, p, GConsonant);
                q = p;
            } else {
                q = p - 1;
                if (*i > 9) {
                    if (const auto j = FindKey(tables.beforeGKeys, state.prev2); j && *j < tables.beforeGGlyphs.size())
                        ReplaceAt(text, p - 2, CodeAt(tables.beforeGGlyphs, *j));
                }
            }
            return finish();
        }
    }

    if (const auto i = FindRecord(tables.pairTable, 3, state.prev1, ch)) {
        if (*i == 12 || *i == 24) {
            // Records 4 and 8 put a short-i sign in front of the previous letter at once.
            ReplaceAt(text, p - 1, ShortISign);
            InsertAt(text, p, *i == 12 ? PairFourCode : PairEightCode);
            q = p;
        } else {
            ReplaceAt(text, p - 1, CodeAt(tables.pairTable, *i + 2));
            q = p - 1;
        }
        return finish();
    }

    if (const auto i = FindKey(tables.keyTable, ch); i && *i < tables.keyGlyphs.size()) {
        InsertAt(text, p, CodeAt(tables.keyGlyphs, *i));
        q = p;
        return finish();
    }

    if (FindKey(tables.plainKeys, ch)) {
        InsertAt(text, p, ch);
        q = p;
        return finish();
    }

    KeyStepResult result{KeyAction::Default, {std::string(field), caret}, state};
    result.state.lastWasG = false;
    result.state.prev2 = state.prev1;
    result.state.prev1 = ch;
    return result;
}

std::optional<FieldEdit> KeyConversion::InsertText(std::string_view field, int caret, std::string_view text)
{
    std::string result(field.substr(0, std::min(field.size(), InsertReadLimit)));
    const int p = std::max(caret, 0);
    if (!text.empty() && static_cast<unsigned char>(text.front()) == BackspaceCode) {
        if (p == 0)
            return std::nullopt;
        DeleteAt(result, p - 1, 1);
        return FieldEdit{result, ClampCaret(p - 1, result)};
    }
    const auto at = std::min(static_cast<std::size_t>(p), result.size());
    result.insert(at, text);
    return FieldEdit{result, ClampCaret(static_cast<int>(at + text.size()), result)};
}

FieldEdit KeyConversion::TypeKeys(std::string_view keys, KeyConversionState& state, FieldEdit start,
                                  const ConversionTables& tables)
{
    FieldEdit field = std::move(start);
    for (const char key : keys) {
        const auto ch = static_cast<unsigned char>(key);
        auto step = ConvertKey(state, field.text, field.caret, ch, tables);
        state = step.state;
        if (step.action == KeyAction::Replaced) {
            field = std::move(step.edit);
        } else if (step.action == KeyAction::Default && ch >= 32) {
            // A plain edit field inserts a printable character at the caret.
            const auto at = std::min(static_cast<std::size_t>(std::max(field.caret, 0)), field.text.size());
            field.text.insert(at, 1, key);
            field.caret = static_cast<int>(at) + 1;
        }
    }
    return field;
}

} // namespace kosha
