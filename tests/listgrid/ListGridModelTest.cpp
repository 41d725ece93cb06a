#include "listgrid/ListGridModel.h"

#include <gtest/gtest.h>

#include <cstdio>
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
    for (const std::string& text : rows) {
        const int row = grid.GetRowCount();
        grid.InsertRow(row, text);
        for (int c = 1; c < columnCount; ++c) {
            grid.SetCellText(row, c, text + std::to_string(c));
        }
    }
    // Header 20 and rows 20: a client height of 20 + (page - A) * 20 gives `page` visible rows.
    grid.Resize(400, 20 + (page - ListGridModel::PageAddend) * 20);
    grid.RecalcRows();
    return grid;
}

std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "r%06d", i);
        rows.emplace_back(text);
    }
    return rows;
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

TEST(ListGridModel, CellTextOutsideTheTableIsEmpty)
{
    ListGridModel grid = MakeGrid(2, 10, {"a", "b"});
    EXPECT_EQ(grid.GetCellText(1, 0), "b");
    EXPECT_EQ(grid.GetCellText(1, 1), "b1");
    EXPECT_EQ(grid.GetCellText(2, 0), "");
    EXPECT_EQ(grid.GetCellText(0, 2), "");
    EXPECT_EQ(grid.CellView(2, 0), "");
    EXPECT_EQ(grid.CellView(0, 5), "");
}

TEST(ListGridModel, InsertRowAppendsOnlyAtTheEnd)
{
    ListGridModel grid = MakeGrid(2, 10, {"a", "b"});
    grid.InsertRow(3, "x");
    EXPECT_EQ(grid.GetRowCount(), 2);
    grid.InsertRow(2, "c");
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCellText(2, 0), "c");
}

TEST(ListGridModel, InsertAtRowZeroMovesEveryColumnDown)
{
    ListGridModel grid = MakeGrid(3, 10, {"a", "b", "c"});
    grid.InsertRow(0, "new");
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetCellText(0, 0), "new");
    // Until the owner sets them, the new row's other cells show the texts of the row that was there before.
    EXPECT_EQ(grid.GetCellText(0, 1), "a1");
    EXPECT_EQ(grid.GetCellText(0, 2), "a2");
    const char* expected[] = {"a", "b", "c"};
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(grid.GetCellText(r, 0), expected[r - 1]);
        EXPECT_EQ(grid.GetCellText(r, 1), std::string(expected[r - 1]) + "1");
        EXPECT_EQ(grid.GetCellText(r, 2), std::string(expected[r - 1]) + "2");
    }
}

TEST(ListGridModel, InsertBeyondCapacityDoesNothingAndTheRowsCellsAreRefused)
{
    ListGridModel grid = MakeGrid(2, 2, {"a", "b"});
    grid.InsertRow(2, "c");
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_FALSE(grid.SetCellText(2, 1, "c1"));
    EXPECT_FALSE(grid.SetCellText(0, 2, "x"));
}

TEST(ListGridModel, ReplacingATextAppendsItAndKeepsTheOldBytes)
{
    ListGridModel grid = MakeGrid(1, 10, {"abc"});
    const int used = grid.GetPoolUsed();
    const std::string_view old = grid.CellView(0, 0);
    EXPECT_TRUE(grid.SetCellText(0, 0, "xyzzy"));
    EXPECT_EQ(grid.GetPoolUsed(), used + 5);
    EXPECT_EQ(grid.GetCellText(0, 0), "xyzzy");
    EXPECT_EQ(old, "abc");
}

TEST(ListGridModel, PoolGrowsByExactlyTheGrowthAndKeepsEveryText)
{
    ListGridModel grid = MakeGrid(2, 100, {}, 10, 30);
    std::vector<std::string> stored;
    for (int r = 0; r < 40; ++r) {
        std::string text(static_cast<std::size_t>(r % 7 + 1), static_cast<char>('a' + r % 26));
        grid.InsertRow(r, text);
        grid.SetCellText(r, 1, text + "!");
        stored.push_back(text);
    }
    EXPECT_EQ(grid.GetPoolCapacity(), 30 + ListGridModel::PoolGrowth);
    for (int r = 0; r < 40; ++r) {
        EXPECT_EQ(grid.GetCellText(r, 0), stored[static_cast<std::size_t>(r)]);
        EXPECT_EQ(grid.GetCellText(r, 1), stored[static_cast<std::size_t>(r)] + "!");
    }
}

