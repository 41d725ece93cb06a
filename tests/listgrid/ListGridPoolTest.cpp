#include "listgrid/ListGridPool.h"
#include "tests/listgrid/RowTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

// A pool with the given columns and capacity holding `rows` as AppendRows stores them.
ListGridPool MakePool(int columnCount, int capacity, const std::vector<std::string>& rows, int poolBytes = 1000)
{
    ListGridPool pool;
    pool.SetColumnCount(columnCount);
    pool.AllocateRows(capacity, poolBytes);
    AppendRows(pool, columnCount, rows);
    return pool;
}

TEST(ListGridPool, CellTextOutsideTheTableIsEmpty)
{
    ListGridPool pool = MakePool(2, 10, {"a", "b"});
    EXPECT_EQ(pool.GetCellText(1, 0), "b");
    EXPECT_EQ(pool.GetCellText(1, 1), "b1");
    EXPECT_EQ(pool.GetCellText(2, 0), "");
    EXPECT_EQ(pool.GetCellText(0, 2), "");
    EXPECT_EQ(pool.CellView(2, 0), "");
    EXPECT_EQ(pool.CellView(0, 5), "");
}

TEST(ListGridPool, InsertRowAppendsOnlyAtTheEnd)
{
    ListGridPool pool = MakePool(2, 10, {"a", "b"});
    pool.InsertRow(3, "x");
    EXPECT_EQ(pool.GetRowCount(), 2);
    pool.InsertRow(2, "c");
    EXPECT_EQ(pool.GetRowCount(), 3);
    EXPECT_EQ(pool.GetCellText(2, 0), "c");
}

TEST(ListGridPool, InsertAtRowZeroMovesEveryColumnDown)
{
    ListGridPool pool = MakePool(3, 10, {"a", "b", "c"});
    pool.InsertRow(0, "new");
    ASSERT_EQ(pool.GetRowCount(), 4);
    EXPECT_EQ(pool.GetCellText(0, 0), "new");
    // Until the owner sets them, the new row's other cells show the texts of the row that was there before.
    EXPECT_EQ(pool.GetCellText(0, 1), "a1");
    EXPECT_EQ(pool.GetCellText(0, 2), "a2");
    const char* expected[] = {"a", "b", "c"};
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(pool.GetCellText(r, 0), expected[r - 1]);
        EXPECT_EQ(pool.GetCellText(r, 1), std::string(expected[r - 1]) + "1");
        EXPECT_EQ(pool.GetCellText(r, 2), std::string(expected[r - 1]) + "2");
    }
}

TEST(ListGridPool, InsertBeyondCapacityDoesNothingAndTheRowsCellsAreRefused)
{
    ListGridPool pool = MakePool(2, 2, {"a", "b"});
    pool.InsertRow(2, "c");
    EXPECT_EQ(pool.GetRowCount(), 2);
    EXPECT_FALSE(pool.SetCellText(2, 1, "c1"));
    EXPECT_FALSE(pool.SetCellText(0, 2, "x"));
}

TEST(ListGridPool, ReplacingATextAppendsItAndKeepsTheOldBytes)
{
    ListGridPool pool = MakePool(1, 10, {"abc"});
    const int used = pool.GetPoolUsed();
    const std::string_view old = pool.CellView(0, 0);
    EXPECT_TRUE(pool.SetCellText(0, 0, "xyzzy"));
    EXPECT_EQ(pool.GetPoolUsed(), used + 5);
    EXPECT_EQ(pool.GetCellText(0, 0), "xyzzy");
    EXPECT_EQ(old, "abc");
}

TEST(ListGridPool, PoolGrowsByExactlyTheGrowthAndKeepsEveryText)
{
    ListGridPool pool = MakePool(2, 100, {}, 30);
    std::vector<std::string> stored;
    for (int r = 0; r < 40; ++r) {
        std::string text(static_cast<std::size_t>(r % 7 + 1), static_cast<char>('a' + r % 26));
        pool.InsertRow(r, text);
        pool.SetCellText(r, 1, text + "!");
        stored.push_back(text);
    }
    EXPECT_EQ(pool.GetPoolCapacity(), 30 + ListGridPool::PoolGrowth);
    for (int r = 0; r < 40; ++r) {
        EXPECT_EQ(pool.GetCellText(r, 0), stored[static_cast<std::size_t>(r)]);
        EXPECT_EQ(pool.GetCellText(r, 1), stored[static_cast<std::size_t>(r)] + "!");
    }
}

