#include "data/EntryKeyMap.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace kosha {
namespace {

TEST(EntryKeyMapTest, MapsByteForByteAndTheFirstOccurrenceDecides)
{
    const EntryKeyMap map("abca", "xyzw");
    EXPECT_EQ(map.Map(""), "");
    EXPECT_EQ(map.Map("abcd"), "xyzd");
    EXPECT_EQ(map.Map("aaa"), "xxx");
    EXPECT_EQ(map.Map(std::string("\0\xFF", 2)), std::string("\0\xFF", 2));
    // Only the common part of texts of different lengths counts.
    EXPECT_EQ(EntryKeyMap("ab", "x").Map("ab"), "xb");
}

TEST(EntryKeyMapTest, FixedTextsAreShortAndOfEqualLength)
{
    EXPECT_EQ(EntryKeyMap::FromText.size(), EntryKeyMap::ToText.size());
    EXPECT_LE(EntryKeyMap::FromText.size(), EntryKeyMap::MaxLength);
}

// The map must agree with the folding of queries: every code it replaces folds to its replacement, and
// a folded text (text4 is stored folded) is left as it is, so that column 5 still matches the folded query.
TEST(EntryKeyMapTest, AgreesWithTheSearchFolding)
{
    const EntryKeyMap map(EntryKeyMap::FromText, EntryKeyMap::ToText);
    for (int b = 1; b < 256; ++b) {
        const std::string code(1, static_cast<char>(b));
        EXPECT_EQ(NormaliseQuery(map.Map(code)), NormaliseQuery(code)) << b;
        EXPECT_EQ(map.Map(NormaliseQuery(code)), NormaliseQuery(code)) << b;
    }
    for (std::size_t i = 0; i < EntryKeyMap::FromText.size(); ++i) {
        EXPECT_EQ(NormaliseQuery(EntryKeyMap::FromText.substr(i, 1)), EntryKeyMap::ToText.substr(i, 1));
    }
    // The encoder writes the wide hooks of the short-i sign before wide clusters; the key holds `i`.
    for (const char* word : {"स्थिति", "क्षितिज", "विद्यार्थी", "प्रतिलिपि"}) {
        const std::string codes = ScriptCodec::Encode(word).codes;
        const std::string key = map.Map(codes);
        EXPECT_EQ(key.find_first_of("op"), std::string::npos) << word;
        EXPECT_EQ(map.Map(NormaliseQuery(codes)), NormaliseQuery(codes)) << word;
    }
}

} // namespace
} // namespace kosha