TEST(ListGridModel, APoolNeverAllocatedGrowsOnTheFirstText)
{
    ListGridModel grid;
    grid.SetColumnCount(1);
    grid.AllocateRows(4, 0);
    grid.InsertRow(0, "hello");
    EXPECT_EQ(grid.GetPoolCapacity(), ListGridModel::PoolGrowth);
    EXPECT_EQ(grid.GetCellText(0, 0), "hello");
}

// The bulk calls: shared bytes, the cut at the cell limit, a pool that grows by what one append needs, and
// every refusal leaving the table as it was.
TEST(ListGridModel, BulkFillSharesPoolBytesAndRefusesWhatLiesOutside)
{
    ListGridModel grid = MakeGrid(3, 4, {}, 4, 8);
    const int word = grid.AppendToPool("shared", 6);
    const std::string big(250, 'b');
    const int bigOffset = grid.AppendToPool(big.data(), 250);
    EXPECT_EQ(word, 0);
    EXPECT_EQ(bigOffset, 6);
    EXPECT_EQ(grid.GetPoolCapacity(), 8 + ListGridModel::PoolGrowth);
    EXPECT_TRUE(grid.SetCellSpan(0, 0, word, 6));
    EXPECT_TRUE(grid.SetCellSpan(1, 2, word, 3));
    EXPECT_TRUE(grid.SetCellSpan(2, 1, bigOffset, 250));
    EXPECT_TRUE(grid.SetRowCount(3));
    EXPECT_EQ(grid.GetCellText(0, 0), "shared");
    EXPECT_EQ(grid.GetCellText(1, 2), "sha");
    EXPECT_EQ(grid.CellView(1, 2).data(), grid.CellView(0, 0).data());
    EXPECT_EQ(grid.GetCellText(2, 1), std::string(ListGridModel::MaxCellText, 'b'));
    EXPECT_EQ(grid.GetCellText(1, 1), "");

    const int used = grid.GetPoolUsed();
    struct Span
    {
        int row, column, offset, length;
    };
    for (const Span& span : {Span{4, 0, 0, 1}, Span{-1, 0, 0, 1}, Span{0, 3, 0, 1}, Span{0, 0, -1, 1},
                             Span{0, 0, used, 1}, Span{0, 0, 0, used + 1}, Span{0, 0, 2, -1}}) {
        EXPECT_FALSE(grid.SetCellSpan(span.row, span.column, span.offset, span.length))
            << span.row << " " << span.column << " " << span.offset << " " << span.length;
    }
    EXPECT_EQ(grid.AppendToPool("x", -1), -1);
    EXPECT_FALSE(grid.SetRowCount(5));
    EXPECT_FALSE(grid.SetRowCount(-1));
    EXPECT_EQ(grid.GetPoolUsed(), used);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCellText(0, 0), "shared");
}

// Borrowed bytes are read in place at the start of the pool, the list's own texts follow them, no span may
// straddle the two, and borrowing needs an empty list and ends with its rows.
TEST(ListGridModel, BorrowedBytesAreReadInPlaceBeforeThePoolsOwn)
{
    const std::string block = "alphabetagamma";
    ListGridModel grid = MakeGrid(2, 8, {}, 4, 100);
    ASSERT_TRUE(grid.BorrowPool(block));
    EXPECT_EQ(grid.GetBorrowedSize(), 14);
    const int own = grid.AppendToPool("delta", 5);
    EXPECT_EQ(own, 14);
    EXPECT_TRUE(grid.SetCellSpan(0, 0, 5, 4));
    EXPECT_TRUE(grid.SetCellSpan(0, 1, own, 5));
    EXPECT_TRUE(grid.SetRowCount(1));
    grid.InsertRow(1, "epsilon");
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.CellView(0, 0), "beta");
    EXPECT_EQ(grid.CellView(0, 0).data(), block.data() + 5);
    EXPECT_EQ(grid.CellView(0, 1), "delta");
    EXPECT_EQ(grid.CellView(1, 0), "epsilon");
    EXPECT_EQ(grid.CellView(1, 1), "");
    EXPECT_EQ(grid.FindRow(0, "beta"), 0);
    // A span from the borrowed bytes into the own ones, and one past everything, are refused.
    EXPECT_FALSE(grid.SetCellSpan(0, 0, 10, 6));
    EXPECT_FALSE(grid.SetCellSpan(0, 0, 14, 20));
    // Borrowing again while rows are held is refused; clearing the rows ends the borrowing.
    EXPECT_FALSE(grid.BorrowPool(block));
    grid.ClearRows();
    EXPECT_EQ(grid.GetBorrowedSize(), 0);
    grid.InsertRow(0, "zeta");
    EXPECT_EQ(grid.CellView(0, 0), "zeta");
    EXPECT_EQ(grid.CellView(0, 1), "");
    // Something stored since the allocation also stops a borrowing, which would move its offset.
    EXPECT_FALSE(grid.BorrowPool(block));
    grid.AllocateRows(8, 100);
    EXPECT_TRUE(grid.BorrowPool(block));
}

