// The main window's entry list with the real window on the offscreen platform: the list set-up, the
// loader on the embedded dictionary and on small fixture blocks (sound and broken ones, with and without an
// article block), the find that follows the query box and its no-match mark, and what the list does with an
// activated or copied row.
#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "data/ArticleBlock.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "data/EntryListTexts.h"
#include "data/EntryUnicodeText.h"
#include "data/HeadwordFold.h"
#include "platform/MessageBox.h"
#include "platform/ProcessExit.h"
#include "platform/Resources.h"
#include "platform/TextConversion.h"
#include "tests/support/ScriptText.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kosha {
namespace {

// The offscreen screen: 1920 x 1080 unless KOSHA_TEST_SCREEN gives another size as WIDTHxHEIGHT.
int screenWidth = 1920;
int screenHeight = 1080;

void Settle()
{
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
    }
}

// The window on the embedded dictionary, built once for the tests that only read it, and destroyed
// before the application object.
std::unique_ptr<MainDialog> realWindow;

MainDialog& RealWindow()
{
    std::unique_ptr<MainDialog>& window = realWindow;
    if (!window) {
        window = std::make_unique<MainDialog>();
        window->ShowModeless();
        Settle();
    }
    return *window;
}

void Type(MainDialog& window, const char* keys)
{
    QueryInput& input = window.GetQueryInput();
    input.SetText("");
    QTest::keyClicks(&input, keys);
    Settle();
}

// A window whose LoadEntries read `block` (nothing: the resource is missing), with the boxes it showed
// and the exits it asked for, both answered by the platform's seams. The list reads the block in place, so
// the outcome keeps it (declared first, it outlives the window).
struct Outcome
{
    std::unique_ptr<const std::string> block;
    std::unique_ptr<const std::string> articles;
    std::unique_ptr<MainDialog> window;
    std::vector<MessageRecord> boxes;
    std::vector<int> exits;
};

// The window on `block` and on `articles` as its article block (nothing: none is found).
Outcome LoadWith(std::optional<std::string> block, std::optional<std::string> articles = std::nullopt)
{
    Outcome outcome;
    if (block) {
        outcome.block = std::make_unique<const std::string>(std::move(*block));
    }
    if (articles) {
        outcome.articles = std::make_unique<const std::string>(std::move(*articles));
    }
    const auto previousSource = MainDialog::SetEntryBlockSource([&outcome]() -> std::optional<std::string_view> {
        if (!outcome.block) {
            return std::nullopt;
        }
        return std::string_view(*outcome.block);
    });
    const auto previousArticles = MainDialog::SetArticleBlockSource([&outcome]() -> std::optional<std::string_view> {
        if (!outcome.articles) {
            return std::nullopt;
        }
        return std::string_view(*outcome.articles);
    });
    const auto previousMessages = SetMessageHandler([&outcome](const MessageRecord& box) {
        outcome.boxes.push_back(box);
        return 1;
    });
    const auto previousExit = SetExitHandler([&outcome](int code) { outcome.exits.push_back(code); });
    outcome.window = std::make_unique<MainDialog>();
    outcome.window->ShowModeless();
    Settle();
    MainDialog::SetEntryBlockSource(previousSource);
    MainDialog::SetArticleBlockSource(previousArticles);
    SetMessageHandler(previousMessages);
    SetExitHandler(previousExit);
    return outcome;
}

std::string Row(const ListGrid& list, int row, int column)
{
    return list.GetCellText(row, column);
}

