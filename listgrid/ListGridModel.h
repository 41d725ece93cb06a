#pragma once

#include "common/Colour.h"
#include "common/KeyCodes.h"
#include "common/ScrollCode.h"
#include "listgrid/ListGridPool.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The data and geometry of a list grid, without a window: the rows' cell texts (in a ListGridPool that it
// owns), the columns, the scroll state and the arithmetic of selection, scrolling, column resizing and
// keyboard navigation. `ListGrid` wraps it with a window, scroll bars and drawing; the searches and the tests
// read it directly.
class ListGridModel final
{
public:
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

    // Pixels that Left and Right, and one step of a sideways wheel, scroll the columns.
    static constexpr int ColumnScrollStep = 20;

    // What a navigation step changed, so that the window knows what to repaint.
    enum class NavigationResult
    {
        NotNavigation, // the key is not a navigation key
        Vertical,      // selection or rows moved: redraw below the header and repaint
        Horizontal,    // columns scrolled: repaint only
    };

    struct Column
    {
        std::int32_t left = 0;
        std::int32_t width = 0;
        std::int32_t marginY = 0;
        std::int32_t marginX = 0;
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
    // The column that takes what the others leave of the client area (with no slack then), within the two widths,
    // at every size change and after a border drag of another column; -1 (the default) for none.
    void SetStretchColumn(int column, int minWidth, int maxWidth);
    int GetStretchColumn() const noexcept { return stretchColumn; }

    // Rows and texts, kept by the pool. The calls that change the number of rows are the model's own, because
    // the selection and the vertical range follow them; the others pass straight to the pool.
    void AllocateRows(int rowCapacity, int poolBytes);
    void InsertRow(int row, std::string_view text) { pool.InsertRow(row, text); }
    bool SetCellText(int row, int column, std::string_view text) { return pool.SetCellText(row, column, text); }
    std::string GetCellText(int row, int column) const { return pool.GetCellText(row, column); }
    std::string_view CellView(int row, int column) const noexcept { return pool.CellView(row, column); }
    void RemoveRow(int row) { pool.RemoveRow(row); }
    // Drops every row, their texts and the selection.
    void ClearRows();
    // The pool's SetRowCount; a selection beyond the new rows is dropped.
    bool SetRowCount(int count) noexcept;
    int GetRowCount() const noexcept { return pool.GetRowCount(); }
    int FindRow(int column, std::string_view key) const { return pool.FindRow(column, key); }
    // The pool, for a loader's bulk calls after AllocateRows (BorrowPool, AppendToPool, CellOffsets); the loader
    // then ends with the model's SetRowCount.
    ListGridPool& Pool() noexcept { return pool; }
    const ListGridPool& Pool() const noexcept { return pool; }

    int GetSelection() const noexcept { return selection; }
    // Selects the row (row 0 when out of range) and places topRow so that it shows with context above it.
    void SelectRow(int row);
    // Sets the selection alone, as a press on a row does; the rows do not move.
    void SetSelection(int row) noexcept { selection = row; }

    // Geometry.
    void RecalcRows();
    void RecalcColumns();
    // A size change of the window's client area.
    void Resize(int width, int height);
    // The rows that stand whole in the window: those between the header and the partly visible slot, or every
    // row of a list shorter than the window. At least 1.
    int WholeRows() const noexcept;
    // Moves topRow as little as needed for the row to stand whole in the window; false when it already did.
    bool ScrollIntoView(int row);
    // Scrolls the rows by `rows` (negative: up), within the vertical range; false when nothing moved.
    bool ScrollRows(int rows);
    // The window's initialisation: both scroll bars shown, scrolled to the top left.
    void Initialise();

    // Interaction arithmetic. Each returns whether the grid must redraw below the header (vertical) or repaint
    // (horizontal); an ignored message returns false.
    bool VerticalScroll(int code, int position);
    bool HorizontalScroll(int code, int position);
    // A navigation key, as desktop lists take it: Up and Down move the selection by a row, Page Up and Page Down
    // by the rows that stand whole in the window less one, Home and End to the first and the last row (a list
    // without a selection starts from its first row), and the rows follow so that the selection stands whole in
    // the window; Left and Right scroll the columns by ColumnScrollStep pixels.
    NavigationResult Navigate(int key);

    // Pointer geometry, in window coordinates.
    // The row under y, or -1 when y is in the header or below the last row.
    int RowAt(int y) const;
    // The column whose right border is within 5 pixels of x, or -1.
    int BorderAt(int x) const;
    // The first visible column whose right edge e (window coordinates) satisfies x <= e, or -1 when the press is
    // not on a header cell. `rightEdge` receives e.
    int HeaderCellAt(int x, int y, int& rightEdge) const;
    // A border drag of `column` to window x: where the border goes (window x), or nothing when the drag is
    // refused. The column's new width is what the border makes of it; it may not be narrower than
    // MinimumDragWidth (so the border never passes the column's left edge), and the new total width of the
    // columns plus `margin` must fit the surface: past the widest border that fits, the border stops there. The
    // stretch column counts at its least width, since it gives up room to the others.
    std::optional<int> DragPosition(int column, int x, int margin = 0) const;
    // Whether a border drag of `column` to window x may be drawn live there.
    bool DragAccepted(int column, int x) const;
    // Applies a finished border drag, kept FinishDragMargin pixels inside the surface; false when the drag is
    // dropped without any change.
    bool FinishDrag(int column, int x);

    static constexpr int MinimumDragWidth = 11;
    static constexpr int FinishDragMargin = 60;

    // Drawing plan. The row in slot k has its top at SlotTop(k).
    int SlotTop(int k) const noexcept { return headerHeight + k * rowHeight; }
    // Rows with text in the off-screen rendering.
    int RowsDrawn() const noexcept;
    // Horizontal lines below the header (also the rows of the live drawing).
    int LinesDrawn() const noexcept;

    // State, read by the window, the drawing and the tests.
    int GetColumnCount() const noexcept { return static_cast<int>(columns.size()); }
    const Column& GetColumn(int column) const { return columns[static_cast<std::size_t>(column)]; }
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

private:
    bool HasColumn(int column) const noexcept { return column >= 0 && column < GetColumnCount(); }
    // The room the columns leave at the right: ColumnSlack, or none when a column stretches to fill the width.
    int Slack() const noexcept { return HasColumn(stretchColumn) ? 0 : ColumnSlack; }
    // Gives the stretch column its width for the client width; true when it changed.
    bool StretchToFit();
    int PageRows(int height) const noexcept;
    void ClampTopRow() noexcept;

    std::vector<Column> columns;
    ListGridPool pool;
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
    std::int32_t stretchColumn = -1;
    std::int32_t stretchMin = 0;
    std::int32_t stretchMax = 0;
    std::uint8_t trackCounter = 0;
    std::int32_t lastTrackPos = 0;
};

} // namespace kosha
