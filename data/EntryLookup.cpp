#include "data/EntryLookup.h"

#include "common/Utf8.h"
#include "data/EntryBlock.h"
#include "data/HeadwordFold.h"
#include "data/ScriptCodec.h"

namespace kosha {

namespace {

// Whether `codes` is one whole item of a meaning text: the text between two separators (", " within a sense,
// "; " between senses), with the blanks around it left out.
bool HoldsItem(std::string_view text, std::string_view codes)
{
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(",;");
        std::string_view item = text.substr(0, end);
        while (!item.empty() && item.front() == ' ') {
            item.remove_prefix(1);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        if (item == codes) {
            return true;
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

EntryLookup::EntryLookup(std::string_view entryBlock)
{
    const int count = EntryBlock::EntryCount(entryBlock);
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
        return encoded.ok ? RowsOfMeaning(encoded.codes) : std::vector<int>{};
    }
    return RowsOfHeadword(word);
}

std::vector<int> EntryLookup::RowsOfHeadword(std::string_view headword) const
{
    std::vector<int> rows;
    if (FoldHeadword(headword).empty()) {
        return rows;
    }
    const HeadwordFind found = FindHeadword(
        RowCount(), [this](int row) { return Key(row); }, headword);
    if (found.match != HeadwordFind::Match::Equal) {
        return rows;
    }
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
    for (int row = 0; row < RowCount(); ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (HoldsItem(mainTexts[r], codes) || HoldsItem(furtherTexts[r], codes)) {
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace kosha
