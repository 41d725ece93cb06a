#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The data and geometry of a list grid, without a window: the cell texts in one growing byte pool, the
// per-column index arrays, the scroll state and the arithmetic of selection, scrolling, column resizing and
// keyboard navigation. `ListGrid` wraps it with a window, scroll bars and drawing; the searches and the tests
// read it directly.
class ListGridModel final
{
public:
    // Colours are 0x00BBGGRR values.
    using Colour = std::uint32_t;

    // A cell text is at most this many bytes; its length is stored in one byte.
    static constexpr int MaxCellText = 199;
    static constexpr int MaxColumns = 255;
    // Bytes added to the pool whenever a text does not fit into its free part.
    static constexpr int PoolGrowth = 100000;
    // Extra room that the columns leave at the right before the horizontal scroll bar appears.
    static constexpr int ColumnSlack = 40;
    // Page step of the vertical scroll bar, in rows, whatever the window's height.
    static constexpr int PageStep = 10;

    // The page addend A of `visibleRows` = (clientHeight - headerHeight) / rowHeight + A. It is 1: the page
    // then counts the partly visible row at the bottom, and the drawing shows `visibleRows` - 1 rows of text
    // when the list is longer than the window, which is exactly the whole rows that fit. The partly visible
    // slot below them still takes the selection, and the vertical range of rowCount - visibleRows + 1 then
    // ends with the last row standing whole at the bottom of the window.
    static constexpr int PageAddend = 1;

    // Scroll codes of the two scroll bars.
    enum ScrollCode : int
    {
        LineUp = 0,
        LineDown = 1,
        PageUp = 2,
        PageDown = 3,
        ThumbPosition = 4,
        ThumbTrack = 5,
    };

    // Key codes of the navigation keys.
    enum NavigationKey : int
    {
        PageUpKey = 33,
        PageDownKey = 34,
        EndKey = 35,
        HomeKey = 36,
        LeftKey = 37,
        UpKey = 38,
        RightKey = 39,
        DownKey = 40,
    };

    // What a navigation step changed, so that the window knows what to repaint.
    enum class NavigationResult
    {
        NotNavigation, // the key is not a navigation key
        Absorbed,      // the second Down query of a key press: answered "wants arrows", nothing else happens
        Vertical,      // selection or rows moved: redraw below the header and repaint
        Horizontal,    // columns scrolled: repaint only
    };

    struct Column
    {
        std::int32_t left = 0;
        std::int32_t width = 0;
        std::int32_t marginY = 0;
        std::int32_t marginX = 0;
        std::vector<std::int32_t> offsets;
        std::vector<std::uint8_t> lengths;
        std::int8_t format = 0;
        std::string caption;
        Colour headerTextColour = 0;
        Colour textColour = 0;
        Colour backColour = 0x00FFFFFF;
    };

    ListGridModel();

    // Configuration. Column operations on a column at or beyond the column count do nothing.
    void SetColumnCount(std::uint8_t count, Colour windowColour = 0x00FFFFFF, Colour windowTextColour = 0);
    bool SetColumn(int column, int width, std::string_view caption, std::int8_t format);
    void SetColumnMargins(int column, int marginX, int marginY);
    void SetColumnBackColour(int column, Colour colour);
    void SetColumnTextColour(int column, Colour colour);
    void SetColumnHeaderTextColour(int column, Colour colour);
    void SetHeaderHeight(int pixels);
    void SetRowHeight(int pixels);
    void SetSurfaceSize(int width, int height);