TEST(EntryListTest, EmbeddedDictionaryFillsTheList)
{
    const std::optional<std::string_view> block = LoadResourceBytes(DataResourceType, DataResource);
    ASSERT_TRUE(block.has_value());
    ASSERT_EQ(EntryBlock::Check(*block), "");
    const int count = EntryBlock::EntryCount(*block);
    EXPECT_GT(count, 25000);

    MainDialog& window = RealWindow();
    const ListGrid& list = window.GetEntryList();
    ASSERT_EQ(list.GetRowCount(), count);
    EXPECT_EQ(Row(list, 0, 0), "1");
    EXPECT_EQ(Row(list, count - 1, 0), std::to_string(count));
    // Column 1 shows the headwords as printed when the article block belongs to these entries, else the keys.
    const std::optional<std::string_view> articles = LoadResourceBytes(DataResourceType, ArticleResource);
    const bool printed = articles && ArticleBlock::Check(*articles).empty() &&
                         ArticleBlock::RowCount(*articles) == static_cast<std::size_t>(count);
    EXPECT_EQ(window.GetArticleBlock().empty(), !printed);
    std::vector<std::string_view> headwords;
    if (printed) {
        ArticleBlock::ForEachHeadword(*articles,
                                      [&](std::size_t, std::string_view headword) { headwords.push_back(headword); });
    }
    // Every row carries its running number (across each step to one digit more) and its folded key; the folded
    // keys ascend in unsigned byte order, which the find relies on.
    int r = 0;
    EntryBlock::Walk(*block, [&](const EntryRecord& record) {
        ASSERT_EQ(Row(list, r, 0), std::to_string(r + 1));
        ASSERT_EQ(Row(list, r, 7), FoldHeadword(record.text1)) << r;
        if (r > 0) {
            ASSERT_LE(Row(list, r - 1, 7), Row(list, r, 7)) << r;
        }
        const std::string_view shown = printed && !headwords[r].empty() ? headwords[r] : record.text1;
        ASSERT_EQ(list.CellView(r, 1), shown) << r;
        ++r;
    });
    const EntryKeyMap keyMap(EntryKeyMap::FromText, EntryKeyMap::ToText);
    for (int row = 0; row < count; row += 97) {
        EXPECT_EQ(Row(list, row, 6), keyMap.Map(Row(list, row, 2)));
        EXPECT_EQ(Row(list, row, 5), keyMap.Map(Row(list, row, 5)));
    }
}

TEST(EntryListTest, ColumnsFollowTheScreen)
{
    MainDialog& window = RealWindow();
    const ListGridModel& model = window.GetEntryList().Model();
    const int width = window.ClientRect().Width();
    ASSERT_EQ(width, screenWidth);
    // A screen 900 pixels wide or narrower gets the smaller list font and rows.
    const bool small = screenWidth <= 900;
    EXPECT_EQ(window.IsSmallScreen(), small);
    ASSERT_EQ(model.GetColumnCount(), 8);
    // The meaning column takes what the others leave of the list's width, within its limits.
    const int others = 70 + 200 + 100;
    const int meaning =
        std::clamp(model.GetClientWidth() - others, MainDialog::MinimumMeaningWidth, MainDialog::MaximumMeaningWidth);
    const int widths[] = {70, 200, meaning, 0, 100, 0, 0, 0};
    const int marginsX[] = {5, 15, 15, 5, 5, 0, 0, 0};
    const int marginsY[] = {3, 3, 3, 3, 3, 0, 0, 0};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(model.GetColumn(c).width, widths[c]) << c;
        EXPECT_EQ(model.GetColumn(c).marginX, marginsX[c]) << c;
        EXPECT_EQ(model.GetColumn(c).marginY, marginsY[c]) << c;
    }
    EXPECT_LE(model.GetTotalWidth(), model.GetClientWidth());
    EXPECT_FALSE(model.IsHScrollShown());
    EXPECT_EQ(model.GetColumn(0).format, 1);
    EXPECT_EQ(model.GetColumn(1).caption, EntryListCaption(1));
    EXPECT_LE(EntryListCaption(0).size(), 7u);
    EXPECT_LE(EntryListCaption(3).size(), 7u);
    for (int c : {1, 2, 4}) {
        EXPECT_LE(EntryListCaption(c).size(), 3u) << c;
        EXPECT_FALSE(EntryListCaption(c).empty()) << c;
    }
    EXPECT_EQ(model.GetRowHeight(), small ? 21 : 23);
    EXPECT_EQ(model.GetHeaderHeight(), small ? 21 : 23);

    const int listHeight = window.ClientRect().Height() - MainDialog::BannerHeight - MainDialog::FooterHeight;
    EXPECT_EQ(window.GetEntryList().geometry(), QRect(1, MainDialog::BannerHeight, width - 2, listHeight));
    EXPECT_EQ(window.GetQueryInput().geometry(), QRect(100, MainDialog::BannerHeight - 26, 140, 22));
}

