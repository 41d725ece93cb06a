/*
 * Tests the tools that turn a dictd dictionary into the program's entry block and article block.
 * DictdReader reads an index with its data, either plain or dictzip, and FreeDictArticle parses
 * each article into DictionaryEntry values. EntryBlockBuilder then collects the entries, folds a
 * Latin key for each headword, encodes the Hindi meanings into glyph codes, cuts over-long texts
 * and writes records sorted by key. The tests call Build before BuildArticles, GetCounts, the
 * left-out lists or Summary. Each block is read back through EntryBlock, ArticleBlock and the
 * ReadAll and Codes helpers, so what is checked is what the program will read.
 */
#include "tools/entry-block/EntryBlockBuilder.h"
#include "data/ArticleBlock.h"
#include "data/CategoryNames.h"
#include "data/EntryBlock.h"
#include "data/HeadwordFold.h"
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

// There are two fixture sets: the small entries set in the test data directory, used by the reader
// and parser tests, and the mini dictionary of the tools fixtures, used by the row and article
// tests.
const std::string FixtureDir = KOSHA_TEST_DATA_DIR "/entries/";
const std::string MiniDir = KOSHA_TOOLS_FIXTURE_DIR "/";

// The builder with every entry of the mini dictionary (tests/tools/fixtures), one of each kind of article.
EntryBlockBuilder MiniBuilder()
{
    EntryBlockBuilder builder;
    for (const DictdArticle& article :
         DictdReader::Read(MiniDir + "freedict-mini.index", MiniDir + "freedict-mini.dict")) {
        // ParseAll can give more than one entry for an article; the mini dictionary counts 18
        // articles from 17 index entries and yields two run rows.
        for (const DictionaryEntry& entry : FreeDictArticle::ParseAll(article)) {
            builder.Add(entry);
        }
    }
    return builder;
}

// An entry made up in a test: its meanings, one sense each.
DictionaryEntry Entry(std::string headword, std::string partOfSpeech, std::vector<std::string> meanings)
{
    DictionaryEntry entry;
    entry.headword = std::move(headword);
    entry.partOfSpeech = std::move(partOfSpeech);
    entry.meanings = std::move(meanings);
    return entry;
}

std::string Category(const EntryRecord& record)
{
    // The category index is packed into the record's code; CategoryNames turns it into the name
    // the rows compare, such as verb or abbreviation.
    return std::string(CategoryNames::At(EntryBlock::CategoryIndex(record.code)));
}

TEST(EntryBlockBuilderTest, LatinKeyKeepsWhatTheLatinSearchKeeps)
{
    // The cases trace the folding. Letters are lower-cased ("A few" gives "a_few"), spaces become
    // underscores, and a hyphen stays ("t-shirt"). The apostrophe goes ("oclock"), and the two
    // UTF-8 bytes of é are dropped ("caf"). Digits go too, so "123" has an empty key.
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

// Dictd numbers are base 64, with A as 0 and / as 63. "BA" is 1×64+0 = 64, and "BcT" is B=1, c=28,
// T=19, giving 4096+1792+19 = 5907. A character outside these digits, or an empty string, throws
// instead of giving zero.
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
    // The one index serves both data files, so its offsets must address the uncompressed text
    // either way.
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
    // A missing index throws runtime_error rather than giving an empty list of articles.
    EXPECT_THROW(DictdReader::Read(FixtureDir + "missing.index", FixtureDir + "fixture.dict"), std::runtime_error);
}