    // Rows and texts.
    void AllocateRows(int rowCapacity, int poolBytes);
    void InsertRow(int row, const char* source, int begin, int end);
    void InsertRow(int row, std::string_view text) { InsertRow(row, text.data(), 0, static_cast<int>(text.size())); }
    bool SetCellText(int row, int column, const char* source, int begin, int end);
    bool SetCellText(int row, int column, std::string_view text)
    {
        return SetCellText(row, column, text.data(), 0, static_cast<int>(text.size()));
    }
    std::string GetCellText(int row, int column) const;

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
    bool SetCellSpan(int row, int column, int offset, int length) noexcept
    {
        const int end = borrowedSize + poolUsed;
        if (!HasColumn(column) || row < 0 || row >= rowCapacity || offset < 0 || length < 0 || offset > end ||
            length > end - offset || (offset < borrowedSize && length > borrowedSize - offset)) {
            return false;
        }
        Column& record = columns[static_cast<std::size_t>(column)];
        record.offsets[static_cast<std::size_t>(row)] = offset;
        record.lengths[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(std::min(length, MaxCellText));
        return true;
    }
    bool SetRowCount(int count) noexcept;
    // The index arrays of a column (nullptr for no column), for a loader that stores many spans at once without
    // SetCellSpan's checks: room for GetRowCapacity() rows, and the loader answers for every span it stores
    // lying within the bytes stored in the pool and being at most MaxCellText long.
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
    // The cell's bytes in the pool, without copying; empty outside the table. Valid until the next text is
    // stored (the pool may move when it grows).
    std::string_view CellView(int row, int column) const noexcept;
    void RemoveRow(int row);
    void ClearRows();
    int GetRowCount() const noexcept { return rowCount; }
    int GetSelection() const noexcept { return selection; }
    // Selects the row (row 0 when out of range) and places topRow so that it shows with context above it.
    void SelectRow(int row);
    // Sets the selection alone, as a press on a row does; the rows do not move.
    void SetSelection(int row) noexcept { selection = row; }
    int FindRow(int column, std::string_view key) const;

    // Geometry.
    void RecalcRows();
    void RecalcColumns();
    // A size change of the window's client area.
    void Resize(int width, int height);
    // The window's initialisation: both scroll bars shown, scrolled to the top left.
    void Initialise();

    // Interaction arithmetic. Each returns whether the grid must redraw below the header (vertical) or repaint
    // (horizontal); an ignored message returns false.
    bool VerticalScroll(int code, int position);
    bool HorizontalScroll(int code, int position);
    NavigationResult Navigate(int key);

    // Pointer geometry, in window coordinates.
    // The row under y, or -1 when y is in the header or below the last row.
    int RowAt(int y) const;
    // The column whose right border is within 5 pixels of x, or -1.
    int BorderAt(int x) const;
    // The first visible column whose right edge e (window coordinates) satisfies x <= e, or -1 when the press is
    // not on a header cell. `rightEdge` receives e.
    int HeaderCellAt(int x, int y, int& rightEdge) const;
    // Whether a border drag of `column` to window x may be drawn live.
    bool DragAccepted(int column, int x) const;
    // Applies a finished border drag; false when the drag is dropped without any change.
    bool FinishDrag(int column, int x);

    // Drawing plan. The row in slot k has its top at SlotTop(k).
    int SlotTop(int k) const noexcept { return headerHeight + k * rowHeight; }
    // Rows with text in the off-screen rendering.
    int RowsDrawn() const noexcept;
    // Horizontal lines below the header (also the rows of the live drawing).
    int LinesDrawn() const noexcept;

    // State, read by the window, the drawing and the tests.
    int GetColumnCount() const noexcept { return static_cast<int>(columns.size()); }
    const Column& GetColumn(int column) const { return columns[static_cast<std::size_t>(column)]; }
    int GetRowCapacity() const noexcept { return rowCapacity; }
    int GetPoolCapacity() const noexcept { return poolCapacity; }
    int GetPoolUsed() const noexcept { return poolUsed; }
    int GetTopRow() const noexcept { return topRow; }
    void SetTopRow(int row) noexcept { topRow = row; }
    int GetVisibleRows() const noexcept { return visibleRows; }
    int GetHScrollPos() const noexcept { return hScrollPos; }
    void SetHScrollPos(int pos) noexcept { hScrollPos = pos; }
    int GetHScrollMax() const noexcept { return hScrollMax; }
    int GetVScrollMax() const noexcept { return vScrollMax; }
    int GetTotalWidth() const noexcept { return totalWidth; }
    int GetClientWidth() const noexcept { return clientWidth; }
    int GetClientHeight() const noexcept { return clientHeight; }
    int GetRowHeight() const noexcept { return rowHeight; }
    int GetHeaderHeight() const noexcept { return headerHeight; }
    int GetSurfaceWidth() const noexcept { return surfaceWidth; }
    int GetSurfaceHeight() const noexcept { return surfaceHeight; }
    bool IsHScrollShown() const noexcept { return hScrollShown; }
    bool IsVScrollShown() const noexcept { return vScrollShown; }
    int GetLastTrackPos() const noexcept { return lastTrackPos; }

private:
    bool HasColumn(int column) const noexcept { return column >= 0 && column < GetColumnCount(); }
    // Where the text at a pool offset starts: in the borrowed bytes or in the list's own pool.
    const char* TextAt(std::int32_t offset) const noexcept
    {
        return offset < borrowedSize ? borrowed + offset : pool.get() + (offset - borrowedSize);
    }
    int PageRows(int height) const noexcept;
    void StoreText(int row, Column& column, const char* source, int begin, int end);
    // Grows the pool by PoolGrowth bytes, or by `needed` when that is more, keeping what it holds.
    void GrowPool(int needed);
    int CompareCell(int row, const Column& column, std::string_view key) const noexcept;
    void ClampTopRow() noexcept;

    std::vector<Column> columns;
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
    std::int32_t selection = -1;
    std::int32_t topRow = 0;
    std::int32_t visibleRows = 0;
    std::int32_t hScrollPos = 0;
    std::int32_t hScrollMax = 0;
    std::int32_t vScrollMax = 0;
    std::int32_t totalWidth = 0;
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    std::int32_t rowHeight = 20;
    std::int32_t headerHeight = 20;
    std::int32_t surfaceWidth = 0;
    std::int32_t surfaceHeight = 0;
    bool hScrollShown = false;
    bool vScrollShown = false;
    std::uint8_t trackCounter = 0;
    std::int32_t lastTrackPos = 0;
    std::uint8_t downToggle = 0;
};

} // namespace kosha
