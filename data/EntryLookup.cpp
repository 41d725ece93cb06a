/*
 * Indexes an entry block for command-line look-ups. The constructor copies each record's key, main
 * text and further text as views into three parallel vectors indexed by row, so the block must
 * outlive the object. Rows sends a word either to a folded headword search over the keys or to a
 * scan of the two texts for a whole meaning.
 */
#include "data/EntryLookup.h"

#include "common/Utf8.h"
#include "data/EntryBlock.h"
#include "data/EntrySearch.h"
#include "data/HeadwordFold.h"
#include "data/ScriptCodec.h"

namespace kosha {

EntryLookup::EntryLookup(std::string_view entryBlock)
{
    const int count = EntryBlock::EntryCount(entryBlock);
    // Reserving the counted entries first keeps the three vectors from reallocating while Walk
    // appends one row per record.
    keys.reserve(static_cast<std::size_t>(count));
    mainTexts.reserve(static_cast<std::size_t>(count));
    furtherTexts.reserve(static_cast<std::size_t>(count));
    EntryBlock::Walk(entryBlock, [&](const EntryRecord& record) {
        keys.push_back(record.text1);
        mainTexts.push_back(record.text2);
        furtherTexts.push_back(record.text3);
    });
}

bool EntryLookup::IsHindi(std::string_view text)
{
    for (char32_t c : DecodeUtf8(text)) {
        if (c >= 0x0900 && c <= 0x097F) {
            return true;
        }
    }
    return false;
}

std::vector<int> EntryLookup::Rows(std::string_view word) const
{
    if (IsHindi(word)) {
        const ScriptEncodeResult encoded = ScriptCodec::Encode(word);
        // A word that ScriptCodec cannot encode has no glyph codes to match, so it names no row;
        // it is not retried as a headword.
        return encoded.ok ? RowsOfMeaning(encoded.codes) : std::vector<int>{};
    }
    return RowsOfHeadword(word);
}

std::vector<int> EntryLookup::RowsOfHeadword(std::string_view headword) const
{
    std::vector<int> rows;
    // A query that folds to nothing, such as one of only spaces or hyphens, returns no rows before
    // any search.
    if (FoldHeadword(headword).empty()) {
        return rows;
    }
    const HeadwordFind found = FindHeadword(
        RowCount(), [this](int row) { return Key(row); }, headword);
    if (found.match != HeadwordFind::Match::Equal) {
        return rows;
    }
    // From found.row the walk goes on while the key still compares equal once folded, collecting
    // the adjacent rows of that headword in table order.
    for (int row = found.row; row < RowCount() && CompareFolded(Key(row), headword) == 0; ++row) {
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> EntryLookup::RowsOfMeaning(std::string_view codes) const
{
    std::vector<int> rows;
    if (codes.empty()) {
        return rows;
    }
    // Every row is tested, because a meaning may stand in either text, and IsItemOf requires a
    // whole comma- or semicolon-separated item to equal the codes.
    for (int row = 0; row < RowCount(); ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (EntrySearch::IsItemOf(mainTexts[r], codes) || EntrySearch::IsItemOf(furtherTexts[r], codes)) {
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace kosha