TEST(EntryListTest, TypingSelectsTheFirstMatchWithFiveRowsAbove)
{
    MainDialog& window = RealWindow();
    const ListGrid& list = window.GetEntryList();
    for (const char* typed : {"tige", "TIGE"}) {
        Type(window, typed);
        const int row = list.GetSelection();
        ASSERT_GE(row, 5) << typed;
        EXPECT_EQ(Row(list, row, 1), "tiger") << typed;
        EXPECT_EQ(list.Model().GetTopRow(), row - 5) << typed;
    }
    Type(window, "zebra");
    EXPECT_EQ(Row(list, list.GetSelection(), 1), "zebra");
    EXPECT_EQ(list.Model().GetTopRow(), list.GetSelection() - 5);
}

// A headword with several entries (a noun and a verb): typing it selects the first of them, and a typed
// beginning selects the first row it begins.
TEST(EntryListTest, TypingAHeadwordWithSeveralEntriesSelectsTheFirst)
{
    MainDialog& window = RealWindow();
    const ListGrid& list = window.GetEntryList();
    for (const char* word : {"earth", "fruit", "tooth", "work", "wax", "race", "zero", "quote", "wave"}) {
        Type(window, word);
        const int row = list.GetSelection();
        ASSERT_GT(row, 0) << word;
        EXPECT_EQ(Row(list, row, 1), word);
        EXPECT_NE(Row(list, row - 1, 1), word) << "an entry of " << word << " stands above the selected one";
        EXPECT_EQ(Row(list, row + 1, 1), word) << word << " should have more than one entry";
    }
    Type(window, "wate");
    const int row = list.GetSelection();
    EXPECT_EQ(Row(list, row, 1).rfind("wate", 0), 0u);
    EXPECT_NE(Row(list, row - 1, 1).rfind("wate", 0), 0u);
}

// A click on a row, then a new word typed: the word is a new query, not an addition to the old one.
TEST(EntryListTest, AWordTypedAfterAClickOnARowIsANewQuery)
{
    MainDialog& window = RealWindow();
    ListGrid& list = window.GetEntryList();
    Type(window, "zeb");
    const int row = list.GetSelection();
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(100, list.Model().SlotTop(2) + 5));
    ASSERT_NE(list.GetSelection(), row);
    QTest::keyClick(&list, Qt::Key_T);
    QTest::keyClicks(&window.GetQueryInput(), "iger");
    Settle();
    EXPECT_EQ(window.GetQueryInput().Text(), "tiger");
    EXPECT_EQ(Row(list, list.GetSelection(), 1), "tiger");
}

TEST(EntryListTest, KeyBeyondTheLastEntrySelectsTheLastRows)
{
    MainDialog& window = RealWindow();
    const ListGrid& list = window.GetEntryList();
    Type(window, "zzzzzz");
    EXPECT_EQ(list.GetSelection(), list.GetRowCount() - 1);
    EXPECT_EQ(list.Model().GetTopRow(), list.GetRowCount() - list.Model().GetVisibleRows());
    EXPECT_TRUE(window.GetNoMatchMark().isVisible());
}

TEST(EntryListTest, FixtureRecordsLoadAsStored)
{
    const std::string longKey(199, 'z');
    // The two wide short-i hooks and the reph over a vowel sign's stem, which the keys fold to `i` and `Z`.
    const std::string variants = "o\x5F\xA1p\x53\x41\x97";
    const std::string block = EntryBlock::Build({
        {11, "", "", "", ""},
        {13, "alpha", "\x61\x41", "\x62", "i\x5F"},
        {113, "beta", variants, "", variants},
        {18, longKey, "\x41", "\x42", "\x43"},
    });
    Outcome outcome = LoadWith(block);
    EXPECT_TRUE(outcome.boxes.empty());
    EXPECT_TRUE(outcome.exits.empty());
    const ListGrid& list = outcome.window->GetEntryList();
    ASSERT_EQ(list.GetRowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Row(list, r, 0), std::to_string(r + 1));
    }
    // Empty texts give empty cells, and the record after them is read in its place.
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(Row(list, 0, c), "") << c;
    }
    EXPECT_EQ(Row(list, 0, 4), CategoryNames::At(1));
    EXPECT_EQ(Row(list, 1, 1), "alpha");
    // Code 113 names the category of code 13.
    EXPECT_EQ(Row(list, 1, 4), CategoryNames::At(3));
    EXPECT_EQ(Row(list, 2, 4), Row(list, 1, 4));
    // Column 2 shows text2 as stored while column 6 holds its folded key.
    EXPECT_EQ(Row(list, 2, 2), variants);
    EXPECT_EQ(Row(list, 2, 6), "i\x5F\xA1i\x53\x41Z");
    EXPECT_EQ(Row(list, 2, 5), "i\x5F\xA1i\x53\x41Z");
    EXPECT_EQ(Row(list, 1, 6), Row(list, 1, 2));
    // A key that the mapping leaves as it is shares the bytes of its text; a changed one has its own.
    EXPECT_EQ(list.Model().CellView(1, 6).data(), list.Model().CellView(1, 2).data());
    EXPECT_NE(list.Model().CellView(2, 6).data(), list.Model().CellView(2, 2).data());
    EXPECT_EQ(Row(list, 1, 3), "\x62");
    // A 199-byte key reads back whole.
    EXPECT_EQ(Row(list, 3, 1), longKey);
    EXPECT_EQ(Row(list, 3, 4), CategoryNames::At(8));
    // Without an article block column 1 shows the keys, and keys that folding leaves as they are share their
    // bytes with their folded form.
    EXPECT_TRUE(outcome.window->GetArticleBlock().empty());
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(list.Model().CellView(r, 7).data(), list.Model().CellView(r, 1).data()) << r;
    }

    // The find works on the fixture too: a key between two entries lands next to it.
    Type(*outcome.window, "alp");
    EXPECT_EQ(Row(list, list.GetSelection(), 1), "alpha");
}

