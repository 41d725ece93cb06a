/*
 * Builds article blocks from rows of headwords and typed lines, then reads them back. Each block
 * is checked whole with Check before RowCount, ForEachHeadword, Headword or Article read it, and
 * CheckArticle looks for damage within one row's lines. SplitRuns cuts a line into runs marked as
 * script (held as ScriptCodec codes) or not, and LineText joins the runs back into the typed text.
 * The later tests cover headword folding, which ignores case, spaces and some punctuation, and
 * FindHeadword, which looks a typed word up among keys sorted in folded order.
 */
#include "data/ArticleBlock.h"
#include "data/HeadwordFold.h"
#include "data/ScriptCodec.h"

#include <gtest/gtest.h>

#include <deque>

namespace kosha {
namespace {

// Pushing at the end of a deque leaves references to its earlier strings valid, so text that
// SplitRuns keeps in storage stays in place while later rows are added.
ArticleBlock::Row MakeRow(const std::string& headword,
                          const std::vector<std::pair<ArticleLineKind, std::string>>& lines,
                          std::deque<std::string>& storage)
{
    ArticleBlock::Row row{headword, {}};
    for (const auto& [kind, text] : lines) {
        row.lines.push_back({kind, ArticleBlock::SplitRuns(text, storage)});
    }
    return row;
}

TEST(ArticleBlock, RoundTripsHeadwordsAndArticles)
{
    std::deque<std::string> storage;
    // The rows include a headword with no lines ("a few") and an empty Sense line, both edge cases
    // for Build and Article.
    const std::vector<ArticleBlock::Row> rows = {
        MakeRow("run",
                {{ArticleLineKind::Headword, "run"},
                 {ArticleLineKind::Pronunciation, "ɹˈʌn"},
                 {ArticleLineKind::PartOfSpeech, "N"},
                 {ArticleLineKind::Sense, "दौड़"},
                 {ArticleLineKind::Example, "She goes for a run every morning."},
                 {ArticleLineKind::Sense, ""},
                 {ArticleLineKind::Example, "वह run करता है।"}},
                storage),
        MakeRow("a few", {}, storage),
        MakeRow("one's", {{ArticleLineKind::Note, "Federal Bureau of Investigation"}}, storage),
    };
    const std::string block = ArticleBlock::Build(rows);
    // Check returns an empty string when the block is whole and a message when it is not.
    ASSERT_EQ(ArticleBlock::Check(block), "");
    ASSERT_EQ(ArticleBlock::RowCount(block), 3u);

    std::vector<std::string> headwords;
    // Rows are visited in order, so each row index equals the number of headwords collected so
    // far.
    ArticleBlock::ForEachHeadword(block, [&](std::size_t row, std::string_view headword) {
        EXPECT_EQ(row, headwords.size());
        headwords.emplace_back(headword);
    });
    EXPECT_EQ(headwords, (std::vector<std::string>{"run", "a few", "one's"}));
    EXPECT_EQ(ArticleBlock::Headword(block, 2), "one's");
    // Row 3 is past the last of the three rows, and an empty string comes back.
    EXPECT_EQ(ArticleBlock::Headword(block, 3), "");

    const std::vector<ArticleLine> run = ArticleBlock::Article(block, 0);
    ASSERT_EQ(run.size(), 7u);
    EXPECT_EQ(run[3].kind, ArticleLineKind::Sense);
    ASSERT_EQ(run[3].runs.size(), 1u);
    EXPECT_TRUE(run[3].runs[0].script);
    // A script run holds ScriptCodec codes rather than the UTF-8 that was typed.
    EXPECT_EQ(run[3].runs[0].text, ScriptCodec::Encode("दौड़").codes);
    EXPECT_FALSE(run[4].runs[0].script);
    // The empty Sense line gives no runs at all.
    EXPECT_TRUE(run[5].runs.empty());
    // A Hindi sentence with an English word in it: three runs, the spaces with the Hindi around them.
    ASSERT_EQ(run[6].runs.size(), 3u);
    EXPECT_TRUE(run[6].runs[0].script);
    EXPECT_EQ(run[6].runs[1].text, "run ");
    EXPECT_EQ(ArticleBlock::LineText(run[6]), "वह run करता है।");
    EXPECT_EQ(ArticleBlock::LineText(run[1]), "ɹˈʌn");

    // A sign that has no glyph code stays out of the Hindi runs around it.
    std::deque<std::string> more;
    // The sign's "&}" ends up in a run that is not script.
    const std::vector<ArticleRun> sign = ArticleBlock::SplitRuns("और का चिह्न{&}", more);
    ASSERT_EQ(sign.size(), 2u);
    EXPECT_TRUE(sign[0].script);
    EXPECT_EQ(sign[1].text, "&}");
    // Row 1 was built with no lines, and row 3 does not exist; both give an empty article.
    EXPECT_TRUE(ArticleBlock::Article(block, 1).empty());
    EXPECT_TRUE(ArticleBlock::Article(block, 3).empty());
}

TEST(ArticleBlock, CheckRefusesEveryCutOrBentBlock)
{
    std::deque<std::string> storage;
    const std::string block = ArticleBlock::Build(
        {MakeRow("water", {{ArticleLineKind::Sense, "पानी, जल"}, {ArticleLineKind::Example, "Drink water."}}, storage),
         MakeRow("wax", {{ArticleLineKind::PartOfSpeech, "N"}}, storage)});
    ASSERT_EQ(ArticleBlock::Check(block), "");
    // Every shorter prefix fails (the stated size no longer matches), and so does every single changed byte
    // that the check can see; none of them may make the check read outside the block.
    for (std::size_t size = 0; size < block.size(); ++size) {
        // Dropping even the last byte must already fail the check.
        EXPECT_NE(ArticleBlock::Check(block.substr(0, size)), "") << size;
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        std::string bent = block;
        // The articles are read only when Check accepts the changed block. The loop asserts
        // nothing, so a read outside the block would show only as a crash or a memory-checker
        // report.
        bent[i] = static_cast<char>(0xFF);
        if (ArticleBlock::Check(bent).empty()) {
            for (std::size_t row = 0; row < ArticleBlock::RowCount(bent); ++row) {
                (void)ArticleBlock::Article(bent, row);
            }
        }
    }
    // A damaged line is found when its article is read: the article gives no lines, the others are whole.
    std::string wrongKind = block;
    // The last line is wax's part of speech: kind, length (2 bytes), one run of script, length (2 bytes), "N".
    wrongKind[block.size() - 7] = 9;
    // Check still accepts this block. The bad line kind is caught only by CheckArticle, after
    // which row 1 reads as empty and row 0 keeps its 2 lines.
    ASSERT_EQ(ArticleBlock::Check(wrongKind), "");
    EXPECT_NE(ArticleBlock::CheckArticle(wrongKind, 1), "");
    EXPECT_TRUE(ArticleBlock::Article(wrongKind, 1).empty());
    EXPECT_EQ(ArticleBlock::Article(wrongKind, 0).size(), 2u);
    // Each headword comes after a one-byte length: 0x05 then "water", 0x03 then "wax".
    EXPECT_EQ(ArticleBlock::HeadwordTable(block), std::string_view("\x05water\x03wax"));
    // The 8-byte tag followed by only 24 zero bytes is refused.
    EXPECT_NE(ArticleBlock::Check(std::string("KOSHAART") + std::string(24, '\0')), "");
}

TEST(ArticleBlock, BuildRefusesWhatTheLayoutCannotHold)
{
    // Build throws rather than cut text short. A 70000-byte line exceeds the 65535 that its 2-byte
    // length can hold.
    EXPECT_THROW(ArticleBlock::Build({{std::string(200, 'a'), {}}}), std::length_error);
    const std::string longText(70000, 'a');
    EXPECT_THROW(ArticleBlock::Build({{"a", {{ArticleLineKind::Example, {{false, longText}}}}}}), std::length_error);
}

TEST(HeadwordFold, FoldsCaseSpacesAndPunctuation)
{
    struct Case
    {
        std::string_view a;
        std::string_view b;
        int sign;
    };
    const Case cases[] = {
        {"absent-minded", "absentminded", 0},
        {"Absent Minded", "absent_minded", 0},
        {"a few", "a_few", 0},
        {"one's", "ones", 0},
        {"FBI", "fbi", 0},
        {"a few", "afeard", 1},
        {"a few", "affable", -1},
        {"earth", "earthen", -1},
        {"", "-_ '", 0},
        {"3-D", "3d", 0},
    };
    for (const Case& c : cases) {
        const int result = CompareFolded(c.a, c.b);
        // The result is reduced to -1, 0 or 1. For example, "a few" folds to "afew"; against
        // "afeard" the fourth letters 'w' and 'a' give 1, against "affable" 'e' and 'f' give -1,
        // and "earth" is a prefix of "earthen", so it gives -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
        // Equal folded forms must agree with a comparison result of 0.
        EXPECT_EQ(FoldHeadword(c.a) == FoldHeadword(c.b), c.sign == 0) << c.a << " / " << c.b;
    }
    // '!' is dropped along with spaces, while digits stay, as "3-D" against "3d" shows.
    EXPECT_EQ(FoldHeadword("Fly on the wall!"), "flyonthewall");
    EXPECT_TRUE(FoldedStartsWith("absent-minded", "Absent m"));
    EXPECT_TRUE(FoldedStartsWith("a_few", ""));
    // A prefix longer than the text, once folded, never matches.
    EXPECT_FALSE(FoldedStartsWith("a_few", "a fewer"));
    EXPECT_FALSE(FoldedStartsWith("abacus", "a few"));
}

TEST(HeadwordFold, FindLandsOnTheFirstRowOfAHeadword)
{
    // Keys as the entry block stores them, sorted by their folded form; earth and work twice (noun, verb).
    const std::vector<std::string_view> keys = {"absentee", "absent-minded", "a_few", "earth", "earth",
                                                "earthen",  "ones",          "work",  "work",  "zebra_crossing"};
    // FindHeadword reads rows through a callable, so a plain vector can stand in for the entry
    // block.
    const auto keyAt = [&](int row) { return keys[static_cast<std::size_t>(row)]; };
    const int count = static_cast<int>(keys.size());
    struct Case
    {
        std::string_view typed;
        int row;
        HeadwordFind::Match match;
    };
    using M = HeadwordFind::Match;
    // A match lands on the first equal row (earth is 3, not 4). Without one, it takes the first
    // row that starts with the folded query. Otherwise it takes where the query would sort:
    // "earthq" falls after "earthen" and gets row 6. "zz", which sorts after every key, stays on
    // the last row, 9.
    const Case cases[] = {
        {"earth", 3, M::Equal},
        {"Earth", 3, M::Equal},
        {"work", 7, M::Equal},
        {"a few", 2, M::Equal},
        {"A_Few", 2, M::Equal},
        {"absentminded", 1, M::Equal},
        {"Absent minded", 1, M::Equal},
        {"absent-m", 1, M::Prefix},
        {"one's", 6, M::Equal},
        {"eart", 3, M::Prefix},
        {"earthq", 6, M::None},
        {"zebra crossing", 9, M::Equal},
        {"zz", 9, M::None},
        {"", 0, M::Prefix},
        {"absente", 0, M::Prefix},
    };
    for (const Case& c : cases) {
        const HeadwordFind found = FindHeadword(count, keyAt, c.typed);
        EXPECT_EQ(found.row, c.row) << c.typed;
        EXPECT_EQ(found.match, c.match) << c.typed;
    }
    // With no rows there is nothing to land on, and the row is -1.
    EXPECT_EQ(FindHeadword(0, keyAt, "a").row, -1);
}

} // namespace
} // namespace kosha
