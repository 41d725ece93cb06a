#include "data/EntryListLoader.h"

#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "listgrid/ListGridModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kosha {

namespace {

constexpr int CategoryCount = 9;
// The running number of a row has at most six digits: a block counts at most 127,999 entries.
constexpr int NumberBytes = 6;

} // namespace

std::string EntryListLoader::Load(ListGridModel& rows, std::string_view block, const EntryKeyMap& keyMap)
{
    if (std::string problem = EntryBlock::CheckHeader(block); !problem.empty()) {
        rows.AllocateRows(SpareRows, SparePool);
        return problem;
    }
    const int count = EntryBlock::EntryCount(block);
    // The block is read in place: its texts are the cells of the three text columns, and the pool holds what
    // the block does not, the mapped keys (at most all of the block's bytes again), the numbers and the
    // category names.
    const std::size_t needed =
        block.size() + static_cast<std::size_t>(count) * NumberBytes + CategoryCount * 32 + SparePool;
    if (needed > static_cast<std::size_t>(std::numeric_limits<int>::max() / 2)) {
        rows.AllocateRows(SpareRows, SparePool);
        return "the block has " + std::to_string(block.size()) + " bytes, more than the list can hold";
    }
    rows.AllocateRows(count + SpareRows, static_cast<int>(needed));
    ListGridPool& pool = rows.Pool();
    pool.BorrowPool(block);
    // A text's pool offset is its place in the block.
    const auto pooled = [&](std::string_view text) { return static_cast<int>(text.data() - block.data()); };

    std::array<int, CategoryCount> categoryOffsets{};
    std::array<int, CategoryCount> categoryLengths{};
    for (int c = 0; c < CategoryCount; ++c) {
        const std::string_view name = CategoryNames::At(c);
        categoryOffsets[static_cast<std::size_t>(c)] = pool.AppendToPool(name.data(), static_cast<int>(name.size()));
        categoryLengths[static_cast<std::size_t>(c)] = static_cast<int>(name.size());
    }

    // The running numbers 1, 2, 3 ... one after the other in a text of their own, counted up in place.
    // They go to the pool in chunks through a small buffer. The digits are the bytes of one 8-byte word, the
    // first digit in the lowest byte, counted up in a register and stored whole (one store); it is then
    // counted by its length. (Counting the digits up in memory and loading the word again stalled on every
    // row: a load cannot take its bytes from a smaller store just before it.)
    char chunk[4096];
    std::size_t used = 0;
    int numberOffset = -1;
    std::uint64_t digits = '1';
    int digitCount = 1;
    for (int r = 0; r < count; ++r) {
        if (used + sizeof digits > sizeof chunk) {
            const int offset = pool.AppendToPool(chunk, static_cast<int>(used));
            numberOffset = numberOffset < 0 ? offset : numberOffset;
            used = 0;
        }
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(chunk + used, &digits, sizeof digits);
        } else {
            for (std::size_t i = 0; i < sizeof digits; ++i) {
                chunk[used + i] = static_cast<char>(digits >> (8 * i));
            }
        }
        used += static_cast<std::size_t>(digitCount);
        for (int d = digitCount - 1;; --d) {
            const int shift = 8 * d;
            if (((digits >> shift) & 0xFF) != '9') {
                digits += std::uint64_t{1} << shift;
                break;
            }
            digits ^= std::uint64_t{'9' ^ '0'} << shift;
            if (d == 0) {
                // 9...9 became 0...0: it is 10...0, one digit longer.
                digits = (digits << 8) | '1';
                ++digitCount;
                break;
            }
        }
    }
    const int lastOffset = pool.AppendToPool(chunk, static_cast<int>(used));
    numberOffset = numberOffset < 0 ? lastOffset : numberOffset;

    // Row by row the spans go straight into the columns' index arrays: every row is below the capacity, every
    // text lies in the borrowed block, and Walk has checked each text's length against its limit
    // (at most 199 bytes) before the record arrives here.
    std::int32_t* const offsets[] = {pool.CellOffsets(SerialColumn),   pool.CellOffsets(KeyColumn),
                                     pool.CellOffsets(MainTextColumn), pool.CellOffsets(FurtherTextColumn),
                                     pool.CellOffsets(CategoryColumn), pool.CellOffsets(SecondKeyColumn),
                                     pool.CellOffsets(MainKeyColumn)};
    std::uint8_t* const lengths[] = {pool.CellLengths(SerialColumn),   pool.CellLengths(KeyColumn),
                                     pool.CellLengths(MainTextColumn), pool.CellLengths(FurtherTextColumn),
                                     pool.CellLengths(CategoryColumn), pool.CellLengths(SecondKeyColumn),
                                     pool.CellLengths(MainKeyColumn)};
    int row = 0;
    int numberLength = 1;
    int nextLonger = 10;
    char mapped[256];
    // A key is checked where it stands in the block, 16 bytes at a time where enough bytes follow it; the
    // mapped copy is stored only when the mapping changes the key.
    const char* const blockEnd = block.data() + block.size();
    const auto key = [&](std::string_view text) {
        const bool padded = static_cast<std::size_t>(blockEnd - text.data()) >= EntryKeyMap::ReadableBytes(text.size());
        if (!(padded ? keyMap.ChangesPadded(text) : keyMap.Changes(text))) {
            return pooled(text);
        }
        keyMap.MapInto(text, mapped);
        return pool.AppendToPool(mapped, static_cast<int>(text.size()));
    };
    const auto set = [&](int column, int offset, std::size_t length) {
        offsets[column][row] = offset;
        lengths[column][row] = static_cast<std::uint8_t>(length);
    };
    const std::string problem = EntryBlock::Walk(block, [&](const EntryRecord& record) {
        if (row + 1 == nextLonger) {
            ++numberLength;
            nextLonger *= 10;
        }
        set(SerialColumn, numberOffset, static_cast<std::size_t>(numberLength));
        numberOffset += numberLength;
        set(KeyColumn, pooled(record.text1), record.text1.size());
        set(MainTextColumn, pooled(record.text2), record.text2.size());
        set(FurtherTextColumn, pooled(record.text3), record.text3.size());
        const auto category = static_cast<std::size_t>(EntryBlock::CategoryIndex(record.code));
        set(CategoryColumn, categoryOffsets[category], static_cast<std::size_t>(categoryLengths[category]));
        set(MainKeyColumn, key(record.text2), record.text2.size());
        set(SecondKeyColumn, key(record.text4), record.text4.size());
        ++row;
    });
    if (!problem.empty()) {
        rows.SetRowCount(0);
        return problem;
    }
    rows.SetRowCount(row);
    return {};
}

} // namespace kosha
