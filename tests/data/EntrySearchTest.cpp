#include "data/EntrySearch.h"

#include "data/HeadwordFold.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kosha {
namespace {

// A small entry table with the eight columns of the main list. Column 1 is the headword, column 7 its folded
// form; column 5 is the second key, column 6 the main key. The tests write the keys directly, so the folding of
// a script query is given by each case.
class FixtureTable
{
public:
    using Row = std::array<std::string, 8>;

    void Add(std::string headword, std::string category, std::string key2, std::string key1)
    {
        const std::string number = std::to_string(rows.size() + 1);
        rows.push_back(
            Row{number, headword, "T2-" + headword, "T3-" + headword, category, key2, key1, FoldHeadword(headword)});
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
        // Row 4's main key is the whole query: it comes first.
        ScriptCase{"FoldedOnlyInSecondKey", "zzz", "ab", std::nullopt, false, false, {4, 0, 1, 3}},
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

TEST(EntrySearch, LatinSearchMatchesTheFoldedHeadwordAnywhere)
{
    FixtureTable table;
    table.Add("abandon", "verb", "", "");
    table.Add("cab", "noun", "", "");
    table.Add("cable-car", "noun", "", "");
    table.Add("dog", "noun", "", "");
    table.Add("grab bag", "", "", "");

    Collected all;
    EXPECT_EQ(EntrySearch::Latin(table, "ab", std::nullopt, all.Sink()), 4);
    EXPECT_EQ(all.rows, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_TRUE(all.numbersInOrder);

    Collected nouns;
    EntrySearch::Latin(table, "ab", EntrySearch::CategoryFilter("noun"), nouns.Sink());
    EXPECT_EQ(nouns.rows, (std::vector<int>{1, 2}));

    // Hyphens, spaces, underscores and capitals do not separate a match.
    for (const char* query : {"e-c", "ec", "E C", "e_c", "LEcar"}) {
        Collected found;
        EntrySearch::Latin(table, query, std::nullopt, found.Sink());
        EXPECT_EQ(found.rows, (std::vector<int>{2})) << query;
    }
    Collected phrase;
    EntrySearch::Latin(table, "grab-bag", std::nullopt, phrase.Sink());
    EXPECT_EQ(phrase.rows, (std::vector<int>{4}));

    Collected empty;
    EXPECT_EQ(EntrySearch::Latin(table, "", std::nullopt, empty.Sink()), 5);
}

// Rows whose headword is the query come first, then those where it is whole words, then the rest; each rank in
// table order.
TEST(EntrySearch, LatinSearchPutsExactThenWholeWordMatchesFirst)
{
    FixtureTable table;
    table.Add("backwater", "noun", "", "");     // 0: other
    table.Add("fresh water", "noun", "", "");   // 1: whole word
    table.Add("water", "noun", "", "");         // 2: exact
    table.Add("water", "verb", "", "");         // 3: exact
    table.Add("water-bottle", "noun", "", "");  // 4: whole word
    table.Add("waterfall", "noun", "", "");     // 5: other
    table.Add("a fly on the wall", "", "", ""); // 6
    table.Add("absent-minded", "", "", "");     // 7
    table.Add("wallet", "noun", "", "");        // 8

    struct Case
    {
        const char* query;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"water", {2, 3, 1, 4, 0, 5}},
        {"Water", {2, 3, 1, 4, 0, 5}},
        {"fly on the wall", {6}},
        {"fly-on-the wall", {6}},
        {"on the", {6}},
        {"wall", {6, 8}},
        {"minded", {7}},
        {"absent minded", {7}},
        {"ABSENTMINDED", {7}},
    };
    for (const Case& c : cases) {
        Collected got;
        EntrySearch::Latin(table, c.query, std::nullopt, got.Sink());
        EXPECT_EQ(got.rows, c.rows) << c.query;
        EXPECT_TRUE(got.numbersInOrder) << c.query;
    }
}

struct WordsCase
{
    std::string headword;
    std::string query;
    bool words;
};

TEST(EntrySearch, WholeWordsOfAHeadword)
{
    const WordsCase cases[] = {
        {"water", "water", true},
        {"fresh water", "water", true},
        {"water-bottle", "water", true},
        {"waterfall", "water", false},
        {"backwater", "water", false},
        {"a fly on the wall", "onthe", true},
        {"a fly on the wall", "ont", false},
        {"absent-minded", "minded", true},
        {"one's", "ones", true},
        {"Zebra crossing", "zebra", true},
        {"water", "", false},
        {"", "water", false},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(EntrySearch::WholeWordsOf(c.headword, c.query), c.words) << c.headword << " / " << c.query;
    }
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

// Rows one of whose meanings is the query come first, then those where it is whole words of a meaning, then the
// rest; each rank in table order.
TEST(EntrySearch, ScriptSearchPutsWholeMeaningsThenWholeWordsFirst)
{
    FixtureTable table;
    //         headword  category  column 5 (second key)  column 6 (main key)
    table.Add("a", "noun", "xab, qq", "zz");   // 0: inside a word
    table.Add("b", "noun", "qq; ab cd", "zz"); // 1: a word of a meaning
    table.Add("c", "noun", "qq, ab", "zz");    // 2: a whole meaning of the second key
    table.Add("d", "noun", "zz", "ab");        // 3: the whole main key, as typed
    table.Add("e", "noun", "abx", "zz");       // 4: inside a word
    table.Add("f", "noun", "cd-ab", "zz");     // 5: after a hyphen
    Collected got;
    EXPECT_EQ(EntrySearch::Script(table, "ab", "ab", std::nullopt, false, false, got.Sink()), 6);
    EXPECT_EQ(got.rows, (std::vector<int>{2, 3, 1, 5, 0, 4}));
    EXPECT_TRUE(got.numbersInOrder);
}

// A whole meaning far down the table still comes first when more than a list's worth of rows match before it.
TEST(EntrySearch, ScriptSearchFindsTheExactMeaningPastTheCapacity)
{
    FixtureTable table;
    for (int i = 0; i < 1200; ++i) {
        table.Add("word" + std::to_string(i), "noun", "kx", "kx");
    }
    table.Add("last", "noun", "y, k", "y");
    Collected got;
    EXPECT_EQ(EntrySearch::Script(table, "k", "k", std::nullopt, false, false, got.Sink()), 1001);
    ASSERT_FALSE(got.rows.empty());
    EXPECT_EQ(got.rows.front(), 1200);
    EXPECT_EQ(got.rows[1], 0);
    EXPECT_EQ(got.rows.back(), 999);
}

TEST(EntrySearch, MeaningsAndWordsOfAScriptKey)
{
    EXPECT_TRUE(EntrySearch::IsItemOf("ab, cd; ef", "cd"));
    EXPECT_TRUE(EntrySearch::IsItemOf("ab, cd; ef", "ef"));
    EXPECT_TRUE(EntrySearch::IsItemOf("ab", "ab"));
    EXPECT_FALSE(EntrySearch::IsItemOf("ab cd", "ab"));
    EXPECT_FALSE(EntrySearch::IsItemOf("ab, cd", ""));
    EXPECT_TRUE(EntrySearch::IsWordsOf("ab cd", "ab"));
    EXPECT_TRUE(EntrySearch::IsWordsOf("x (ab)", "ab"));
    EXPECT_TRUE(EntrySearch::IsWordsOf("zab, ab", "ab"));
    EXPECT_FALSE(EntrySearch::IsWordsOf("zab", "ab"));
    EXPECT_FALSE(EntrySearch::IsWordsOf("ab", ""));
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
        {"Ab-c  d_1", "ab-c d 1"}, {"12 34", "12 34"},   {"", ""},
        {"HELLO", "hello"},        {"a\xE9z[]`{", "az"}, {"  fly on_the wall ", "fly on the wall"},
        {"one's", "one's"},        {"-_-", "- -"},
    };
    for (const ReduceCase& c : cases) {
        EXPECT_EQ(EntrySearch::ReduceLatinQuery(c.typed), c.reduced) << c.typed;
    }
}

} // namespace
} // namespace kosha
