/*
 * Tests for the code that turns dictionary data into readable Unicode text. Compose takes a row's
 * five cells and gives "key (category): meanings". The Hindi meaning cells are passed through
 * Codes, so they arrive as stored and are decoded back. ComposeArticle is fed ArticleLine lists
 * built by Article and must give numbered senses with quoted examples. PartOfSpeechWords and
 * Latin1252ToUtf8 are checked against fixed tables.
 */
#include "data/EntryUnicodeText.h"

#include "tests/support/ScriptText.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace kosha {
namespace {

// One entry-list row, with the text Compose must give for it; name becomes the gtest case name.
struct ComposeCase
{
    const char* name;
    // Cells in list column order; no case's expected text contains the serial, so Compose leaves
    // it out.
    std::string serial, key, main, further, category;
    std::string expected;
};

class EntryUnicodeTextCompose : public testing::TestWithParam<ComposeCase>
{
};

TEST_P(EntryUnicodeTextCompose, GivesKeyCategoryAndDecodedMeanings)
{
    const ComposeCase& c = GetParam();
    // The braces build Compose's argument from the five cells in the same order a list row has
    // them.
    EXPECT_EQ(EntryUnicodeText::Compose({c.serial, c.key, c.main, c.further, c.category}), c.expected);
}

// The cases fix these rules. Blank or whitespace-only further meanings add no ", " part. A blank
// category drops the whole parenthesis. With no meanings, only the key is left, with no colon. The
// Windows1252Key bytes E9, 93 and 94 come out as é, “ and ”, so the key is converted from that
// code page.
INSTANTIATE_TEST_SUITE_P(
    Rows, EntryUnicodeTextCompose,
    testing::Values(ComposeCase{"Full", "17", "water", Codes("पानी"), Codes("जल, नीर"), "noun",
                                "water (noun): पानी, जल, नीर"},
                    ComposeCase{"ConjunctsAndShortI", "3", "knowledge", Codes("ज्ञान"), Codes("विद्या"), "noun",
                                "knowledge (noun): ज्ञान, विद्या"},
                    ComposeCase{"NoFurtherMeanings", "1", "work", Codes("काम"), "", "verb", "work (verb): काम"},
                    ComposeCase{"BlankTextsCountAsEmpty", " ", "go", Codes("जाना"), " ", " ", "go: जाना"},
                    ComposeCase{"NoMeaning", "9", "xyz", "", "", "", "xyz"},
                    ComposeCase{"Windows1252Key", "2", "caf\xE9 \x93x\x94", Codes("कॉफ़ी घर"), "", "noun",
                                "café “x” (noun): कॉफ़ी घर"}),
    [](const testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

// An article written as (kind, UTF-8 text) lines; the Hindi in them becomes runs of glyph codes, as the builder
// stores it.
struct WrittenLine
{
    ArticleLineKind kind;
    std::string text;
};

// Each written line's text is split into runs by SplitRuns, which is handed storage. The caller
// owns the deque, whose elements stay in place as more are pushed, so the returned lines can keep
// using what was put there.
std::vector<ArticleLine> Article(const std::vector<WrittenLine>& written, std::deque<std::string>& storage)
{
    std::vector<ArticleLine> lines;
    for (const WrittenLine& line : written) {
        lines.push_back({line.kind, ArticleBlock::SplitRuns(line.text, storage)});
    }
    return lines;
}

using K = ArticleLineKind;

struct ArticleCase
{
    const char* name;
    std::vector<WrittenLine> lines;
    std::string expected;
};

class ComposeArticleCases : public testing::TestWithParam<ArticleCase>
{
};

TEST_P(ComposeArticleCases, GivesTheWholeArticle)
{
    std::deque<std::string> storage;
    const ArticleCase& c = GetParam();
    // storage is declared before lines and so outlives them.
    const std::vector<ArticleLine> lines = Article(c.lines, storage);
    // Some runs must be glyph codes, or the decoding would go untested.
    bool script = false;
    for (const ArticleLine& line : lines) {
        for (const ArticleRun& run : line.runs) {
            script = script || run.script;
        }
    }
    // E0 A4 begins the UTF-8 form of U+0900–U+093F. Any case whose expected text has such bytes
    // must have produced at least one script run. The NoArticle case passes with no runs at all.
    EXPECT_TRUE(script || c.expected.find("\xE0\xA4") == std::string::npos);
    EXPECT_EQ(EntryUnicodeText::ComposeArticle(lines), c.expected);
}

// The expected texts show the layout. Senses are numbered from 1, and each example goes on its own
// line, indented three spaces and put in quotes, even when it already has quotes. An empty sense
// prints "1." with no trailing space. Inside the headword line, VT is written "verb, transitive",
// not in the bracketed form PartOfSpeechWords gives. An empty article gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Articles, ComposeArticleCases,
    testing::Values(
        ArticleCase{"SensesWithExamples",
                    {{K::Headword, "run"},
                     {K::Pronunciation, "ɹˈʌn"},
                     {K::PartOfSpeech, "N"},
                     {K::Sense, "दौड़"},
                     {K::Example, "She goes for a run every morning."},
                     {K::Sense, "सैर, भ्रमण"},
                     {K::Example, "They took the van out for a run."},
                     {K::Example, "\"Run!\""}},
                    "run /ɹˈʌn/ (noun)\n"
                    "1. दौड़\n"
                    "   \"She goes for a run every morning.\"\n"
                    "2. सैर, भ्रमण\n"
                    "   \"They took the van out for a run.\"\n"
                    "   \"Run!\""},
        ArticleCase{"AbbreviationWithNote",
                    {{K::Headword, "FBI"},
                     {K::PartOfSpeech, "Abbr"},
                     {K::Note, "Federal Bureau of Investigation"},
                     {K::Sense, "एफ़.बी.आई."}},
                    "FBI (abbreviation)\nFederal Bureau of Investigation\n1. एफ़.बी.आई."},
        ArticleCase{"PhraseWithBracketedPartOfSpeech",
                    {{K::Headword, "a few"}, {K::Pronunciation, "ɐ fjˈuː"}, {K::PartOfSpeech, "VT"}, {K::Sense, "कुछ"}},
                    "a few /ɐ fjˈuː/ (verb, transitive)\n1. कुछ"},
        ArticleCase{"SenseWithoutMeaningsAndHindiExample",
                    {{K::Headword, "one's"},
                     {K::Sense, ""},
                     {K::Example, "It is one's duty."},
                     {K::Sense, "अपना"},
                     {K::Example, "अपना काम"}},
                    "one's\n1.\n   \"It is one's duty.\"\n2. अपना\n   \"अपना काम\""},
        ArticleCase{"NoArticle", {}, ""}),
    [](const testing::TestParamInfo<ArticleCase>& info) { return std::string(info.param.name); });

// Labels are spelled out case by case. A trailing dot is dropped, "/" becomes "or", words
// separated by a space are expanded one by one, and text after a colon is kept after ": ". Unknown
// labels come back unchanged, and empty stays empty.
TEST(EntryUnicodeText, PartOfSpeechInWords)
{
    const std::pair<std::string, std::string> cases[] = {
        {"N", "noun"},
        {"VT", "verb (transitive)"},
        {"VI", "verb (intransitive)"},
        {"Conj", "conjunction"},
        {"Abbr", "abbreviation"},
        {"Adv.", "adverb"},
        {"N/Adj", "noun or adjective"},
        {"Rel Pron", "relative pronoun"},
        {"Abbr:Federal Bureau of Investigation", "abbreviation: Federal Bureau of Investigation"},
        {"Xyz", "Xyz"},
        {"", ""},
    };
    for (const auto& [label, words] : cases) {
        EXPECT_EQ(EntryUnicodeText::PartOfSpeechWords(label), words) << label;
    }
}

TEST(EntryUnicodeText, Latin1252ToUtf8MapsEveryByte)
{
    EXPECT_EQ(EntryUnicodeText::Latin1252ToUtf8("abc"), "abc");
    // Bytes 0x80–0xFF become their Windows-1252 characters, so 0x80 gives the euro sign rather
    // than a control code.
    EXPECT_EQ(EntryUnicodeText::Latin1252ToUtf8("\x80\xE2\xEE\xFB"), "€âîû");
    // The undefined codes are not passed on as C1 controls.
    EXPECT_EQ(EntryUnicodeText::Latin1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace kosha
