// The searches over the key columns as laid out for scanning (ColumnScan, EntrySearch::ScanColumns) against a
// plain search cell by cell: the same rows, in the same order, for every kind of query.

#include "data/ColumnScan.h"
#include "data/EntrySearch.h"
#include "data/HeadwordFold.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kosha {
namespace {

using namespace std::string_literals;

// An entry table with the eight columns of the main list, each cell written as given.
class Table
{
public:
    using Row = std::array<std::string, 8>;

    void Add(std::string headword, std::string category, std::string secondKey, std::string mainKey)
    {
        const std::string folded = FoldHeadword(headword);
        rows.push_back(Row{std::to_string(rows.size() + 1), std::move(headword), "", "", std::move(category),
                           std::move(secondKey), std::move(mainKey), folded});
    }
    int GetRowCount() const { return static_cast<int>(rows.size()); }
    std::string_view CellView(int row, int column) const { return rows[row][column]; }

private:
    std::vector<Row> rows;
};

// Words of the table: Latin ones and script codes with bytes from 0x80 up, so that cells and queries mix both.
const std::vector<std::string>& Words()
{
    static const std::vector<std::string> words = {
        "water", "work",     "fly",          "on",   "the", "wall",  "bag", "ab",
        "k",     "\xC8\xE0", "\xE2\x41\xC8", "\xFF", "x y", "de-ta", "b",
    };
    return words;
}

// The fixture: hand-made rows at the ends of the table (a cell empty, a cell that holds the byte 0, a
// cell longer than the scan's blocks), and between them 2,500 rows made from the words by a fixed rule, so that
// short queries match more rows than a result list holds.
const Table& Fixture()
{
    static const Table table = [] {
        Table t;
        t.Add("water", "noun", "ab, \xC8\xE0", "k; ab");
        t.Add("", "", "", "");
        t.Add("a\0b"s, "verb", "x\0y"s, "k\0ab"s);
        t.Add(std::string(150, 'q') + "work" + std::string(70, 'z'), "noun", std::string(200, '\xC8') + "ab",
              "ab" + std::string(130, '\xE0'));
        const std::vector<std::string>& words = Words();
        const char* categories[] = {"noun", "verb", "", "adj"};
        std::uint32_t seed = 12345;
        const auto next = [&seed](std::uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (int r = 0; r < 2500; ++r) {
            std::string cells[3];
            for (std::string& cell : cells) {
                const std::uint32_t count = next(5);
                for (std::uint32_t w = 0; w < count; ++w) {
                    if (w > 0) {
                        cell += next(3) == 0 ? ", " : " ";
                    }
                    cell += words[next(static_cast<std::uint32_t>(words.size()))];
                }
            }
            t.Add(cells[0], categories[next(4)], cells[1], cells[2]);
        }
        t.Add("work", "noun", "k", "\xFF");
        t.Add("the last word", "adj", "zz", "zz\xE0");
        return t;
    }();
    return table;
}

// The queries: empty, one byte, absent, at the start or the end of a cell, longer than any cell, holding the
// byte 0 (which also pads the laid-out cells), script codes from 0x80 up, a whole meaning, a phrase with a
// space, and ones that match more rows than a result list holds.
const std::vector<std::string>& Queries()
{
    static const std::vector<std::string> queries = {
        "",
        "k",
        "a",
        "b",
        "ab",
        "absent",
        "water",
        "work",
        "wall",
        "the",
        "x y",
        "zz",
        "zz\xE0",
        "\xFF",
        "\xC8\xE0",
        "\xE2\x41",
        "\xC8\xC8\xC8\xC8",
        std::string(300, 'q'),
        std::string(150, 'q') + "work" + std::string(70, 'z'),
        std::string(66, 'q') + "w",
        "ab" + std::string(130, '\xE0'),
        "k\0ab"s,
        "\0"s,
        "b\0"s,
        "k; ab",
        "de-ta",
        "deta",
        "on the wall",
        "ONTHEWALL",
    };
    return queries;
}

std::vector<int> PlainRows(const Table& table, int column, std::string_view text)
{
    std::vector<int> rows;
    for (int r = 0; r < table.GetRowCount(); ++r) {
        if (table.CellView(r, column).find(text) != std::string_view::npos) {
            rows.push_back(r);
        }
    }
    return rows;
}

// Every form of the scan's test that this processor has.
std::vector<ColumnScan::Kernel> Kernels()
{
    std::vector<ColumnScan::Kernel> kernels;
    for (ColumnScan::Kernel kernel : {ColumnScan::Kernel::Plain, ColumnScan::Kernel::Sse2, ColumnScan::Kernel::Avx2,
                                      ColumnScan::Kernel::Avx512, ColumnScan::Kernel::Best}) {
        if (ColumnScan::Supports(kernel)) {
            kernels.push_back(kernel);
        }
    }
    return kernels;
}

TEST(ColumnScan, FindsTheRowsOfEveryCellThatHoldsTheText)
{
    const Table& table = Fixture();
    for (int column : {EntrySearch::SecondKeyColumn, EntrySearch::MainKeyColumn, EntrySearch::FoldedKeyColumn}) {
        const ColumnScan scan(table.GetRowCount(), [&](int row) { return table.CellView(row, column); });
        ASSERT_EQ(scan.GetRowCount(), table.GetRowCount());
        for (int r = 0; r < table.GetRowCount(); ++r) {
            ASSERT_EQ(scan.Cell(r), table.CellView(r, column));
        }
        for (const std::string& query : Queries()) {
            const std::vector<int> plain = PlainRows(table, column, query);
            for (ColumnScan::Kernel kernel : Kernels()) {
                std::vector<int> found;
                scan.FindRows(query, found, kernel);
                EXPECT_EQ(found, plain) << "column " << column << ", query '" << query << "', kernel "
                                        << static_cast<int>(kernel);
            }
        }
    }
}

TEST(ColumnScan, NeverMatchesAcrossTwoCells)
{
    const std::vector<std::string> cells = {"xa", "bc", "", "a", "b", std::string(63, 'a'), "b"};
    const ColumnScan scan(static_cast<int>(cells.size()), [&](int row) { return std::string_view(cells[row]); });
    for (const std::string& query : {"ab"s, "a\0b"s, "c\0\0a"s, "a"s, "b"s}) {
        std::vector<int> plain;
        for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
            if (cells[r].find(query) != std::string::npos) {
                plain.push_back(r);
            }
        }
        for (ColumnScan::Kernel kernel : Kernels()) {
            std::vector<int> found;
            scan.FindRows(query, found, kernel);
            EXPECT_EQ(found, plain) << query << ", kernel " << static_cast<int>(kernel);
        }
    }
    const ColumnScan empty(0, [](int) { return std::string_view(); });
    std::vector<int> none;
    empty.FindRows("a", none);
    empty.FindRows("", none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(empty.Cell(0), "");
}

// What a search hands on: the rows in order and the count it returns.
struct Results
{
    std::vector<int> rows;
    int count = 0;
    bool operator==(const Results&) const = default;
};

template <class Search> Results Collect(Search&& search)
{
    Results results;
    results.count = search([&](int n, int row) {
        EXPECT_EQ(n, static_cast<int>(results.rows.size()));
        results.rows.push_back(row);
    });
    return results;
}

TEST(ColumnScan, PanelSearchesListWhatTheCellByCellSearchesList)
{
    const Table& table = Fixture();
    // Short queries match more rows than a result list holds, so that its capacity and the ranking over it count.
    ASSERT_GT(PlainRows(table, EntrySearch::MainKeyColumn, "a").size(), std::size_t{EntrySearch::ResultCapacity});
    ASSERT_GT(PlainRows(table, EntrySearch::FoldedKeyColumn, "a").size(), std::size_t{EntrySearch::ResultCapacity});
    EntrySearch::ScanColumns columns;
    EXPECT_FALSE(columns.IsPrepared());
    const EntrySearch::CategoryFilter filters[] = {std::nullopt, EntrySearch::CategoryFilter("noun"),
                                                   EntrySearch::CategoryFilter("")};
    for (const std::string& query : Queries()) {
        for (const EntrySearch::CategoryFilter& filter : filters) {
            const Results plain =
                Collect([&](auto&& append) { return EntrySearch::Latin(table, query, filter, append); });
            const Results scanned =
                Collect([&](auto&& append) { return EntrySearch::Latin(table, columns, query, filter, append); });
            EXPECT_EQ(scanned, plain) << "Latin '" << query << "' filter " << filter.value_or("(none)");
        }
    }
    // The script search: the query as typed in the main key, each of the other queries as the folded one in the
    // second key, with every combination of the two options.
    for (const std::string& query : Queries()) {
        for (const std::string& folded : {query, "ab"s, ""s, "\xC8\xE0"s}) {
            for (const EntrySearch::CategoryFilter& filter : filters) {
                for (const bool mainTextOnly : {false, true}) {
                    for (const bool matchAtStart : {false, true}) {
                        const Results plain = Collect([&](auto&& append) {
                            return EntrySearch::Script(table, query, folded, filter, mainTextOnly, matchAtStart,
                                                       append);
                        });
                        const Results scanned = Collect([&](auto&& append) {
                            return EntrySearch::Script(table, columns, query, folded, filter, mainTextOnly,
                                                       matchAtStart, append);
                        });
                        EXPECT_EQ(scanned, plain)
                            << "script '" << query << "' / '" << folded << "' filter " << filter.value_or("(none)")
                            << " main text only " << mainTextOnly << " at start " << matchAtStart;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(columns.IsPrepared());
}

// A table of another row count is laid out again before it is searched.
TEST(ColumnScan, ScanColumnsFollowTheRowCount)
{
    Table small;
    small.Add("water", "noun", "ab", "ab");
    EntrySearch::ScanColumns columns;
    Results first = Collect([&](auto&& append) { return EntrySearch::Latin(small, columns, "water", {}, append); });
    EXPECT_EQ(first.rows, std::vector<int>{0});
    small.Add("backwater", "noun", "ab", "ab");
    Results second = Collect([&](auto&& append) { return EntrySearch::Latin(small, columns, "water", {}, append); });
    EXPECT_EQ(second.rows, (std::vector<int>{0, 1}));
    EXPECT_EQ(columns.FoldedKeys().GetRowCount(), 2);
}

} // namespace
} // namespace kosha