TEST(EntryListTest, EmptyBlockStartsWithAnEmptyList)
{
    Outcome outcome = LoadWith(EntryBlock::Build({}));
    EXPECT_TRUE(outcome.boxes.empty());
    EXPECT_TRUE(outcome.exits.empty());
    EXPECT_EQ(outcome.window->GetEntryList().GetRowCount(), 0);
    Type(*outcome.window, "abc");
    EXPECT_EQ(outcome.window->GetEntryList().GetSelection(), -1);
}

TEST(EntryListTest, BrokenOrMissingBlockShowsTheStopBoxAndEndsWithCodeOne)
{
    const std::string sound = EntryBlock::Build({{11, "ab", "\x41", "", ""}, {12, "cd", "\x42", "\x43", ""}});
    auto with = [&](std::size_t offset, unsigned char value) {
        std::string b = sound;
        b[offset] = static_cast<char>(value);
        return b;
    };
    struct Case
    {
        const char* name;
        std::optional<std::string> block;
        std::string_view text;
    };
    const Case cases[] = {
        {"missing resource", std::nullopt, EntryMissingText},
        {"shorter than its header", sound.substr(0, 60), EntryDamagedText},
        {"count runs past the end", with(2, 3), EntryDamagedText},
        {"count of thousands", with(0, 100), EntryDamagedText},
        {"text1 length runs past the end", with(101, 120), EntryDamagedText},
        {"last text cut off", sound.substr(0, sound.size() - 1), EntryDamagedText},
        {"code outside the categories", with(100, 25), EntryDamagedText},
        // A fault after a sound record: the rows already filled are dropped too.
        {"second record's code outside the categories", with(108, 25), EntryDamagedText},
        {"second record's text2 too long", with(112, 128), EntryDamagedText},
    };
    for (const Case& c : cases) {
        Outcome outcome = LoadWith(c.block);
        ASSERT_EQ(outcome.boxes.size(), 1u) << c.name;
        EXPECT_EQ(outcome.boxes[0].text, c.text) << c.name;
        EXPECT_EQ(outcome.boxes[0].caption, ErrorCaption) << c.name;
        EXPECT_EQ(outcome.boxes[0].icon, MessageIcon::Stop) << c.name;
        EXPECT_EQ(outcome.boxes[0].owner, outcome.window.get()) << c.name;
        EXPECT_EQ(outcome.exits, std::vector<int>{ExitDataError}) << c.name;
        EXPECT_EQ(outcome.window->GetEntryList().GetRowCount(), 0) << c.name;
        EXPECT_LE(c.text.size(), 19u);
    }
}

// A small dictionary with an article block: phrases, hyphens, an apostrophe and headwords with two entries, in
// the entry block's order (by the folded key, ties in the dictionary's order).
struct Phrase
{
    std::uint8_t code;
    const char* key;
    const char* headword;
    const char* partOfSpeech;
    const char* meaning;
};

