#include "linktext/TopicBrowser.h"

#include "data/ScriptCodec.h"

#include "linktext/TextUnscrambler.h"
#include "linktext/TopicDataSize.h"
#include "platform/MessageBox.h"
#include "platform/TextConversion.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kosha {
namespace {

// The browser holds the real topic collection (resource 156); it is built once for all tests.
class TopicBrowserTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { browser = std::make_unique<TopicBrowser>(); }
    static void TearDownTestSuite() { browser.reset(); }

    void SetUp() override
    {
        previousMessage = SetMessageHandler([this](const MessageRecord& record) {
            messages.push_back(record);
            return 1;
        });
        browser->ShowModeless();
    }
    void TearDown() override
    {
        browser->hide();
        SetMessageHandler(previousMessage);
    }

    QTreeWidget& Tree() { return *browser->Control<QTreeWidget>(TopicBrowser::TopicTreeId); }
    QString Box(int id) { return browser->Control<QPlainTextEdit>(id)->toPlainText(); }
    void Search(const std::string& query, int command)
    {
        browser->Control<QComboBox>(TopicBrowser::SearchBoxId)->setEditText(Latin1252ToQString(query));
        browser->Control<QPushButton>(command)->click();
    }
    // A text as the box shows it: CR LF line ends become line feeds.
    static QString Shown(std::string_view text, FaceRole face)
    {
        QString out;
        std::size_t start = 0;
        while (start <= text.size()) {
            auto end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            auto line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            out += (start > 0 ? QStringLiteral("\n") : QString()) + ToQString(line, face);
            start = end + 1;
        }
        return out;
    }
    static std::string Lower(std::string_view s)
    {
        std::string out(s);
        for (char& c : out) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return out;
    }
    // The entry whose romanisation (the first line of its Latin text) is exactly this.
    static std::int32_t EntryRomanisedAs(std::string_view romanised)
    {
        for (std::int32_t i = 0; i < browser->EntryCount(); ++i) {
            const auto text = browser->Index().TextB(i);
            if (text.substr(0, text.find('\r')) == romanised) {
                return i;
            }
        }
        return -1;
    }

    static std::unique_ptr<TopicBrowser> browser;
    std::vector<MessageRecord> messages;
    MessageHandler previousMessage;
};

std::unique_ptr<TopicBrowser> TopicBrowserTest::browser;

TEST_F(TopicBrowserTest, LoadsTheWholeCollectionIntoTheTree)
{
    ASSERT_TRUE(browser->HasTopicData());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(browser->EntryCount(), 7000);
    ASSERT_GT(Tree().topLevelItemCount(), 30);
    int entries = 0;
    for (int t = 0; t < Tree().topLevelItemCount(); ++t) {
        entries += Tree().topLevelItem(t)->childCount();
    }
    EXPECT_EQ(entries, 7000);
    EXPECT_EQ(browser->CurrentEntry(), 0);
    EXPECT_EQ(Tree().currentItem(), nullptr);
}

// Find takes the word that means "water" before the words whose phrases or examples mention it: पानी first.
TEST_F(TopicBrowserTest, FindWaterSelectsTheWordThatMeansItAndShowsBothTexts)
{
    Search("water", TopicBrowser::FindFirstId);
    ASSERT_TRUE(messages.empty());
    const std::int32_t n = browser->CurrentEntry();
    const QTreeWidgetItem* item = Tree().currentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), n);
    EXPECT_TRUE(item->parent()->isExpanded());
    EXPECT_EQ(n, browser->Index().FindRanked("water").front());
    EXPECT_EQ(n, EntryRomanisedAs("p\xE2n\xEE"));
    EXPECT_NE(Lower(browser->Index().TextB(n)).find("water (n.)"), std::string::npos);
    EXPECT_EQ(Box(TopicBrowser::ScriptTextId), Shown(browser->Index().TextA(n), FaceRole::ScriptFace));
    EXPECT_FALSE(Box(TopicBrowser::ScriptTextId).isEmpty());
    // The line of phrase headwords says what it lists.
    const QString latin = Box(TopicBrowser::LatinTextId);
    EXPECT_TRUE(latin.contains(QString::fromLatin1(TopicBrowser::PhrasesLineShown)));
    EXPECT_FALSE(latin.contains(QStringLiteral("in phrases:")));
}

