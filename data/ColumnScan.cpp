#include "data/ColumnScan.h"

#include <algorithm>
#include <bit>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#define KOSHA_COLUMN_SCAN_X86 1
#include <immintrin.h>
#endif

namespace kosha {

namespace {

// Positions tested at a time.
constexpr std::size_t Block = 64;

// The farthest the second tested byte of a text may lie from its first; the padding covers the loads there.
constexpr std::size_t MaxReach = Block - 1;

// Bytes after the laid-out ones: the loads of the last four blocks, at most MaxReach bytes further on.
constexpr std::size_t Padding = 4 * Block + MaxReach + 1;

// What a search tests at every position p: the byte at p is `first` and the byte at p + reach is `second`.
struct BytePair
{
    char first;
    char second;
    std::size_t reach;
};

// A block of 64 positions with a position that passes the test: its start and its passing positions (bit k for
// position start + k).
struct Hit
{
    std::size_t start;
    std::uint64_t bits;
};

// Room for hits: each form of the test stops when fewer than four places are left.
constexpr std::size_t HitRoom = 64;

// Each form of the test looks at the blocks of 64 positions from `from` (a multiple of 64) up to `end`, and
// writes each block with a passing position to `hits`, in order, until `end` or until fewer than four places
// are left of HitRoom. It answers where to go on from (at or past `end` when done) and sets `count` to the
// number of hits. `bytes` is aligned to 64 bytes and readable up to end + Padding.
using FindBlocks = std::size_t (*)(const char* bytes, std::size_t from, std::size_t end, const BytePair& pair,
                                   Hit* hits, std::size_t& count);

// The plain form, written so that a compiler can vectorise the compares.
std::size_t FindBlocksPlain(const char* bytes, std::size_t from, std::size_t end, const BytePair& pair, Hit* hits,
                            std::size_t& count)
{
    const auto first = static_cast<unsigned char>(pair.first);
    const auto second = static_cast<unsigned char>(pair.second);
    std::size_t n = 0;
    std::size_t i = from;
    for (; i < end && n + 4 <= HitRoom; i += Block) {
        const auto* a = reinterpret_cast<const unsigned char*>(bytes + i);
        const auto* b = a + pair.reach;
        unsigned char hit[Block];
        for (std::size_t k = 0; k < Block; ++k) {
            hit[k] = static_cast<unsigned char>((a[k] == first) & (b[k] == second));
        }
        std::uint64_t any = 0;
        for (std::size_t k = 0; k < Block; k += 8) {
            std::uint64_t word;
            std::memcpy(&word, hit + k, 8);
            any |= word;
        }
        if (any != 0) {
            std::uint64_t bits = 0;
            for (std::size_t k = 0; k < Block; ++k) {
                bits |= static_cast<std::uint64_t>(hit[k]) << k;
            }
            hits[n++] = {i, bits};
        }
    }
    count = n;
    return i;
}

#if defined(KOSHA_COLUMN_SCAN_X86)

// How far ahead the x86 forms ask for the bytes they will read next, so that more of them are on the way from
// the caches at a time than the processor asks for by itself.
constexpr std::size_t Ahead = 1024;

// The 16 positions from p (aligned to 16 bytes) where `first` is and `second` is `reach` bytes further on, as
// bytes of all ones.
inline __m128i PairsSse2(const char* p, std::size_t reach, __m128i first, __m128i second)
{
    return _mm_and_si128(_mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(p)), first),
                         _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + reach)), second));
}

inline std::uint64_t BitsSse2(__m128i e)
{
    return static_cast<std::uint32_t>(_mm_movemask_epi8(e));
}

