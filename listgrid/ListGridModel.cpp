#include "listgrid/ListGridModel.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kosha {

namespace {

// The comparisons that the grid makes "as unsigned values" wrap negative sums to large numbers, so a sum that
// went below zero counts as too large.
bool UnsignedGreater(std::int64_t a, std::int64_t b)
{
    return static_cast<std::uint32_t>(a) > static_cast<std::uint32_t>(b);
}

bool UnsignedLessEqual(std::int64_t a, std::int64_t b)
{
    return static_cast<std::uint32_t>(a) <= static_cast<std::uint32_t>(b);
}

} // namespace

ListGridModel::ListGridModel() = default;

void ListGridModel::SetColumnCount(std::uint8_t count, Colour windowColour, Colour windowTextColour)
{
    columns.clear();
    columns.resize(count);
    for (Column& column : columns) {
        column.backColour = windowColour;
        column.headerTextColour = windowTextColour;
        column.textColour = windowTextColour;
    }
    pool.SetColumnCount(count);
}

bool ListGridModel::SetColumn(int column, int width, std::string_view caption, std::int8_t format)
{
    if (!HasColumn(column)) {
        return false;
    }
    Column& record = columns[static_cast<std::size_t>(column)];
    record.width = std::max(width, 0);
    record.caption.assign(caption);
    record.format = format;
    RecalcColumns();
    return true;
}

void ListGridModel::SetColumnMargins(int column, int marginX, int marginY)
{
    if (HasColumn(column)) {
        columns[static_cast<std::size_t>(column)].marginX = marginX;
        columns[static_cast<std::size_t>(column)].marginY = marginY;
    }
}

void ListGridModel::SetColumnBackColour(int column, Colour colour)
{
    if (HasColumn(column)) {
        columns[static_cast<std::size_t>(column)].backColour = colour;
    }
}

void ListGridModel::SetColumnTextColour(int column, Colour colour)
{
    if (HasColumn(column)) {
        columns[static_cast<std::size_t>(column)].textColour = colour;
    }
}

void ListGridModel::SetColumnHeaderTextColour(int column, Colour colour)
{
    if (HasColumn(column)) {
        columns[static_cast<std::size_t>(column)].headerTextColour = colour;
    }
}

void ListGridModel::SetHeaderHeight(int pixels)
{
    headerHeight = pixels;
    RecalcRows();
}

void ListGridModel::SetRowHeight(int pixels)
{
    rowHeight = pixels;
    RecalcRows();
}

void ListGridModel::SetSurfaceSize(int width, int height)
{
    surfaceWidth = width;
    surfaceHeight = height;
}

void ListGridModel::AllocateRows(int capacity, int poolBytes)
{
    pool.AllocateRows(capacity, poolBytes);
    vScrollMax = std::max(capacity, 0) - visibleRows - 1;
    topRow = 0;
}

bool ListGridModel::SetRowCount(int count) noexcept
{
    if (!pool.SetRowCount(count)) {
        return false;
    }
    if (selection >= count) {
        selection = -1;
    }
    return true;
}

void ListGridModel::ClearRows()
{
    pool.ClearRows();
    selection = -1;
}

void ListGridModel::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount()) {
        row = 0;
    }
    selection = row;
    if (row < 5) {
        topRow = 0;
    } else if (row < GetRowCount() - visibleRows + 5) {
        topRow = row - 5;
    } else {
        topRow = GetRowCount() - visibleRows;
    }
    // A list shorter than its page would otherwise start above its first row.
    topRow = std::max(topRow, 0);
}

int ListGridModel::PageRows(int height) const noexcept
{
    // A row height of 0 or less would divide by zero; such a grid has a page of the addend alone.
    const int whole = rowHeight > 0 ? (height - headerHeight) / rowHeight : 0;
    return std::max(whole + PageAddend, 0);
}

void ListGridModel::RecalcRows()
{
    visibleRows = PageRows(clientHeight);
    const int m = GetRowCount() - visibleRows;
    if (topRow >= m) {
        topRow = m;
    }
    if (m < 0) {
        topRow = 0;
        vScrollMax = m;
        vScrollShown = false;
    } else {
        vScrollMax = m + 1;
        vScrollShown = true;
    }
}

