#include "lookup/KoshaHeadwords.h"

#include "data/EntryBlock.h"
#include "data/HeadwordFold.h"

#include <algorithm>

namespace kosha {

KoshaHeadwords::KoshaHeadwords(std::string_view entryBlock)
{
    int row = 0;
    problem = EntryBlock::Walk(entryBlock, [&](const EntryRecord& record) {
        std::string folded = FoldHeadword(record.text1);
        if (!headwords.empty() && headwords.back().folded == folded) {
            ++headwords.back().rows;
        } else if (!folded.empty()) {
            headwords.push_back({std::move(folded), std::string(record.text1), row, 1});
        }
        ++row;
    });
    if (!problem.empty()) {
        headwords.clear();
        return;
    }
    // The block is sorted by the folded keys; a block built otherwise is sorted here, so that Find holds.
    const auto before = [](const Headword& a, const Headword& b) { return a.folded < b.folded; };
    if (!std::is_sorted(headwords.begin(), headwords.end(), before)) {
        std::stable_sort(headwords.begin(), headwords.end(), before);
        std::vector<Headword> merged;
        for (Headword& headword : headwords) {
            if (!merged.empty() && merged.back().folded == headword.folded) {
                merged.back().rows += headword.rows;
            } else {
                merged.push_back(std::move(headword));
            }
        }
        headwords = std::move(merged);
    }
}

int KoshaHeadwords::Find(std::string_view word) const
{
    const std::string folded = FoldHeadword(word);
    if (folded.empty()) {
        return -1;
    }
    const auto it = std::lower_bound(headwords.begin(), headwords.end(), folded,
                                     [](const Headword& h, const std::string& f) { return h.folded < f; });
    if (it == headwords.end() || it->folded != folded) {
        return -1;
    }
    return static_cast<int>(it - headwords.begin());
}

} // namespace kosha
