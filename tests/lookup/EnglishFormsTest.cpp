#include "lookup/EnglishForms.h"

#include "tests/lookup/LookupFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

using lookup_test::RealEntryBlock;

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
    static EnglishForms engine(RealEntryBlock());
    return engine;
}

TEST(EnglishForms, LoadsOnFirstUse)
{
    EnglishForms engine(RealEntryBlock());
    EXPECT_EQ(engine.LoadMilliseconds(), 0.0);
    EXPECT_TRUE(engine.IsOn()) << engine.Message();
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
        const std::vector<std::string> bases = Keys(Engine().BaseForms(c.typed));
        ASSERT_FALSE(bases.empty()) << c.typed;
        EXPECT_EQ(bases.front(), c.base) << c.typed;
    }
}

TEST(EnglishForms, OffersNoFormOfAMisspellingNorTheWordItself)
{
    EXPECT_TRUE(Engine().BaseForms("begining").empty());
    EXPECT_TRUE(Engine().BaseForms("").empty());
    EXPECT_TRUE(Engine().BaseForms(std::string(500, 's')).empty());
    for (const HeadwordMatch& base : Engine().BaseForms("waters")) {
        EXPECT_NE(base.key, "waters");
    }
    const std::vector<HeadwordMatch> bases = Engine().BaseForms("houses");
    ASSERT_FALSE(bases.empty());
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
        EXPECT_LE(near.size(), 5u);
    }
    EXPECT_TRUE(Engine().NearMisses("qxzjvw").empty());
    EXPECT_TRUE(Engine().NearMisses("!!!").empty());
    EXPECT_TRUE(Engine().NearMisses("watr", 0).empty());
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
    EXPECT_TRUE(Keys(engine.BaseForms("ran")).empty());
    EXPECT_EQ(Keys(engine.NearMisses("watr")).front(), "water");
}

TEST(EnglishForms, IsOffOverADamagedEntryBlock)
{
    const std::string damaged = RealEntryBlock().substr(0, 5000);
    EnglishForms engine(damaged);
    EXPECT_FALSE(engine.IsOn());
    EXPECT_NE(engine.Message().find("damaged"), std::string::npos);
    EXPECT_TRUE(engine.BaseForms("waters").empty());
    EXPECT_TRUE(engine.NearMisses("watr").empty());
}

} // namespace
} // namespace kosha