TEST(EntryBlockBuilderTest, ArticleGivesPartOfSpeechAndHindiMeaningsOnly)
{
    // The part of speech comes from the angle-bracketed tag, and each numbered sense becomes a
    // meaning with ~ read as a space. The quoted example line is no meaning, and the sense that is
    // only ? is dropped, so three senses give two meanings.
    const DictionaryEntry abandon = FreeDictArticle::Parse(
        {"abandon", "abandon /x/ <V>\n1. छोड़~देना, त्यागना\n      \"An example.\"\n2. परित्याग~करना\n3.  ?\n"});
    EXPECT_EQ(abandon.partOfSpeech, "V");
    ASSERT_EQ(abandon.meanings.size(), 2u);
    EXPECT_EQ(abandon.meanings[0], "छोड़ देना, त्यागना");
    EXPECT_EQ(abandon.meanings[1], "परित्याग करना");

    // A sense written in English only is dropped as well, leaving the one Hindi meaning.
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
    // Check returns an empty string for a sound block, so any message it gives is printed by the
    // failed assertion.
    ASSERT_EQ(EntryBlock::Check(block), "");
    // "123" has no letters and "anteater" no Hindi meaning: both are left out.
    EXPECT_EQ(builder.GetCounts().written, 4u);
    EXPECT_EQ(builder.GetCounts().leftOut, 2u);
    EXPECT_EQ(builder.GetCounts().cut, 0u);

    const std::vector<EntryRecord> records = ReadAll(block);
    ASSERT_EQ(records.size(), 4u);
    // Sorted by the folded key: "abandon" comes before "afew".
    const char* keys[] = {"abandon", "a_few", "ff", "zebra"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].text1, keys[i]);
    }
    const EntryRecord& abandon = records[0];
    EXPECT_EQ(CategoryNames::At(EntryBlock::CategoryIndex(abandon.code)), "verb");
    EXPECT_EQ(abandon.text2, Codes("छोड़ देना, त्यागना"));
    EXPECT_EQ(abandon.text3, Codes("परित्याग करना"));
    // text4 is the search text. Each meaning is split at its commas, normalised, and joined with
    // bare commas across all senses in order, so the first sense gives two forms and the second
    // one.
    EXPECT_EQ(abandon.text4, NormaliseQuery(Codes("छोड़ देना")) + "," + NormaliseQuery(Codes("त्यागना")) + "," +
                                 NormaliseQuery(Codes("परित्याग करना")));
    EXPECT_EQ(ScriptCodec::Decode(abandon.text2), "छोड़ देना, त्यागना");
    // "a few" falls under etc and "ff" under abbreviation, as their tags map.
    EXPECT_EQ(CategoryNames::At(EntryBlock::CategoryIndex(records[1].code)), "etc");
    EXPECT_EQ(CategoryNames::At(EntryBlock::CategoryIndex(records[2].code)), "abbreviation");
    EXPECT_EQ(records[3].text4, NormaliseQuery(Codes("ज़ेबरा"))); // the nukta folds away
    // text2 keeps the nukta that text4 has folded away, so the two texts differ.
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
    // One "कम " plus longWord is expected to fit the limit, but not a second longWord after it.
    std::string longWord;
    for (int i = 0; i < 60; ++i) {
        longWord += "कि";
    }
    EntryBlockBuilder builder;
    builder.Add(Entry("long", "N", {first, first}));
    builder.Add(Entry("word", "N", {"कम " + longWord + " " + longWord}));
    const std::string block = builder.Build();
    ASSERT_EQ(EntryBlock::Check(block), "");
    // Three texts are shortened here (the long entry's text2 and text3, and the word entry's
    // text2), yet cut is 2, so it counts entries.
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
    // The header's count must equal the number of entries added, since no synthetic entry is left
    // out.
    EXPECT_EQ(EntryBlock::EntryCount(block), 2000);
    const std::vector<EntryRecord> records = ReadAll(block);
    for (std::size_t i = 1; i < records.size(); ++i) {
        // The comparison is strict, so the keys are in rising order with no two equal.
        ASSERT_LT(records[i - 1].text1, records[i].text1);
        ASSERT_FALSE(records[i].text2.empty());
    }
}

TEST(EntryBlockBuilderTest, MoreEntriesThanTheHeaderCanCountAreRefused)
{
    EntryBlockBuilder builder;
    // Every entry is accepted by Add; the limit of the header is enforced only in Build, which
    // throws length_error.
    for (const DictionaryEntry& entry : SyntheticEntries::Make(EntryBlock::MaxEntryCount + 1)) {
        builder.Add(entry);
    }
    EXPECT_THROW(builder.Build(), std::length_error);
}

