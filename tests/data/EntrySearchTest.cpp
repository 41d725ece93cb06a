#include "data/EntrySearch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kosha {
namespace {

// A small entry table with the seven columns of the main list. Column 5 is the second key, column 6 the main
// key; the tests write them directly, so the folding of the query is given by each case.
class FixtureTable
{
public:
    using Row = std::array<std::string, 7>;

    void Add(std::string text1, std::string category, std::string key2, std::string key1)
    {
        const std::string number = std::to_string(rows.size() + 1);
        rows.push_back(Row{number, text1, "T2-" + text1, "T3-" + text1, category, key2, key1});
    }
    int GetRowCount() const { return static_cast<int>(rows.size()); }
    std::string_view CellView(int row, int column) const { return rows[row][column]; }

private:
    std::vector<Row> rows;
};

// Collects what a search appends, checking that the result indexes run 0, 1, 2, ...
struct Collected
{
    std::vector<int> rows;
    bool numbersInOrder = true;
    auto Sink()
    {
        return [this](int n, int row) {
            numbersInOrder = numbersInOrder && n == static_cast<int>(rows.size());
            rows.push_back(row);
        };
    }
};

FixtureTable ScriptTable()
{
    FixtureTable table;
    //         text1     category  column 5 (second key)  column 6 (main key)
    table.Add("alpha", "noun", "xxabc", "abcd"); // 0: main key at 0, second key in the middle
    table.Add("beta", "verb", "abzz", "zzabc");  // 1: main key in the middle, second key at 0
    table.Add("gamma", "noun", "qqq", "qabc");   // 2: main key in the middle only
    table.Add("delta", "adj", "abqq", "qqq");    // 3: second key at 0 only
    table.Add("epsilon", "", "zab", "zzz");      // 4: second key in the middle only, empty category
    table.Add("zeta", "noun", "none", "none");   // 5: no match
    return table;
}

struct ScriptCase
{
    const char* name;
    std::string query;
    std::string folded;
    EntrySearch::CategoryFilter category;
    bool mainTextOnly;
    bool matchAtStart;
    std::vector<int> expected;
};

class ScriptSearchCases : public testing::TestWithParam<ScriptCase>
{
};

TEST_P(ScriptSearchCases, ListsTheRowsThatTheRulesSelect)
{
    const ScriptCase& c = GetParam();
    const FixtureTable table = ScriptTable();
    Collected got;
    const int n = EntrySearch::Script(table, c.query, c.folded, c.category, c.mainTextOnly, c.matchAtStart, got.Sink());
    EXPECT_EQ(got.rows, c.expected);
    EXPECT_EQ(n, static_cast<int>(c.expected.size()));
    EXPECT_TRUE(got.numbersInOrder);
}

INSTANTIATE_TEST_SUITE_P(
    EntrySearch, ScriptSearchCases,
    testing::Values(
        // The unfolded query looks in column 6, the folded one in column 5.
        ScriptCase{"BothKeys", "abc", "ab", std::nullopt, false, false, {0, 1, 2, 3, 4}},
        ScriptCase{"FoldedOnlyInSecondKey", "zzz", "ab", std::nullopt, false, false, {0, 1, 3, 4}},
        ScriptCase{"MainTextOnlyIgnoresTheFoldedQuery", "abc", "ab", std::nullopt, true, false, {0, 1, 2}},
        ScriptCase{"MainTextOnlyAtStart", "abc", "ab", std::nullopt, true, true, {0}},
        // Main key only in the middle, second key at its start: listed when the second key counts.
        ScriptCase{"AtStartEitherKey", "abc", "ab", std::nullopt, false, true, {0, 1, 3}},
        ScriptCase{"CategoryFilter", "abc", "ab", EntrySearch::CategoryFilter("noun"), false, false, {0, 2}},
        ScriptCase{"CategoryFilterOnEmptyName", "", "", EntrySearch::CategoryFilter(""), false, false, {4}},
        ScriptCase{"EmptyQueryMatchesEveryRow", "", "", std::nullopt, false, false, {0, 1, 2, 3, 4, 5}},
        ScriptCase{"EmptyQueryAtStartMatchesEveryRow", "", "", std::nullopt, true, true, {0, 1, 2, 3, 4, 5}},
        ScriptCase{"NothingFound", "abcde", "abzzz", std::nullopt, false, false, {}}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(EntrySearch, LatinSearchMatchesAnywhereInColumnOne)
{
    FixtureTable table;
    table.Add("abandon", "verb", "", "");
    table.Add("cab", "noun", "", "");
    table.Add("cable-car", "noun", "", "");
    table.Add("dog", "noun", "", "");
    table.Add("grab_bag", "", "", "");

    Collected all;
    EXPECT_EQ(EntrySearch::Latin(table, "ab", std::nullopt, all.Sink()), 4);
    EXPECT_EQ(all.rows, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_TRUE(all.numbersInOrder);

    Collected nouns;
    EntrySearch::Latin(table, "ab", EntrySearch::CategoryFilter("noun"), nouns.Sink());
    EXPECT_EQ(nouns.rows, (std::vector<int>{1, 2}));

    Collected hyphen;
    EntrySearch::Latin(table, "e-c", std::nullopt, hyphen.Sink());
    EXPECT_EQ(hyphen.rows, (std::vector<int>{2}));

    Collected empty;
    EXPECT_EQ(EntrySearch::Latin(table, "", std::nullopt, empty.Sink()), 5);
}

FixtureTable ManyRows(int count)
{
    FixtureTable table;
    for (int i = 0; i < count; ++i) {
        table.Add("word" + std::to_string(i), "noun", "k", "k");
    }
    return table;
}

TEST(EntrySearch, LatinSearchExaminesEveryRowPastTheListCapacity)
{
    const FixtureTable table = ManyRows(1500);
    Collected got;
    EXPECT_EQ(EntrySearch::Latin(table, "word", std::nullopt, got.Sink()), 1500);
    EXPECT_EQ(got.rows.back(), 1499);
    EXPECT_TRUE(got.numbersInOrder);
}

TEST(EntrySearch, ScriptSearchStopsAfterTheMatchBeyondTheCapacity)
{
    const FixtureTable table = ManyRows(1500);
    Collected got;
    EXPECT_EQ(EntrySearch::Script(table, "k", "k", std::nullopt, false, false, got.Sink()), 1001);
    EXPECT_EQ(got.rows.back(), 1000);

    const FixtureTable exact = ManyRows(1000);
    Collected thousand;
    EXPECT_EQ(EntrySearch::Script(exact, "k", "k", std::nullopt, false, false, thousand.Sink()), 1000);
}

TEST(EntrySearch, EmptyTableFindsNothing)
{
    const FixtureTable table;
    Collected got;
    EXPECT_EQ(EntrySearch::Latin(table, "", std::nullopt, got.Sink()), 0);
    EXPECT_EQ(EntrySearch::Script(table, "", "", std::nullopt, false, false, got.Sink()), 0);
    EXPECT_TRUE(got.rows.empty());
}

TEST(EntrySearch, TextPosition)
{
    EXPECT_EQ(EntrySearch::TextPosition("abcabc", "bc"), 1);
    EXPECT_EQ(EntrySearch::TextPosition("abcabc", ""), 0);
    EXPECT_EQ(EntrySearch::TextPosition("", ""), 0);
    EXPECT_EQ(EntrySearch::TextPosition("", "a"), -1);
    EXPECT_EQ(EntrySearch::TextPosition("ab", "abc"), -1);
    // Bytes compare as they are, high codes included.
    EXPECT_EQ(EntrySearch::TextPosition("a\xE2\x41", "\xE2\x41"), 1);
}

struct ReduceCase
{
    std::string typed;
    std::string reduced;
};

TEST(EntrySearch, ReduceLatinQuery)
{
    const std::vector<ReduceCase> cases = {
        {"Ab-c d_1", "ab-cd_"}, {"12 34", ""}, {"", ""}, {"HELLO", "hello"}, {"a\xE9z[]`{", "az"}, {"-_-", "-_-"},
    };
    for (const ReduceCase& c : cases) {
        EXPECT_EQ(EntrySearch::ReduceLatinQuery(c.typed), c.reduced) << c.typed;
    }
}

} // namespace
} // namespace kosha
