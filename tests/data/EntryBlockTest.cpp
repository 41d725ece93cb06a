/*
 * Checks the entry block layout. A header stores the entry count and the total text volume in
 * decimal digit groups. Records follow it, each holding a category code and four texts, with every
 * text preceded by a one-byte length. The tests build blocks with WriteHeader, AppendRecord or
 * Build, read them back through EntryCount, TextVolume and the shared ReadAll helper, and damage
 * sound blocks one byte at a time so that Check must report each fault; category codes and
 * part-of-speech labels are mapped onto CategoryNames too.
 */
#include "data/EntryBlock.h"
#include "data/CategoryNames.h"
#include "tests/support/EntryBlockRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kosha {
namespace {

TEST(EntryBlockTest, HeaderStoresCountAndVolumeInDigitGroups)
{
    // The count fills header bytes 0 to 2 as thousands, hundreds and units, with byte 3 left 0,
    // and the volume fills bytes 4 to 7 as hundred-thousands, thousands, hundreds and units: 25641
    // = 25*1000 + 6*100 + 41, and 1234567 = 12*100000 + 34*1000 + 5*100 + 67.
    struct Case
    {
        std::size_t count, volume;
        unsigned char bytes[8];
    };
    // The last case fills every group to its top (127, 9, 99), the largest values these tests
    // write.
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {25641, 1234567, {25, 6, 41, 0, 12, 34, 5, 67}},
        {999, 99999, {0, 9, 99, 0, 0, 99, 9, 99}},
        {127999, 12799999, {127, 9, 99, 0, 127, 99, 9, 99}},
    };
    for (const Case& c : cases) {
        std::string block;
        EntryBlock::WriteHeader(block, c.count, c.volume);
        // The header is complete at exactly HeaderSize bytes before any record is appended.
        ASSERT_EQ(block.size(), EntryBlock::HeaderSize);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(static_cast<unsigned char>(block[i]), c.bytes[i]) << c.count << " byte " << i;
        }
        EXPECT_EQ(EntryBlock::EntryCount(block), static_cast<int>(c.count));
        EXPECT_EQ(EntryBlock::TextVolume(block), static_cast<int>(c.volume));
    }
}

TEST(EntryBlockTest, WriterRefusesWhatTheLayoutCannotHold)
{
    std::string block;
    EXPECT_THROW(EntryBlock::WriteHeader(block, EntryBlock::MaxEntryCount + 1, 0), std::length_error);
    EXPECT_THROW(EntryBlock::WriteHeader(block, 0, EntryBlock::MaxTextVolume + 1), std::length_error);
    // Each limit is passed by one: text1 may hold 199 bytes and texts 2 to 4 may hold 127, and
    // code 19 lies outside the allowed categories.
    const std::string long1(200, 'a');
    const std::string long2(128, 'a');
    EXPECT_THROW(EntryBlock::AppendRecord(block, {10, long1, "", "", ""}), std::length_error);
    EXPECT_THROW(EntryBlock::AppendRecord(block, {10, "a", long2, "", ""}), std::length_error);
    EXPECT_THROW(EntryBlock::AppendRecord(block, {10, "a", "", "", long2}), std::length_error);
    EXPECT_THROW(EntryBlock::AppendRecord(block, {19, "a", "", "", ""}), std::length_error);
}

TEST(EntryBlockTest, RecordsReadBackWholeIncludingLimitsAndEmptyTexts)
{
    const std::string longKey(199, 'z');
    // Every text of the last record sits at its limit, and its high bytes must come back
    // unchanged.
    const std::string longScript(127, '\xE2');
    const std::vector<EntryRecord> records = {
        {10, "", "", "", ""},
        {113, "abandon", "\x41\x42", "\x43", "\x44\x45"},
        {18, longKey, longScript, longScript, longScript},
    };
    const std::string block = EntryBlock::Build(records);
    EXPECT_EQ(EntryBlock::Check(block), "");
    EXPECT_EQ(EntryBlock::EntryCount(block), 3);
    // The volume counts only text bytes, not codes or length bytes: 7+2+1+2 for the second record
    // and 199+3*127 for the third.
    EXPECT_EQ(EntryBlock::TextVolume(block), 7 + 2 + 1 + 2 + 199 + 3 * 127);
    const std::vector<EntryRecord> read = ReadAll(block);
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].code, records[i].code);
        EXPECT_EQ(read[i].text1, records[i].text1);
        EXPECT_EQ(read[i].text2, records[i].text2);
        EXPECT_EQ(read[i].text3, records[i].text3);
        EXPECT_EQ(read[i].text4, records[i].text4);
    }
    EXPECT_EQ(read[2].text1.size(), 199u);
}

TEST(EntryBlockTest, CodeAboveOneHundredNamesTheSameCategory)
{
    // Codes 10 to 18 give indexes 0 to 8, and a code raised by 100 names the same category, so 113
    // and 13 both give index 3.
    for (std::uint8_t code = 10; code <= 18; ++code) {
        EXPECT_EQ(EntryBlock::CategoryIndex(code), code - 10);
        EXPECT_EQ(EntryBlock::CategoryIndex(static_cast<std::uint8_t>(code + 100)), code - 10);
    }
    EXPECT_EQ(CategoryNames::At(EntryBlock::CategoryIndex(113)), CategoryNames::At(EntryBlock::CategoryIndex(13)));
}

TEST(EntryBlockTest, EmptyBlockIsSound)
{
    // A block with no records is its header alone, and Check accepts it.
    const std::string block = EntryBlock::Build({});
    EXPECT_EQ(block.size(), EntryBlock::HeaderSize);
    EXPECT_EQ(EntryBlock::Check(block), "");
    EXPECT_EQ(EntryBlock::EntryCount(block), 0);
}