TEST(EntryBlockBuilderTest, MiniDictionaryBecomesSortedRowsWithSensesApart)
{
    EntryBlockBuilder builder = MiniBuilder();
    const std::string block = builder.Build();
    ASSERT_EQ(EntryBlock::Check(block), "");
    const std::vector<EntryRecord> records = ReadAll(block);

    struct Row
    {
        const char* key;
        const char* category;
        const char* text2; // UTF-8; "" for none
        const char* text3;
    };
    // In the order of the folded keys; the two "run" rows in the dictionary's order (the noun first).
    const Row rows[] = {
        {"absent-minded", "adjective", "अनमना, खोया-खोया", ""},
        {"a_few", "etc", "कुछ", ""},
        {"aggression", "noun", "आक्रमण", ""},
        {"aggressive", "adjective", "आक्रामक", ""}, // pasted into aggression's examples
        {"at_all_events", "phrase", "हर हाल में", ""},
        {"awake", "verb", "जगाना", ""},
        {"close", "adjective", "निकट, पास", "कंजूस"}, // a pasted sense
        {"drift", "noun", "बहाव", "अपवहन"},         // the Latin gloss dropped
        {"fbi", "abbreviation", "एफ़.बी.आई.", ""},
        {"galleon", "noun", "स्पेन का विशाल जहाज", ""}, // the sense line's rest joined
        {"motto", "noun", "", ""},                    // its only meaning refused, its article kept
        {"oclock", "adverb", "बजे", ""},
        {"run", "noun", "दौड़", "रन; बाड़ा, घेरा"}, // "2. ?" has no meaning
        {"run", "verb", "दौड़ना, भागना", "चलना"},
        {"surety", "noun", "ज़मानत", ""}, // the nukta written as Z
        {"when", "etc", "कब", ""},       // an interrogative
    };
    // Rows with "" rely on Codes("") being empty, so an absent text2 or text3 compares equal to an
    // empty string.
    ASSERT_EQ(records.size(), std::size(rows));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(records[i].text1, row.key) << i;
        EXPECT_EQ(Category(records[i]), row.category) << row.key;
        EXPECT_EQ(records[i].text2, Codes(row.text2)) << row.key;
        EXPECT_EQ(records[i].text3, Codes(row.text3)) << row.key;
        if (i > 0) {
            // The check uses <= on folded headwords because the two run rows share the key run.
            EXPECT_LE(FoldHeadword(records[i - 1].text1), FoldHeadword(records[i].text1)) << row.key;
        }
    }
    // Row 12 is the run noun. Its text4 takes दौड़, then splits the later senses at their
    // separators, giving रन, बाड़ा and घेरा. The ? sense adds nothing.
    EXPECT_EQ(records[12].text4, NormaliseQuery(Codes("दौड़")) + "," + NormaliseQuery(Codes("रन")) + "," +
                                     NormaliseQuery(Codes("बाड़ा")) + "," + NormaliseQuery(Codes("घेरा")));
    // text3 joins the later senses with "; ". Since ';' encodes to itself, the codes of the joined
    // UTF-8 equal the joined codes compared above.
    EXPECT_EQ(Codes(";"), ";");

    const EntryBlockBuilder::Counts& counts = builder.GetCounts();
    EXPECT_EQ(counts.articles, 18u); // 17 in the index, one pasted
    EXPECT_EQ(counts.written, 16u);
    EXPECT_EQ(counts.leftOut, 2u);
    EXPECT_EQ(counts.pastedArticles, 1u);
    EXPECT_EQ(counts.pastedSenses, 1u);
    EXPECT_EQ(counts.recovered, 2u);
    EXPECT_EQ(counts.refused, 1u);
    EXPECT_EQ(counts.cut, 0u);
    EXPECT_EQ(builder.GetWithoutHindi(), std::vector<std::string>{"anteater"});
    EXPECT_EQ(builder.GetWithoutKey(), std::vector<std::string>{"????"});
    // The unsearchable line ends after "of " because no entry lost any of its search text; the
    // last two lines list the headwords counted as left out and as having no key.
    EXPECT_EQ(builder.Summary(), "entries: 16 written, 2 left out, 0 cut\n"
                                 "articles: 16 of 18 carried, recovered 2, refused 1, cut 0\n"
                                 "examples: 23 of 25\n"
                                 "pronunciations: 14\n"
                                 "pasted: 1 articles, 1 senses\n"
                                 "unsearchable: 0 meanings of \n"
                                 "left out: anteater\n"
                                 "no key: ????\n");
}

