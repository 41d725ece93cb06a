#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The rows of the entry block that a word names, for a look-up that shows whole entries (the command line):
// an English headword names every row of that headword (folded as the look-up box folds it, so `Absent
// minded` names `absent-minded`); a Hindi word (Unicode Devanagari) names every row of which it is one whole
// meaning. Built once over a block that passed EntryBlock::Check; the index holds views into the block.
class EntryLookup final
{
public:
    explicit EntryLookup(std::string_view entryBlock);

    int RowCount() const { return static_cast<int>(keys.size()); }
    std::string_view Key(int row) const { return keys[static_cast<std::size_t>(row)]; }

    // The rows in table order; empty when none. A text with Devanagari in it is looked up as a Hindi meaning,
    // anything else as an English headword.
    std::vector<int> Rows(std::string_view word) const;

    std::vector<int> RowsOfHeadword(std::string_view headword) const;
    // `codes` in glyph codes of the script face (ScriptCodec::Encode).
    std::vector<int> RowsOfMeaning(std::string_view codes) const;

    // Whether a UTF-8 text holds a Devanagari character.
    static bool IsHindi(std::string_view text);

private:
    std::vector<std::string_view> keys;
    std::vector<std::string_view> mainTexts;
    std::vector<std::string_view> furtherTexts;
};

} // namespace kosha
