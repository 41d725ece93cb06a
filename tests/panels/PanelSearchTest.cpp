/*
 * Drives the entry panels of the shared main window as a user would: typing keys, setting options,
 * and pressing the search button or Enter. It then reads the result list and status text back.
 * Script searches are checked row for row against Expected, which applies the matching and ranking
 * rules directly to the main window's entry table, so any change to how the panel filters, ranks
 * or caps its rows shows up as a mismatch. Latin searches are checked by their ordering rules,
 * status texts, and their empty and overfull cases. Because all tests share one window, each test
 * clears the query field before typing and puts back any option a later test reads.
 */
#include "tests/panels/PanelFixture.h"

#include "data/CategoryNames.h"
#include "data/EntrySearch.h"
#include "data/HeadwordFold.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "panels/LatinEntryPanel.h"
#include "panels/PanelTexts.h"
#include "panels/ScriptEntryPanel.h"
#include "platform/TextConversion.h"
#include "typing/QueryInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kosha {
namespace {

// काम as docs/typing.md tells a user to type it.
constexpr const char* PhoneticKaam = "kAm";

using RowTexts = std::pair<std::string, std::string>;

// Takes columns 1 and 2 of each row in list order; column 0, the running number, is checked
// separately where a test needs it.
std::vector<RowTexts> ResultTexts(const ListGrid& list)
{
    std::vector<RowTexts> rows;
    for (int r = 0; r < list.GetRowCount(); ++r) {
        rows.emplace_back(list.GetCellText(r, 1), list.GetCellText(r, 2));
    }
    return rows;
}

std::string StatusOf(Dialog& panel)
{
    // Both the Latin and the script panel are read through this one id, so one helper serves both.
    return panel.ControlText(1008);
}

class PanelSearch : public PanelFixture
{
protected:
    // Runs the script search for the typed keys with the two options, by the search button.
    std::vector<RowTexts> SearchScript(const char* keys, bool mainTextOnly, bool matchAtStart)
    {
        ScriptEntryPanel& panel = ScriptPanel();
        // The field is emptied first so that text left by an earlier test in the suite is not
        // searched along with these keys.
        panel.queryInput.SetText("");
        panel.queryInput.setFocus();
        // Keys are sent as key events so that the field converts them; "kAm" ends up as the codes
        // of काम in panel.query, as the first test checks.
        QTest::keyClicks(&panel.queryInput, QString::fromLatin1(keys));
        // The boxes are set before the click because the panel reads its options only at the
        // search command, as the last test shows.
        panel.Control<QCheckBox>(ScriptEntryPanel::MainTextBoxId)->setChecked(mainTextOnly);
        panel.Control<QCheckBox>(ScriptEntryPanel::StartBoxId)->setChecked(matchAtStart);
        QTest::mouseClick(panel.Control<QPushButton>(ScriptEntryPanel::SearchButtonId), Qt::LeftButton);
        return ResultTexts(panel.resultList);
    }