constexpr Phrase Phrases[] = {
    {10, "a", "a", "Det", "एक"},
    {11, "absentee", "absentee", "N", "अनुपस्थित जन"},
    {12, "absent-minded", "absent-minded", "Adj", "अनमना, खोया-खोया"},
    {10, "a_few", "a few", "Det", "कुछ"},
    {14, "a_few", "a few", "Adv", "कुछ"},
    {11, "earth", "earth", "N", "पृथ्वी"},
    {13, "earth", "earth", "VT", "मिट्टी डालना"},
    {12, "earthen", "earthen", "Adj", "मिट्टी का"},
    {17, "fly_on_the_wall", "fly on the wall", "IDM", "छिपा दर्शक"},
    {15, "ones", "one's", "Pron", "अपना"},
    {11, "run", "run", "N", "दौड़"},
    {13, "run", "run", "VI", "दौड़ना"},
    {11, "zebra_crossing", "Zebra crossing", "N", "पैदल पारपथ"},
};
constexpr int RunNoun = 10;

// The entry block and the article block of Phrases; the article of "run" (noun) has two senses with examples.
// Without `everyRow` the article block leaves out the last row.
std::pair<std::string, std::string> PhraseBlocks(bool everyRow = true)
{
    std::deque<std::string> storage;
    std::vector<EntryRecord> records;
    std::vector<ArticleBlock::Row> rows;
    for (const Phrase& p : Phrases) {
        const std::string& codes = storage.emplace_back(Codes(p.meaning));
        records.push_back({p.code, p.key, codes, "", codes});
        ArticleBlock::Row row{p.headword, {}};
        const auto line = [&](ArticleLineKind kind, std::string_view text) {
            row.lines.push_back({kind, ArticleBlock::SplitRuns(text, storage)});
        };
        line(ArticleLineKind::Headword, p.headword);
        if (std::string_view(p.key) == "run") {
            line(ArticleLineKind::Pronunciation, "ɹˈʌn");
        }
        line(ArticleLineKind::PartOfSpeech, p.partOfSpeech);
        line(ArticleLineKind::Sense, p.meaning);
        if (&p == &Phrases[RunNoun]) {
            line(ArticleLineKind::Example, "She goes for a run every morning.");
            line(ArticleLineKind::Sense, "सैर");
            line(ArticleLineKind::Example, "They took the van out for a run.");
        }
        rows.push_back(std::move(row));
    }
    if (!everyRow) {
        rows.pop_back();
    }
    return {EntryBlock::Build(records), ArticleBlock::Build(rows)};
}

constexpr int PhraseCount = static_cast<int>(std::size(Phrases));

Outcome LoadPhrases()
{
    auto [entries, articles] = PhraseBlocks();
    return LoadWith(std::move(entries), std::move(articles));
}

TEST(EntryListTest, ArticleBlockGivesTheHeadwordsAsPrinted)
{
    Outcome outcome = LoadPhrases();
    EXPECT_TRUE(outcome.boxes.empty());
    const ListGrid& list = outcome.window->GetEntryList();
    ASSERT_EQ(list.GetRowCount(), PhraseCount);
    EXPECT_FALSE(outcome.window->GetArticleBlock().empty());
    const std::string_view block = *outcome.block;
    for (int r = 0; r < PhraseCount; ++r) {
        const Phrase& p = Phrases[r];
        EXPECT_EQ(Row(list, r, 1), p.headword) << r;
        EXPECT_EQ(Row(list, r, 7), FoldHeadword(p.key)) << r;
        // A key that folding leaves as it is is read in place; a folded copy is stored only for the others.
        const char* folded = list.Model().CellView(r, 7).data();
        const bool inBlock = folded >= block.data() && folded < block.data() + block.size();
        EXPECT_EQ(inBlock, FoldHeadword(p.key) == p.key) << r;
    }
}

TEST(EntryListTest, AnArticleBlockOfOtherEntriesIsLeftAside)
{
    const auto [entries, articles] = PhraseBlocks();
    std::string bent = articles;
    bent[0] = 'X';
    const std::optional<std::string> cases[] = {PhraseBlocks(false).second, articles.substr(0, 40), bent, "",
                                                std::nullopt};
    for (const std::optional<std::string>& other : cases) {
        Outcome outcome = LoadWith(entries, other);
        EXPECT_TRUE(outcome.boxes.empty());
        EXPECT_TRUE(outcome.exits.empty());
        EXPECT_TRUE(outcome.window->GetArticleBlock().empty());
        const ListGrid& list = outcome.window->GetEntryList();
        ASSERT_EQ(list.GetRowCount(), PhraseCount);
        for (int r = 0; r < PhraseCount; ++r) {
            EXPECT_EQ(Row(list, r, 1), Phrases[r].key) << r;
        }
    }
}

