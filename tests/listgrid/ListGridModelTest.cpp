#include "listgrid/ListGridModel.h"
#include "tests/listgrid/RowTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

// A grid with the given columns (all 50 pixels wide), capacity and rows, sized to show `page` rows per page
// (page addend included).
ListGridModel MakeGrid(int columnCount, int capacity, const std::vector<std::string>& rows, int page = 10,
                       int poolBytes = 1000)
{
    ListGridModel grid;
    grid.SetColumnCount(static_cast<std::uint8_t>(columnCount));
    for (int c = 0; c < columnCount; ++c) {
        grid.SetColumn(c, 50, "C" + std::to_string(c), 0);
    }
    grid.AllocateRows(capacity, poolBytes);
    AppendRows(grid, columnCount, rows);
    // Header 20 and rows 20: a client height of 20 + (page - A) * 20 gives `page` visible rows.
    grid.Resize(400, 20 + (page - ListGridModel::PageAddend) * 20);
    grid.RecalcRows();
    return grid;
}

TEST(ListGridModel, PageAddendCountsThePartlyVisibleRow)
{
    ListGridModel grid = MakeGrid(1, 100, Numbered(50));
    grid.Resize(400, 20 + 9 * 20 + 7);
    EXPECT_EQ(grid.GetVisibleRows(), 10);
    // Nine whole rows fit below the header; they are the rows drawn when the list is longer than the page.
    EXPECT_EQ(grid.RowsDrawn(), 9);
    EXPECT_EQ(grid.LinesDrawn(), 10);
}

// The row calls that drop rows drop a selection that no longer has its row; the rows themselves are the pool's.
TEST(ListGridModel, DroppingRowsDropsTheirSelection)
{
    ListGridModel grid = MakeGrid(2, 10, {"a", "b", "c"});
    EXPECT_EQ(grid.Pool().GetCellText(2, 1), "c1");
    grid.SelectRow(1);
    EXPECT_TRUE(grid.SetRowCount(2));
    EXPECT_EQ(grid.GetSelection(), 1);
    EXPECT_FALSE(grid.SetRowCount(11));
    EXPECT_EQ(grid.GetSelection(), 1);
    EXPECT_TRUE(grid.SetRowCount(1));
    EXPECT_EQ(grid.GetSelection(), -1);
    grid.SelectRow(0);
    grid.ClearRows();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.Pool().GetRowCount(), 0);
    EXPECT_EQ(grid.GetSelection(), -1);
}

TEST(ListGridModel, SetColumnOnAMissingColumnChangesNothing)
{
    ListGridModel grid = MakeGrid(2, 10, {"a"});
    EXPECT_FALSE(grid.SetColumn(2, 80, "X", 1));
    EXPECT_EQ(grid.GetTotalWidth(), 100);
    EXPECT_TRUE(grid.SetColumn(1, 80, "X", 1));
    EXPECT_EQ(grid.GetTotalWidth(), 130);
    EXPECT_EQ(grid.GetColumn(1).left, 50);
}

struct SelectCase
{
    int rowCount;
    int page;
    int row;
    int selection;
    int topRow;
};

class SelectRowTest : public testing::TestWithParam<SelectCase>
{
};

TEST_P(SelectRowTest, PlacesTheRowWithContext)
{
    const SelectCase& c = GetParam();
    ListGridModel grid = MakeGrid(1, c.rowCount, Numbered(c.rowCount), c.page, c.rowCount * 8);
    ASSERT_EQ(grid.GetVisibleRows(), c.page);
    grid.SelectRow(c.row);
    EXPECT_EQ(grid.GetSelection(), c.selection);
    EXPECT_EQ(grid.GetTopRow(), c.topRow);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectRowTest,
                         testing::Values(SelectCase{1000, 20, 3, 3, 0}, SelectCase{1000, 20, 50, 50, 45},
                                         SelectCase{1000, 20, 995, 995, 980}, SelectCase{1000, 20, -7, 0, 0},
                                         SelectCase{1000, 20, 1000, 0, 0},
                                         // A list shorter than its page never starts above row 0.
                                         SelectCase{8, 10, 6, 6, 0}));

TEST(ListGridModel, RecalcRowsHidesTheBarForAShortList)
{
    ListGridModel grid = MakeGrid(1, 100, Numbered(5), 10);
    EXPECT_FALSE(grid.IsVScrollShown());
    EXPECT_EQ(grid.GetVScrollMax(), -5);
    EXPECT_EQ(grid.GetTopRow(), 0);
    ListGridModel longer = MakeGrid(1, 100, Numbered(30), 10);
    EXPECT_TRUE(longer.IsVScrollShown());
    EXPECT_EQ(longer.GetVScrollMax(), 21);
}

