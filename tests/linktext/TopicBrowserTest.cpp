#include "linktext/TopicBrowser.h"

#include "linktext/TextUnscrambler.h"
#include "linktext/TopicDataSize.h"
#include "platform/MessageBox.h"
#include "platform/TextConversion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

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

TEST_F(TopicBrowserTest, FindWaterSelectsAnEntryThatMentionsItAndShowsBothTexts)
{
    Search("water", TopicBrowser::FindFirstId);
    ASSERT_TRUE(messages.empty());
    const std::int32_t n = browser->CurrentEntry();
    const QTreeWidgetItem* item = Tree().currentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), n);
    EXPECT_TRUE(item->parent()->isExpanded());
    EXPECT_EQ(n, browser->FindEntry("WATER", 0));
    EXPECT_NE(Lower(browser->Index().TextB(n)).find("water"), std::string::npos);
    EXPECT_EQ(Box(TopicBrowser::LatinTextId), Shown(browser->Index().TextB(n), FaceRole::LatinFace));
    EXPECT_EQ(Box(TopicBrowser::ScriptTextId), Shown(browser->Index().TextA(n), FaceRole::ScriptFace));
    EXPECT_FALSE(Box(TopicBrowser::ScriptTextId).isEmpty());
}

TEST_F(TopicBrowserTest, FindNextMovesOnAndEndsWithTheWarningKeepingTheSelection)
{
    Search("water", TopicBrowser::FindFirstId);
    std::int32_t previous = browser->CurrentEntry();
    int found = 1;
    // The word that translates "water" (पानी, "water (n.)") is among the hits.
    bool noun = false;
    while (messages.empty() && found < 7000) {
        Search("water", TopicBrowser::FindNextId);
        if (!messages.empty()) {
            break;
        }
        EXPECT_GT(browser->CurrentEntry(), previous);
        const std::string latin = Lower(browser->Index().TextB(browser->CurrentEntry()));
        EXPECT_NE(latin.find("water"), std::string::npos);
        noun = noun || latin.find("water (n.)") != std::string::npos;
        previous = browser->CurrentEntry();
        ++found;
    }
    EXPECT_GE(found, 3);
    EXPECT_TRUE(noun);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, std::string(TopicBrowser::NotFoundText));
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(browser->CurrentEntry(), previous);
    EXPECT_EQ(Tree().currentItem()->data(0, Qt::UserRole).toInt(), previous);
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

TEST_F(TopicBrowserTest, SelectingATopicShowsAllItsEntriesInOrder)
{
    QTreeWidgetItem* topic = Tree().topLevelItem(1);
    Tree().setCurrentItem(topic);
    EXPECT_EQ(browser->CurrentEntry(), topic->data(0, Qt::UserRole).toInt());
    const QString latin = Box(TopicBrowser::LatinTextId);
    const QString script = Box(TopicBrowser::ScriptTextId);
    qsizetype atLatin = -1;
    qsizetype atScript = -1;
    for (int k = 0; k < topic->childCount(); ++k) {
        const int i = topic->child(k)->data(0, Qt::UserRole).toInt();
        EXPECT_EQ(i, topic->data(0, Qt::UserRole).toInt() + k);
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
    // After a topic is selected, find next starts behind the topic's first entry.
    QTreeWidgetItem* topic = Tree().topLevelItem(2);
    Tree().setCurrentItem(topic);
    Search("", TopicBrowser::FindNextId);
    EXPECT_EQ(browser->CurrentEntry(), topic->data(0, Qt::UserRole).toInt() + 1);
}

TEST_F(TopicBrowserTest, EnterInTheSearchBoxFinds)
{
    auto* box = browser->Control<QComboBox>(TopicBrowser::SearchBoxId);
    box->setEditText(QStringLiteral("p\u00E2n\u00EE"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(browser->CurrentEntry(), browser->FindEntry("pani", 0));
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