TEST(ListGridPool, APoolNeverAllocatedGrowsOnTheFirstText)
{
    ListGridPool pool;
    pool.SetColumnCount(1);
    pool.AllocateRows(4, 0);
    pool.InsertRow(0, "hello");
    EXPECT_EQ(pool.GetPoolCapacity(), ListGridPool::PoolGrowth);
    EXPECT_EQ(pool.GetCellText(0, 0), "hello");
}

// The bulk calls: shared bytes, the cut at the cell limit, a pool that grows by what one append needs, and
// every refusal leaving the table as it was.
TEST(ListGridPool, BulkFillSharesPoolBytesAndRefusesWhatLiesOutside)
{
    ListGridPool pool = MakePool(3, 4, {}, 8);
    const int word = pool.AppendToPool("shared", 6);
    const std::string big(250, 'b');
    const int bigOffset = pool.AppendToPool(big.data(), 250);
    EXPECT_EQ(word, 0);
    EXPECT_EQ(bigOffset, 6);
    EXPECT_EQ(pool.GetPoolCapacity(), 8 + ListGridPool::PoolGrowth);
    EXPECT_TRUE(pool.SetCellSpan(0, 0, word, 6));
    EXPECT_TRUE(pool.SetCellSpan(1, 2, word, 3));
    EXPECT_TRUE(pool.SetCellSpan(2, 1, bigOffset, 250));
    EXPECT_TRUE(pool.SetRowCount(3));
    EXPECT_EQ(pool.GetCellText(0, 0), "shared");
    EXPECT_EQ(pool.GetCellText(1, 2), "sha");
    EXPECT_EQ(pool.CellView(1, 2).data(), pool.CellView(0, 0).data());
    EXPECT_EQ(pool.GetCellText(2, 1), std::string(ListGridPool::MaxCellText, 'b'));
    EXPECT_EQ(pool.GetCellText(1, 1), "");

    const int used = pool.GetPoolUsed();
    struct Span
    {
        int row, column, offset, length;
    };
    for (const Span& span : {Span{4, 0, 0, 1}, Span{-1, 0, 0, 1}, Span{0, 3, 0, 1}, Span{0, 0, -1, 1},
                             Span{0, 0, used, 1}, Span{0, 0, 0, used + 1}, Span{0, 0, 2, -1}}) {
        EXPECT_FALSE(pool.SetCellSpan(span.row, span.column, span.offset, span.length))
            << span.row << " " << span.column << " " << span.offset << " " << span.length;
    }
    EXPECT_EQ(pool.AppendToPool("x", -1), -1);
    EXPECT_FALSE(pool.SetRowCount(5));
    EXPECT_FALSE(pool.SetRowCount(-1));
    EXPECT_EQ(pool.GetPoolUsed(), used);
    EXPECT_EQ(pool.GetRowCount(), 3);
    EXPECT_EQ(pool.GetCellText(0, 0), "shared");
}