TEST(EntryBlockBuilderTest, ArticleBlockCarriesEachRowsWholeArticle)
{
    EntryBlockBuilder builder = MiniBuilder();
    const std::string entries = builder.Build();
    const std::string block = builder.BuildArticles();
    ASSERT_EQ(ArticleBlock::Check(block), "");
    // The article block has one row per entry record in the same order, so a record's index picks
    // its article.
    ASSERT_EQ(ArticleBlock::RowCount(block), static_cast<std::size_t>(EntryBlock::EntryCount(entries)));
    std::vector<std::string> headwords;
    // Unlike the folded keys in text1, these are the headwords as written, such as "a few", "FBI"
    // and "o'clock".
    ArticleBlock::ForEachHeadword(block,
                                  [&](std::size_t, std::string_view headword) { headwords.emplace_back(headword); });
    EXPECT_EQ(headwords, (std::vector<std::string>{"absent-minded", "a few", "aggression", "aggressive",
                                                   "at all events", "awake", "close", "drift", "FBI", "galleon",
                                                   "motto", "o'clock", "run", "run", "surety", "when"}));

    using K = ArticleLineKind;
    struct Expected
    {
        std::size_t row;
        std::vector<std::pair<K, std::string>> lines;
    };
    // Articles keep what the entry rows drop: the ? sense of run, the {deviation} gloss of drift,
    // and motto's Latin-lettered sense. Notes, pronunciations and examples in either language are
    // kept as well.
    const Expected articles[] = {
        {12,
         {{K::Headword, "run"},
          {K::Pronunciation, "ɹˈʌn"},
          {K::PartOfSpeech, "N"},
          {K::Sense, "दौड़"},
          {K::Example, "She goes for a run every morning."},
          {K::Sense, "?"},
          {K::Example, "The run of the cards favoured his luck."},
          {K::Sense, "रन"},
          {K::Example, "Indian cricket won the game by 20 runs."},
          {K::Sense, "बाड़ा, घेरा"},
          {K::Example, "She has a big chicken-run at her back yard."}}},
        {8,
         {{K::Headword, "FBI"},
          {K::Pronunciation, "ˌɛfbˌiːˈaɪ"},
          {K::PartOfSpeech, "Abbr"},
          {K::Note, "Federal Bureau of Investigation"},
          {K::Sense, "एफ़.बी.आई."},
          {K::Example, "The FBI is an American police department."}}},
        {3,
         {{K::Headword, "aggressive"},
          {K::PartOfSpeech, "Adj"},
          {K::Sense, "आक्रामक"},
          {K::Example, "His aggressive attitude frightens me."}}},
        {6,
         {{K::Headword, "close"},
          {K::Pronunciation, "klˈəʊs"},
          {K::PartOfSpeech, "Adj"},
          {K::Sense, "निकट, पास"},
          {K::Example, "The school is close to the station."},
          {K::Sense, "कंजूस"},
          {K::Example, "He is close with his money."}}},
        {7,
         {{K::Headword, "drift"},
          {K::Pronunciation, "dɹˈɪft"},
          {K::PartOfSpeech, "N"},
          {K::Sense, "बहाव"},
          {K::Example, "The drift of people into the cities."},
          {K::Sense, "अपवहन{deviation}"},
          {K::Example, "Our young generation is drifting away."}}},
        {5,
         {{K::Headword, "awake"},
          {K::Pronunciation, "ɐwˈeɪk"},
          {K::PartOfSpeech, "VT"},
          {K::Sense, "जगाना"},
          {K::Example, "Hari awoke Rina at six."},
          {K::Example, "हरि ने रीना को सुबह छः बजे जगाया"}}},
        {14,
         {{K::Headword, "surety"},
          {K::Pronunciation, "ʃˈʊəɹəti"},
          {K::PartOfSpeech, "N"},
          {K::Sense, "ज़मानत"},
          {K::Example, "He stood surety for his friend."}}},
        {10,
         {{K::Headword, "motto"},
          {K::Pronunciation, "mˈɒtəʊ"},
          {K::PartOfSpeech, "N"},
          {K::Sense, "AxarSa वाक्य"},
          {K::Example, "Our motto is honesty."}}},
        {15,
         {{K::Headword, "when"},
          {K::Pronunciation, "wˈɛn"},
          {K::PartOfSpeech, "Interro"},
          {K::Sense, "कब"},
          {K::Example, "When did you go there?"}}},
        {4,
         {{K::Headword, "at all events"},
          {K::PartOfSpeech, "IDM"},
          {K::Sense, "हर हाल में"},
          {K::Example, "At all events we shall go."}}},
    };
    for (const Expected& expected : articles) {
        const std::vector<ArticleLine> lines = ArticleBlock::Article(block, expected.row);
        std::vector<std::pair<K, std::string>> got;
        for (const ArticleLine& line : lines) {
            got.emplace_back(line.kind, ArticleBlock::LineText(line));
        }
        std::vector<std::pair<K, std::string>> want;
        for (const auto& [kind, text] : expected.lines) {
            // The stored lines are compared in NFC, so the literals are normalised in the same way
            // before the comparison.
            want.emplace_back(kind, ToNfc(text));
        }
        EXPECT_EQ(got, want) << headwords[expected.row];
    }
    // Hindi is stored in glyph codes, English as UTF-8, a mixed line as several runs.
    const std::vector<ArticleLine> awake = ArticleBlock::Article(block, 5);
    // A run's script flag marks glyph codes. Awake's last example is Hindi in one run, while the
    // English example before it is not script.
    ASSERT_EQ(awake.back().runs.size(), 1u);
    EXPECT_TRUE(awake.back().runs.front().script);
    EXPECT_FALSE(awake[awake.size() - 2].runs.front().script);
    const std::vector<ArticleLine> motto = ArticleBlock::Article(block, 10);
    // Motto's sense line mixes Latin and Devanagari, so it is stored as a Latin run followed by a
    // script run.
    ASSERT_EQ(motto[3].runs.size(), 2u);
    EXPECT_FALSE(motto[3].runs[0].script);
    EXPECT_TRUE(motto[3].runs[1].script);
}