// Case, spaces or underscores, hyphens and apostrophes do not separate a match; of several rows with one headword
// the first is selected, and with no equal key the first that the typed text begins.
TEST(EntryListTest, TheFindComparesFoldedForms)
{
    Outcome outcome = LoadPhrases();
    MainDialog& window = *outcome.window;
    const ListGrid& list = window.GetEntryList();
    struct Case
    {
        const char* typed;
        int row;
    };
    const Case cases[] = {
        {"absent-minded", 2}, {"absentminded", 2},    {"Absent minded", 2},   {"Absent-Minded", 2},
        {"absent", 1},        {"a few", 3},           {"a_few", 3},           {"A FEW", 3},
        {"afe", 3},           {"earth", 5},           {"EARTH", 5},           {"ear", 5},
        {"earthe", 7},        {"fly on the wall", 8}, {"fly-on", 8},          {"one's", 9},
        {"ones", 9},          {"run", RunNoun},       {"zebra crossing", 12}, {"Zebra", 12},
    };
    for (const Case& c : cases) {
        Type(window, c.typed);
        EXPECT_EQ(list.GetSelection(), c.row) << c.typed;
        EXPECT_FALSE(window.GetNoMatchMark().isVisible()) << c.typed;
    }
}

TEST(EntryListTest, TheNoMatchMarkShowsWhileNoHeadwordBeginsWithTheQuery)
{
    Outcome outcome = LoadPhrases();
    MainDialog& window = *outcome.window;
    const ListGrid& list = window.GetEntryList();
    QueryInput& input = window.GetQueryInput();
    const QLabel& mark = window.GetNoMatchMark();

    Type(window, "earthq");
    EXPECT_TRUE(mark.isVisible());
    // The nearest row stays selected.
    const int nearest = list.GetSelection();
    EXPECT_GE(nearest, 5);
    EXPECT_LE(nearest, 8);
    // A plain mark in the banner, right of the query box and the menu button, on the box's line.
    const QRect box = input.geometry();
    EXPECT_GT(mark.geometry().left(), box.right());
    if (const QWidget* menu = window.ControlWidget(MainDialog::MenuButtonId)) {
        EXPECT_GT(mark.geometry().left(), menu->geometry().right());
    }
    EXPECT_EQ(mark.geometry().top(), box.top());
    EXPECT_LE(mark.geometry().right(), window.width());
    EXPECT_FALSE(mark.text().isEmpty());

    // Gone as soon as the text matches again, and when it is empty.
    QTest::keyClick(&input, Qt::Key_Backspace);
    Settle();
    EXPECT_EQ(input.Text(), "earth");
    EXPECT_FALSE(mark.isVisible());
    EXPECT_EQ(list.GetSelection(), 5);
    Type(window, "q");
    EXPECT_TRUE(mark.isVisible());
    QTest::keyClick(&input, Qt::Key_Backspace);
    Settle();
    EXPECT_EQ(input.Text(), "");
    EXPECT_FALSE(mark.isVisible());
}

// What the details dialog shows when it opens from the main list: the view's text, or the fields when there is no
// article.
struct Shown
{
    bool opened = false;
    bool article = false;
    QString text;
    std::string english;
};

// Arms a one-shot reader of the details dialog that closes it again, for an action that runs it modally.
void ReadDetailsWhenOpen(MainDialog& window, Shown& shown)
{
    QTimer::singleShot(0, [&window, &shown]() {
        EntryDetailsDialog& details = window.GetDetailsDialog();
        shown.opened = details.isVisible();
        shown.article = details.ShowsArticle();
        shown.text = details.ArticleView().toPlainText();
        shown.english = details.ControlText(EntryDetailsDialog::FieldIds[1]);
        details.EndDialog(IdOk);
    });
}

QString Script(std::string_view utf8)
{
    return ToQString(Codes(utf8), FaceRole::ScriptFace);
}