// Find next goes through the matches best first: the words that mean the query, then those with it among their
// English words, then the rest; at the end it says so and keeps the selection.
TEST_F(TopicBrowserTest, FindNextMovesOnAndEndsWithTheWarningKeepingTheSelection)
{
    const std::vector<std::int32_t> ranked = browser->Index().FindRanked("water");
    ASSERT_GE(ranked.size(), 3u);
    Search("water", TopicBrowser::FindFirstId);
    for (std::size_t k = 1; k < ranked.size(); ++k) {
        Search("water", TopicBrowser::FindNextId);
        ASSERT_TRUE(messages.empty()) << k;
        ASSERT_EQ(browser->CurrentEntry(), ranked[k]) << k;
        EXPECT_NE(Lower(browser->Index().TextB(ranked[k])).find("water"), std::string::npos);
    }
    Search("water", TopicBrowser::FindNextId);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, std::string(TopicBrowser::NotFoundText));
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(browser->CurrentEntry(), ranked.back());
    EXPECT_EQ(Tree().currentItem()->data(0, Qt::UserRole).toInt(), ranked.back());
    // A headword match comes before any match in a phrase's headwords or an example.
    const auto headwordLine = [](std::string_view text) {
        const std::size_t first = text.find('\n');
        const std::size_t second = text.find('\r', first + 1);
        return first == std::string_view::npos ? std::string_view() : text.substr(first + 1, second - first - 1);
    };
    bool pastHeadwords = false;
    for (const std::int32_t entry : ranked) {
        const bool inHeadwords =
            Lower(std::string(headwordLine(browser->Index().TextB(entry)))).find("water") != std::string::npos;
        EXPECT_FALSE(pastHeadwords && inHeadwords) << entry;
        pastHeadwords = pastHeadwords || !inHeadwords;
    }
}

TEST_F(TopicBrowserTest, AQueryWithoutDiacriticsFindsLongVowels)
{
    struct Case
    {
        const char* romanised;
        const char* typed;
    };
    for (const Case& c :
         {Case{"k\xE2m", "kam"}, Case{"p\xE2n\xEE", "PANI"}, Case{"d\xFBr", "dur"}, Case{"p\xE2n\xEE", "p\xE2n\xEE"}}) {
        const std::int32_t k = EntryRomanisedAs(c.romanised);
        ASSERT_GE(k, 0) << c.romanised;
        EXPECT_EQ(browser->FindEntry(c.typed, k), k) << c.typed;
    }
    // An apostrophe in the query is ignored, as are apostrophes in the texts.
    const std::int32_t k = EntryRomanisedAs("k\xE2m");
    EXPECT_EQ(browser->FindEntry("k'am", k), k);
}