TEST(EntryBlockBuilderTest, MeaningsAreMendedOrStrippedOfLatinGlosses)
{
    // A stray Latin letter glued to the end of a Hindi word is dropped ("r" and "i"). A Z right
    // after a consonant becomes the nukta U+093C, but a Z after a vowel sign stays. A Latin word
    // of its own, or a quoted letter, stays too.
    const std::pair<const char*, const char*> mended[] = {
        {"सूअर का माँसr", "सूअर का माँस"}, {"स्याहीr{चमड़ा}", "स्याही{चमड़ा}"},
        {"खिड़कीi", "खिड़की"},           {"जZमानत", "ज\u093Cमानत"},
        {"बढZना", "बढ\u093Cना"},       {"माZजना", "माZजना"}, // after a vowel sign the Z is no nukta
        {"बहुत garIba", "बहुत garIba"},                        // a word of its own is not a slip
        {"'V'आकृति", "'V'आकृति"},
    };
    for (const auto& [text, expected] : mended) {
        EXPECT_EQ(EntryBlockBuilder::MendMeaning(text), expected) << text;
    }
    const std::pair<const char*, const char*> stripped[] = {
        {"अपवहन{deviation}", "अपवहन"},    {"थक कर चूर होना {inf.}", "थक कर चूर होना"},
        {"और का चिह्न{&}", "और का चिह्न"},  {"कागज़ का एक नाप{लगभग 300*200 or 400mm}", "कागज़ का एक नाप"},
        {"माता{पशुओं की}", "माता{पशुओं की}"}, {"बहुत garIba", "बहुत garIba"},
    };
    for (const auto& [text, expected] : stripped) {
        EXPECT_EQ(EntryBlockBuilder::DropLatinGlosses(text), expected) << text;
    }
}

