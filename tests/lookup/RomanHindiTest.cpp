/*
 * Tests the search that finds dictionary rows from a Hindi meaning typed in Latin letters. One
 * engine over the real entry block is built on first use and shared by every test, while small
 * blocks built from a few rows check the order of results exactly. RowMeanings decodes each row's
 * meanings so a test can look up what a returned row holds, and HasMeaning checks for one whole
 * comma- or semicolon-separated item. The tests cover ranking (Whole, then Begins, then Contains),
 * the result limit, loading that waits for the first query, inputs that are not Roman, and an
 * engine left off over a cut-short block.
 */
#include "lookup/RomanHindi.h"

#include "data/EntryBlock.h"
#include "data/ScriptCodec.h"
#include "tests/lookup/LookupFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

using lookup_test::RealEntryBlock;
using lookup_test::SmallEntryBlock;

RomanHindi& Engine()
{
    // A function-local static, so the engine over the real block is built on the first call and
    // reused by every later test.
    static RomanHindi engine(RealEntryBlock());
    return engine;
}

// The Unicode meanings (text2 and text3) of every row of a block.
std::vector<std::string> RowMeanings(const std::string& block)
{
    std::vector<std::string> rows;
    EntryBlock::Walk(block, [&](const EntryRecord& record) {
        // Both meaning texts are joined with "; " so that HasMeaning sees the items of each; the
        // tests index this vector by Match::row, so it must hold one entry per row in block order.
        rows.push_back(ScriptCodec::Decode(record.text2) + "; " + ScriptCodec::Decode(record.text3));
    });
    return rows;
}

// Whether `meanings` holds `word` as one whole meaning.
bool HasMeaning(const std::string& meanings, const std::string& word)
{
    std::size_t start = 0;
    // `<=` lets the item after the last separator be checked too; e.g. "a, b": end 1 gives "a",
    // then start 2 with no separator gives " b" trimmed to "b", then start 5 passes the size 4 and
    // the loop stops.
    while (start <= meanings.size()) {
        std::size_t end = meanings.find_first_of(",;", start);
        if (end == std::string::npos) {
            end = meanings.size();
        }
        std::string item = meanings.substr(start, end - start);
        // An item of spaces only becomes empty here, because the npos position erases everything,
        // and the next line then erases from 0.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (item == word) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

TEST(RomanHindi, FindsTheWordAsItSounds)
{
    const struct
    {
        const char* typed;
        std::vector<std::string> words; // any of them
    } cases[] = {
        {"pani", {"पानी"}},
        {"paani", {"पानी"}},
        {"paanee", {"पानी"}},
        {"kaam", {"काम"}},
        {"kam", {"काम"}},
        {"khana", {"खाना"}},
        {"accha", {"अच्छा"}},
        {"achha", {"अच्छा"}},
        {"shanti", {"शान्ति", "शांति"}},
        {"shaanti", {"शान्ति", "शांति"}},
        {"Pani", {"पानी"}},
    };
    static const std::vector<std::string> meanings = RowMeanings(RealEntryBlock());
    for (const auto& c : cases) {
        const std::vector<RomanHindi::Match> matches = Engine().Find(c.typed, 5);
        ASSERT_FALSE(matches.empty()) << c.typed;
        // The best match must be a whole meaning, and any of the first five may carry the word in
        // either listed spelling.
        EXPECT_EQ(matches.front().rank, RomanHindi::Rank::Whole) << c.typed;
        bool found = false;
        for (const RomanHindi::Match& match : matches) {
            for (const std::string& word : c.words) {
                found = found || HasMeaning(meanings[static_cast<std::size_t>(match.row)], word);
            }
        }
        EXPECT_TRUE(found) << c.typed;
    }
}

TEST(RomanHindi, RanksWholeMeaningsThenBeginningsThenTheRest)
{
    // Sorted by headword, as the block must be.
    const std::string block = SmallEntryBlock({
        {"aqua", "ठंडा पानी"},
        {"irrigate", "पानी देना"},
        {"tinsel", "पन्नी"},
        {"water", "पानी"},
        {"work", "काम"},
    });
    RomanHindi engine(block);
    const std::vector<RomanHindi::Match> matches = engine.Find("pani");
    // The "work" row has no meaning that sounds like "pani", so four of the five rows match: the
    // exact meaning, "पन्नी" (whose double n keys like one n), a meaning that begins with it, and
    // one that contains it.
    ASSERT_EQ(matches.size(), 4u);
    EXPECT_EQ(matches[0].row, 3);
    EXPECT_EQ(matches[0].rank, RomanHindi::Rank::Whole);
    EXPECT_FALSE(matches[0].near);
    EXPECT_EQ(matches[1].row, 2); // पन्नी: "pani" with one n
    EXPECT_EQ(matches[1].rank, RomanHindi::Rank::Whole);
    EXPECT_EQ(matches[2].row, 1);
    EXPECT_EQ(matches[2].rank, RomanHindi::Rank::Begins);
    EXPECT_EQ(matches[3].row, 0);
    EXPECT_EQ(matches[3].rank, RomanHindi::Rank::Contains);
    EXPECT_EQ(engine.Find("pani", 2).size(), 2u);
    EXPECT_EQ(engine.MeaningCount(), 5u);
}

TEST(RomanHindi, KeepsOneKeyForTheMeaningsOfOneText)
{
    const std::string block = SmallEntryBlock({{"aqua", "पानी"}, {"water", "पानी; जल"}});
    RomanHindi engine(block);
    // The engine does not load at construction; the first query, here MeaningCount, loads it.
    EXPECT_FALSE(engine.IsLoaded());
    EXPECT_EQ(engine.MeaningCount(), 3u);
    EXPECT_TRUE(engine.IsLoaded());
    // The two rows give three meanings but only two distinct texts, and the key bytes equal the
    // keys of those two texts, so "पानी" is keyed once.
    EXPECT_EQ(engine.KeyBytes(), engine.KeyOf("पानी").size() + engine.KeyOf("जल").size());
    const std::vector<RomanHindi::Match> matches = engine.Find("pani");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].row, 0);
    EXPECT_EQ(matches[1].row, 1);
    EXPECT_EQ(engine.Find("jal").front().row, 1);
}