TEST(EntryListTest, EnterOrADoubleClickOnARowOpensItsArticle)
{
    Outcome outcome = LoadPhrases();
    MainDialog& window = *outcome.window;
    ListGrid& list = window.GetEntryList();

    // Enter in the list, on the row the find selected.
    Type(window, "run");
    ASSERT_EQ(list.GetSelection(), RunNoun);
    list.setFocus();
    Shown byEnter;
    ReadDetailsWhenOpen(window, byEnter);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_TRUE(byEnter.opened);
    EXPECT_TRUE(byEnter.article);
    const QStringList lines = byEnter.text.split(QLatin1Char('\n'));
    const QStringList expected = {
        QStringLiteral("run   /ɹˈʌn/"),         QStringLiteral("noun"),
        QStringLiteral("1.\t") + Script("दौड़"), QStringLiteral("She goes for a run every morning."),
        QStringLiteral("2.\t") + Script("सैर"),  QStringLiteral("They took the van out for a run."),
    };
    EXPECT_EQ(lines, expected) << byEnter.text.toStdString();

    // A double-click on another row opens that row's article.
    const int row = RunNoun + 1;
    const QPoint at(100, list.Model().SlotTop(row - list.Model().GetTopRow()) + 5);
    Shown byClick;
    ReadDetailsWhenOpen(window, byClick);
    QTest::mouseDClick(&list, Qt::LeftButton, {}, at);
    EXPECT_TRUE(byClick.opened);
    EXPECT_TRUE(byClick.text.startsWith(QStringLiteral("run"))) << byClick.text.toStdString();
    EXPECT_TRUE(byClick.text.contains(QStringLiteral("verb (intransitive)"))) << byClick.text.toStdString();
    EXPECT_TRUE(byClick.text.contains(Script("दौड़ना")));

    // Enter in the query box opens the entry the find selected.
    Type(window, "fly on");
    window.GetQueryInput().setFocus();
    Shown byQuery;
    ReadDetailsWhenOpen(window, byQuery);
    QTest::keyClick(&window.GetQueryInput(), Qt::Key_Return);
    EXPECT_TRUE(byQuery.opened);
    EXPECT_TRUE(byQuery.text.startsWith(QStringLiteral("fly on the wall\nidiom"))) << byQuery.text.toStdString();

    // Letters typed in the list still go to the query box.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Z);
    Settle();
    EXPECT_EQ(window.GetQueryInput().Text(), "z");
    EXPECT_EQ(list.GetSelection(), PhraseCount - 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(EntryListTest, WithoutAnArticleTheDetailsShowTheRowsTexts)
{
    Outcome outcome = LoadPhrases();
    Outcome plain = LoadWith(*outcome.block);
    MainDialog& window = *plain.window;
    ListGrid& list = window.GetEntryList();
    Type(window, "zebra");
    list.setFocus();
    Shown shown;
    ReadDetailsWhenOpen(window, shown);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_TRUE(shown.opened);
    EXPECT_FALSE(shown.article);
    EXPECT_EQ(shown.english, "Zebra_crossing");
}

TEST(EntryListTest, CtrlCCopiesTheWholeArticle)
{
    Outcome outcome = LoadPhrases();
    MainDialog& window = *outcome.window;
    ListGrid& list = window.GetEntryList();
    Type(window, "run");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "run /ɹˈʌn/ (noun)\n"
                                                                  "1. दौड़\n"
                                                                  "   \"She goes for a run every morning.\"\n"
                                                                  "2. सैर\n"
                                                                  "   \"They took the van out for a run.\"");
    // Without the article block, the row's line.
    Outcome plain = LoadWith(*outcome.block);
    Type(*plain.window, "a few");
    plain.window->GetEntryList().setFocus();
    QTest::keyClick(&plain.window->GetEntryList(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "a_few (" + std::string(CategoryNames::At(0)) + "): कुछ");
}

} // namespace
} // namespace kosha

int main(int argc, char** argv)
{
    // One offscreen screen without window frames.
    if (const char* screen = std::getenv("KOSHA_TEST_SCREEN")) {
        std::sscanf(screen, "%dx%d", &kosha::screenWidth, &kosha::screenHeight);
    }
    QTemporaryDir folder;
    const QString config = folder.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(QStringLiteral("{\"synchronousWindowSystemEvents\": true, \"windowFrameMargins\": false,"
                              " \"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1,"
                              " \"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(kosha::screenWidth)
                   .arg(kosha::screenHeight)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toLocal8Bit());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    kosha::realWindow.reset();
    return result;
}
