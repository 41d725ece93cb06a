/*
 * Tests the English-forms engine and the sorted headword index it builds over an entry block. Most
 * tests share one engine over the real dictionary. Others build their own engine, either to watch
 * the first load happen or to swap in missing word lists, a damaged block, or exception files
 * written to a temporary folder. Each case checks what comes back from `BaseForms`, `NearMisses`
 * or `IsEnglishWord`, and the text of `Message()`.
 */
#include "lookup/EnglishForms.h"

#include "lookup/KoshaHeadwords.h"
#include "tests/lookup/LookupFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kosha {
namespace {

using lookup_test::RealEntryBlock;
using lookup_test::SmallEntryBlock;

// Reduces matches to their keys in the same order, so results can be compared with plain string
// vectors.
std::vector<std::string> Keys(const std::vector<HeadwordMatch>& matches)
{
    std::vector<std::string> keys;
    for (const HeadwordMatch& match : matches) {
        keys.push_back(match.key);
    }
    return keys;
}

// One engine over the real dictionary for the whole suite: loading it is what costs.
EnglishForms& Engine()
{
    // This local static is built on the first call and kept until the program exits, so every
    // later test reuses whatever the engine has already loaded.
    static EnglishForms engine(RealEntryBlock());
    return engine;
}

TEST(EnglishForms, LoadsOnFirstUse)
{
    // This engine is built here, not taken from `Engine()`, so nothing is loaded yet: the load
    // time reads zero until `IsOn` is called.
    EnglishForms engine(RealEntryBlock());
    EXPECT_EQ(engine.LoadMilliseconds(), 0.0);
    EXPECT_FALSE(engine.IsLoaded());
    // `IsOn` is the call that triggers the load, which is why `IsLoaded` only turns true after it.
    EXPECT_TRUE(engine.IsOn()) << engine.Message();
    EXPECT_TRUE(engine.IsLoaded());
    EXPECT_GT(engine.LoadMilliseconds(), 0.0);
    EXPECT_EQ(engine.Message(), "");
    EXPECT_GT(engine.Headwords().Count(), 20000u);
}

TEST(EnglishForms, TakesAFormBackToItsHeadword)
{
    const struct
    {
        const char* typed;
        const char* base;
    } cases[] = {
        {"waters", "water"}, {"worked", "work"}, {"houses", "house"},  {"children", "child"},
        {"ran", "run"},      {"better", "good"}, {"Studies", "study"}, {"stopped", "stop"},
        {"went", "go"},      {"mice", "mouse"},  {"happier", "happy"}, {"children's", "child"},
    };
    for (const auto& c : cases) {
        // Only the first base is checked. The cases include a capitalised form ("Studies") and a
        // possessive ("children's").
        const std::vector<std::string> bases = Keys(Engine().BaseForms(c.typed));
        ASSERT_FALSE(bases.empty()) << c.typed;
        EXPECT_EQ(bases.front(), c.base) << c.typed;
    }
}

TEST(EnglishForms, OffersNoFormOfAMisspellingNorTheWordItself)
{
    EXPECT_TRUE(Engine().BaseForms("begining").empty());
    EXPECT_TRUE(Engine().BaseForms("").empty());
    // A 500-letter run of one letter yields no base forms.
    EXPECT_TRUE(Engine().BaseForms(std::string(500, 's')).empty());
    for (const HeadwordMatch& base : Engine().BaseForms("waters")) {
        EXPECT_NE(base.key, "waters");
    }
    const std::vector<HeadwordMatch> bases = Engine().BaseForms("houses");
    ASSERT_FALSE(bases.empty());
    // The first base of "houses" must point at the same entry row as the headword that
    // `Find("house")` locates.
    EXPECT_EQ(Engine().Headwords().At(static_cast<std::size_t>(Engine().Headwords().Find("house"))).row,
              bases.front().row);
}

TEST(EnglishForms, PutsTheNearestHeadwordFirst)
{
    const struct
    {
        const char* typed;
        const char* word;
    } cases[] = {
        {"watr", "water"},
        {"recieve", "receive"},
        {"begining", "beginning"},
        {"seperate", "separate"},
        {"definately", "definitely"},
        {"goverment", "government"},
        {"accomodate", "accommodate"},
        {"Tommorow", "tomorrow"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> near = Keys(Engine().NearMisses(c.typed));
        ASSERT_FALSE(near.empty()) << c.typed;
        EXPECT_EQ(near.front(), c.word) << c.typed;
        // A typo gives at most five near misses.
        EXPECT_LE(near.size(), 5u);
    }
    EXPECT_TRUE(Engine().NearMisses("qxzjvw").empty());
    EXPECT_TRUE(Engine().NearMisses("!!!").empty());
    // With a second argument of 0, even a word with a known near miss gets none.
    EXPECT_TRUE(Engine().NearMisses("watr", 0).empty());
}

TEST(EnglishForms, GivesAFormsBaseWordsInTheOrderOfTheExceptionLists)
{
    // A form in two lists: the verbs' base first, then the nouns' in their order; a base that is the form itself
    // and the white space between the words do not count.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "kosha-wordnet-order";
    std::filesystem::create_directories(folder);
    // Each temporary stream is closed at the end of its statement, so every file is complete
    // before the engine reads the folder.
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
    write("verb.exc", "axes axe\nbusier busy\n");
    // This noun line mixes a tab, a double space and CRLF. Its first base, "axes", is the form
    // itself and is skipped, which leaves "axis" then "ax" after the verb list's "axe".
    write("noun.exc", "axes\taxes  axis ax\r\n");
    write("adj.exc", "");
    write("adv.exc", "");
    write("cntlist.rev", "");
    EnglishFormsFiles files;
    files.wordNetFolder = folder.string();
    const std::string block = SmallEntryBlock({{"ax", "कुल्हाड़ी"}, {"axe", "कुल्हाड़ी"}, {"axis", "धुरी"}});
    EnglishForms engine(block, files);
    ASSERT_TRUE(engine.IsOn());
    EXPECT_EQ(engine.Message(), "");
    const std::vector<std::string> bases = Keys(engine.BaseForms("axes"));
    ASSERT_GE(bases.size(), 3u);
    // Only the first three bases are compared; the `ASSERT_GE` above allows more to follow.
    EXPECT_EQ(std::vector<std::string>(bases.begin(), bases.begin() + 3),
              (std::vector<std::string>{"axe", "axis", "ax"}));
    std::filesystem::remove_all(folder);
}

TEST(KoshaHeadwords, SortsAndMergesTheHeadwordsOfABlockBuiltOutOfOrder)
{
    // "Water" and "water" merge into one headword that keeps the first key, row 0, and counts two
    // rows. "a_few" folds to "afew" and sorts ahead of it.
    const std::string block = SmallEntryBlock({{"Water", "पानी"}, {"a_few", "कुछ"}, {"water", "पानी देना"}});
    const KoshaHeadwords headwords(block);
    EXPECT_EQ(headwords.Problem(), "");
    ASSERT_EQ(headwords.Count(), 2u);
    EXPECT_EQ(headwords.At(0).folded, "afew");
    EXPECT_EQ(headwords.At(0).key, "a_few");
    EXPECT_EQ(headwords.At(0).row, 1);
    EXPECT_EQ(headwords.At(1).key, "Water");
    EXPECT_EQ(headwords.At(1).row, 0);
    EXPECT_EQ(headwords.At(1).rows, 2);
    EXPECT_EQ(headwords.Find("A few"), 0);
    EXPECT_EQ(headwords.Find("WATER"), 1);
    EXPECT_EQ(headwords.Find("wate"), -1);
    // A block cut to its first 120 bytes gives no headwords at all.
    EXPECT_EQ(KoshaHeadwords(block.substr(0, 120)).Count(), 0u);
}

TEST(EnglishForms, IsOffWithoutTheWordListsAndSaysSo)
{
    EnglishFormsFiles missing;
    missing.affixFile = "/nonexistent/en_US.aff";
    missing.wordFile = "/nonexistent/en_US.dic";
    missing.wordNetFolder = "/nonexistent";
    EnglishForms engine(RealEntryBlock(), missing);
    EXPECT_FALSE(engine.IsOn());
    EXPECT_NE(engine.Message().find("off"), std::string::npos);
    // When the word lists are missing, the message names the package that supplies them.
    EXPECT_NE(engine.Message().find("hunspell-en-us"), std::string::npos);
    EXPECT_TRUE(engine.BaseForms("waters").empty());
    EXPECT_TRUE(engine.NearMisses("watr").empty());
    EXPECT_FALSE(engine.IsEnglishWord("water"));
}

TEST(EnglishForms, KnowsOnlyRegularFormsWithoutWordNet)
{
    EnglishFormsFiles files;
    files.wordNetFolder = "/nonexistent";
    EnglishForms engine(RealEntryBlock(), files);
    EXPECT_TRUE(engine.IsOn());
    EXPECT_NE(engine.Message().find("wordnet-base"), std::string::npos);
    EXPECT_EQ(Keys(engine.BaseForms("waters")), std::vector<std::string>{"water"});
    // Without the WordNet folder only regular endings are undone, so the irregular "ran" gets no
    // base.
    EXPECT_TRUE(Keys(engine.BaseForms("ran")).empty());
    EXPECT_EQ(Keys(engine.NearMisses("watr")).front(), "water");
}

TEST(EnglishForms, IsOffOverADamagedEntryBlock)
{
    // An entry block cut to 5000 bytes turns the whole engine off, and the message reports it as
    // damaged.
    const std::string damaged = RealEntryBlock().substr(0, 5000);
    EnglishForms engine(damaged);
    EXPECT_FALSE(engine.IsOn());
    EXPECT_NE(engine.Message().find("damaged"), std::string::npos);
    EXPECT_TRUE(engine.BaseForms("waters").empty());
    EXPECT_TRUE(engine.NearMisses("watr").empty());
}

} // namespace
} // namespace kosha
