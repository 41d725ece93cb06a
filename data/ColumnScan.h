#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kosha {

// One column of a table, laid out once so that a text can be looked for in every cell at about the speed of
// reading the column's bytes once: the cells end to end in one buffer, nothing between them, with each row's
// start beside them. A search tests 64 positions at a time for two bytes of the text (the two, at most 63 bytes
// apart, whose values the column holds least often), compares the whole text only where both agree, and finds
// the row of a match from the starts
// (the row of each block of 64 bytes, then a binary search among the few rows that the block holds). A match
// that reaches over the end of its cell does not count, and a row is reported once.
//
// The test of 64 positions has a plain form, which the compiler may vectorise, and on x86-64 forms with SSE2,
// AVX2 and AVX-512BW; a search uses the widest that the processor has.
//
// Memory: the column's bytes, four bytes per row for the starts and four bytes per 64 bytes for the row at each
// block.
class ColumnScan final
{
public:
    ColumnScan() = default;

    // Lays out `rowCount` cells; cellAt(row) gives the text of row `row` (convertible to std::string_view).
    // Throws std::length_error when the column has more bytes than the layout can address (4 GiB).
    template <class CellAt> ColumnScan(int rowCount, CellAt&& cellAt)
    {
        rows = rowCount > 0 ? rowCount : 0;
        const auto count = static_cast<std::size_t>(rows);
        std::vector<std::string_view> cells(count);
        starts.resize(count + 1);
        std::size_t size = 0;
        for (std::size_t row = 0; row < count; ++row) {
            cells[row] = cellAt(static_cast<int>(row));
            starts[row] = static_cast<std::uint32_t>(size);
            size += cells[row].size();
            if (size > std::numeric_limits<std::uint32_t>::max()) {
                throw std::length_error("ColumnScan: the column has more than 4 GiB of text");
            }
        }
        starts[count] = static_cast<std::uint32_t>(size);
        Allocate(size);
        for (std::size_t row = 0; row < count; ++row) {
            CopyCell(bytes + starts[row], cells[row]);
        }
        Index();
    }

    int GetRowCount() const noexcept { return rows; }

    // The bytes laid out.
    std::size_t ByteCount() const noexcept { return starts.empty() ? 0 : starts.back(); }

    // The text of a row as laid out; empty for a row out of range.
    std::string_view Cell(int row) const noexcept
    {
        if (row < 0 || row >= rows) {
            return {};
        }
        const std::uint32_t at = starts[static_cast<std::size_t>(row)];
        return {bytes + at, starts[static_cast<std::size_t>(row) + 1] - at};
    }

    // The forms of the test of 64 positions.
    enum class Kernel
    {
        Plain,
        Sse2,
        Avx2,
        Avx512,
        // The widest that the processor has.
        Best,
    };

    // Whether this build and this processor have a form of the test.
    static bool Supports(Kernel kernel) noexcept;

    // Appends to `found`, in row order and each once, every row whose cell holds `text` as a contiguous byte
    // sequence. An empty text is held by every cell. A kernel that the processor does not have counts as Best.
    void FindRows(std::string_view text, std::vector<int>& found, Kernel kernel = Kernel::Best) const;

private:
    // Copies a cell's bytes; most cells are short, and a short one is copied without a call.
    static void CopyCell(char* to, std::string_view cell) noexcept
    {
        const char* from = cell.data();
        const std::size_t n = cell.size();
        if (n >= 16) {
            std::memcpy(to, from, n);
        } else if (n >= 8) {
            std::uint64_t head;
            std::uint64_t tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + n - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + n - 8, &tail, 8);
        } else if (n >= 4) {
            std::uint32_t head;
            std::uint32_t tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + n - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + n - 4, &tail, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }

    // Makes the buffer for `size` bytes, followed by the zeroed padding that the last vector loads read.
    void Allocate(std::size_t size);
    // Fills blockRows from the starts, and byteCounts from the bytes.
    void Index();
    // The row that holds byte `at` of the laid-out bytes.
    int RowAt(std::size_t at) const noexcept;

    std::unique_ptr<char[]> storage;
    // The start of the laid-out bytes within `storage`, aligned to 64 bytes.
    char* bytes = nullptr;
    std::vector<std::uint32_t> starts;
    // For every 64 bytes laid out, the row that holds the first of them.
    std::vector<std::uint32_t> blockRows;
    // How often each byte value occurs in the column: a search tests the two bytes of its text that occur least.
    std::array<std::uint32_t, 256> byteCounts{};
    int rows = 0;
};

} // namespace kosha
