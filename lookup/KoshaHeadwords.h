#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The distinct headwords of an entry block, in the block's order (sorted by their folded form): each with its
// folded form (FoldHeadword), the key as the block stores it (text1, a_few), the first row that has it and how
// many rows do (in a block that is not sorted, the rows of a headword need not follow each other; `row` is then
// the first of them). A block that fails EntryBlock::Check gives no headwords, and `Problem` says why.
//
// The folded forms lie in one byte buffer and the keys are read in the block itself, whose bytes must therefore
// stay alive and unchanged while the headwords are used: about 20 bytes a headword besides its folded form.
class KoshaHeadwords final
{
public:
    // Views into the headwords' buffer and the entry block.
    struct Headword
    {
        std::string_view folded;
        std::string_view key;
        int row = 0;
        int rows = 0;
    };

    KoshaHeadwords() = default;
    explicit KoshaHeadwords(std::string_view entryBlock);

    std::size_t Count() const { return entries.size(); }
    Headword At(std::size_t i) const
    {
        const Entry& entry = entries[i];
        return {Folded(i), block.substr(entry.key, entry.keyLength), entry.row, entry.rows};
    }
    std::string_view Folded(std::size_t i) const
    {
        return std::string_view(foldedText).substr(entries[i].folded, entries[i].foldedLength);
    }
    const std::string& Problem() const { return problem; }

    // The index of the headword whose folded form equals the folded `word`, or -1.
    int Find(std::string_view word) const;

    // The bytes that the headwords hold (for reports).
    std::size_t Bytes() const { return entries.capacity() * sizeof(Entry) + foldedText.capacity(); }

private:
    struct Entry
    {
        std::uint32_t folded; // offset in foldedText
        std::uint32_t key;    // offset of text1 in the block
        std::int32_t row;
        std::int32_t rows;
        std::uint16_t foldedLength;
        std::uint16_t keyLength; // at most EntryBlock::MaxText1Length
    };

    std::string_view block;
    std::string foldedText;
    std::vector<Entry> entries;
    std::string problem;
};

} // namespace kosha
