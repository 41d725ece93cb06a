#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The cell texts of a list grid's rows: every text in one growing byte pool, and per column an index array of
// each row's offset and length in it. The pool may start with bytes read in place (BorrowPool). It knows rows
// and columns only as indexes; ListGridModel owns one and adds what the list shows of them.
class ListGridPool final
{
public:
    // A cell text is at most this many bytes; its length is stored in one byte.
    static constexpr int MaxCellText = 199;
    // Bytes added to the pool whenever a text does not fit into its free part.
    static constexpr int PoolGrowth = 100000;

    // Gives the pool `count` columns, each with empty cells for every row below the capacity.
    void SetColumnCount(int count);

    // Rows and texts.
    void AllocateRows(int rowCapacity, int poolBytes);
    // Inserts a row at `row` (at most the row count, below the capacity) with `text` in column 0; the rows from
    // there on move down, with all of their cells.
    void InsertRow(int row, std::string_view text);
    bool SetCellText(int row, int column, std::string_view text);
    std::string GetCellText(int row, int column) const;
    // The cell's bytes in the pool, without copying; empty outside the table. Valid until the next text is
    // stored (the pool may move when it grows).
    std::string_view CellView(int row, int column) const noexcept;
    void RemoveRow(int row);
    // Drops every row and the texts stored for them.
    void ClearRows();
    int GetRowCount() const noexcept { return rowCount; }
    // The row whose text in `column` equals `key` or, with none, a neighbour of where it would stand: a binary
    // search over a column in ascending byte order. -1 for a missing column or an empty table.
    int FindRow(int column, std::string_view key) const;
    // The first row whose text in `column` is not below `key` in byte order (the column must be sorted), or the
    // row count when every text is below it; -1 for a missing column.
    int LowerBound(int column, std::string_view key) const;

    // Bulk filling, for a loader of many rows. AppendToPool copies `length` bytes to the end of the pool
    // (growing it when needed) and returns the offset where they start. SetCellSpan points a cell of a row
    // below the capacity at `length` bytes of the pool from `offset`, cut at MaxCellText; any number of cells
    // may share the same bytes. SetRowCount makes the first `count` rows (at most the capacity) the table;
    // their cells that were never set are empty. Each refuses what lies outside the table or the pool
    // (returning -1 or false and changing nothing).
    int AppendToPool(const char* bytes, int length)
    {
        if (length < 0) {
            return -1;
        }
        if (length > poolCapacity - poolUsed) {
            GrowPool(length);
        }
        const int offset = borrowedSize + poolUsed;
        if (length > 0) {
            std::memmove(pool.get() + poolUsed, bytes, static_cast<std::size_t>(length));
        }
        poolUsed += length;
        return offset;
    }
    bool SetCellSpan(int row, int column, int offset, int length) noexcept;
    bool SetRowCount(int count) noexcept;
    // The index arrays of a column (nullptr for no column), for a loader that stores many spans at once without
    // SetCellSpan's checks: room for the rows of the capacity that AllocateRows gave, and the loader answers for
    // every span it stores lying within the bytes stored in the pool and being at most MaxCellText long.
    std::int32_t* CellOffsets(int column) noexcept
    {
        return HasColumn(column) ? columns[static_cast<std::size_t>(column)].offsets.data() : nullptr;
    }
    std::uint8_t* CellLengths(int column) noexcept
    {
        return HasColumn(column) ? columns[static_cast<std::size_t>(column)].lengths.data() : nullptr;
    }

    // Texts read in place: makes `bytes` the first part of the pool, at offsets 0 to bytes.size() - 1, so that
    // cells can point into them without a copy; the list's own pool then follows at offset bytes.size(). Only
    // for a list without rows and with nothing stored since AllocateRows (false otherwise, or for more than
    // the offsets can reach). The caller keeps the bytes alive and unchanged until the list next allocates or
    // clears its rows, which ends the borrowing.
    bool BorrowPool(std::string_view bytes) noexcept;
    int GetBorrowedSize() const noexcept { return borrowedSize; }

    int GetPoolCapacity() const noexcept { return poolCapacity; }
    int GetPoolUsed() const noexcept { return poolUsed; }

private:
    // One column's cells: the offset and the length of each row's text.
    struct ColumnCells
    {
        std::vector<std::int32_t> offsets;
        std::vector<std::uint8_t> lengths;
    };

    bool HasColumn(int column) const noexcept { return column >= 0 && column < static_cast<int>(columns.size()); }
    // Where the text at a pool offset starts: in the borrowed bytes or in the list's own pool.
    const char* TextAt(std::int32_t offset) const noexcept
    {
        return offset < borrowedSize ? borrowed + offset : pool.get() + (offset - borrowedSize);
    }
    void StoreText(int row, ColumnCells& column, std::string_view text);
    // Grows the pool by PoolGrowth bytes, or by `needed` when that is more, keeping what it holds.
    void GrowPool(int needed);
    int CompareCell(int row, const ColumnCells& column, std::string_view key) const noexcept;

    std::vector<ColumnCells> columns;
    std::int32_t rowCapacity = 0;
    std::int32_t rowCount = 0;
    std::unique_ptr<char[]> pool;
    std::int32_t poolCapacity = 0;
    // The size of the pool's buffer, at least poolCapacity (AllocateRows keeps a larger buffer).
    std::int32_t poolAllocated = 0;
    std::int32_t poolUsed = 0;
    // Bytes that the pool reads in place before its own (BorrowPool).
    const char* borrowed = nullptr;
    std::int32_t borrowedSize = 0;
};

} // namespace kosha
