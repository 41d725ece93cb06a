#include "listgrid/ListGridPool.h"

#include <limits>

namespace kosha {

void ListGridPool::SetColumnCount(int count)
{
    columns.clear();
    columns.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (ColumnCells& column : columns) {
        // Columns created after AllocateRows get index arrays of the current capacity too, so that every
        // row index below the capacity is valid in every column.
        column.offsets.assign(static_cast<std::size_t>(rowCapacity), 0);
        column.lengths.assign(static_cast<std::size_t>(rowCapacity), 0);
    }
}

void ListGridPool::AllocateRows(int capacity, int poolBytes)
{
    rowCapacity = std::max(capacity, 0);
    poolCapacity = std::max(poolBytes, 0);
    // A pool that is already large enough is kept, so that loading a list again takes no new memory. A new
    // one is not cleared: no cell reaches beyond the bytes stored so far, and untouched pages of a large pool
    // then cost no memory.
    if (!pool || poolAllocated < poolCapacity) {
        pool = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(poolCapacity));
        poolAllocated = poolCapacity;
    }
    poolUsed = 0;
    borrowed = nullptr;
    borrowedSize = 0;
    rowCount = 0;
    for (ColumnCells& column : columns) {
        column.offsets.assign(static_cast<std::size_t>(rowCapacity), 0);
        column.lengths.assign(static_cast<std::size_t>(rowCapacity), 0);
    }
}

void ListGridPool::GrowPool(int needed)
{
    const int growth = std::max(needed, static_cast<int>(PoolGrowth));
    auto grown = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(poolCapacity) + growth);
    if (poolUsed > 0) {
        std::memcpy(grown.get(), pool.get(), static_cast<std::size_t>(poolUsed));
    }
    pool = std::move(grown);
    poolCapacity += growth;
    poolAllocated = poolCapacity;
}

bool ListGridPool::BorrowPool(std::string_view bytes) noexcept
{
    // The own pool's offsets follow the borrowed bytes, so both together must stay within the offsets' range.
    const auto limit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - poolCapacity);
    if (rowCount != 0 || poolUsed != 0 || bytes.size() > limit) {
        return false;
    }
    borrowed = bytes.data();
    borrowedSize = static_cast<std::int32_t>(bytes.size());
    return true;
}

