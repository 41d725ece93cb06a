// The main window's entry list with the real window on the offscreen platform: the list set-up, the
// loader on the embedded dictionary and on small fixture blocks (sound and broken ones), and the find
// that follows the query box.
#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "data/EntryListTexts.h"
#include "platform/MessageBox.h"
#include "platform/ProcessExit.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
    std::unique_ptr<MainDialog> window;
    std::vector<MessageRecord> boxes;
    std::vector<int> exits;
};

Outcome LoadWith(std::optional<std::string> block)
{
    Outcome outcome;
    if (block) {
        outcome.block = std::make_unique<const std::string>(std::move(*block));
    }
    const auto previousSource = MainDialog::SetEntryBlockSource([&outcome]() -> std::optional<std::string_view> {
        if (!outcome.block) {
            return std::nullopt;
        }
        return std::string_view(*outcome.block);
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

    const ListGrid& list = RealWindow().GetEntryList();
    ASSERT_EQ(list.GetRowCount(), count);
    EXPECT_EQ(Row(list, 0, 0), "1");
    EXPECT_EQ(Row(list, count - 1, 0), std::to_string(count));
    // Keys ascend in unsigned byte order, which the find relies on; every row carries its running number
    // (across each step to one digit more).
    for (int r = 1; r < count; ++r) {
        ASSERT_LE(Row(list, r - 1, 1), Row(list, r, 1)) << r;
        ASSERT_EQ(Row(list, r, 0), std::to_string(r + 1));
    }
    const EntryKeyMap keyMap(EntryKeyMap::FromText, EntryKeyMap::ToText);
    for (int r = 0; r < count; r += 97) {
        EXPECT_EQ(Row(list, r, 6), keyMap.Map(Row(list, r, 2)));
        EXPECT_EQ(Row(list, r, 5), keyMap.Map(Row(list, r, 5)));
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
    ASSERT_EQ(model.GetColumnCount(), 7);
    const int widths[] = {70, 200, width - 450, 0, 100, 0, 0};
    const int marginsX[] = {5, 15, 15, 5, 5, 0, 0};
    const int marginsY[] = {3, 3, 3, 3, 3, 0, 0};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(model.GetColumn(c).width, widths[c]) << c;
        EXPECT_EQ(model.GetColumn(c).marginX, marginsX[c]) << c;
        EXPECT_EQ(model.GetColumn(c).marginY, marginsY[c]) << c;
    }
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

    const int bannerHeight = window.LayoutUnits(MainDialog::BannerUnits);
    EXPECT_EQ(window.GetEntryList().geometry(),
              QRect(1, bannerHeight, width - 2, window.LayoutUnits(MainDialog::ListUnits)));
    EXPECT_EQ(window.GetQueryInput().geometry(), QRect(100, bannerHeight - 26, 140, 22));
}

TEST(EntryListTest, TypingSelectsTheFirstMatchWithFiveRowsAbove)
{
    MainDialog& window = RealWindow();
    const ListGrid& list = window.GetEntryList();
    for (const char* typed : {"aband", "ABAND"}) {
        Type(window, typed);
        const int row = list.GetSelection();
        ASSERT_GE(row, 5) << typed;
        EXPECT_EQ(Row(list, row, 1), "abandon") << typed;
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