std::size_t FindBlocksSse2(const char* bytes, std::size_t from, std::size_t end, const BytePair& pair, Hit* hits,
                           std::size_t& count)
{
    const __m128i first = _mm_set1_epi8(pair.first);
    const __m128i second = _mm_set1_epi8(pair.second);
    std::size_t n = 0;
    std::size_t i = from;
    for (; i < end && n + 4 <= HitRoom; i += Block) {
        const char* p = bytes + i;
        _mm_prefetch(p + Ahead, _MM_HINT_T0);
        const __m128i e0 = PairsSse2(p, pair.reach, first, second);
        const __m128i e1 = PairsSse2(p + 16, pair.reach, first, second);
        const __m128i e2 = PairsSse2(p + 32, pair.reach, first, second);
        const __m128i e3 = PairsSse2(p + 48, pair.reach, first, second);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(e0, e1), _mm_or_si128(e2, e3))) != 0) {
            hits[n++] = {i, BitsSse2(e0) | BitsSse2(e1) << 16 | BitsSse2(e2) << 32 | BitsSse2(e3) << 48};
        }
    }
    count = n;
    return i;
}

// The same in 32 positions, with AVX2.
__attribute__((target("avx2"), always_inline)) inline __m256i PairsAvx2(const char* p, std::size_t reach, __m256i first,
                                                                        __m256i second)
{
    return _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_load_si256(reinterpret_cast<const __m256i*>(p)), first),
                            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + reach)), second));
}

__attribute__((target("avx2"), always_inline)) inline std::uint64_t BitsAvx2(__m256i e)
{
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(e));
}

// Two blocks at a time.
__attribute__((target("avx2"))) std::size_t FindBlocksAvx2(const char* bytes, std::size_t from, std::size_t end,
                                                           const BytePair& pair, Hit* hits, std::size_t& count)
{
    const __m256i first = _mm256_set1_epi8(pair.first);
    const __m256i second = _mm256_set1_epi8(pair.second);
    std::size_t n = 0;
    std::size_t i = from;
    for (; i < end && n + 4 <= HitRoom; i += 2 * Block) {
        const char* p = bytes + i;
        _mm_prefetch(p + Ahead, _MM_HINT_T0);
        _mm_prefetch(p + Ahead + Block, _MM_HINT_T0);
        const __m256i e0 = PairsAvx2(p, pair.reach, first, second);
        const __m256i e1 = PairsAvx2(p + 32, pair.reach, first, second);
        const __m256i e2 = PairsAvx2(p + 64, pair.reach, first, second);
        const __m256i e3 = PairsAvx2(p + 96, pair.reach, first, second);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(e0, e1), _mm256_or_si256(e2, e3));
        if (!_mm256_testz_si256(any, any)) {
            const std::uint64_t low = BitsAvx2(e0) | BitsAvx2(e1) << 32;
            const std::uint64_t high = BitsAvx2(e2) | BitsAvx2(e3) << 32;
            if (low != 0) {
                hits[n++] = {i, low};
            }
            if (high != 0) {
                hits[n++] = {i + Block, high};
            }
        }
    }
    count = n;
    return i;
}

// Zero at the positions of the block at p (aligned to 64 bytes) where `first` is and `second` is `reach` bytes
// further on: (a ^ first) | (b ^ second), a vpternlog and an xor, which run on two ports, where a compare into a
// mask register runs on one.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i PairsAvx512(const char* p, std::size_t reach,
                                                                                      __m512i first, __m512i second)
{
    // The table of vpternlog for (A ^ B) | C.
    constexpr int XorOr = 0xBE;
    return _mm512_ternarylogic_epi32(_mm512_load_si512(p), first,
                                     _mm512_xor_si512(_mm512_loadu_si512(p + reach), second), XorOr);
}