TEST(ListGridModel, HorizontalBarNeedsFortyPixelsOfSlack)
{
    ListGridModel grid = MakeGrid(2, 10, {"a"});
    grid.Resize(100 + 40, 300);
    EXPECT_FALSE(grid.IsHScrollShown());
    EXPECT_EQ(grid.GetHScrollPos(), 0);
    grid.Resize(100 + 39, 300);
    EXPECT_TRUE(grid.IsHScrollShown());
    EXPECT_EQ(grid.GetHScrollMax(), 1);
}

struct NavCase
{
    const char* name;
    int rowCount;
    int page;
    int startSelection; // -2: none selected (fresh grid)
    int startTop;
    std::vector<int> keys;
    int selection;
    int topRow;
};

class NavigateTest : public testing::TestWithParam<NavCase>
{
};

TEST_P(NavigateTest, MovesSelectionAndRows)
{
    const NavCase& c = GetParam();
    ListGridModel grid = MakeGrid(1, 100, Numbered(c.rowCount), c.page);
    if (c.startSelection != -2) {
        grid.SelectRow(c.startSelection);
        grid.SetTopRow(c.startTop);
    }
    for (const int key : c.keys) {
        grid.Navigate(key);
    }
    EXPECT_EQ(grid.GetSelection(), c.selection) << c.name;
    EXPECT_EQ(grid.GetTopRow(), c.topRow) << c.name;
}

// Ten rows to a page: nine stand whole, so a page step is eight rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigateTest,
    testing::Values(NavCase{"fresh Down selects the first row", 50, 10, -2, 0, {DownKey}, 0, 0},
                    NavCase{"every Down moves one row", 50, 10, -2, 0, {DownKey, DownKey, DownKey}, 2, 0},
                    NavCase{"Down on the last row stays", 50, 10, 49, 41, {DownKey}, 49, 41},
                    NavCase{"Down onto the last whole row does not scroll", 50, 10, 7, 0, {DownKey}, 8, 0},
                    NavCase{"Down into the partly visible slot scrolls", 50, 10, 8, 0, {DownKey}, 9, 1},
                    NavCase{"Up on row 0 stays", 50, 10, 0, 0, {UpKey}, 0, 0},
                    NavCase{"Up with no selection selects row 0", 50, 10, -2, 0, {UpKey}, 0, 0},
                    NavCase{"Up above the page scrolls", 50, 10, 20, 20, {UpKey}, 19, 19},
                    NavCase{"Page Up from 25", 50, 10, 25, 20, {PageUpKey}, 17, 17},
                    NavCase{"Page Up near the top", 50, 10, 4, 0, {PageUpKey}, 0, 0},
                    NavCase{"Page Down from the top", 50, 10, 0, 0, {PageDownKey}, 8, 0},
                    NavCase{"Page Down again scrolls", 50, 10, 8, 0, {PageDownKey}, 16, 8},
                    NavCase{"Page Down at the end", 50, 10, 45, 40, {PageDownKey}, 49, 41},
                    NavCase{"Home goes to the first row", 50, 10, 30, 25, {HomeKey}, 0, 0},
                    NavCase{"End goes to the last row", 50, 10, 0, 0, {EndKey}, 49, 41},
                    // A list shorter than its page: the selection stops on the last row and the list stays at its top.
                    NavCase{"Page Down in a short list", 5, 10, 0, 0, {PageDownKey}, 4, 0},
                    NavCase{"End in a short list", 5, 10, 0, 0, {EndKey}, 4, 0}),
    [](const testing::TestParamInfo<NavCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ListGridModel, LeftAndRightScrollTheColumns)
{
    ListGridModel grid = MakeGrid(4, 10, {"a"});
    grid.Resize(100, 300); // 200 pixels of columns, 140 to scroll.
    ASSERT_EQ(grid.GetHScrollMax(), 140);
    EXPECT_EQ(grid.Navigate(RightKey), ListGridModel::NavigationResult::Horizontal);
    EXPECT_EQ(grid.GetHScrollPos(), ListGridModel::ColumnScrollStep);
    for (int i = 0; i < 10; ++i) {
        grid.Navigate(RightKey);
    }
    EXPECT_EQ(grid.GetHScrollPos(), 140);
    grid.Navigate(LeftKey);
    EXPECT_EQ(grid.GetHScrollPos(), 140 - ListGridModel::ColumnScrollStep);
    // Home and End are rows now: the columns stay.
    EXPECT_EQ(grid.Navigate(HomeKey), ListGridModel::NavigationResult::Vertical);
    EXPECT_EQ(grid.GetHScrollPos(), 140 - ListGridModel::ColumnScrollStep);
    EXPECT_EQ(grid.Navigate('A'), ListGridModel::NavigationResult::NotNavigation);
}

