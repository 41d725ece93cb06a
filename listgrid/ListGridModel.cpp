#include "listgrid/ListGridModel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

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
        // Columns created after AllocateRows get index arrays of the current capacity too, so that every
        // row index below the capacity is valid in every column.
        column.offsets.assign(static_cast<std::size_t>(rowCapacity), 0);
        column.lengths.assign(static_cast<std::size_t>(rowCapacity), 0);
    }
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
    for (Column& column : columns) {
        column.offsets.assign(static_cast<std::size_t>(rowCapacity), 0);
        column.lengths.assign(static_cast<std::size_t>(rowCapacity), 0);
    }
    vScrollMax = rowCapacity - visibleRows - 1;
    topRow = 0;
}

void ListGridModel::GrowPool(int needed)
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

bool ListGridModel::BorrowPool(std::string_view bytes) noexcept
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

bool ListGridModel::SetRowCount(int count) noexcept
{
    if (count < 0 || count > rowCapacity) {
        return false;
    }
    // Rows dropped here are emptied, as ClearRows and RemoveRow leave them: no cell beyond the table keeps an
    // offset that a later fill or the end of a borrowing would give another meaning.
    for (Column& column : columns) {
        for (int r = count; r < rowCount; ++r) {
            column.offsets[static_cast<std::size_t>(r)] = 0;
            column.lengths[static_cast<std::size_t>(r)] = 0;
        }
    }
    rowCount = count;
    if (selection >= rowCount) {
        selection = -1;
    }
    return true;
}