// Four blocks at a time, tested by the least of their bytes.
__attribute__((target("avx512f,avx512bw"))) std::size_t FindBlocksAvx512(const char* bytes, std::size_t from,
                                                                         std::size_t end, const BytePair& pair,
                                                                         Hit* hits, std::size_t& count)
{
    const __m512i first = _mm512_set1_epi8(pair.first);
    const __m512i second = _mm512_set1_epi8(pair.second);
    std::size_t n = 0;
    std::size_t i = from;
    for (; i < end && n + 4 <= HitRoom; i += 4 * Block) {
        const char* p = bytes + i;
        _mm_prefetch(p + Ahead, _MM_HINT_T0);
        _mm_prefetch(p + Ahead + Block, _MM_HINT_T0);
        _mm_prefetch(p + Ahead + 2 * Block, _MM_HINT_T0);
        _mm_prefetch(p + Ahead + 3 * Block, _MM_HINT_T0);
        const __m512i x0 = PairsAvx512(p, pair.reach, first, second);
        const __m512i x1 = PairsAvx512(p + Block, pair.reach, first, second);
        const __m512i x2 = PairsAvx512(p + 2 * Block, pair.reach, first, second);
        const __m512i x3 = PairsAvx512(p + 3 * Block, pair.reach, first, second);
        const __m512i least = _mm512_min_epu8(_mm512_min_epu8(x0, x1), _mm512_min_epu8(x2, x3));
        if (_mm512_testn_epi8_mask(least, least) != 0) {
            std::size_t start = i;
            for (const __m512i x : {x0, x1, x2, x3}) {
                const std::uint64_t bits = _mm512_testn_epi8_mask(x, x);
                if (bits != 0) {
                    hits[n++] = {start, bits};
                }
                start += Block;
            }
        }
    }
    count = n;
    return i;
}

#endif

FindBlocks FormOf(ColumnScan::Kernel kernel) noexcept
{
    switch (kernel) {
#if defined(KOSHA_COLUMN_SCAN_X86)
    case ColumnScan::Kernel::Sse2:
        return FindBlocksSse2;
    case ColumnScan::Kernel::Avx2:
        return FindBlocksAvx2;
    case ColumnScan::Kernel::Avx512:
        return FindBlocksAvx512;
#endif
    default:
        return FindBlocksPlain;
    }
}

ColumnScan::Kernel BestKernel() noexcept
{
#if defined(KOSHA_COLUMN_SCAN_X86)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw")) {
        return ColumnScan::Kernel::Avx512;
    }
    if (__builtin_cpu_supports("avx2")) {
        return ColumnScan::Kernel::Avx2;
    }
    return ColumnScan::Kernel::Sse2;
#else
    return ColumnScan::Kernel::Plain;
#endif
}

// Whether the bytes at `at` begin with `text`; `word` and `mask` hold a text of up to eight bytes (mask zero for
// a longer one).
bool SameBytes(const char* at, std::string_view text, std::uint64_t word, std::uint64_t mask) noexcept
{
    if (mask == 0) {
        return std::memcmp(at, text.data(), text.size()) == 0;
    }
    std::uint64_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return ((bytes ^ word) & mask) == 0;
}

} // namespace

bool ColumnScan::Supports(Kernel kernel) noexcept
{
    switch (kernel) {
    case Kernel::Plain:
    case Kernel::Best:
        return true;
#if defined(KOSHA_COLUMN_SCAN_X86)
    case Kernel::Sse2:
        return true;
    case Kernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case Kernel::Avx512:
        return __builtin_cpu_supports("avx512bw");
#endif
    default:
        return false;
    }
}

void ColumnScan::Allocate(std::size_t size)
{
    storage = std::make_unique_for_overwrite<char[]>(size + Padding + Block);
    const auto address = reinterpret_cast<std::uintptr_t>(storage.get());
    bytes = storage.get() + ((Block - address % Block) % Block);
    std::memset(bytes + size, 0, Padding);
}

