#include "data/EntryListLoader.h"

#include "data/ArticleBlock.h"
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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kosha {

namespace {

constexpr int CategoryCount = 9;
// The running number of a row has at most six digits: a block counts at most 127,999 entries.
constexpr int NumberBytes = 6;

// The bytes that folding (FoldHeadword) keeps as they are: a to z, the digits and everything from 128 up. A key
// made of them alone is its own folded form; of the others, A to Z are lowered and the rest left out.
constexpr std::array<bool, 256> FoldKeeps = [] {
    std::array<bool, 256> keeps{};
    for (int b = 0; b < 256; ++b) {
        keeps[static_cast<std::size_t>(b)] = (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b >= 0x80;
    }
    return keeps;
}();

bool FoldChanges(std::string_view key) noexcept
{
    for (char c : key) {
        if (!FoldKeeps[static_cast<unsigned char>(c)]) {
            return true;
        }
    }
    return false;
}

// The same answer, reading the key 16 bytes at a time: the caller guarantees that EntryKeyMap::ReadableBytes(size)
// bytes from the key's start are readable (the bytes after its end do not count). A key of up to 32 bytes takes
// two fixed reads and no loop.
bool FoldChangesPadded(std::string_view key) noexcept
{
#if defined(__SSE2__)
    const auto kept = [](const char* at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i high = _mm_cmplt_epi8(v, _mm_setzero_si128());
        const __m128i letter =
            _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
        const __m128i digit =
            _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(high, _mm_or_si128(letter, digit))));
    };
    if (key.size() <= 32) {
        const std::uint64_t keeps = kept(key.data()) | (std::uint64_t{kept(key.data() + 16)} << 16);
        const std::uint64_t all = (std::uint64_t{1} << key.size()) - 1;
        return (keeps & all) != all;
    }
    for (std::size_t i = 0; i < key.size(); i += 16) {
        const std::size_t left = key.size() - i;
        const std::uint32_t all = left < 16 ? (1u << left) - 1u : 0xFFFFu;
        if ((kept(key.data() + i) & all) != all) {
            return true;
        }
    }
    return false;
#else
    return FoldChanges(key);
#endif
}

// The folded byte of each byte, 0 for one that folding leaves out.
constexpr std::array<char, 256> FoldedBytes = [] {
    std::array<char, 256> folded{};
    for (int b = 0; b < 256; ++b) {
        if (FoldKeeps[static_cast<std::size_t>(b)]) {
            folded[static_cast<std::size_t>(b)] = static_cast<char>(b);
        } else if (b >= 'A' && b <= 'Z') {
            folded[static_cast<std::size_t>(b)] = static_cast<char>(b - 'A' + 'a');
        }
    }
    return folded;
}();

// FoldHeadword into `out` (room for key.size() bytes), without a string of its own and without a branch per byte;
// returns the folded length.
std::size_t FoldInto(std::string_view key, char* out) noexcept
{
    std::size_t length = 0;
    for (char c : key) {
        const char folded = FoldedBytes[static_cast<unsigned char>(c)];
        out[length] = folded;
        length += folded != 0 ? 1 : 0;
    }
    return length;
}

// The packed headword table of an article block that passed its check: its bytes, from the length byte of the
// first row to the end of the last headword (empty for a block without rows).
} // namespace

bool EntryListLoader::ArticlesFit(std::string_view articles, std::string_view block)
{
    return !articles.empty() && block.size() >= EntryBlock::HeaderSize && EntryBlock::EntryCount(block) >= 0 &&
           ArticleBlock::RowCount(articles) == static_cast<std::size_t>(EntryBlock::EntryCount(block));
}

std::string EntryListLoader::Load(ListGridModel& rows, std::string_view block, const EntryKeyMap& keyMap,
                                  std::string_view articles)
{
    if (std::string problem = EntryBlock::CheckHeader(block); !problem.empty()) {
        rows.AllocateRows(SpareRows, SparePool);
        return problem;
    }
    const int count = EntryBlock::EntryCount(block);
    const std::string_view headwords =
        ArticlesFit(articles, block) ? ArticleBlock::HeadwordTable(articles) : std::string_view();
    // The block is read in place: its texts are the cells of the three text columns, and the pool holds what
    // the block does not, the mapped and folded keys (together at most all of the block's bytes again), the
    // headword table, the numbers and the category names.
    const std::size_t needed = block.size() + headwords.size() + static_cast<std::size_t>(count) * NumberBytes +
                               CategoryCount * 32 + SparePool;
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

    // The headword table in one piece; a row's headword starts one byte after its length byte, at
    // tableOffset + (its place in the table).
    const int tableOffset = pool.AppendToPool(headwords.data(), static_cast<int>(headwords.size()));
    const auto* const table = reinterpret_cast<const unsigned char*>(headwords.data());
    std::size_t headwordAt = 0;

    // Row by row the spans go straight into the columns' index arrays: every row is below the capacity, every
    // text lies in the borrowed block or in the pool, and each text's length is within its limit (at most 199
    // bytes): Walk checks a record's before it arrives here, ArticleBlock::Check every headword's.
    std::int32_t* const offsets[] = {pool.CellOffsets(SerialColumn),   pool.CellOffsets(KeyColumn),
                                     pool.CellOffsets(MainTextColumn), pool.CellOffsets(FurtherTextColumn),
                                     pool.CellOffsets(CategoryColumn), pool.CellOffsets(SecondKeyColumn),
                                     pool.CellOffsets(MainKeyColumn),  pool.CellOffsets(FoldedKeyColumn)};
    std::uint8_t* const lengths[] = {pool.CellLengths(SerialColumn),   pool.CellLengths(KeyColumn),
                                     pool.CellLengths(MainTextColumn), pool.CellLengths(FurtherTextColumn),
                                     pool.CellLengths(CategoryColumn), pool.CellLengths(SecondKeyColumn),
                                     pool.CellLengths(MainKeyColumn),  pool.CellLengths(FoldedKeyColumn)};
    // A list of seven columns (the benchmarks' own) goes without the folded keys.
    const bool folded = offsets[FoldedKeyColumn] != nullptr;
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
        if (headwordAt < headwords.size() && table[headwordAt] != 0) {
            set(KeyColumn, tableOffset + static_cast<int>(headwordAt) + 1, table[headwordAt]);
        } else {
            set(KeyColumn, pooled(record.text1), record.text1.size());
        }
        if (headwordAt < headwords.size()) {
            headwordAt += 1 + std::size_t{table[headwordAt]};
        }
        if (folded) {
            const bool padded = static_cast<std::size_t>(blockEnd - record.text1.data()) >=
                                EntryKeyMap::ReadableBytes(record.text1.size());
            if (padded ? FoldChangesPadded(record.text1) : FoldChanges(record.text1)) {
                const std::size_t length = FoldInto(record.text1, mapped);
                set(FoldedKeyColumn, pool.AppendToPool(mapped, static_cast<int>(length)), length);
            } else {
                set(FoldedKeyColumn, pooled(record.text1), record.text1.size());
            }
        }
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