// Each broken block comes from a sound two-record block with one thing changed; Check must name a
// problem for each. The block is copied into an exactly sized buffer, so a read past its end would
// touch memory that does not belong to it.
TEST(EntryBlockTest, CheckFindsEveryWayOfRunningPastTheEnd)
{
    const std::string sound = EntryBlock::Build({{11, "ab", "\x41", "", "\x41"}, {12, "cd", "\x42\x43", "\x44", ""}});
    ASSERT_EQ(EntryBlock::Check(sound), "");
    // The second record starts at 100 + 1 + 3 + 2 + 1 + 2 = 109.
    struct Case
    {
        const char* name;
        std::string block;
    };
    // Copies the sound block with a single byte replaced.
    auto with = [&](std::size_t offset, unsigned char value) {
        std::string b = sound;
        b[offset] = static_cast<char>(value);
        return b;
    };
    // The first record's text1 length is at 101 and its text2 length at 104, and the second
    // record's text1 length is at 110; the last byte, 118, is that record's text4 length. Header
    // byte 2 holds the units of the count, so writing 3 there claims a third record.
    const Case cases[] = {
        {"shorter than the header", sound.substr(0, 99)},
        {"count one too many", with(2, 3)},
        {"count in the thousands", with(0, 5)},
        {"negative header byte", with(0, 0xFF)},
        {"negative volume byte", with(5, 0x80)},
        {"text1 length past the end", with(109 + 1, 120)},
        {"text4 length past the end", with(sound.size() - 1, 5)},
        {"text2 length above 127", with(104, 128)},
        {"text1 length above 199", with(101, 200)},
        {"code 19", with(100, 19)},
        {"code 0", with(109, 0)},
        {"last text cut short", sound.substr(0, sound.size() - 2)},
        {"record cut after its code", sound.substr(0, 110)},
    };
    for (const Case& c : cases) {
        const std::vector<char> exact(c.block.begin(), c.block.end());
        EXPECT_NE(EntryBlock::Check(std::string_view(exact.data(), exact.size())), "") << c.name;
    }
}

// A record far from the end is read without the end checks, which it cannot need: its lengths are still held
// to their limits, and the fault is described as anywhere else.
TEST(EntryBlockTest, CheckHoldsLengthsToTheirLimitsFarFromTheEnd)
{
    // Each record takes 1 + (1+199) + 3*(1+127) = 585 bytes, so damage in record 0 lies far from
    // the end of the 12-record block.
    const std::string latin(199, 'a');
    const std::string script(127, '\x41');
    const std::vector<EntryRecord> records(12, EntryRecord{11, latin, script, script, script});
    const std::string sound = EntryBlock::Build(records);
    ASSERT_EQ(EntryBlock::Check(sound), "");
    // Record 0 starts at 100 with its code; its four lengths follow each text before them.
    const struct
    {
        std::size_t offset;
        unsigned char value;
        const char* says;
    } cases[] = {
        {101, 200, "text1 is 200 bytes long, more than 199"}, {301, 128, "text2 is 128 bytes long, more than 127"},
        {429, 255, "text3 is 255 bytes long, more than 127"}, {557, 128, "text4 is 128 bytes long, more than 127"},
        {100, 19, "category code 19 is not allowed"},
    };
    // Offsets 301, 429 and 557 step past text1 (101+1+199) and then past each 127-byte text, and
    // the report must name the offset of the bad byte.
    for (const auto& c : cases) {
        std::string damaged = sound;
        damaged[c.offset] = static_cast<char>(c.value);
        const std::string problem = EntryBlock::Check(damaged);
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_NE(problem.find(std::to_string(c.offset)), std::string::npos) << problem;
    }
}

TEST(EntryBlockTest, TrailingBytesAfterTheLastRecordAreHarmless)
{
    std::string block = EntryBlock::Build({{11, "ab", "", "", ""}});
    // Check stops after the counted records, so bytes after them draw no complaint.
    block += "pad";
    EXPECT_EQ(EntryBlock::Check(block), "");
}

TEST(CategoryNamesTest, NamesFitTheirLengthsAndOutOfRangeIsEmpty)
{
    for (int i = 0; i < static_cast<int>(CategoryNames::Count); ++i) {
        EXPECT_FALSE(CategoryNames::At(i).empty()) << i;
        EXPECT_LE(CategoryNames::At(i).size(), CategoryNames::MaxLengths[static_cast<std::size_t>(i)]) << i;
    }
    // Indexes outside the range give an empty name rather than failing.
    EXPECT_EQ(CategoryNames::At(-1), "");
    EXPECT_EQ(CategoryNames::At(9), "");
}

TEST(CategoryNamesTest, PartsOfSpeechMapOntoCategories)
{
    // Labels the mapping does not know, the empty one among them, fall to etc, while N/Det takes
    // the noun category.
    const std::pair<const char*, const char*> cases[] = {
        {"N", "noun"},
        {"Adj", "adjective"},
        {"VT", "verb"},
        {"VTI", "verb"},
        {"Adv.", "adverb"},
        {"Rel Pron", "pronoun"},
        {"Prep", "preposition"},
        {"Abbr:and the following", "abbreviation"},
        {"PhrV", "phrase"},
        {"IDM", "phrase"},
        {"N/Det", "noun"},
        {"Conj", "etc"},
        {"", "etc"},
        {"Interj", "etc"},
    };
    for (const auto& [label, name] : cases) {
        EXPECT_EQ(CategoryNames::At(CategoryNames::IndexOfPartOfSpeech(label)), name) << label;
    }
}

} // namespace
} // namespace kosha
