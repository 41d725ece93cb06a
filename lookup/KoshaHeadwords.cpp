/*
 * Collects the distinct folded headwords of an entry block into compact entries and finds words
 * among them by binary search. The constructor folds each record's text1, appends every new fold
 * to one buffer and counts its rows; if the walk reports a problem, everything is cleared. Folds
 * that arrive out of order are stable-sorted and merged, so Find's lower_bound sees ascending,
 * distinct keys.
 */
#include "lookup/KoshaHeadwords.h"

#include "data/EntryBlock.h"
#include "data/HeadwordFold.h"

#include <algorithm>

namespace kosha {

KoshaHeadwords::KoshaHeadwords(std::string_view entryBlock) : block(entryBlock)
{
    // The header's count bounds the headwords (Walk checks it against the block before the first record).
    if (EntryBlock::CheckHeader(entryBlock).empty()) {
        entries.reserve(static_cast<std::size_t>(EntryBlock::EntryCount(entryBlock)));
    }
    int row = 0;
    problem = EntryBlock::Walk(entryBlock, [&](const EntryRecord& record) {
        const std::string folded = FoldHeadword(record.text1);
        // Only the previous entry is compared, so rows with the same folded headword merge here
        // only when they are adjacent; the merge after sorting joins the rest.
        if (!entries.empty() && Folded(entries.size() - 1) == folded) {
            ++entries.back().rows;
        } else if (!folded.empty()) {
            entries.push_back({static_cast<std::uint32_t>(foldedText.size()),
                               static_cast<std::uint32_t>(record.text1.data() - entryBlock.data()), row, 1,
                               static_cast<std::uint16_t>(folded.size()),
                               static_cast<std::uint16_t>(record.text1.size())});
            foldedText += folded;
        }
        ++row;
    });
    if (!problem.empty()) {
        entries = {};
        foldedText = {};
        return;
    }
    // The block is sorted by the folded keys; a block built otherwise is sorted here, so that Find holds.
    const auto before = [this](const Entry& a, const Entry& b) {
        return std::string_view(foldedText).substr(a.folded, a.foldedLength) <
               std::string_view(foldedText).substr(b.folded, b.foldedLength);
    };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) {
        // stable_sort keeps equal keys in row order, so the entry the merge keeps is the one with
        // the earliest row.
        std::stable_sort(entries.begin(), entries.end(), before);
        std::vector<Entry> merged;
        for (const Entry& entry : entries) {
            if (!merged.empty() && !before(merged.back(), entry)) {
                merged.back().rows += entry.rows;
            } else {
                merged.push_back(entry);
            }
        }
        entries = std::move(merged);
    }
    entries.shrink_to_fit();
    foldedText.shrink_to_fit();
}

int KoshaHeadwords::Find(std::string_view word) const
{
    const std::string folded = FoldHeadword(word);
    // Entries never hold an empty folded form, so an empty fold can match nothing.
    if (folded.empty()) {
        return -1;
    }
    const std::string_view all(foldedText);
    const auto it = std::lower_bound(
        entries.begin(), entries.end(), std::string_view(folded),
        [all](const Entry& e, std::string_view f) { return all.substr(e.folded, e.foldedLength) < f; });
    if (it == entries.end() || all.substr(it->folded, it->foldedLength) != folded) {
        return -1;
    }
    return static_cast<int>(it - entries.begin());
}

} // namespace kosha