// A list scrolled to its end stays there when the rows are counted again (a release after a press does that): the
// row under the pointer is the row drawn there.
TEST(ListGridModel, RecountingRowsKeepsAListScrolledToItsEnd)
{
    ListGridModel grid = MakeGrid(1, 100, Numbered(54), 10);
    grid.SelectRow(53);
    for (int i = 0; i < 3; ++i) {
        grid.VerticalScroll(ScrollLineDown, 0);
    }
    const int top = grid.GetTopRow();
    ASSERT_EQ(top, grid.GetVScrollMax());
    grid.RecalcRows();
    grid.RecalcColumns();
    EXPECT_EQ(grid.GetTopRow(), top);
    EXPECT_EQ(grid.RowAt(20 + 8 * 20 + 5), 53);
}

// The stretch column takes what the other columns leave, within its limits, at every size and after a drag.
TEST(ListGridModel, TheStretchColumnTakesTheRest)
{
    ListGridModel grid = MakeGrid(3, 10, {"a"});
    grid.SetStretchColumn(1, 60, 300);
    grid.Resize(400, 300);
    EXPECT_EQ(grid.GetColumn(1).width, 300);
    grid.Resize(250, 300);
    EXPECT_EQ(grid.GetColumn(1).width, 150);
    EXPECT_FALSE(grid.IsHScrollShown());
    EXPECT_EQ(grid.GetTotalWidth(), 250);
    grid.Resize(120, 300);
    EXPECT_EQ(grid.GetColumn(1).width, 60);
    EXPECT_TRUE(grid.IsHScrollShown());
    grid.Resize(250, 300);
    // Widening the last column by a drag narrows the stretch column by as much.
    grid.SetSurfaceSize(600, 400);
    ASSERT_TRUE(grid.FinishDrag(2, 280));
    EXPECT_EQ(grid.GetColumn(2).width, 80);
    EXPECT_EQ(grid.GetColumn(1).width, 120);
    EXPECT_EQ(grid.GetColumn(2).left, 170);
}

TEST(ListGridModel, HiddenHorizontalBarKeepsColumnsAtTheLeft)
{
    ListGridModel grid = MakeGrid(4, 10, {"a"});
    grid.Resize(100, 300);
    grid.Resize(500, 300);
    ASSERT_FALSE(grid.IsHScrollShown());
    grid.Navigate(RightKey);
    EXPECT_EQ(grid.GetHScrollPos(), 0);
}

TEST(ListGridModel, ThumbTrackingScrollsEveryThirdPositionInTheMiddle)
{
    ListGridModel grid = MakeGrid(1, 2000, Numbered(1009), 10, 20000);
    ASSERT_EQ(grid.GetVScrollMax(), 1000);
    const int positions[] = {100, 101, 102, 103};
    const bool scrolls[] = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.VerticalScroll(ScrollThumbTrack, positions[i]), scrolls[i]) << positions[i];
    }
    EXPECT_EQ(grid.GetTopRow(), 102);
    EXPECT_TRUE(grid.VerticalScroll(ScrollThumbPosition, 500));
    EXPECT_EQ(grid.GetTopRow(), 102);
}

TEST(ListGridModel, ThumbTrackingNearTheEndsAlwaysScrolls)
{
    ListGridModel grid = MakeGrid(1, 2000, Numbered(1009), 10, 20000);
    for (const int position : {5, 6, 7, 990, 999}) {
        EXPECT_TRUE(grid.VerticalScroll(ScrollThumbTrack, position));
        EXPECT_EQ(grid.GetTopRow(), position);
    }
}

struct ScrollCase
{
    int code;
    int startTop;
    int topRow;
    bool handled;
};

class VerticalScrollTest : public testing::TestWithParam<ScrollCase>
{
};

TEST_P(VerticalScrollTest, MovesAndClamps)
{
    const ScrollCase& c = GetParam();
    ListGridModel grid = MakeGrid(1, 100, Numbered(50), 10); // range 0 ... 41
    grid.SetTopRow(c.startTop);
    EXPECT_EQ(grid.VerticalScroll(c.code, 0), c.handled);
    EXPECT_EQ(grid.GetTopRow(), c.topRow);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalScrollTest,
                         testing::Values(ScrollCase{ScrollLineUp, 5, 4, true}, ScrollCase{ScrollLineDown, 5, 6, true},
                                         ScrollCase{ScrollPageUp, 15, 5, true},
                                         ScrollCase{ScrollPageDown, 15, 25, true}, ScrollCase{ScrollPageUp, 5, 0, true},
                                         ScrollCase{ScrollPageDown, 38, 41, true}, ScrollCase{ScrollLineUp, 0, 0, true},
                                         // Codes beyond the scroll bar's are ignored.
                                         ScrollCase{6, 5, 5, false}, ScrollCase{8, 5, 5, false}));

