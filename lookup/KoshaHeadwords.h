#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The distinct headwords of an entry block, in the block's order (sorted by their folded form): each with its
// folded form (FoldHeadword), the key as the block stores it (text1, a_few), the first row that has it and how
// many rows do (in a block that is not sorted, the rows of a headword need not follow each other; `row` is then
// the first of them). A block that fails EntryBlock::Check gives no headwords, and `Problem` says why.
class KoshaHeadwords final
{
public:
    struct Headword
    {
        std::string folded;
        std::string key;
        int row = 0;
        int rows = 0;
    };

    KoshaHeadwords() = default;
    explicit KoshaHeadwords(std::string_view entryBlock);

    std::size_t Count() const { return headwords.size(); }
    const Headword& At(std::size_t i) const { return headwords[i]; }
    const std::vector<Headword>& All() const { return headwords; }
    const std::string& Problem() const { return problem; }

    // The index of the headword whose folded form equals the folded `word`, or -1.
    int Find(std::string_view word) const;

private:
    std::vector<Headword> headwords;
    std::string problem;
};

} // namespace kosha
