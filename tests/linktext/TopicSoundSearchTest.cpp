// The topic browser's search for Hindi typed as it sounds, with the engine of the Hindi search over the real
// dictionary and the real topic collection.
#include "linktext/TopicBrowser.h"

#include "data/EntryBlock.h"
#include "data/ScriptCodec.h"
#include "lookup/RomanHindi.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kosha {
namespace {

// An entry's Hindi word: the first line of its script text.
std::string Word(const TopicBrowser& browser, std::int32_t entry)
{
    const std::string_view text = browser.Index().TextA(entry);
    return ScriptCodec::Decode(text.substr(0, text.find('\r')));
}

TEST(TopicSoundSearch, FindsTheWordThatSoundsAsTypedFirstThenGoesOn)
{
    const std::optional<std::string_view> block = LoadResourceBytes(DataResourceType, DataResource);
    ASSERT_TRUE(block.has_value());
    RomanHindi engine(*block);
    std::vector<MessageRecord> messages;
    const MessageHandler previous = SetMessageHandler([&](const MessageRecord& record) {
        messages.push_back(record);
        return 1;
    });
    auto browser = std::make_unique<TopicBrowser>();
    browser->SetRomanHindi(&engine);
    browser->ShowModeless();
    const auto search = [&](const char* query, int command) {
        browser->Control<QComboBox>(TopicBrowser::SearchBoxId)->setEditText(QString::fromLatin1(query));
        browser->Control<QPushButton>(command)->click();
        return Word(*browser, browser->CurrentEntry());
    };

    for (const char* typed : {"pani", "paani", "Paanee"}) {
        EXPECT_EQ(search(typed, TopicBrowser::FindFirstId), "पानी") << typed;
    }
    EXPECT_EQ(search("khana", TopicBrowser::FindFirstId), "खाना");
    // Find next goes on in the same order, never back to a word found before.
    const std::vector<std::int32_t> order = browser->SoundOrder("pani");
    ASSERT_GT(order.size(), 3u);
    search("pani", TopicBrowser::FindFirstId);
    for (std::size_t i = 1; i < 4; ++i) {
        search("pani", TopicBrowser::FindNextId);
        EXPECT_EQ(browser->CurrentEntry(), order[i]);
    }
    // An English word sounds like no Hindi word: it finds what the search of the Latin texts finds, in its order.
    EXPECT_EQ(browser->SoundOrder("water"), browser->Index().FindRanked("water"));
    EXPECT_TRUE(messages.empty());
    browser->hide();
    SetMessageHandler(previous);
}

} // namespace
} // namespace kosha