void ListGridModel::RecalcColumns()
{
    std::int64_t sum = 0;
    for (Column& column : columns) {
        column.left = static_cast<std::int32_t>(sum);
        sum += column.width;
    }
    totalWidth = static_cast<std::int32_t>(sum);
    if (UnsignedLessEqual(static_cast<std::int64_t>(totalWidth) + ColumnSlack, clientWidth)) {
        hScrollShown = false;
        hScrollPos = 0;
    } else {
        hScrollShown = true;
        hScrollMax = totalWidth - clientWidth + ColumnSlack;
        RecalcRows();
    }
}

void ListGridModel::Resize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
    // The window gets its final size when it is shown, which is usually after the owner filled it; the range
    // therefore settles here exactly as after filling, so that the last rows stay reachable.
    RecalcRows();
    RecalcColumns();
    hScrollPos = hScrollShown ? std::clamp(hScrollPos, 0, std::max(hScrollMax, 0)) : 0;
}

void ListGridModel::Initialise()
{
    hScrollPos = 0;
    topRow = 0;
}

void ListGridModel::ClampTopRow() noexcept
{
    if (topRow > vScrollMax) {
        topRow = vScrollMax;
    }
    // With the vertical range empty (a list shorter than its page) the maximum itself is negative.
    if (topRow < 0) {
        topRow = 0;
    }
}

bool ListGridModel::VerticalScroll(int code, int position)
{
    switch (code) {
    case ScrollLineUp:
        topRow -= 1;
        break;
    case ScrollLineDown:
        topRow += 1;
        break;
    case ScrollPageUp:
        topRow -= PageStep;
        break;
    case ScrollPageDown:
        topRow += PageStep;
        break;
    case ScrollThumbPosition:
        // The release position is not used: the last position taken over while tracking stands.
        topRow = lastTrackPos;
        break;
    case ScrollThumbTrack:
        // In the middle of a long list only every third tracking message re-renders; near either end every one
        // does, so that the first and last rows are always reached.
        trackCounter = static_cast<std::uint8_t>((trackCounter + 1) % 3);
        if (trackCounter != 0 && UnsignedLessEqual(20, position) &&
            UnsignedLessEqual(position, static_cast<std::int64_t>(vScrollMax) - 20)) {
            return false;
        }
        topRow = position;
        lastTrackPos = position;
        break;
    default:
        return false;
    }
    ClampTopRow();
    return true;
}

bool ListGridModel::HorizontalScroll(int code, int position)
{
    switch (code) {
    case ScrollLineUp:
        hScrollPos -= 1;
        break;
    case ScrollLineDown:
        hScrollPos += 1;
        break;
    case ScrollPageUp:
        hScrollPos -= PageStep;
        break;
    case ScrollPageDown:
        hScrollPos += PageStep;
        break;
    case ScrollThumbPosition:
    case ScrollThumbTrack:
        hScrollPos = position;
        break;
    default:
        return false;
    }
    // When every column fits, the horizontal bar is hidden and the columns stay at their left end, whatever
    // maximum an earlier, narrower window left behind.
    const int maximum = hScrollShown ? hScrollMax : 0;
    if (hScrollPos > maximum) {
        hScrollPos = maximum;
    } else if (hScrollPos < 0) {
        hScrollPos = 0;
    }
    return true;
}