void ListGridModel::StoreText(int row, Column& column, const char* source, int begin, int end)
{
    // A cell holds at most MaxCellText bytes: longer texts are cut there, because the length is one byte and
    // the pool grows by far less than an arbitrary text could need.
    const int length = std::clamp(end - begin, 0, MaxCellText);
    if (length > poolCapacity - poolUsed) {
        GrowPool(length);
    }
    column.offsets[static_cast<std::size_t>(row)] = borrowedSize + poolUsed;
    column.lengths[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(length);
    if (length > 0) {
        // memmove, not memcpy: knowing the length is at most 255, the compiler expands memcpy in place as
        // `rep movsq`, whose start-up cost dominated filling the list (half of LoadEntries' time); the
        // library's memmove copies these short texts several times faster.
        std::memmove(pool.get() + poolUsed, source + begin, static_cast<std::size_t>(length));
    }
    poolUsed += length;
}

void ListGridModel::InsertRow(int row, const char* source, int begin, int end)
{
    if (row < 0 || row >= rowCapacity || row > rowCount) {
        return;
    }
    if (row < rowCount) {
        for (Column& column : columns) {
            const auto from = static_cast<std::size_t>(row);
            const auto count = static_cast<std::size_t>(rowCount - row);
            std::memmove(column.offsets.data() + from + 1, column.offsets.data() + from, count * sizeof(std::int32_t));
            std::memmove(column.lengths.data() + from + 1, column.lengths.data() + from, count);
        }
    }
    ++rowCount;
    if (!columns.empty()) {
        StoreText(row, columns.front(), source, begin, end);
    }
}

bool ListGridModel::SetCellText(int row, int column, const char* source, int begin, int end)
{
    if (!HasColumn(column) || row < 0 || row >= rowCapacity) {
        return false;
    }
    StoreText(row, columns[static_cast<std::size_t>(column)], source, begin, end);
    return true;
}

std::string_view ListGridModel::CellView(int row, int column) const noexcept
{
    if (!HasColumn(column) || row < 0 || row >= rowCount) {
        return {};
    }
    const Column& record = columns[static_cast<std::size_t>(column)];
    return {TextAt(record.offsets[static_cast<std::size_t>(row)]), record.lengths[static_cast<std::size_t>(row)]};
}

std::string ListGridModel::GetCellText(int row, int column) const
{
    return std::string(CellView(row, column));
}

void ListGridModel::RemoveRow(int row)
{
    if (row < 0 || row >= rowCount) {
        return;
    }
    for (Column& column : columns) {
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

void ListGridModel::ClearRows()
{
    // The texts of the dropped rows go too: a list that is cleared and filled again for every search would
    // otherwise grow its pool by each search's texts for as long as the program runs. The dropped rows' cells
    // are emptied, so that no cell points at bytes that the next texts overwrite.
    for (Column& column : columns) {
        std::fill_n(column.offsets.begin(), rowCount, 0);
        std::fill_n(column.lengths.begin(), rowCount, 0);
    }
    poolUsed = 0;
    borrowed = nullptr;
    borrowedSize = 0;
    rowCount = 0;
    selection = -1;
}

void ListGridModel::SelectRow(int row)
{
    if (row < 0 || row >= rowCount) {
        row = 0;
    }
    selection = row;
    if (row < 5) {
        topRow = 0;
    } else if (row < rowCount - visibleRows + 5) {
        topRow = row - 5;
    } else {
        topRow = rowCount - visibleRows;
    }
    // A list shorter than its page would otherwise start above its first row.
    topRow = std::max(topRow, 0);
}

int ListGridModel::CompareCell(int row, const Column& column, std::string_view key) const noexcept
{
    const std::string_view text(TextAt(column.offsets[static_cast<std::size_t>(row)]),
                                column.lengths[static_cast<std::size_t>(row)]);
    // Byte-wise as unsigned values, a shorter prefix first: what the C library's string comparison gives.
    return key.compare(text) < 0 ? -1 : (key == text ? 0 : 1);
}

int ListGridModel::FindRow(int column, std::string_view key) const
{
    if (!HasColumn(column)) {
        return -1;
    }
    const Column& record = columns[static_cast<std::size_t>(column)];
    int lo = 0;
    int hi = rowCount - 1;
    for (;;) {
        if (lo >= hi) {
            return hi;
        }
        if (CompareCell(lo, record, key) == 0) {
            return lo;
        }
        if (CompareCell(hi, record, key) == 0) {
            return hi;
        }
        const int mid = (lo + hi + 1) / 2;
        if (mid == lo || mid == hi) {
            return mid;
        }
        const int order = CompareCell(mid, record, key);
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

int ListGridModel::PageRows(int height) const noexcept
{
    // A row height of 0 or less would divide by zero; such a grid has a page of the addend alone.
    const int whole = rowHeight > 0 ? (height - headerHeight) / rowHeight : 0;
    return std::max(whole + PageAddend, 0);
}

void ListGridModel::RecalcRows()
{
    visibleRows = PageRows(clientHeight);
    const int m = rowCount - visibleRows;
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
    case LineUp:
        topRow -= 1;
        break;
    case LineDown:
        topRow += 1;
        break;
    case PageUp:
        topRow -= PageStep;
        break;
    case PageDown:
        topRow += PageStep;
        break;
    case ThumbPosition:
        // The release position is not used: the last position taken over while tracking stands.
        topRow = lastTrackPos;
        break;
    case ThumbTrack:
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
    case LineUp:
        hScrollPos -= 1;
        break;
    case LineDown:
        hScrollPos += 1;
        break;
    case PageUp:
        hScrollPos -= PageStep;
        break;
    case PageDown:
        hScrollPos += PageStep;
        break;
    case ThumbPosition:
    case ThumbTrack:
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
        if (row >= rowCount) {
            row = rowCount - 1;
        }
        selection = row;
        topRow = std::max(selection - visibleRows + 2, 0);
        return NavigationResult::Vertical;
    }
    case HomeKey:
        HorizontalScroll(ThumbTrack, 0);
        return NavigationResult::Horizontal;
    case EndKey:
        HorizontalScroll(ThumbTrack, hScrollMax);
        return NavigationResult::Horizontal;
    case LeftKey:
        HorizontalScroll(LineUp, 0);
        return NavigationResult::Horizontal;
    case RightKey:
        HorizontalScroll(LineDown, 0);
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
            VerticalScroll(LineUp, 0);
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
        if (selection < rowCount - 1) {
            selection += 1;
            if (!(topRow < selection && selection < topRow + visibleRows - 1)) {
                VerticalScroll(LineDown, 0);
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
    return row >= 0 && row < rowCount ? row : -1;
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

bool ListGridModel::DragAccepted(int column, int x) const
{
    if (!HasColumn(column)) {
        return false;
    }
    const Column& record = columns[static_cast<std::size_t>(column)];
    if (UnsignedGreater(static_cast<std::int64_t>(totalWidth) + x - record.left, surfaceWidth)) {
        return false;
    }
    if (static_cast<std::int64_t>(record.width) + x - record.left <= 10) {
        return false;
    }
    // The border never passes the column's own left edge: a column has no negative width.
    return static_cast<std::int64_t>(x) + hScrollPos >= record.left;
}

bool ListGridModel::FinishDrag(int column, int x)
{
    if (!HasColumn(column)) {
        return false;
    }
    Column& record = columns[static_cast<std::size_t>(column)];
    if (UnsignedGreater(static_cast<std::int64_t>(totalWidth) + x + 60 - record.left, surfaceWidth)) {
        return false;
    }
    if (static_cast<std::int64_t>(record.width) + x - record.left <= 10) {
        return false;
    }
    const std::int64_t width = static_cast<std::int64_t>(x) + hScrollPos - record.left;
    if (width < 0) {
        return false;
    }
    record.width = static_cast<std::int32_t>(width);
    std::int32_t left = record.left + record.width;
    for (std::size_t i = static_cast<std::size_t>(column) + 1; i < columns.size(); ++i) {
        columns[i].left = left;
        left += columns[i].width;
    }
    return true;
}

int ListGridModel::RowsDrawn() const noexcept
{
    return visibleRows >= rowCount ? rowCount : visibleRows - 1;
}

int ListGridModel::LinesDrawn() const noexcept
{
    return visibleRows < rowCount ? visibleRows : rowCount;
}

} // namespace kosha