void ColumnScan::Index()
{
    const std::size_t end = ByteCount();
    blockRows.resize((end + Block - 1) / Block);
    // The row of each block's first byte: the last row that starts at or before it (an empty row starts where the
    // next one does).
    std::size_t row = 0;
    for (std::size_t block = 0; block < blockRows.size(); ++block) {
        while (starts[row + 1] <= block * Block) {
            ++row;
        }
        blockRows[block] = static_cast<std::uint32_t>(row);
    }
    // Four counts per value, added up at the end, so that a run of one value does not wait on its own count.
    std::array<std::array<std::uint32_t, 256>, 4> counts{};
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    for (; i + 4 <= end; i += 4) {
        ++counts[0][text[i]];
        ++counts[1][text[i + 1]];
        ++counts[2][text[i + 2]];
        ++counts[3][text[i + 3]];
    }
    for (; i < end; ++i) {
        ++counts[0][text[i]];
    }
    for (std::size_t value = 0; value < 256; ++value) {
        byteCounts[value] = counts[0][value] + counts[1][value] + counts[2][value] + counts[3][value];
    }
}

int ColumnScan::RowAt(std::size_t at) const noexcept
{
    const std::size_t block = at / Block;
    const std::uint32_t first = blockRows[block];
    const std::uint32_t last =
        block + 1 < blockRows.size() ? blockRows[block + 1] : static_cast<std::uint32_t>(rows - 1);
    const std::uint32_t* begin = starts.data() + first + 1;
    return static_cast<int>(std::upper_bound(begin, starts.data() + last + 1, at) - starts.data()) - 1;
}

void ColumnScan::FindRows(std::string_view text, std::vector<int>& found, Kernel kernel) const
{
    if (text.empty()) {
        for (int row = 0; row < rows; ++row) {
            found.push_back(row);
        }
        return;
    }
    const std::size_t end = ByteCount();
    const std::size_t length = text.size();
    if (length > end) {
        return;
    }
    static const Kernel best = BestKernel();
    const FindBlocks findBlocks = FormOf(kernel == Kernel::Best || !Supports(kernel) ? best : kernel);
    // The two bytes to test, `reach` apart: those whose values occur together least often, taken as independent.
    std::size_t anchor = 0;
    std::size_t reach = 0;
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    const auto count = [&](std::size_t k) { return std::uint64_t{byteCounts[static_cast<unsigned char>(text[k])]}; };
    for (std::size_t a = 0; a < length && a <= MaxReach; ++a) {
        for (std::size_t b = a + (length > 1 ? 1 : 0); b < length && b - a <= MaxReach; ++b) {
            const std::uint64_t both = count(a) * count(b);
            if (both < fewest) {
                fewest = both;
                anchor = a;
                reach = b - a;
            }
        }
    }
    const BytePair pair{text[anchor], text[anchor + reach], reach};
    // A text of up to eight bytes is compared as one word; the padding keeps the load of a word in bounds.
    std::uint64_t word = 0;
    std::uint64_t wordMask = 0;
    if (length <= sizeof word) {
        std::memcpy(&word, text.data(), length);
        std::memset(&wordMask, 0xFF, length);
    }
    const std::uint32_t* rowStarts = starts.data();
    // Positions before this one lie in a row already reported.
    std::size_t skipUntil = 0;
    Hit hits[HitRoom];
    for (std::size_t i = 0; i < end;) {
        std::size_t count = 0;
        i = findBlocks(bytes, i, end, pair, hits, count);
        for (std::size_t h = 0; h < count; ++h) {
            std::uint64_t bits = hits[h].bits;
            while (bits != 0) {
                // The test found the text's byte at `anchor` there; the text would start `anchor` bytes before.
                const std::size_t tested = hits[h].start + static_cast<std::size_t>(std::countr_zero(bits));
                bits &= bits - 1;
                if (tested < anchor) {
                    continue;
                }
                const std::size_t at = tested - anchor;
                if (at < skipUntil) {
                    continue;
                }
                if (at + length > end) {
                    return;
                }
                if (!SameBytes(bytes + at, text, word, wordMask)) {
                    continue;
                }
                const int row = RowAt(at);
                const std::size_t next = rowStarts[row + 1];
                // The text must end within the row's cell.
                if (at + length > next) {
                    continue;
                }
                found.push_back(row);
                skipUntil = next;
            }
        }
    }
}

} // namespace kosha