// Under each letter the words stand in alphabetical order; a letter shows all its entries in that order.
TEST_F(TopicBrowserTest, SelectingATopicShowsAllItsEntriesInAlphabeticalOrder)
{
    for (int t = 0; t < Tree().topLevelItemCount(); ++t) {
        const QTreeWidgetItem* letter = Tree().topLevelItem(t);
        std::string previous;
        std::vector<int> values;
        for (int k = 0; k < letter->childCount(); ++k) {
            const QByteArray bytes = letter->child(k)->data(0, Qt::UserRole + 1).toByteArray();
            const std::string name = ScriptCodec::Decode(std::string_view(
                bytes.constData(), static_cast<std::size_t>(bytes.size()) - TopicIndex::TopicItemSuffix.size()));
            EXPECT_LE(previous, name) << t << " " << k;
            previous = name;
            values.push_back(letter->child(k)->data(0, Qt::UserRole).toInt());
        }
        // The same entries as the collection's: those from the letter's first on, one each.
        std::sort(values.begin(), values.end());
        for (std::size_t k = 0; k < values.size(); ++k) {
            ASSERT_EQ(values[k], letter->data(0, Qt::UserRole).toInt() + static_cast<int>(k)) << t;
        }
    }
    QTreeWidgetItem* topic = Tree().topLevelItem(1);
    Tree().setCurrentItem(topic);
    EXPECT_EQ(browser->CurrentEntry(), topic->data(0, Qt::UserRole).toInt());
    const QString latin = Box(TopicBrowser::LatinTextId);
    const QString script = Box(TopicBrowser::ScriptTextId);
    qsizetype atLatin = -1;
    qsizetype atScript = -1;
    for (int k = 0; k < topic->childCount(); ++k) {
        const int i = topic->child(k)->data(0, Qt::UserRole).toInt();
        const qsizetype nextLatin = latin.indexOf(Shown(browser->Index().TextB(i), FaceRole::LatinFace), atLatin + 1);
        const qsizetype nextScript =
            script.indexOf(Shown(browser->Index().TextA(i), FaceRole::ScriptFace), atScript + 1);
        ASSERT_GT(nextLatin, atLatin) << k;
        ASSERT_GT(nextScript, atScript) << k;
        atLatin = nextLatin;
        atScript = nextScript;
    }
    // Every entry's name begins its block in the script box, without the item suffix.
    const QByteArray item = topic->child(0)->data(0, Qt::UserRole + 1).toByteArray();
    const std::string name(item.constData(),
                           static_cast<std::size_t>(item.size()) - TopicIndex::TopicItemSuffix.size());
    EXPECT_TRUE(script.startsWith(ToQString(name, FaceRole::ScriptFace) + QStringLiteral("\n")));
    EXPECT_TRUE(latin.startsWith(ToQString(name, FaceRole::LatinFace) + QStringLiteral("\n")));
}

TEST_F(TopicBrowserTest, EmptyQueriesFindTheFirstAndThenTheNextEntry)
{
    Search("", TopicBrowser::FindFirstId);
    EXPECT_EQ(browser->CurrentEntry(), 0);
    Search("", TopicBrowser::FindNextId);
    EXPECT_EQ(browser->CurrentEntry(), 1);
}

TEST_F(TopicBrowserTest, EnterInTheSearchBoxFinds)
{
    auto* box = browser->Control<QComboBox>(TopicBrowser::SearchBoxId);
    box->setEditText(QStringLiteral("p\u00E2n\u00EE"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(browser->CurrentEntry(), EntryRomanisedAs("p\xE2n\xEE"));
}

// Hindi typed or pasted into the search box as Unicode is drawn with a font that has Devanagari, not as boxes.
TEST_F(TopicBrowserTest, TheSearchBoxDrawsDevanagariWithADevanagariFont)
{
    const QFont font = browser->Control<QComboBox>(TopicBrowser::SearchBoxId)->lineEdit()->font();
    EXPECT_FALSE(font.styleStrategy() & QFont::NoFontMerging);
    const QStringList devanagari = QFontDatabase::families(QFontDatabase::Devanagari);
    const QStringList families = font.families();
    EXPECT_TRUE(std::any_of(families.begin(), families.end(), [&](const QString& family) {
        return devanagari.contains(family);
    })) << families.join(QStringLiteral(", ")).toStdString();
}

// With the dictionary lent, each phrase of a selected entry names the headwords it translates, after a dash.
TEST_F(TopicBrowserTest, EachPhraseLineNamesItsEnglishHeadwords)
{
    std::vector<std::string> asked;
    browser->englishFor = [&](std::string_view codes) {
        asked.emplace_back(codes);
        return std::vector<std::string>{"first", "second"};
    };
    const std::int32_t n = EntryRomanisedAs("p\xE2n\xEE");
    browser->SelectEntry(n);
    browser->englishFor = nullptr;
    const QStringList lines = Box(TopicBrowser::ScriptTextId).split(QLatin1Char('\n'));
    const QStringList hindi = Shown(browser->Index().TextA(n), FaceRole::ScriptFace).split(QLatin1Char('\n'));
    ASSERT_GE(hindi.size(), 3);
    ASSERT_EQ(asked.size(), static_cast<std::size_t>(hindi.size() - 1 - (hindi.back().isEmpty() ? 1 : 0)));
    EXPECT_EQ(lines[0], hindi[0]);
    EXPECT_EQ(lines[1], hindi[1] + QStringLiteral("  \u2013  first, second"));
}

TEST_F(TopicBrowserTest, AnEntryOfTheLastTopicIsSelectedLikeAnyOther)
{
    browser->SelectEntry(6999);
    const QTreeWidgetItem* item = Tree().currentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), 6999);
    EXPECT_EQ(item->parent(), Tree().topLevelItem(Tree().topLevelItemCount() - 1));
    EXPECT_EQ(Box(TopicBrowser::LatinTextId), Shown(browser->Index().TextB(6999), FaceRole::LatinFace));
}