TEST(EntryBlockBuilderTest, SearchTextHoldsEveryMeaningOnce)
{
    // Distinct meanings of two letters and a vowel sign each, as many as fit with "," but not with ", ".
    const char* letters[] = {"क", "ख", "ग", "घ", "च", "छ", "ज", "झ", "ट", "ठ", "ड", "त", "थ", "द", "ध", "न"};
    std::vector<std::string> meanings;
    std::size_t comma = 0;
    std::size_t commaSpace = 0;
    // The loop adds meanings while they fit when joined with bare commas, tracking the length they
    // would take with ", " as well. The ASSERT below proves the ", " form would overflow, so an
    // exact match shows text4 uses bare commas.
    for (std::size_t i = 0; comma <= EntryBlock::MaxScriptTextLength; ++i) {
        const std::string meaning = std::string(letters[i % 16]) + letters[(i / 16 + 3) % 16] + "ा";
        const std::size_t size = NormaliseQuery(Codes(meaning)).size();
        if (comma + 1 + size > EntryBlock::MaxScriptTextLength) {
            break;
        }
        comma += (meanings.empty() ? 0 : 1) + size;
        commaSpace += (meanings.empty() ? 0 : 2) + size;
        meanings.push_back(meaning);
    }
    ASSERT_GT(commaSpace, EntryBlock::MaxScriptTextLength);
    std::string text;
    for (const std::string& meaning : meanings) {
        text += (text.empty() ? "" : ", ") + meaning;
    }
    // The first two meanings again in a second sense, one with a nukta that folds away.
    const std::string nukta = std::string("ज़") + letters[3] + "ा";
    // For i = 6 the meaning is letters[6], letters[(0+3)%16] and ा, that is जघा. The nukta form
    // ज़घा folds to it, so this and meanings[1] are repeats that must not reach text4 twice.
    ASSERT_EQ(meanings[6], std::string("ज") + letters[3] + "ा");
    EntryBlockBuilder builder;
    builder.Add(Entry("many", "N", {text, nukta + ", " + meanings[1]}));
    // Too many to fit: a meaning found inside another goes first, then the longest; the first stays first.
    const std::vector<std::string> long_ = {"कमरा",
                                            "कमरा बंद करना",
                                            "कम",
                                            "दरवाज़ा खोलना और बंद करना",
                                            "बहुत लम्बी बातचीत करना और सुनना",
                                            "किसी के घर जाकर बातचीत करना",
                                            "धीरे धीरे चलते हुए बाज़ार जाना",
                                            "सुबह सुबह उठकर नदी किनारे टहलना",
                                            "गाना"};
    builder.Add(Entry("more", "N", long_));
    const std::string block = builder.Build();
    const std::vector<EntryRecord> records = ReadAll(block);
    ASSERT_EQ(records.size(), 2u);
    std::string expected;
    for (const std::string& meaning : meanings) {
        expected += (expected.empty() ? "" : ",") + NormaliseQuery(Codes(meaning));
    }
    EXPECT_EQ(records[0].text4, expected);

    const EntryRecord& more = records[1];
    std::size_t all = 0;
    for (const std::string& meaning : long_) {
        all += (all == 0 ? 0 : 1) + NormaliseQuery(Codes(meaning)).size();
    }
    ASSERT_GT(all, EntryBlock::MaxScriptTextLength);
    EXPECT_LE(more.text4.size(), EntryBlock::MaxScriptTextLength);
    // The first meaning is always kept, and it stays in front of the comma-joined forms.
    EXPECT_TRUE(more.text4.starts_with(NormaliseQuery(Codes(long_.front())) + ","));
    std::size_t shortestLeftOut = EntryBlock::MaxScriptTextLength;
    std::size_t longestKept = 0;
    std::size_t leftOut = 0;
    // A form is counted as kept only when it follows a comma, since a shorter form can occur
    // inside a longer one.
    for (std::size_t i = 1; i < long_.size(); ++i) {
        const std::string form = NormaliseQuery(Codes(long_[i]));
        if (more.text4.find(form) == std::string::npos) {
            ++leftOut;
            shortestLeftOut = std::min(shortestLeftOut, form.size());
        } else if (more.text4.find("," + form) != std::string::npos) {
            longestKept = std::max(longestKept, form.size());
        }
    }
    EXPECT_GT(leftOut, 0u);
    // No kept meaning is longer than any left-out one, so dropping goes from the longest down.
    EXPECT_LE(longestKept, shortestLeftOut);
    // कम is found inside कमरा, so it is dropped first, and no separate ,कम, appears.
    EXPECT_EQ(more.text4.find("," + NormaliseQuery(Codes("कम")) + ","), std::string::npos); // inside "कमरा"
    EXPECT_EQ(builder.GetCounts().unsearchable, leftOut);
    // Only more is listed: many's repeats are removed, and then its search text fits.
    EXPECT_EQ(builder.GetCutSearch(), std::vector<std::string>{"more"});
}

} // namespace
} // namespace kosha
