/*
 * Tests NormaliseQuery, which folds a glyph-coded query so that spellings drawn alike compare
 * equal. Each table row gives a query and its folded form, built with Bytes for codes outside
 * ASCII. The rows cover removed bytes, bytes rewritten to a shared code and the 0xA9 mark moved
 * earlier as 'i'. A separate test checks that the result is never longer and that the input is
 * left unchanged.
 */
#include "data/NormaliseQuery.h"
#include "tests/support/ScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

struct FoldCase
{
    const char* name;
    std::string query;
    std::string folded;
};

class NormaliseQueryTest : public testing::TestWithParam<FoldCase>
{
};

TEST_P(NormaliseQueryTest, FoldsAsListed)
{
    const FoldCase& c = GetParam();
    EXPECT_EQ(NormaliseQuery(c.query), c.folded);
}

// Per the rows, 'i' for 0xA9 goes before the last letter ("ab" gives "aib"), or before a 'w'
// cluster when 'w' is at the second of three places. 'x' becomes 'w' moved to the front. 0x86 is
// rewritten to 0x87 before the mark moves. Each byte is rewritten only once, so 0x95 becomes 'O'
// but is not carried on to 's'.
const FoldCase Cases[] = {
    {"Empty", "", ""},
    {"NoListedByte", "abcdz", "abcdz"},
    {"RemovesU", "bud", "bd"},
    {"RemovesAllFour", Bytes({'a', 0x75, 0x26, 0x5E, 0xA1, 'b'}), "ab"},
    {"MarkAtTwo", Bytes({'a', 'b', 0xA9}), "aib"},
    {"MarkAtThree", Bytes({'a', 'b', 'c', 0xA9}), "abic"},
    {"MarkAfterHalfSaCluster", Bytes({'a', 'w', 'c', 0xA9}), "aiwc"},
    {"HalfSaNeedsPositionThree", Bytes({'w', 'c', 0xA9}), "wic"},
    {"MarkFirst", Bytes({0xA9, 'b'}), "ib"},
    {"TwoMarks", Bytes({'a', 'b', 0xA9, 0xA9}), "aiib"},
    {"XMovesBack", "xa", "wa"},
    {"TwoXs", "axx", "wwa"},
    {"HalfKaVariantFoldsBeforeMove", Bytes({'a', 0x86, 'c', 0xA9}), Bytes({'a', 'i', 0x87, 'c'})},
    {"OEndsAsS", "O", "s"},
    {"Code95EndsAsO", Bytes({0x95}), "O"},
    {"ChainOfRows", Bytes({0x7E, 0x93, 0x83, 0x97, 0x84, 0x86, 0x88, 0xAA, 0xAB}),
     Bytes({'y', 'y', 'y', 'Z', 0x85, 0x87, 0x89, 0xD6, 0xD6})},
    {"LettersRows", "ECthklopY", "DBnRmmiib"},
    {"HighRows", Bytes({0x98, 0x99, 0x9A, 0x9B, 0x9C, 0xA7, 0x94, 0x8B, 0x92, 0xA5, 0xAE, 0xAF}),
     Bytes({'`', '`', 'b', 'b', 'b', 'g', 'P', 'K', '_', 'b', 'm', 'm'})},
    {"LastRows", Bytes({0xE8, 0x9F, 0xAC, 0xAD, 0xA2, 0xA4}), "bejjfg"},
};

INSTANTIATE_TEST_SUITE_P(Listed, NormaliseQueryTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

TEST(NormaliseQuery, NeverLongerAndLeavesInputAlone)
{
    // The query mixes marks, removed bytes and a rewritten byte, so the folded form is shorter and
    // the input would show any change made in place.
    const std::string query = Bytes({'a', 0xA9, 'x', 0x75, 'b', 0x86, 'c', 0xA9});
    const std::string copy = query;
    const std::string folded = NormaliseQuery(query);
    EXPECT_LE(folded.size(), query.size());
    EXPECT_EQ(query, copy);
}

} // namespace
} // namespace kosha