bool ListGridPool::SetCellSpan(int row, int column, int offset, int length) noexcept
{
    const int end = borrowedSize + poolUsed;
    if (!HasColumn(column) || row < 0 || row >= rowCapacity || offset < 0 || length < 0 || offset > end ||
        length > end - offset || (offset < borrowedSize && length > borrowedSize - offset)) {
        return false;
    }
    ColumnCells& cells = columns[static_cast<std::size_t>(column)];
    cells.offsets[static_cast<std::size_t>(row)] = offset;
    cells.lengths[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(std::min(length, MaxCellText));
    return true;
}

bool ListGridPool::SetRowCount(int count) noexcept
{
    if (count < 0 || count > rowCapacity) {
        return false;
    }
    // Rows dropped here are emptied, as ClearRows and RemoveRow leave them: no cell beyond the table keeps an
    // offset that a later fill or the end of a borrowing would give another meaning.
    for (ColumnCells& column : columns) {
        for (int r = count; r < rowCount; ++r) {
            column.offsets[static_cast<std::size_t>(r)] = 0;
            column.lengths[static_cast<std::size_t>(r)] = 0;
        }
    }
    rowCount = count;
    return true;
}

void ListGridPool::StoreText(int row, ColumnCells& column, std::string_view text)
{
    // A cell holds at most MaxCellText bytes: longer texts are cut there, because the length is one byte and
    // the pool grows by far less than an arbitrary text could need.
    const int length = static_cast<int>(std::min(text.size(), static_cast<std::size_t>(MaxCellText)));
    if (length > poolCapacity - poolUsed) {
        GrowPool(length);
    }
    column.offsets[static_cast<std::size_t>(row)] = borrowedSize + poolUsed;
    column.lengths[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(length);
    if (length > 0) {
        // memmove, not memcpy: knowing the length is at most 255, the compiler expands memcpy in place as
        // `rep movsq`, whose start-up cost dominated filling the list (half of LoadEntries' time); the
        // library's memmove copies these short texts several times faster.
        std::memmove(pool.get() + poolUsed, text.data(), static_cast<std::size_t>(length));
    }
    poolUsed += length;
}

void ListGridPool::InsertRow(int row, std::string_view text)
{
    if (row < 0 || row >= rowCapacity || row > rowCount) {
        return;
    }
    if (row < rowCount) {
        for (ColumnCells& column : columns) {
            const auto from = static_cast<std::size_t>(row);
            const auto count = static_cast<std::size_t>(rowCount - row);
            std::memmove(column.offsets.data() + from + 1, column.offsets.data() + from, count * sizeof(std::int32_t));
            std::memmove(column.lengths.data() + from + 1, column.lengths.data() + from, count);
        }
    }
    ++rowCount;
    if (!columns.empty()) {
        StoreText(row, columns.front(), text);
    }
}

bool ListGridPool::SetCellText(int row, int column, std::string_view text)
{
    if (!HasColumn(column) || row < 0 || row >= rowCapacity) {
        return false;
    }
    StoreText(row, columns[static_cast<std::size_t>(column)], text);
    return true;
}

std::string_view ListGridPool::CellView(int row, int column) const noexcept
{
    if (!HasColumn(column) || row < 0 || row >= rowCount) {
        return {};
    }
    const ColumnCells& cells = columns[static_cast<std::size_t>(column)];
    return {TextAt(cells.offsets[static_cast<std::size_t>(row)]), cells.lengths[static_cast<std::size_t>(row)]};
}

std::string ListGridPool::GetCellText(int row, int column) const
{
    return std::string(CellView(row, column));
}

void ListGridPool::RemoveRow(int row)
{
    if (row < 0 || row >= rowCount) {
        return;
    }
    for (ColumnCells& column : columns) {
        const auto from = static_cast<std::size_t>(row);
        const auto count = static_cast<std::size_t>(rowCount - row - 1);
        std::memmove(column.offsets.data() + from, column.offsets.data() + from + 1, count * sizeof(std::int32_t));
        std::memmove(column.lengths.data() + from, column.lengths.data() + from + 1, count);
        // The slot that the last row left is empty again.
        column.offsets[static_cast<std::size_t>(rowCount - 1)] = 0;
        column.lengths[static_cast<std::size_t>(rowCount - 1)] = 0;
    }
    --rowCount;
}

void ListGridPool::ClearRows()
{
    // The texts of the dropped rows go too: a list that is cleared and filled again for every search would
    // otherwise grow its pool by each search's texts for as long as the program runs. The dropped rows' cells
    // are emptied, so that no cell points at bytes that the next texts overwrite.
    for (ColumnCells& column : columns) {
        std::fill_n(column.offsets.begin(), rowCount, 0);
        std::fill_n(column.lengths.begin(), rowCount, 0);
    }
    poolUsed = 0;
    borrowed = nullptr;
    borrowedSize = 0;
    rowCount = 0;
}

int ListGridPool::CompareCell(int row, const ColumnCells& column, std::string_view key) const noexcept
{
    const std::string_view text(TextAt(column.offsets[static_cast<std::size_t>(row)]),
                                column.lengths[static_cast<std::size_t>(row)]);
    // Byte-wise as unsigned values, a shorter prefix first: what the C library's string comparison gives.
    return key.compare(text) < 0 ? -1 : (key == text ? 0 : 1);
}

int ListGridPool::FindRow(int column, std::string_view key) const
{
    if (!HasColumn(column)) {
        return -1;
    }
    const ColumnCells& cells = columns[static_cast<std::size_t>(column)];
    int lo = 0;
    int hi = rowCount - 1;
    for (;;) {
        if (lo >= hi) {
            return hi;
        }
        if (CompareCell(lo, cells, key) == 0) {
            return lo;
        }
        if (CompareCell(hi, cells, key) == 0) {
            return hi;
        }
        const int mid = (lo + hi + 1) / 2;
        if (mid == lo || mid == hi) {
            return mid;
        }
        const int order = CompareCell(mid, cells, key);
        if (order == 0) {
            return mid;
        }
        if (order > 0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
}

int ListGridPool::LowerBound(int column, std::string_view key) const
{
    if (!HasColumn(column)) {
        return -1;
    }
    const ColumnCells& cells = columns[static_cast<std::size_t>(column)];
    int lo = 0;
    int hi = rowCount;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (CompareCell(mid, cells, key) > 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

} // namespace kosha