// Loading a list again into a pool that is large enough keeps the pool's memory; a larger request gets a new one.
TEST(ListGridModel, AllocateRowsKeepsAPoolLargeEnough)
{
    ListGridModel grid = MakeGrid(1, 4, {}, 4, 1000);
    grid.InsertRow(0, "first");
    const char* before = grid.CellView(0, 0).data();
    grid.AllocateRows(4, 500);
    EXPECT_EQ(grid.GetPoolCapacity(), 500);
    EXPECT_EQ(grid.GetPoolUsed(), 0);
    EXPECT_EQ(grid.GetRowCount(), 0);
    grid.InsertRow(0, "again");
    EXPECT_EQ(grid.CellView(0, 0).data(), before);
    EXPECT_EQ(grid.GetCellText(0, 0), "again");
    grid.AllocateRows(4, 5000);
    grid.InsertRow(0, "larger");
    EXPECT_EQ(grid.GetPoolCapacity(), 5000);
    EXPECT_EQ(grid.GetCellText(0, 0), "larger");
}

TEST(ListGridModel, OverlongTextsAreCutAtTheCellLimit)
{
    ListGridModel grid = MakeGrid(1, 4, {});
    const std::string text(300, 'q');
    grid.InsertRow(0, text);
    EXPECT_EQ(grid.GetCellText(0, 0), std::string(ListGridModel::MaxCellText, 'q'));
    EXPECT_EQ(grid.GetPoolUsed(), ListGridModel::MaxCellText);
}

TEST(ListGridModel, RemoveRowMovesLaterRowsUp)
{
    ListGridModel grid = MakeGrid(2, 10, {"a", "b", "c"});
    grid.RemoveRow(1);
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCellText(1, 0), "c");
    EXPECT_EQ(grid.GetCellText(1, 1), "c1");
    grid.RemoveRow(-1);
    grid.RemoveRow(2);
    EXPECT_EQ(grid.GetRowCount(), 2);
}

TEST(ListGridModel, ClearRowsDropsRowsAndSelection)
{
    ListGridModel grid = MakeGrid(1, 10, {"a", "b", "c"});
    grid.SelectRow(2);
    grid.ClearRows();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetSelection(), -1);
    EXPECT_EQ(grid.GetCellText(0, 0), "");
}

