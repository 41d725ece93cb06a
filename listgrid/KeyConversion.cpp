/*
 * Turns typed keys into edits of a text field by looking each key up in character tables.
 * ConvertKey takes one key, the field's text and caret, and a state holding the last two keys and
 * whether the last one was a g. It returns either a replacement text and caret, a swallowed key,
 * or the default action left to the caller. TypeKeys feeds a string of keys through ConvertKey,
 * carrying the state from key to key, and applies each result to one field. Tables bundles the
 * table views into one set that is built on first use.
 */
#include "listgrid/KeyConversion.h"

#include <algorithm>

namespace kosha {

namespace {

// Editing primitives with the field's forgiving index rules: a negative index means 0,
// and an index beyond the end inserts at the end or deletes nothing.
void DeleteAt(std::string& text, int index, int count)
{
    // Erase removes at most what lies past start, so a count that runs beyond the end stops at the
    // end.
    const auto start = static_cast<std::size_t>(std::max(index, 0));
    if (start >= text.size() || count <= 0)
        return;
    text.erase(start, static_cast<std::size_t>(count));
}

void InsertAt(std::string& text, int index, unsigned char code)
{
    // The position is clamped to [0, size]. For example, index 7 on a 3-byte text appends at 3.
    const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), text.size());
    text.insert(at, 1, static_cast<char>(code));
}

void ReplaceAt(std::string& text, int index, unsigned char code)
{
    // Past the end the delete does nothing, so the code is appended instead of replacing anything.
    DeleteAt(text, index, 1);
    InsertAt(text, index, code);
}

unsigned char CodeAt(std::string_view table, std::size_t index)
{
    // There is no bounds check here; every caller first proves the index is inside the table or
    // inside a record that fits.
    return static_cast<unsigned char>(table[index]);
}

// Index of the first occurrence of the key in a key table. A code 0 is never a key: it
// cannot be part of a table string.
std::optional<std::size_t> FindKey(std::string_view table, unsigned char key)
{
    if (key == 0)
        return std::nullopt;
    // Only the first occurrence is found, so a later duplicate of a key in a table never matches.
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
    // With 3-byte records, a match at 4 straddles two records and gives no result. A final record
    // cut short by the table's end is also rejected, so index + 2 and index + 3 are always
    // readable.
    if (at == std::string_view::npos || at % recordSize != 0 || at + recordSize > table.size())
        return std::nullopt;
    return at;
}

int ClampCaret(int caret, const std::string& text)
{
    return std::clamp(caret, 0, static_cast<int>(text.size()));
}

// The phonetic Hindi tables (docs/typing.md).
constexpr char AfterGQuadsText[] = "";
constexpr char AfterGPairsText[] = "";
constexpr char AfterGKeysText[] = "";
constexpr char AfterGGlyphsText[] = "";
constexpr char BeforeGKeysText[] = "";
constexpr char BeforeGGlyphsText[] = "";
constexpr char PairTableText[] = "";
constexpr char KeyTableText[] = "";
constexpr char KeyGlyphsText[] = "";
constexpr char PlainKeysText[] = "";

} // namespace

const std::string_view KeyConversion::AfterGQuads = AfterGQuadsText;
const std::string_view KeyConversion::AfterGPairs = AfterGPairsText;
const std::string_view KeyConversion::AfterGKeys = AfterGKeysText;
const std::string_view KeyConversion::AfterGGlyphs = AfterGGlyphsText;
const std::string_view KeyConversion::BeforeGKeys = BeforeGKeysText;
const std::string_view KeyConversion::BeforeGGlyphs = BeforeGGlyphsText;
const std::string_view KeyConversion::PairTable = PairTableText;
const std::string_view KeyConversion::KeyTable = KeyTableText;
const std::string_view KeyConversion::KeyGlyphs = KeyGlyphsText;
const std::string_view KeyConversion::PlainKeys = PlainKeysText;

const ConversionTables& KeyConversion::Tables()
{
    // A function-local static, so it is built once, on the first call, from the views above.
    static const ConversionTables tables{AfterGQuads,   AfterGPairs, AfterGKeys, AfterGGlyphs, BeforeGKeys,
                                         BeforeGGlyphs, PairTable,   KeyTable,   KeyGlyphs,    PlainKeys};
    return tables;
}

KeyStepResult KeyConversion::ConvertKey(const KeyConversionState& state, std::string_view field, int caret,
                                        unsigned char ch, const ConversionTables& tables)
{
    // The result text is this copy, cut to ConvertReadLimit bytes, edited.
    std::string text(field.substr(0, std::min(field.size(), ConvertReadLimit)));
    const int p = std::max(caret, 0);
    bool g = false;
    int q = 0;

    // Every converting branch sets q, and the caret lands just after it. The state shifts prev1
    // into prev2 and records this key. lastWasG stays true only when the key was a g.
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
        // With p = 3, this deletes index 2, and q = 1 puts the caret at 2.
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

    // Here prev1 is the g and prev2 is the key before it, so records are looked up by (prev2, ch).
    if (state.lastWasG) {
        if (const auto i = FindRecord(tables.afterGQuads, 4, state.prev2, ch)) {
            // This removes the letter before the marker and the marker itself, then puts the
            // record's two glyphs there. With p = 5, indices 3 and 4 are replaced and the caret
            // stays at 5.
            DeleteAt(text, p - 2, 2);
            InsertAt(text, p - 2, CodeAt(tables.afterGQuads, *i + 2));
            InsertAt(text, p - 1, CodeAt(tables.afterGQuads, *i + 3));
            q = p - 1;
            return finish();
        }
        if (const auto i = FindRecord(tables.afterGPairs, 3, state.prev2, ch)) {
            // The two characters collapse to one glyph, so the caret moves back by one, to p - 1.
            DeleteAt(text, p - 2, 2);
            InsertAt(text, p - 2, CodeAt(tables.afterGPairs, *i + 2));
            q = p - 2;
            return finish();
        }
        if (const auto i = FindKey(tables.afterGKeys, ch); i && *i < tables.afterGGlyphs.size()) {
            // The marker just before the caret takes the glyph paired with the key's position.
            ReplaceAt(text, p - 1, CodeAt(tables.afterGGlyphs, *i));
            if (*i == 0) {
                InsertAt(text, p, GConsonant);
                q = p;
            } else {
                q = p - 1;
                if (*i > 9) {
                    // The letter before the marker is rewritten by prev2's entry in the before-g
                    // tables, but only when one exists.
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
            // The character before the caret becomes the record's third byte, and the caret does
            // not move.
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

    // The field is returned untouched for the caller to handle, yet the key is still remembered as
    // prev1.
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
    // Only the first byte is tested. A backspace there deletes one character and ignores the rest
    // of the text.
    if (!text.empty() && static_cast<unsigned char>(text.front()) == BackspaceCode) {
        if (p == 0)
            return std::nullopt;
        DeleteAt(result, p - 1, 1);
        return FieldEdit{result, ClampCaret(p - 1, result)};
    }
    // A caret past the end inserts at the end, and the caret ends up after the inserted text.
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
        // The state moves on for every key, swallowed or default ones included, so the next key's
        // pairing sees it.
        state = step.state;
        if (step.action == KeyAction::Replaced) {
            // A control code (below 32) that gets the default action, and a swallowed key, leave
            // the field as it was.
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
