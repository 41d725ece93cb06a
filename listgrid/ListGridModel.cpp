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
    if (column != stretchColumn) {
        StretchToFit();
    }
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

void ListGridModel::SetStretchColumn(int column, int minWidth, int maxWidth)
{
    stretchColumn = HasColumn(column) ? column : -1;
    stretchMin = std::max(minWidth, 0);
    stretchMax = std::max(maxWidth, stretchMin);
    if (StretchToFit()) {
        RecalcColumns();
    }
}

bool ListGridModel::StretchToFit()
{
    if (!HasColumn(stretchColumn) || clientWidth <= 0) {
        return false;
    }
    std::int64_t others = 0;
    for (int c = 0; c < GetColumnCount(); ++c) {
        if (c != stretchColumn) {
            others += columns[static_cast<std::size_t>(c)].width;
        }
    }
    const std::int64_t left = static_cast<std::int64_t>(clientWidth) - Slack() - others;
    const auto width = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, stretchMin, stretchMax));
    Column& column = columns[static_cast<std::size_t>(stretchColumn)];
    if (column.width == width) {
        return false;
    }
    column.width = width;
    return true;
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
    // The range ends one row past m, with the last row whole at the bottom (PageAddend); a list scrolled there
    // stays there, so that the rows under the pointer are the rows drawn.
    if (topRow > m + 1) {
        topRow = m + 1;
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
    if (UnsignedLessEqual(static_cast<std::int64_t>(totalWidth) + Slack(), clientWidth)) {
        hScrollShown = false;
        hScrollPos = 0;
    } else {
        hScrollShown = true;
        hScrollMax = totalWidth - clientWidth + Slack();
        RecalcRows();
    }
}

void ListGridModel::Resize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
    StretchToFit();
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

int ListGridModel::WholeRows() const noexcept
{
    const int whole = visibleRows >= GetRowCount() ? GetRowCount() : visibleRows - PageAddend;
    return std::max(whole, 1);
}

bool ListGridModel::ScrollIntoView(int row)
{
    const int before = topRow;
    const int whole = WholeRows();
    if (row < topRow) {
        topRow = row;
    } else if (row >= topRow + whole) {
        topRow = row - whole + 1;
    }
    ClampTopRow();
    return topRow != before;
}

bool ListGridModel::ScrollRows(int rows)
{
    const int before = topRow;
    topRow += rows;
    ClampTopRow();
    return topRow != before;
}

ListGridModel::NavigationResult ListGridModel::Navigate(int key)
{
    const int count = GetRowCount();
    const int page = std::max(WholeRows() - 1, 1);
    const int from = selection >= 0 && selection < count ? selection : -1;
    int row = 0;
    switch (key) {
    case UpKey:
        row = from < 0 ? 0 : from - 1;
        break;
    case DownKey:
        row = from < 0 ? 0 : from + 1;
        break;
    case PageUpKey:
        row = from < 0 ? 0 : from - page;
        break;
    case PageDownKey:
        row = from < 0 ? 0 : from + page;
        break;
    case HomeKey:
        row = 0;
        break;
    case EndKey:
        row = count - 1;
        break;
    case LeftKey:
        HorizontalScroll(ScrollThumbTrack, hScrollPos - ColumnScrollStep);
        return NavigationResult::Horizontal;
    case RightKey:
        HorizontalScroll(ScrollThumbTrack, hScrollPos + ColumnScrollStep);
        return NavigationResult::Horizontal;
    default:
        return NavigationResult::NotNavigation;
    }
    if (count == 0) {
        return NavigationResult::Vertical;
    }
    selection = std::clamp(row, 0, count - 1);
    ScrollIntoView(selection);
    return NavigationResult::Vertical;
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
    // The stretch column gives up room down to its least width when another column is dragged.
    std::int64_t rest = static_cast<std::int64_t>(totalWidth) - record.width;
    if (HasColumn(stretchColumn) && column != stretchColumn) {
        rest -= std::max(columns[static_cast<std::size_t>(stretchColumn)].width - stretchMin, 0);
    }
    const std::int64_t widest =
        std::max<std::int64_t>(static_cast<std::int64_t>(surfaceWidth) - margin - rest, record.width);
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
    // The stretch column gives or takes what another column's drag took or gave; its own drag stands until the
    // next size change.
    if (column != stretchColumn) {
        StretchToFit();
    }
    std::int32_t left = 0;
    for (Column& c : columns) {
        c.left = left;
        left += c.width;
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