TEST(ListGridModel, ScrollingAShortListStaysAtTheTop)
{
    ListGridModel grid = MakeGrid(1, 100, Numbered(5), 10);
    ASSERT_LT(grid.GetVScrollMax(), 0);
    grid.VerticalScroll(ScrollLineDown, 0);
    EXPECT_EQ(grid.GetTopRow(), 0);
}

struct HitCase
{
    int x;
    int y;
    int row;
    int border;
    int header;
};

class HitTest : public testing::TestWithParam<HitCase>
{
};

TEST_P(HitTest, FindsRowsBordersAndHeaderCells)
{
    const HitCase& c = GetParam();
    ListGridModel grid = MakeGrid(3, 100, Numbered(5), 10);
    int edge = 0;
    EXPECT_EQ(grid.RowAt(c.y), c.row);
    EXPECT_EQ(grid.BorderAt(c.x), c.border);
    EXPECT_EQ(grid.HeaderCellAt(c.x, c.y, edge), c.header);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTest,
                         testing::Values(HitCase{10, 5, -1, -1, 0}, HitCase{54, 5, -1, 0, 1}, HitCase{45, 5, -1, 0, 0},
                                         HitCase{100, 20, 0, 1, 1}, HitCase{149, 119, 4, 2, -1},
                                         HitCase{300, 120, -1, -1, -1}, HitCase{10, 30, 0, -1, -1}));

struct DragCase
{
    const char* name;
    int surfaceWidth;
    int column;
    int x;
    bool live;     // drawn live at x
    bool released; // the release at x is applied
    int finished;  // the column's width after the release at x
};

class DragTest : public testing::TestWithParam<DragCase>
{
};

// Three columns of 50 pixels (borders at 50, 100 and 150).
TEST_P(DragTest, ResizesTheColumnWithinTheSurface)
{
    const DragCase& c = GetParam();
    ListGridModel grid = MakeGrid(3, 100, Numbered(5), 10);
    grid.SetSurfaceSize(c.surfaceWidth, 300);
    EXPECT_EQ(grid.DragAccepted(c.column, c.x), c.live) << c.name;
    EXPECT_EQ(grid.FinishDrag(c.column, c.x), c.released) << c.name;
    EXPECT_EQ(grid.GetColumn(c.column).width, c.finished) << c.name;
    for (int k = c.column + 1; k < 3; ++k) {
        EXPECT_EQ(grid.GetColumn(k).left, grid.GetColumn(k - 1).left + grid.GetColumn(k - 1).width) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragTest,
    testing::Values(
        // The columns fill the list, on a surface 100 pixels wider, as the program's owners make it.
        DragCase{"full list: widen a middle column", 250, 1, 140, true, true, 90},
        DragCase{"full list: narrow a middle column", 250, 1, 70, true, true, 20},
        DragCase{"full list: widen the first column", 250, 0, 90, true, true, 90},
        // Past the widest border that fits: live up to the surface, at release 60 pixels inside it.
        DragCase{"full list: widest live", 250, 1, 200, true, true, 90},
        DragCase{"full list: past the surface stops at the widest", 250, 1, 260, false, true, 90},
        DragCase{"the columns fill the surface: narrowing still works", 150, 1, 80, true, true, 30},
        DragCase{"the columns fill the surface: no room to widen", 150, 1, 120, false, true, 50},
        // Narrower than 11 pixels, or past the column's own left edge.
        DragCase{"11 pixels wide", 250, 1, 61, true, true, 11},
        DragCase{"10 pixels wide", 250, 1, 60, false, false, 50},
        DragCase{"past the left edge", 250, 1, 40, false, false, 50}));

TEST(ListGridModel, DrawingPlanFollowsTheListLength)
{
    ListGridModel shortList = MakeGrid(1, 100, Numbered(3), 10);
    EXPECT_EQ(shortList.RowsDrawn(), 3);
    EXPECT_EQ(shortList.LinesDrawn(), 3);
    ListGridModel longList = MakeGrid(1, 100, Numbered(30), 10);
    EXPECT_EQ(longList.RowsDrawn(), 9);
    EXPECT_EQ(longList.LinesDrawn(), 10);
}

} // namespace
} // namespace kosha