    // The rows that the matching rules select, read straight from the entry table in table order, then put in
    // the order of their ranks (EntrySearch::ScriptRank), each rank in table order.
    std::vector<RowTexts> Expected(const std::string& query, bool mainTextOnly, bool matchAtStart)
    {
        const ListGridModel& table = Main()->GetEntryList().Model();
        const std::string folded = NormaliseQuery(query);
        // One bucket per rank, picked by the numeric value of ScriptRank's result, so rows keep
        // table order inside each rank.
        std::vector<RowTexts> ranked[3];
        for (int r = 0; r < table.GetRowCount(); ++r) {
            // Column 6 is searched for the query as given and column 5 for its normalised form; a
            // find at position 0 counts as a match at the start.
            const auto p1 = table.CellView(r, 6).find(query);
            const auto p2 = table.CellView(r, 5).find(folded);
            const bool in1 = p1 != std::string_view::npos;
            const bool in2 = p2 != std::string_view::npos;
            // With mainTextOnly, only column 6 counts; otherwise either column may hold the query,
            // and matchAtStart then needs one of them to begin with it. Example: p1 npos and p2 0
            // matches for (false, true) but not for (true, true).
            bool match =
                mainTextOnly ? (matchAtStart ? p1 == 0 : in1) : (in1 || in2) && (!matchAtStart || p1 == 0 || p2 == 0);
            if (match) {
                const EntrySearch::Rank rank =
                    EntrySearch::ScriptRank(table.CellView(r, 6), table.CellView(r, 5), query, folded);
                ranked[static_cast<int>(rank)].emplace_back(table.GetCellText(r, 1), table.GetCellText(r, 2));
            }
        }
        std::vector<RowTexts> rows;
        // Appending the buckets in order puts every rank 0 row first, then rank 1, then rank 2.
        for (const std::vector<RowTexts>& rank : ranked) {
            rows.insert(rows.end(), rank.begin(), rank.end());
        }
        // The list holds at most 1000 rows, as the thousand-match test shows, so the expected rows
        // are cut the same way.
        rows.resize(std::min<std::size_t>(rows.size(), 1000));
        return rows;
    }
};

TEST_F(PanelSearch, PhoneticKaamListsTheEntriesWhoseMeaningsContainIt)
{
    const std::vector<RowTexts> rows = SearchScript(PhoneticKaam, false, false);
    ScriptEntryPanel& panel = ScriptPanel();
    // The keys were converted: the stored query decodes to the Devanagari word, not to the Latin
    // keys.
    EXPECT_EQ(ScriptCodec::Decode(panel.query), "काम");
    ASSERT_FALSE(rows.empty());
    bool work = false;
    for (const RowTexts& row : rows) {
        // At least one row must have the headword "work", so an unrelated non-empty list cannot
        // pass.
        work = work || row.first == "work";
    }
    EXPECT_TRUE(work);
    EXPECT_EQ(rows, Expected(panel.query, false, false));
    EXPECT_EQ(StatusOf(panel), "Entries found: " + std::to_string(rows.size()));
    // The first column numbers the rows from 1 up to the row count.
    EXPECT_EQ(panel.resultList.GetCellText(0, 0), "1");
    EXPECT_EQ(panel.resultList.GetCellText(static_cast<int>(rows.size()) - 1, 0), std::to_string(rows.size()));
}

TEST_F(PanelSearch, OptionsGiveTheSubsetsTheRulesDefine)
{
    const std::vector<RowTexts> all = SearchScript(PhoneticKaam, false, false);
    // The query is taken once, from the first run; every later run types the same keys, so it
    // serves all three expectations.
    const std::string query = ScriptPanel().query;
    const std::vector<RowTexts> mainOnly = SearchScript(PhoneticKaam, true, false);
    const std::vector<RowTexts> atStart = SearchScript(PhoneticKaam, false, true);
    const std::vector<RowTexts> both = SearchScript(PhoneticKaam, true, true);
    EXPECT_EQ(mainOnly, Expected(query, true, false));
    EXPECT_EQ(atStart, Expected(query, false, true));
    EXPECT_EQ(both, Expected(query, true, true));
    // Each option must actually drop rows here, not merely return the same list.
    EXPECT_LT(both.size(), mainOnly.size());
    EXPECT_LT(mainOnly.size(), all.size());
    EXPECT_LT(atStart.size(), all.size());
    // The panel keeps the options of its last search, which set both.
    EXPECT_TRUE(ScriptPanel().mainTextOnly);
    EXPECT_TRUE(ScriptPanel().matchAtStart);
}

TEST_F(PanelSearch, EnterInTheQueryFieldSearches)
{
    ScriptEntryPanel& panel = ScriptPanel();
    // Cleared first so that rows from an earlier search cannot satisfy the row count.
    panel.resultList.ClearRows();
    panel.queryInput.SetText("");
    panel.queryInput.setFocus();
    QTest::keyClicks(&panel.queryInput, QString::fromLatin1(PhoneticKaam));
    // Return in the field runs the search, and the next check shows that the panel stays open
    // afterwards.
    QTest::keyClick(&panel.queryInput, Qt::Key_Return);
    EXPECT_GT(panel.resultList.GetRowCount(), 0);
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(PanelSearch, CategoryFilterKeepsOnlyThatCategory)
{
    ScriptEntryPanel& panel = ScriptPanel();
    auto* box = panel.Control<QComboBox>(ScriptEntryPanel::CategoryBoxId);
    // The box is expected to hold 9 entries, and index 1 is compared with CategoryNames::At(1), so
    // the box's indexes must line up with that table.
    ASSERT_EQ(box->count(), 9);
    box->setCurrentIndex(1);
    SearchScript(PhoneticKaam, false, false);
    // Reset at once because the window is shared and a later test expects index 0.
    box->setCurrentIndex(0);
    // If the category has no match, the loop has no rows to check.
    for (int r = 0; r < panel.resultList.GetRowCount(); ++r) {
        EXPECT_EQ(panel.resultList.GetCellText(r, 4), std::string(CategoryNames::At(1)));
    }
}

TEST_F(PanelSearch, LatinQueryIsReducedAndNamedInTheStatusLine)
{
    LatinEntryPanel& panel = LatinPanel();
    panel.queryInput.SetText("");
    panel.queryInput.setFocus();
    // Typed with capitals, a doubled space and an underscore: the query becomes lower case, the
    // spaces collapse to one, the underscore turns into a space and the hyphen stays.
    QTest::keyClicks(&panel.queryInput, QStringLiteral("Ab-c  d_1"));
    QTest::mouseClick(panel.Control<QPushButton>(LatinEntryPanel::SearchButtonId), Qt::LeftButton);
    EXPECT_EQ(panel.query, "ab-c d 1");
    EXPECT_NE(StatusOf(panel).find("ab-c d 1"), std::string::npos) << StatusOf(panel);
    // The request flag is cleared once the search has run.
    EXPECT_FALSE(panel.searchRequested);
}

// The rows whose headword is "work" first, then those where it is a whole word, then the rest; each in table
// order, numbered from 1.
TEST_F(PanelSearch, LatinSearchFindsWorkExactMatchesFirst)
{
    LatinEntryPanel& panel = LatinPanel();
    panel.queryInput.SetText("work");
    QTest::mouseClick(panel.Control<QPushButton>(LatinEntryPanel::SearchButtonId), Qt::LeftButton);
    const ListGrid& results = panel.resultList;
    ASSERT_GT(results.GetRowCount(), 3);
    // Below the 1000 cap, so the order checked here covers the whole result.
    EXPECT_LT(results.GetRowCount(), 1000);
    // No message box was raised by the search.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(results.GetCellText(0, 1), "work");
    EXPECT_EQ(results.GetCellText(1, 1), "work");
    // rank and previousEntry hold the previous row's values; a row may only keep or raise the
    // rank, and within one rank its entry number must rise. For example, an exact "work" ranks 0,
    // "hard work" would rank 1 and "workshop" 2.
    int rank = 0;
    int previousEntry = 0;
    for (int r = 0; r < results.GetRowCount(); ++r) {
        const std::string headword = results.GetCellText(r, 1);
        EXPECT_EQ(results.GetCellText(r, 0), std::to_string(r + 1));
        // Every row holds "work" somewhere in its folded headword.
        EXPECT_NE(FoldHeadword(headword).find("work"), std::string::npos) << headword;
        const int rowRank = FoldHeadword(headword) == "work" ? 0 : EntrySearch::WholeWordsOf(headword, "work") ? 1 : 2;
        // Column 5 names the entry by its running number: ascending within a rank.
        const int entry = std::stoi(results.GetCellText(r, 5));
        ASSERT_GE(rowRank, rank) << headword;
        if (rowRank == rank) {
            EXPECT_GT(entry, previousEntry) << headword;
        }
        rank = rowRank;
        previousEntry = entry;
    }
    EXPECT_EQ(rank, 2) << "some rows hold work inside a longer word";
}

// Phrases and hyphenated headwords are found however their spaces and hyphens are typed.
TEST_F(PanelSearch, LatinSearchFindsPhrasesTypedWithSpacesOrHyphens)
{
    LatinEntryPanel& panel = LatinPanel();
    // Spaced, hyphenated, capitalised and run-together spellings of the two headwords are each
    // searched in turn.
    for (const char* typed : {"fly on the wall", "fly-on-the-wall", "absent minded", "Absent-Minded", "absentminded"}) {
        panel.queryInput.SetText(typed);
        QTest::mouseClick(panel.Control<QPushButton>(LatinEntryPanel::SearchButtonId), Qt::LeftButton);
        ASSERT_GT(panel.resultList.GetRowCount(), 0) << typed;
        const std::string first = panel.resultList.GetCellText(0, 1);
        EXPECT_TRUE(first.find("fly on the wall") != std::string::npos || first == "absent-minded")
            << typed << ": " << first;
    }
}

// पानी typed phonetically: the entries one of whose meanings is पानी come first: "water" (the noun).
TEST_F(PanelSearch, ScriptSearchPutsWholeMeaningsFirst)
{
    const std::vector<RowTexts> rows = SearchScript("pAnI", false, false);
    // The expected query is the codes ScriptCodec gives for पानी, so the typed keys must produce
    // exactly those.
    const std::string paani = ScriptCodec::Encode("पानी").codes;
    ASSERT_EQ(ScriptPanel().query, paani);
    ASSERT_GT(rows.size(), 2u);
    // "water" heads the list, and the rest must follow Expected's ranking.
    EXPECT_EQ(rows.front().first, "water");
    EXPECT_EQ(rows, Expected(paani, false, false));
}

// A full list says so in the status line; no box stops the user.
TEST_F(PanelSearch, MoreThanAThousandMatchesFillTheListAndSaySo)
{
    LatinEntryPanel& panel = LatinPanel();
    // A single common letter is enough to go past the cap.
    panel.queryInput.SetText("e");
    QTest::mouseClick(panel.Control<QPushButton>(LatinEntryPanel::SearchButtonId), Qt::LeftButton);
    EXPECT_EQ(panel.resultList.GetRowCount(), 1000);
    EXPECT_TRUE(Boxes().empty());
    // The status gives the capped count and the query, followed by the full-list note.
    EXPECT_EQ(StatusOf(panel), std::string("1000 found for 'e'") + ListFullNote);
}

// A search with nothing to search for (nothing typed, only spaces, or a g still waiting for its next key) asks
// for text and lists nothing, in both panels.
TEST_F(PanelSearch, AnEmptySearchAsksForText)
{
    LatinEntryPanel& latin = LatinPanel();
    // Nothing, only spaces, and a lone hyphen all leave nothing to search.
    for (const char* typed : {"", "   ", "-"}) {
        // Cleared before each search so that an empty list shows this search listed nothing.
        latin.resultList.ClearRows();
        latin.queryInput.SetText(typed);
        QTest::mouseClick(latin.Control<QPushButton>(LatinEntryPanel::SearchButtonId), Qt::LeftButton);
        EXPECT_EQ(latin.resultList.GetRowCount(), 0) << typed;
        EXPECT_EQ(StatusOf(latin), EmptyQueryText) << typed;
    }
    ScriptEntryPanel& script = ScriptPanel();
    for (const char* typed : {"", "  ", "&"}) {
        script.resultList.ClearRows();
        script.queryInput.SetText(typed);
        QTest::mouseClick(script.Control<QPushButton>(ScriptEntryPanel::SearchButtonId), Qt::LeftButton);
        EXPECT_EQ(script.resultList.GetRowCount(), 0) << typed;
        // The script panel has its own empty-query text.
        EXPECT_EQ(StatusOf(script), EmptyScriptQueryText) << typed;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PanelSearch, NothingFoundShowsTheNoResultsTexts)
{
    LatinEntryPanel& panel = LatinPanel();
    // A letter run found nowhere in the table gives the status that names the query.
    panel.queryInput.SetText("zzzzqqq");
    QTest::mouseClick(panel.Control<QPushButton>(LatinEntryPanel::SearchButtonId), Qt::LeftButton);
    EXPECT_EQ(panel.resultList.GetRowCount(), 0);
    EXPECT_EQ(StatusOf(panel), "Nothing found for 'zzzzqqq'");

    ScriptEntryPanel& script = ScriptPanel();
    // Set as bytes directly rather than typed, so no key conversion runs.
    script.queryInput.SetText("\xF0\xF0\xF0\xF0\xF0");
    QTest::mouseClick(script.Control<QPushButton>(ScriptEntryPanel::SearchButtonId), Qt::LeftButton);
    EXPECT_EQ(script.resultList.GetRowCount(), 0);
    EXPECT_EQ(StatusOf(script), NoResultsText);
}

TEST_F(PanelSearch, OptionsAreReadAtTheSearchCommandAndResultsSurviveReopening)
{
    const std::vector<RowTexts> rows = SearchScript(PhoneticKaam, false, false);
    ScriptEntryPanel& panel = ScriptPanel();
    // Ticking the box after the search changes neither the option the panel holds nor the list.
    panel.Control<QCheckBox>(ScriptEntryPanel::MainTextBoxId)->setChecked(true);
    EXPECT_FALSE(panel.mainTextOnly);
    EXPECT_EQ(ResultTexts(panel.resultList), rows);

    // Hiding and showing again keeps the rows, with the category box and the chart layout both at
    // 0.
    panel.hide();
    panel.ShowModeless(Main().get());
    EXPECT_EQ(ResultTexts(panel.resultList), rows);
    EXPECT_EQ(panel.Control<QComboBox>(ScriptEntryPanel::CategoryBoxId)->currentIndex(), 0);
    EXPECT_EQ(panel.chart.layout, 0);
}

} // namespace
} // namespace kosha