ListGridModel::NavigationResult ListGridModel::Navigate(int key)
{
    switch (key) {
    case PageUpKey:
        selection = std::max(selection - visibleRows, 0);
        topRow = selection;
        return NavigationResult::Vertical;
    case PageDownKey: {
        // The selection lands on the last whole row of the next page. The page-size clamp comes first, so that
        // in a list shorter than a page the selection stops on the last row instead of beyond it.
        int row = selection + visibleRows;
        if (row < visibleRows) {
            row = visibleRows;
        }
        if (row >= GetRowCount()) {
            row = GetRowCount() - 1;
        }
        selection = row;
        topRow = std::max(selection - visibleRows + 2, 0);
        return NavigationResult::Vertical;
    }
    case HomeKey:
        HorizontalScroll(ScrollThumbTrack, 0);
        return NavigationResult::Horizontal;
    case EndKey:
        HorizontalScroll(ScrollThumbTrack, hScrollMax);
        return NavigationResult::Horizontal;
    case LeftKey:
        HorizontalScroll(ScrollLineUp, 0);
        return NavigationResult::Horizontal;
    case RightKey:
        HorizontalScroll(ScrollLineDown, 0);
        return NavigationResult::Horizontal;
    case UpKey:
        if (selection <= 0) {
            selection = 1;
        }
        if (selection < topRow || selection >= topRow + visibleRows) {
            topRow = selection;
        }
        selection -= 1;
        if (!(topRow <= selection && selection < topRow + visibleRows)) {
            VerticalScroll(ScrollLineUp, 0);
        }
        return NavigationResult::Vertical;
    case DownKey:
        // The key reaches the grid twice per press; the second time it is only answered.
        downToggle = static_cast<std::uint8_t>((downToggle + 1) % 2);
        if (downToggle != 1) {
            return NavigationResult::Absorbed;
        }
        if (selection < 0) {
            selection = 0;
        }
        if (selection < topRow || selection >= topRow + visibleRows) {
            topRow = selection;
        }
        if (selection < GetRowCount() - 1) {
            selection += 1;
            if (!(topRow < selection && selection < topRow + visibleRows - 1)) {
                VerticalScroll(ScrollLineDown, 0);
            }
        }
        return NavigationResult::Vertical;
    default:
        return NavigationResult::NotNavigation;
    }
}

int ListGridModel::RowAt(int y) const
{
    if (y < headerHeight || rowHeight <= 0) {
        return -1;
    }
    const int row = topRow + (y - headerHeight) / rowHeight;
    return row >= 0 && row < GetRowCount() ? row : -1;
}

int ListGridModel::BorderAt(int x) const
{
    int e = -hScrollPos;
    for (int i = 0; i < GetColumnCount(); ++i) {
        e += columns[static_cast<std::size_t>(i)].width;
        if (std::abs(x - e) < 6) {
            return i;
        }
    }
    return -1;
}

int ListGridModel::HeaderCellAt(int x, int y, int& rightEdge) const
{
    if (y > headerHeight || !UnsignedGreater(static_cast<std::int64_t>(totalWidth) - hScrollPos, x)) {
        return -1;
    }
    int e = -hScrollPos;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int width = columns[static_cast<std::size_t>(i)].width;
        e += width;
        // A hidden column has no cell to press.
        if (width != 0 && x <= e) {
            rightEdge = e;
            return i;
        }
    }
    return -1;
}

std::optional<int> ListGridModel::DragPosition(int column, int x, int margin) const
{
    if (!HasColumn(column)) {
        return std::nullopt;
    }
    const Column& record = columns[static_cast<std::size_t>(column)];
    const std::int64_t left = static_cast<std::int64_t>(record.left) - hScrollPos;
    // What must fit the surface is the new total width (with the margin): the dragged column counts once, at its
    // new width. Past the widest border that fits, the border stops there.
    // Narrowing a column never has to make room.
    const std::int64_t widest = std::max<std::int64_t>(
        static_cast<std::int64_t>(surfaceWidth) - margin - (totalWidth - record.width), record.width);
    const std::int64_t width = std::min(static_cast<std::int64_t>(x) - left, widest);
    // The border never passes the column's own left edge, and no column becomes narrower than MinimumDragWidth.
    if (width < MinimumDragWidth) {
        return std::nullopt;
    }
    return static_cast<int>(left + width);
}

bool ListGridModel::DragAccepted(int column, int x) const
{
    return DragPosition(column, x) == x;
}

bool ListGridModel::FinishDrag(int column, int x)
{
    const std::optional<int> border = DragPosition(column, x, FinishDragMargin);
    if (!border.has_value()) {
        return false;
    }
    Column& record = columns[static_cast<std::size_t>(column)];
    record.width = static_cast<std::int32_t>(static_cast<std::int64_t>(*border) + hScrollPos - record.left);
    std::int32_t left = record.left + record.width;
    for (std::size_t i = static_cast<std::size_t>(column) + 1; i < columns.size(); ++i) {
        columns[i].left = left;
        left += columns[i].width;
    }
    return true;
}

int ListGridModel::RowsDrawn() const noexcept
{
    return visibleRows >= GetRowCount() ? GetRowCount() : visibleRows - 1;
}

int ListGridModel::LinesDrawn() const noexcept
{
    return visibleRows < GetRowCount() ? visibleRows : GetRowCount();
}

} // namespace kosha
