/*
 * Tests the Romaniser on single words, then builds topic text from a small English-Hindi fixture
 * with TopicCollectionBuilder, loads it into a TopicIndex and checks the topic and entry names, an
 * entry's two texts and lookups. Each builder is used in one order: ReadDictionary, then BuildText
 * with an entry limit, then Result for the counts. Further tests cover the entry limit, a
 * converter whose output cannot be stored, and input bytes that are not UTF-8.
 */
#include "tools/topic-block/TopicCollectionBuilder.h"
#include "linktext/TopicIndex.h"
#include "tools/topic-block/Romaniser.h"
#include "tools/topic-block/ScriptForm.h"

#include "data/ScriptCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kosha {
namespace {

struct RomanCase
{
    const char* hindi;
    const char* latin;
};

class RomaniserTest : public testing::TestWithParam<RomanCase>
{
};

TEST_P(RomaniserTest, WritesLongVowelsWithMarksAndDropsSilentVowels)
{
    EXPECT_EQ(Romaniser::Romanise(GetParam().hindi), GetParam().latin);
}

// A final inherent vowel is dropped (काम gives k, a long vowel, m), but a word of one consonant
// keeps it ("na"), and a conjunct at the end keeps it too ("mitra"). Each long vowel is a single
// escaped byte here, not a UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(Cases, RomaniserTest,
                         testing::Values(RomanCase{"काम", "k\xE2m"}, RomanCase{"पानी", "p\xE2n\xEE"},
                                         RomanCase{"दूर", "d\xFBr"}, RomanCase{"कमरा", "kamr\xE2"},
                                         RomanCase{"समझना", "samajhn\xE2"}, RomanCase{"मित्र", "mitra"},
                                         RomanCase{"ज़रूर", "zar\xFBr"}, RomanCase{"हिंदी", "hind\xEE"},
                                         RomanCase{"आम", "\xE2m"}, RomanCase{"ऊपर", "\xFBpar"}, RomanCase{"न", "na"},
                                         RomanCase{"", ""}));

std::string Fixture()
{
    // Binary mode keeps the fixture's CR LF line ends exactly as stored.
    std::ifstream file(KOSHA_TEST_DATA_DIR "/linktext/mini-eng-hin.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Collects the names the index reports, decoded from glyph codes back to UTF-8, so they can be
// compared with plain Hindi strings.
class NameSink final : public TopicTreeSink
{
public:
    void AddTopic(std::string_view name, std::int32_t) override { topics.push_back(ScriptCodec::Decode(name)); }
    void AddEntry(std::string_view name, std::int32_t) override
    {
        // This assumes each entry name ends with TopicItemSuffix, which is cut off before
        // decoding.
        std::string trimmed(name.substr(0, name.size() - TopicIndex::TopicItemSuffix.size()));
        entries.push_back(ScriptCodec::Decode(trimmed));
    }
    std::vector<std::string> topics;
    std::vector<std::string> entries;
};

TEST(TopicCollectionBuilderTest, BuildsTopicsByInitialLetterWithTheMostFrequentWordFirst)
{
    TopicCollectionBuilder builder(ScriptForm);
    builder.ReadDictionary(Fixture());
    const std::string text = builder.BuildText(TopicIndex::MaxEntries);
    auto index = std::make_unique<TopicIndex>();
    NameSink sink;
    index->BuildTopicTree(reinterpret_cast<const unsigned char*>(text.data()), static_cast<std::int32_t>(text.size()),
                          sink);
    EXPECT_EQ(builder.Result().headwords, 5);
    EXPECT_EQ(sink.topics, (std::vector<std::string>{"आ", "क", "ख", "द", "प", "स"}));
    // ASSERT stops the test here, so the lookups below never run on an index whose entry count
    // differs from the builder's.
    ASSERT_EQ(index->EntryCount(), builder.Result().entries);
    // पानी occurs in three meanings, so it leads its topic; the note {कार्य} is not a word.
    EXPECT_EQ(sink.entries, (std::vector<std::string>{"आना", "काम", "कर्म", "खारा", "दूर", "पानी", "सींचना"}));
    // Entries are numbered in sink order: आना 0, काम 1, कर्म 2, खारा 3, दूर 4, पानी 5. The lookup
    // of "kam" expecting 1 below relies on the same numbering.
    const std::int32_t water = 5;
    // The script text keeps its CR LF line ends; only the lines are glyph codes.
    std::string lines;
    const std::string_view textA = index->TextA(water);
    // The "<=" bound yields one last empty piece after the final CR LF, which is why the expected
    // string ends with "|". After that piece, start passes the size and the loop ends.
    for (std::size_t start = 0; start <= textA.size();) {
        auto end = textA.find("\r\n", start);
        if (end == std::string_view::npos) {
            end = textA.size();
        }
        lines += (start > 0 ? "|" : "") + ScriptCodec::Decode(textA.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(lines, "पानी|पानी आना|खारा पानी|");
    // The literal is split after "\x93" because a hex escape takes every following hex digit, and
    // "D" would otherwise be read as part of it.
    EXPECT_EQ(index->TextB(water), "p\xE2n\xEE\r\nwater (n.)\r\nin phrases: brine\r\n"
                                   "\x93"
                                   "Drink plenty of water to keep good health\x94\r\n");
    // The test expects lookup by the romanised form without marks and by English text in another
    // case.
    EXPECT_EQ(index->FindEntry("pani", 0), water);
    EXPECT_EQ(index->FindEntry("WATER (", 0), water);
    EXPECT_EQ(index->FindEntry("kam", 0), 1);
}

TEST(TopicCollectionBuilderTest, KeepsToTheEntryLimit)
{
    TopicCollectionBuilder builder(ScriptForm);
    builder.ReadDictionary(Fixture());
    // With a limit of 2, only two entries are counted, although the fixture holds more.
    builder.BuildText(2);
    EXPECT_EQ(builder.Result().entries, 2);
}

TEST(TopicCollectionBuilderTest, LeavesOutWordsTheTextCannotHold)
{
    // A converter that writes a topic sign for every word: nothing can be stored.
    TopicCollectionBuilder builder([](std::string_view) { return std::optional<std::string>("$"); });
    builder.ReadDictionary(Fixture());
    EXPECT_EQ(builder.BuildText(TopicIndex::MaxEntries), "");
    EXPECT_EQ(builder.Result().entries, 0);
    // Words are still read and counted as skipped, so the empty text comes from rejecting the
    // converted forms, not from an empty dictionary.
    EXPECT_GT(builder.Result().wordsSkipped, 0);
}

TEST(TopicCollectionBuilderTest, BytesThatAreNotUtf8MakeNoWordAndNoEnglishText)
{
    // E0 24 15 holds the bits of क but lacks its continuation bytes; A0 alone is no character.
    TopicCollectionBuilder builder(ScriptForm);
    builder.ReadDictionary("go\xA0on /g/ <V>\n1. \xE0\x24\x15, काम\n");
    const std::string text = builder.BuildText(TopicIndex::MaxEntries);
    // Only काम counts as a word: the broken sequence and the lone byte give none.
    EXPECT_EQ(builder.Result().wordsSeen, 1);
    EXPECT_EQ(builder.Result().entries, 1);
    // The entry's Latin text is the word romanised, without the headword.
    EXPECT_TRUE(text.ends_with("#k\xE2m\r\n#")) << text;
}

} // namespace
} // namespace kosha
