#include "lookup/EditDistance.h"

#include <gtest/gtest.h>

namespace kosha {
namespace {

TEST(EditDistance, WeighsTheSlipsOfEnglishSpelling)
{
    struct Case
    {
        const char* typed;
        const char* word;
        int distance;
    };
    const Case cases[] = {
        {"water", "water", 0},       {"begining", "beginning", 2}, // a doubled letter written single
        {"occurred", "ocurred", 2},  {"watr", "water", 3},         // a vowel left out
        {"seperate", "separate", 3},                               // one vowel for another
        {"recieve", "receive", 3},                                 // two vowels swapped
        {"wart", "watr", 4},                                       // two consonants swapped
        {"cat", "bat", 4},           {"cat", "cart", 4},           {"", "ab", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditDistance::Weighted(c.typed, c.word, 100), c.distance) << c.typed << " " << c.word;
    }
}

TEST(EditDistance, StopsPastTheBound)
{
    EXPECT_EQ(EditDistance::Weighted("kitten", "sitting", 4), 5);
    EXPECT_EQ(EditDistance::Weighted("a", "abcdefgh", 8), 9);
    EXPECT_EQ(EditDistance::Weighted("kitten", "sitting", 12), 11);
}

} // namespace
} // namespace kosha