TEST(TopicResourceTest, AMissingOrMisSizedBlockOpensAnEmptyBrowserWithAMessage)
{
    std::vector<MessageRecord> messages;
    const MessageHandler previous = SetMessageHandler([&](const MessageRecord& record) {
        messages.push_back(record);
        return 1;
    });
    // 999 is no resource at all; 161 is the entry block, whose size is not the topic block's. The browser
    // keeps the id it was constructed with, and looks at the block only when it opens: the warning comes then.
    for (int id : {999, 161}) {
        messages.clear();
        const int before = TopicBrowser::SetTopicResourceId(id);
        auto browser = std::make_unique<TopicBrowser>();
        TopicBrowser::SetTopicResourceId(before);
        EXPECT_FALSE(browser->TopicDataLoaded()) << id;
        EXPECT_TRUE(messages.empty()) << id;
        browser->ShowModeless();
        EXPECT_TRUE(browser->TopicDataLoaded()) << id;
        EXPECT_FALSE(browser->HasTopicData()) << id;
        EXPECT_EQ(browser->EntryCount(), 0) << id;
        EXPECT_EQ(browser->Control<QTreeWidget>(TopicBrowser::TopicTreeId)->topLevelItemCount(), 0) << id;
        ASSERT_EQ(messages.size(), 1u) << id;
        EXPECT_EQ(messages[0].text, std::string(TopicBrowser::TopicDataErrorText));
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        // Searching an empty browser only reports that nothing was found.
        browser->FindFirst();
        EXPECT_EQ(messages.size(), 2u) << id;
        browser->hide();
    }
    SetMessageHandler(previous);
}

TEST(TopicResourceTest, TheCollectionIsLoadedWhenTheBrowserFirstOpensAndReadAgainAtEveryOpening)
{
    TopicBrowser browser;
    EXPECT_FALSE(browser.TopicDataLoaded());
    EXPECT_EQ(browser.EntryCount(), 0);
    for (int opening = 0; opening < 2; ++opening) {
        browser.ShowModeless();
        EXPECT_TRUE(browser.TopicDataLoaded());
        EXPECT_TRUE(browser.HasTopicData());
        EXPECT_EQ(browser.EntryCount(), 7000) << opening;
        browser.hide();
    }
}

TEST(TopicResourceTest, TheBlockHasItsBuiltSizeAndMissingResourcesGiveNothing)
{
    TextUnscrambler unscrambler;
    std::int32_t size = 0;
    auto block = unscrambler.LoadResourceBytes("KOSHA", 156, TopicDataSize, &size);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(size, TopicDataSize);
    EXPECT_EQ(block->size(), static_cast<std::size_t>(TopicDataSize) + TextUnscrambler::SpareBytes);
    EXPECT_FALSE(unscrambler.LoadResourceBytes("KOSHA", 999, 10, &size).has_value());
    EXPECT_EQ(size, -1);
    EXPECT_FALSE(unscrambler.LoadResourceBytes("NOTOURS", 156, 10).has_value());
    // Only the low 16 bits of the id count.
    EXPECT_TRUE(unscrambler.LoadResourceBytes("KOSHA", 0x10000 + 156, 4).has_value());
    // A short stated size copies only that much; the rest of the buffer is zero.
    auto head = unscrambler.LoadResourceBytes("KOSHA", 156, 4);
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->size(), 104u);
    EXPECT_EQ((*head)[4], 0);
}

} // namespace
} // namespace kosha