// A list that is cleared and filled again, as the panels do for every search, reuses its pool instead of
// growing it, and no cell of a refilled row shows a text of an earlier fill.
TEST(ListGridModel, RefillingAfterClearRowsReusesThePool)
{
    ListGridModel grid = MakeGrid(2, 300, {}, 10, 5000);
    int usedAfterFirstFill = -1;
    for (int fill = 0; fill < 200; ++fill) {
        grid.ClearRows();
        for (int r = 0; r < 250; ++r) {
            grid.InsertRow(r, "row " + std::to_string(r));
            if (fill == 0) {
                grid.SetCellText(r, 1, "first fill");
            }
        }
        if (fill == 0) {
            grid.RemoveRow(249);
            usedAfterFirstFill = grid.GetPoolUsed();
        }
    }
    EXPECT_EQ(grid.GetPoolCapacity(), 5000);
    EXPECT_LT(grid.GetPoolUsed(), usedAfterFirstFill);
    EXPECT_EQ(grid.GetCellText(249, 0), "row 249");
    for (int r = 0; r < 250; ++r) {
        ASSERT_EQ(grid.GetCellText(r, 1), "") << r;
    }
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

struct FindCase
{
    std::vector<std::string> rows;
    std::string key;
    int expected;
};

class FindRowTest : public testing::TestWithParam<FindCase>
{
};

TEST_P(FindRowTest, FindsTheRowOrItsNeighbour)
{
    const FindCase& c = GetParam();
    ListGridModel grid = MakeGrid(1, 10, c.rows);
    EXPECT_EQ(grid.FindRow(0, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindRowTest,
                         testing::Values(FindCase{{"b", "d", "f"}, "d", 1}, FindCase{{"b", "d", "f"}, "c", 1},
                                         FindCase{{"b", "d", "f"}, "a", 1}, FindCase{{"b", "d", "f"}, "z", 2},
                                         FindCase{{"b", "d", "f"}, "b", 0}, FindCase{{"b", "d", "f"}, "f", 2},
                                         FindCase{{"b"}, "q", 0}, FindCase{{}, "q", -1},
                                         // Byte order is unsigned: 0xE2 sorts after every ASCII letter.
                                         FindCase{{"a", "ab", "b", "z", "\xE2"}, "\xE2", 4},
                                         FindCase{{"a", "ab", "b", "z", "\xE2"}, "ab", 1}));

TEST(ListGridModel, FindRowWithoutColumnsIsMinusOne)
{
    ListGridModel grid;
    EXPECT_EQ(grid.FindRow(0, "a"), -1);
    ListGridModel filled = MakeGrid(1, 10, {"a", "b"});
    EXPECT_EQ(filled.FindRow(3, "a"), -1);
}

TEST(ListGridModel, FindRowFindsEveryKeyOfALongList)
{
    const std::vector<std::string> rows = Numbered(1000);
    ListGridModel grid = MakeGrid(1, 1000, rows, 10, 10000);
    for (int i = 0; i < 1000; i += 37) {
        EXPECT_EQ(grid.FindRow(0, rows[static_cast<std::size_t>(i)]), i);
    }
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

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigateTest,
    testing::Values(NavCase{"fresh Down moves one row", 50, 10, -2, 0, {40}, 1, 0},
                    NavCase{"second Down query is only answered", 50, 10, -2, 0, {40, 40}, 1, 0},
                    NavCase{"third Down query moves again", 50, 10, -2, 0, {40, 40, 40}, 2, 0},
                    NavCase{"Down on the last row stays", 50, 10, 49, 41, {40}, 49, 41},
                    NavCase{"Down onto the last whole row does not scroll", 50, 10, 7, 0, {40}, 8, 0},
                    NavCase{"Down into the partly visible slot scrolls", 50, 10, 8, 0, {40}, 9, 1},
                    NavCase{"Up on row 0 stays", 50, 10, 0, 0, {38}, 0, 0},
                    NavCase{"Up with no selection selects row 0", 50, 10, -2, 0, {38}, 0, 0},
                    NavCase{"Up above the page scrolls", 50, 10, 20, 20, {38}, 19, 19},
                    NavCase{"Page Up from 25", 50, 10, 25, 20, {33}, 15, 15},
                    NavCase{"Page Up near the top", 50, 10, 4, 0, {33}, 0, 0},
                    NavCase{"Page Down from the top", 50, 10, 0, 0, {34}, 10, 2},
                    NavCase{"Page Down at the end", 50, 10, 45, 40, {34}, 49, 41},
                    // A list shorter than its page: the selection stops on the last row and the list stays at its top.
                    NavCase{"Page Down in a short list", 5, 10, 0, 0, {34}, 4, 0}),
    [](const testing::TestParamInfo<NavCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ListGridModel, HomeEndLeftRightScrollTheColumns)
{
    ListGridModel grid = MakeGrid(4, 10, {"a"});
    grid.Resize(100, 300); // 200 pixels of columns, 140 to scroll.
    ASSERT_EQ(grid.GetHScrollMax(), 140);
    EXPECT_EQ(grid.Navigate(35), ListGridModel::NavigationResult::Horizontal);
    EXPECT_EQ(grid.GetHScrollPos(), 140);
    grid.Navigate(37);
    EXPECT_EQ(grid.GetHScrollPos(), 139);
    grid.Navigate(39);
    grid.Navigate(39);
    EXPECT_EQ(grid.GetHScrollPos(), 140);
    grid.Navigate(36);
    EXPECT_EQ(grid.GetHScrollPos(), 0);
    grid.Navigate(37);
    EXPECT_EQ(grid.GetHScrollPos(), 0);
    EXPECT_EQ(grid.Navigate(65), ListGridModel::NavigationResult::NotNavigation);
}

TEST(ListGridModel, HiddenHorizontalBarKeepsColumnsAtTheLeft)
{
    ListGridModel grid = MakeGrid(4, 10, {"a"});
    grid.Resize(100, 300);
    grid.Resize(500, 300);
    ASSERT_FALSE(grid.IsHScrollShown());
    grid.Navigate(35);
    EXPECT_EQ(grid.GetHScrollPos(), 0);
}

TEST(ListGridModel, ThumbTrackingScrollsEveryThirdPositionInTheMiddle)
{
    ListGridModel grid = MakeGrid(1, 2000, Numbered(1009), 10, 20000);
    ASSERT_EQ(grid.GetVScrollMax(), 1000);
    const int positions[] = {100, 101, 102, 103};
    const bool scrolls[] = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.VerticalScroll(ListGridModel::ThumbTrack, positions[i]), scrolls[i]) << positions[i];
    }
    EXPECT_EQ(grid.GetTopRow(), 102);
    EXPECT_TRUE(grid.VerticalScroll(ListGridModel::ThumbPosition, 500));
    EXPECT_EQ(grid.GetTopRow(), 102);
}

TEST(ListGridModel, ThumbTrackingNearTheEndsAlwaysScrolls)
{
    ListGridModel grid = MakeGrid(1, 2000, Numbered(1009), 10, 20000);
    for (const int position : {5, 6, 7, 990, 999}) {
        EXPECT_TRUE(grid.VerticalScroll(ListGridModel::ThumbTrack, position));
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
                         testing::Values(ScrollCase{0, 5, 4, true}, ScrollCase{1, 5, 6, true},
                                         ScrollCase{2, 15, 5, true}, ScrollCase{3, 15, 25, true},
                                         ScrollCase{2, 5, 0, true}, ScrollCase{3, 38, 41, true},
                                         ScrollCase{0, 0, 0, true}, ScrollCase{6, 5, 5, false},
                                         ScrollCase{8, 5, 5, false}));

TEST(ListGridModel, ScrollingAShortListStaysAtTheTop)
{
    ListGridModel grid = MakeGrid(1, 100, Numbered(5), 10);
    ASSERT_LT(grid.GetVScrollMax(), 0);
    grid.VerticalScroll(ListGridModel::LineDown, 0);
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
    int column;
    int x;
    bool live;
    bool finished;
    int width;
};

class DragTest : public testing::TestWithParam<DragCase>
{
};

TEST_P(DragTest, AcceptsOrDropsTheBorder)
{
    const DragCase& c = GetParam();
    ListGridModel grid = MakeGrid(3, 100, Numbered(5), 10);
    grid.SetSurfaceSize(400, 300);
    EXPECT_EQ(grid.DragAccepted(c.column, c.x), c.live);
    EXPECT_EQ(grid.FinishDrag(c.column, c.x), c.finished);
    EXPECT_EQ(grid.GetColumn(c.column).width, c.width);
    if (c.finished && c.column + 1 < 3) {
        EXPECT_EQ(grid.GetColumn(c.column + 1).left, grid.GetColumn(c.column).left + c.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DragTest,
                         testing::Values(DragCase{0, 80, true, true, 80}, DragCase{1, 120, true, true, 70},
                                         // The 10-pixel test counts the column's current width: 50 + x - 50.
                                         DragCase{
                                             1, 10, false, false,
                                             50}, // Past the 10-pixel test, but left of the column's own left edge.
                                         DragCase{1, 11, false, false, 50},
                                         // Wider than the surface: refused live, and with 60 pixels to spare
                                         // at release.
                                         DragCase{0, 220, true, false, 50}, DragCase{0, 301, false, false, 50},
                                         DragCase{2, 400, false, false, 50}));

TEST(ListGridModel, ColumnsCreatedAfterAllocationHaveRows)
{
    ListGridModel grid;
    grid.AllocateRows(5, 100);
    grid.SetColumnCount(2);
    grid.InsertRow(0, "a");
    EXPECT_TRUE(grid.SetCellText(4, 1, "z"));
    EXPECT_EQ(grid.GetCellText(0, 0), "a");
}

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