// Borrowed bytes are read in place at the start of the pool, the list's own texts follow them, no span may
// straddle the two, and borrowing needs an empty list and ends with its rows.
TEST(ListGridPool, BorrowedBytesAreReadInPlaceBeforeThePoolsOwn)
{
    const std::string block = "alphabetagamma";
    ListGridPool pool = MakePool(2, 8, {}, 100);
    ASSERT_TRUE(pool.BorrowPool(block));
    EXPECT_EQ(pool.GetBorrowedSize(), 14);
    const int own = pool.AppendToPool("delta", 5);
    EXPECT_EQ(own, 14);
    EXPECT_TRUE(pool.SetCellSpan(0, 0, 5, 4));
    EXPECT_TRUE(pool.SetCellSpan(0, 1, own, 5));
    EXPECT_TRUE(pool.SetRowCount(1));
    pool.InsertRow(1, "epsilon");
    EXPECT_EQ(pool.GetRowCount(), 2);
    EXPECT_EQ(pool.CellView(0, 0), "beta");
    EXPECT_EQ(pool.CellView(0, 0).data(), block.data() + 5);
    EXPECT_EQ(pool.CellView(0, 1), "delta");
    EXPECT_EQ(pool.CellView(1, 0), "epsilon");
    EXPECT_EQ(pool.CellView(1, 1), "");
    EXPECT_EQ(pool.FindRow(0, "beta"), 0);
    // A span from the borrowed bytes into the own ones, and one past everything, are refused.
    EXPECT_FALSE(pool.SetCellSpan(0, 0, 10, 6));
    EXPECT_FALSE(pool.SetCellSpan(0, 0, 14, 20));
    // Borrowing again while rows are held is refused; clearing the rows ends the borrowing.
    EXPECT_FALSE(pool.BorrowPool(block));
    pool.ClearRows();
    EXPECT_EQ(pool.GetBorrowedSize(), 0);
    pool.InsertRow(0, "zeta");
    EXPECT_EQ(pool.CellView(0, 0), "zeta");
    EXPECT_EQ(pool.CellView(0, 1), "");
    // Something stored since the allocation also stops a borrowing, which would move its offset.
    EXPECT_FALSE(pool.BorrowPool(block));
    pool.AllocateRows(8, 100);
    EXPECT_TRUE(pool.BorrowPool(block));
}

// Loading a list again into a pool that is large enough keeps the pool's memory; a larger request gets a new one.
TEST(ListGridPool, AllocateRowsKeepsAPoolLargeEnough)
{
    ListGridPool pool = MakePool(1, 4, {}, 1000);
    pool.InsertRow(0, "first");
    const char* before = pool.CellView(0, 0).data();
    pool.AllocateRows(4, 500);
    EXPECT_EQ(pool.GetPoolCapacity(), 500);
    EXPECT_EQ(pool.GetPoolUsed(), 0);
    EXPECT_EQ(pool.GetRowCount(), 0);
    pool.InsertRow(0, "again");
    EXPECT_EQ(pool.CellView(0, 0).data(), before);
    EXPECT_EQ(pool.GetCellText(0, 0), "again");
    pool.AllocateRows(4, 5000);
    pool.InsertRow(0, "larger");
    EXPECT_EQ(pool.GetPoolCapacity(), 5000);
    EXPECT_EQ(pool.GetCellText(0, 0), "larger");
}

TEST(ListGridPool, OverlongTextsAreCutAtTheCellLimit)
{
    ListGridPool pool = MakePool(1, 4, {});
    const std::string text(300, 'q');
    pool.InsertRow(0, text);
    EXPECT_EQ(pool.GetCellText(0, 0), std::string(ListGridPool::MaxCellText, 'q'));
    EXPECT_EQ(pool.GetPoolUsed(), ListGridPool::MaxCellText);
}

TEST(ListGridPool, RemoveRowMovesLaterRowsUp)
{
    ListGridPool pool = MakePool(2, 10, {"a", "b", "c"});
    pool.RemoveRow(1);
    ASSERT_EQ(pool.GetRowCount(), 2);
    EXPECT_EQ(pool.GetCellText(1, 0), "c");
    EXPECT_EQ(pool.GetCellText(1, 1), "c1");
    pool.RemoveRow(-1);
    pool.RemoveRow(2);
    EXPECT_EQ(pool.GetRowCount(), 2);
}

TEST(ListGridPool, ClearRowsDropsRowsAndTheirTexts)
{
    ListGridPool pool = MakePool(1, 10, {"a", "b", "c"});
    pool.ClearRows();
    EXPECT_EQ(pool.GetRowCount(), 0);
    EXPECT_EQ(pool.GetPoolUsed(), 0);
    EXPECT_EQ(pool.GetCellText(0, 0), "");
}

