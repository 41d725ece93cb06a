/*
 * Tests the reading of a topic text, where "$name$" opens a topic and each entry is three
 * '#'-ended fields: a name, text A and text B. A recording sink captures the topics and the
 * suffixed entry names handed to it. The index keeps texts A and B as views into the parsed bytes,
 * so those bytes must outlive it. The tests cover empty fields, truncated input, the name limit,
 * the entry table's capacity and reading twice.
 */
#include "linktext/TopicIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kosha {
namespace {

// One sink call: topic is true for AddTopic and false for AddEntry, and value is the number passed
// with it.
struct Item
{
    bool topic;
    std::string text;
    std::int32_t value;
    bool operator==(const Item&) const = default;
};

class RecordingSink final : public TopicTreeSink
{
public:
    void AddTopic(std::string_view name, std::int32_t value) override
    {
        items.push_back({true, std::string(name), value});
    }
    void AddEntry(std::string_view text, std::int32_t value) override
    {
        items.push_back({false, std::string(text), value});
    }
    std::vector<Item> items;
};

// Heap-held so the index's views into text stay valid while the test reads them.
struct Parsed
{
    std::string text;
    TopicIndex index;
    RecordingSink sink;
};

std::unique_ptr<Parsed> Parse(std::string text)
{
    // The text is moved in before building, so the views point into this stored string and not
    // into the caller's argument.
    auto parsed = std::make_unique<Parsed>();
    parsed->text = std::move(text);
    parsed->index.BuildTopicTree(reinterpret_cast<const unsigned char*>(parsed->text.data()),
                                 static_cast<std::int32_t>(parsed->text.size()), parsed->sink);
    return parsed;
}

std::string Suffixed(const std::string& name)
{
    return name + std::string(TopicIndex::TopicItemSuffix);
}

TEST(TopicIndexTest, ReadsTwoTopicsWithTheirEntriesAndTexts)
{
    // n1 and n2 get entry numbers 0 and 1; T2 reports 2, the number of the next entry, which n3
    // then takes. Only the name field reaches the sink, with the suffix appended.
    auto p = Parse("$T1$n1#a1#b1#n2#a2#b2#$T2$n3#a3#b3#");
    EXPECT_EQ(p->sink.items, (std::vector<Item>{{true, "T1", 0},
                                                {false, Suffixed("n1"), 0},
                                                {false, Suffixed("n2"), 1},
                                                {true, "T2", 2},
                                                {false, Suffixed("n3"), 2}}));
    ASSERT_EQ(p->index.EntryCount(), 3);
    EXPECT_EQ(p->index.TextA(0), "a1");
    EXPECT_EQ(p->index.TextB(0), "b1");
    EXPECT_EQ(p->index.TextA(1), "a2");
    EXPECT_EQ(p->index.TextB(2), "b3");
    // Entry numbers outside 0 to EntryCount() - 1 give empty views.
    EXPECT_EQ(p->index.TextA(3), "");
    EXPECT_EQ(p->index.TextB(-1), "");
}

TEST(TopicIndexTest, EmptyAndOneByteTextsKeepTheirBounds)
{
    // "##" is an empty field: entry n has an empty A and B "x", and the trailing "##" gives m the
    // A "y" and an empty B.
    auto p = Parse("$T$n##x#m#y##");
    ASSERT_EQ(p->index.EntryCount(), 2);
    EXPECT_EQ(p->index.TextA(0), "");
    EXPECT_EQ(p->index.TextB(0), "x");
    EXPECT_EQ(p->index.TextA(1), "y");
    EXPECT_EQ(p->index.TextB(1), "");
}

TEST(TopicIndexTest, ATopicNameOfNinetyNineBytesIsReadWhole)
{
    const std::string name(99, 'k');
    auto p = Parse("$" + name + "$e#a#b#");
    ASSERT_EQ(p->sink.items.size(), 2u);
    EXPECT_EQ(p->sink.items[0].text, name);
    EXPECT_EQ(p->sink.items[1].text, Suffixed("e"));
    EXPECT_EQ(p->index.TextB(0), "b");
}

TEST(TopicIndexTest, TruncatedOrUnclosedTextsStayInsideTheData)
{
    // Whatever entries these inputs yield must lie inside the data, and no name reaches the sink
    // longer than MaxNameBytes plus the suffix.
    for (std::string text :
         std::vector<std::string>{"$", "$T", "$T$", "$T$n", "$T$n#", "$T$n#a", "$T$n#a#b", "#", "##", "$T$n#a#b#$",
                                  std::string(200, '$'), std::string(150, 'x') + "$"}) {
        auto p = Parse(text);
        for (std::int32_t i = 0; i < p->index.EntryCount(); ++i) {
            const auto a = p->index.TextA(i);
            const auto b = p->index.TextB(i);
            const char* begin = p->text.data();
            const char* end = begin + p->text.size();
            EXPECT_TRUE(a.empty() || (a.data() >= begin && a.data() + a.size() <= end)) << text;
            EXPECT_TRUE(b.empty() || (b.data() >= begin && b.data() + b.size() <= end)) << text;
        }
        for (const auto& item : p->sink.items) {
            EXPECT_LE(item.text.size(), TopicIndex::MaxNameBytes + TopicIndex::TopicItemSuffix.size()) << text;
        }
    }
    // An entry whose B field has no closing '#' is not counted.
    EXPECT_EQ(Parse("$T$n#a#b")->index.EntryCount(), 0);
}

TEST(TopicIndexTest, NeverRecordsMoreThanTheTablesHold)
{
    std::string text = "$T$";
    // Fifty entries beyond capacity: the index keeps MaxEntries of them, and the sink still gets
    // one topic plus exactly MaxEntries entries.
    for (int i = 0; i < TopicIndex::MaxEntries + 50; ++i) {
        text += "n#a#b#";
    }
    auto p = Parse(text);
    EXPECT_EQ(p->index.EntryCount(), TopicIndex::MaxEntries);
    EXPECT_EQ(p->sink.items.size(), static_cast<std::size_t>(TopicIndex::MaxEntries) + 1);
    EXPECT_EQ(p->index.TextB(TopicIndex::MaxEntries - 1), "b");
}

TEST(TopicIndexTest, ReadingAgainGivesTheSameTables)
{
    auto p = Parse("$T1$n1#a1#b1#$T2$n2#a2#b2#");
    RecordingSink again;
    // Building again on the same index starts its tables over instead of adding to them, so the
    // count stays 2.
    p->index.BuildTopicTree(reinterpret_cast<const unsigned char*>(p->text.data()),
                            static_cast<std::int32_t>(p->text.size()), again);
    EXPECT_EQ(again.items, p->sink.items);
    EXPECT_EQ(p->index.EntryCount(), 2);
    EXPECT_EQ(p->index.TextA(1), "a2");
}

} // namespace
} // namespace kosha
