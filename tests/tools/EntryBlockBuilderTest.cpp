#include "tools/entry-block/EntryBlockBuilder.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "tests/support/EntryBlockRecords.h"
#include "tests/support/ScriptText.h"
#include "tools/entry-block/DictdReader.h"
#include "tools/entry-block/FreeDictArticle.h"
#include "tools/entry-block/SyntheticEntries.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kosha {
namespace {

const std::string FixtureDir = KOSHA_TEST_DATA_DIR "/entries/";

TEST(EntryBlockBuilderTest, LatinKeyKeepsWhatTheLatinSearchKeeps)
{
    const std::pair<const char*, const char*> cases[] = {
        {"abandon", "abandon"},
        {"A few", "a_few"},
        {"T-shirt", "t-shirt"},
        {"o'clock", "oclock"},
        {"Caf\xC3\xA9", "caf"},
        {"123", ""},
        {"come down on one side", "come_down_on_one_side"},
    };
    for (const auto& [headword, key] : cases) {
        EXPECT_EQ(EntryBlockBuilder::LatinKey(headword), key) << headword;
    }
}

TEST(EntryBlockBuilderTest, DictdNumbersUseTheirOwnDigits)
{
    EXPECT_EQ(DictdReader::DecodeNumber("A"), 0u);
    EXPECT_EQ(DictdReader::DecodeNumber("/"), 63u);
    EXPECT_EQ(DictdReader::DecodeNumber("BA"), 64u);
    EXPECT_EQ(DictdReader::DecodeNumber("BcT"), 1u * 4096 + 28 * 64 + 19);
    EXPECT_THROW(DictdReader::DecodeNumber("B-A"), std::runtime_error);
    EXPECT_THROW(DictdReader::DecodeNumber(""), std::runtime_error);
}

TEST(EntryBlockBuilderTest, ReadsPlainAndCompressedDataAlike)
{
    const auto plain = DictdReader::Read(FixtureDir + "fixture.index", FixtureDir + "fixture.dict");
    const auto packed = DictdReader::Read(FixtureDir + "fixture.index", FixtureDir + "fixture.dict.dz");
    ASSERT_EQ(plain.size(), 6u); // the database's own entry is not an article
    ASSERT_EQ(packed.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(packed[i].headword, plain[i].headword);
        EXPECT_EQ(packed[i].text, plain[i].text);
    }
    EXPECT_EQ(plain[2].headword, "abandon");
    EXPECT_TRUE(plain[2].text.starts_with("abandon /"));
    EXPECT_THROW(DictdReader::Read(FixtureDir + "missing.index", FixtureDir + "fixture.dict"), std::runtime_error);
}

TEST(EntryBlockBuilderTest, ArticleGivesPartOfSpeechAndHindiMeaningsOnly)
{
    const DictionaryEntry abandon = FreeDictArticle::Parse(
        {"abandon", "abandon /x/ <V>\n1. छोड़~देना, त्यागना\n      \"An example.\"\n2. परित्याग~करना\n3.  ?\n"});
    EXPECT_EQ(abandon.partOfSpeech, "V");
    ASSERT_EQ(abandon.meanings.size(), 2u);
    EXPECT_EQ(abandon.meanings[0], "छोड़ देना, त्यागना");
    EXPECT_EQ(abandon.meanings[1], "परित्याग करना");

    const DictionaryEntry english = FreeDictArticle::Parse({"few", "few <Det>\n1. कुछ\n2.  Only a few came\n"});
    EXPECT_EQ(english.meanings, std::vector<std::string>{"कुछ"});
}

TEST(EntryBlockBuilderTest, FixtureDictionaryBecomesSortedRecords)
{
    EntryBlockBuilder builder;
    for (const DictdArticle& article :
         DictdReader::Read(FixtureDir + "fixture.index", FixtureDir + "fixture.dict.dz")) {
        builder.Add(FreeDictArticle::Parse(article));
    }
    const std::string block = builder.Build();
    ASSERT_EQ(EntryBlock::Check(block), "");
    // "123" has no letters and "anteater" no Hindi meaning: both are left out.
    EXPECT_EQ(builder.GetCounts().written, 4u);
    EXPECT_EQ(builder.GetCounts().leftOut, 2u);
    EXPECT_EQ(builder.GetCounts().cut, 0u);

    const std::vector<EntryRecord> records = ReadAll(block);
    ASSERT_EQ(records.size(), 4u);
    const char* keys[] = {"a_few", "abandon", "ff", "zebra"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].text1, keys[i]);
    }
    const EntryRecord& abandon = records[1];
    EXPECT_EQ(CategoryNames::At(EntryBlock::CategoryIndex(abandon.code)), "verb");
    EXPECT_EQ(abandon.text2, Codes("छोड़ देना, त्यागना"));
    EXPECT_EQ(abandon.text3, Codes("परित्याग करना"));
    EXPECT_EQ(abandon.text4, NormaliseQuery(Codes("छोड़ देना")) + ", " + NormaliseQuery(Codes("त्यागना")) + ", " +
                                 NormaliseQuery(Codes("परित्याग करना")));
    EXPECT_EQ(ScriptCodec::Decode(abandon.text2), "छोड़ देना, त्यागना");
    EXPECT_EQ(CategoryNames::At(EntryBlock::CategoryIndex(records[0].code)), "etc");
    EXPECT_EQ(CategoryNames::At(EntryBlock::CategoryIndex(records[2].code)), "abbreviation");
    EXPECT_EQ(records[3].text4, NormaliseQuery(Codes("ज़ेबरा"))); // the nukta folds away
    EXPECT_NE(records[3].text4, records[3].text2);
}