// A list that is cleared and filled again, as the panels do for every search, reuses its pool instead of
// growing it, and no cell of a refilled row shows a text of an earlier fill.
TEST(ListGridPool, RefillingAfterClearRowsReusesThePool)
{
    ListGridPool pool = MakePool(2, 300, {}, 5000);
    int usedAfterFirstFill = -1;
    for (int fill = 0; fill < 200; ++fill) {
        pool.ClearRows();
        for (int r = 0; r < 250; ++r) {
            pool.InsertRow(r, "row " + std::to_string(r));
            if (fill == 0) {
                pool.SetCellText(r, 1, "first fill");
            }
        }
        if (fill == 0) {
            pool.RemoveRow(249);
            usedAfterFirstFill = pool.GetPoolUsed();
        }
    }
    EXPECT_EQ(pool.GetPoolCapacity(), 5000);
    EXPECT_LT(pool.GetPoolUsed(), usedAfterFirstFill);
    EXPECT_EQ(pool.GetCellText(249, 0), "row 249");
    for (int r = 0; r < 250; ++r) {
        ASSERT_EQ(pool.GetCellText(r, 1), "") << r;
    }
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
    ListGridPool pool = MakePool(1, 10, c.rows);
    EXPECT_EQ(pool.FindRow(0, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindRowTest,
                         testing::Values(FindCase{{"b", "d", "f"}, "d", 1}, FindCase{{"b", "d", "f"}, "c", 1},
                                         FindCase{{"b", "d", "f"}, "a", 1}, FindCase{{"b", "d", "f"}, "z", 2},
                                         FindCase{{"b", "d", "f"}, "b", 0}, FindCase{{"b", "d", "f"}, "f", 2},
                                         FindCase{{"b"}, "q", 0}, FindCase{{}, "q", -1},
                                         // Byte order is unsigned: 0xE2 sorts after every ASCII letter.
                                         FindCase{{"a", "ab", "b", "z", "\xE2"}, "\xE2", 4},
                                         FindCase{{"a", "ab", "b", "z", "\xE2"}, "ab", 1}));

// The first row not below the key: of equal rows the first, else where the key would stand.
TEST(ListGridPool, LowerBoundIsTheFirstRowNotBelowTheKey)
{
    const std::vector<std::string> rows = {"a", "earth", "earth", "earth", "earthen", "work", "work", "\xE2"};
    ListGridPool pool = MakePool(1, 20, rows);
    const std::vector<std::pair<std::string, int>> cases = {{"earth", 1}, {"work", 5}, {"ear", 1}, {"earthe", 4},
                                                            {"", 0},      {"a", 0},    {"b", 1},   {"wor", 5},
                                                            {"x", 7},     {"\xE2", 7}, {"\xFF", 8}};
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(pool.LowerBound(0, key), expected) << key;
    }
    EXPECT_EQ(pool.LowerBound(3, "a"), -1);
    EXPECT_EQ(MakePool(1, 10, {}).LowerBound(0, "a"), 0);
}

TEST(ListGridPool, FindRowWithoutColumnsIsMinusOne)
{
    ListGridPool pool;
    EXPECT_EQ(pool.FindRow(0, "a"), -1);
    ListGridPool filled = MakePool(1, 10, {"a", "b"});
    EXPECT_EQ(filled.FindRow(3, "a"), -1);
}

TEST(ListGridPool, FindRowFindsEveryKeyOfALongList)
{
    const std::vector<std::string> rows = Numbered(1000);
    ListGridPool pool = MakePool(1, 1000, rows, 10000);
    for (int i = 0; i < 1000; i += 37) {
        EXPECT_EQ(pool.FindRow(0, rows[static_cast<std::size_t>(i)]), i);
    }
}

TEST(ListGridPool, ColumnsCreatedAfterAllocationHaveRows)
{
    ListGridPool pool;
    pool.AllocateRows(5, 100);
    pool.SetColumnCount(2);
    pool.InsertRow(0, "a");
    EXPECT_TRUE(pool.SetCellText(4, 1, "z"));
    EXPECT_EQ(pool.GetCellText(0, 0), "a");
}

} // namespace
} // namespace kosha