TEST(RomanHindi, LeavesDevanagariAndEmptyTextsToTheHindiSearch)
{
    // IsRoman needs at least one Latin letter: Devanagari, digits alone and empty text are
    // rejected, and Find returns nothing for them, for blanks and for a limit of 0.
    EXPECT_TRUE(RomanHindi::IsRoman("paani"));
    EXPECT_TRUE(RomanHindi::IsRoman("paani pina!"));
    EXPECT_FALSE(RomanHindi::IsRoman("पानी"));
    EXPECT_FALSE(RomanHindi::IsRoman("123"));
    EXPECT_FALSE(RomanHindi::IsRoman(""));
    EXPECT_TRUE(Engine().Find("पानी").empty());
    EXPECT_TRUE(Engine().Find("  ").empty());
    EXPECT_TRUE(Engine().Find("pani", 0).empty());
    EXPECT_LE(Engine().Find(std::string(300, 'a')).size(), 1000u);
}

TEST(RomanHindi, IsOffOverADamagedEntryBlock)
{
    // The first 5000 bytes of the real block end inside its records, so loading fails: no load
    // time, a message naming the damage, and no meanings.
    const std::string damaged = RealEntryBlock().substr(0, 5000);
    RomanHindi engine(damaged);
    EXPECT_EQ(engine.LoadMilliseconds(), 0.0);
    EXPECT_FALSE(engine.IsOn());
    EXPECT_NE(engine.Message().find("damaged"), std::string::npos);
    EXPECT_TRUE(engine.Find("pani").empty());
    EXPECT_EQ(engine.MeaningCount(), 0u);
}

} // namespace
} // namespace kosha