TEST(EntryBlockBuilderTest, LongTextsAreCutBetweenMeanings)
{
    // Twelve parts of about 14 codes each: text2 cannot hold them all.
    std::string first;
    std::vector<std::string> parts;
    for (int i = 0; i < 12; ++i) {
        parts.push_back("परिवर्तनशीलता" + std::string(i % 2 ? "ओं" : ""));
        first += (i ? ", " : "") + parts.back();
    }
    std::string longWord;
    for (int i = 0; i < 60; ++i) {
        longWord += "कि";
    }
    EntryBlockBuilder builder;
    builder.Add({"long", "N", {first, first}});
    builder.Add({"word", "N", {"कम " + longWord + " " + longWord}});
    const std::string block = builder.Build();
    ASSERT_EQ(EntryBlock::Check(block), "");
    EXPECT_EQ(builder.GetCounts().cut, 2u);
    const std::vector<EntryRecord> records = ReadAll(block);

    const EntryRecord& cut = records[0];
    EXPECT_LE(cut.text2.size(), EntryBlock::MaxScriptTextLength);
    // What is kept is a leading run of whole parts.
    std::string expected;
    for (const std::string& part : parts) {
        const std::string next = (expected.empty() ? "" : expected + ", ") + Codes(part);
        if (next.size() > EntryBlock::MaxScriptTextLength) {
            break;
        }
        expected = next;
    }
    EXPECT_EQ(cut.text2, expected);
    EXPECT_EQ(cut.text3, expected);
    EXPECT_TRUE(std::string(ScriptCodec::Decode(cut.text2)).starts_with(first.substr(0, 20)));

    // A single meaning longer than the limit keeps its leading whole words.
    EXPECT_EQ(records[1].text2, Codes("कम " + longWord));
}

TEST(EntryBlockBuilderTest, SyntheticEntriesMakeASoundSortedBlock)
{
    EntryBlockBuilder builder;
    for (const DictionaryEntry& entry : SyntheticEntries::Make(2000)) {
        builder.Add(entry);
    }
    const std::string block = builder.Build();
    ASSERT_EQ(EntryBlock::Check(block), "");
    EXPECT_EQ(EntryBlock::EntryCount(block), 2000);
    const std::vector<EntryRecord> records = ReadAll(block);
    for (std::size_t i = 1; i < records.size(); ++i) {
        ASSERT_LT(records[i - 1].text1, records[i].text1);
        ASSERT_FALSE(records[i].text2.empty());
    }
}

TEST(EntryBlockBuilderTest, MoreEntriesThanTheHeaderCanCountAreRefused)
{
    EntryBlockBuilder builder;
    for (const DictionaryEntry& entry : SyntheticEntries::Make(EntryBlock::MaxEntryCount + 1)) {
        builder.Add(entry);
    }
    EXPECT_THROW(builder.Build(), std::length_error);
}

} // namespace
} // namespace kosha
