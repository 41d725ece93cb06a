#include "data/EntryKeyMap.h"
#include "chart/ChartTables.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "typing/KeyConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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

// ChangesPadded answers exactly whether Map changes a text, for every length around the 16- and 32-byte steps of
// its vector check, a changed byte at any place, and bytes after the text that would change (which must not count);
// both for the fixed map and for one that changes more bytes than the vector check takes.
TEST(EntryKeyMapTest, ChangesPaddedAgreesWithMap)
{
    const EntryKeyMap fixed(EntryKeyMap::FromText, EntryKeyMap::ToText);
    const EntryKeyMap wide("abcdefghijklmnopq", "ABCDEFGHIJKLMNOPQ");
    const EntryKeyMap none("", "");
    for (const EntryKeyMap* map : {&fixed, &wide, &none}) {
        for (std::size_t length = 0; length <= 40; ++length) {
            for (int place = -1; place < static_cast<int>(length); ++place) {
                for (char changed : {'o', 'p', '\x97', 'a', 'q'}) {
                    // Padding of changed bytes after the text.
                    std::string buffer(EntryKeyMap::ReadableBytes(length), changed);
                    std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length), 'Z');
                    if (place >= 0) {
                        buffer[static_cast<std::size_t>(place)] = changed;
                    }
                    const std::string_view text(buffer.data(), length);
                    ASSERT_EQ(map->ChangesPadded(text), map->Map(text) != text)
                        << "length " << length << ", place " << place << ", byte " << int(changed);
                }
            }
        }
    }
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
    // The encoder writes the wide hooks of the short-i sign before wide clusters and the reph over a
    // following vowel sign's stem; the key holds `i` and `Z`.
    for (const char* word : {"स्थिति", "क्षितिज", "विद्यार्थी", "प्रतिलिपि", "कार्यालय", "धर्मों"}) {
        const std::string codes = ScriptCodec::Encode(word).codes;
        const std::string key = map.Map(codes);
        EXPECT_EQ(key.find_first_of(EntryKeyMap::FromText), std::string::npos) << word;
        EXPECT_EQ(map.Map(NormaliseQuery(codes)), NormaliseQuery(codes)) << word;
    }
}

// Every code the map replaces is one that no query can carry, and every code it puts in its place is one
// that typing produces: the codes a query can hold come from the key conversion's tables and the chart.
TEST(EntryKeyMapTest, ReplacesOnlyWhatNoQueryCarries)
{
    std::set<unsigned char> typed;
    const auto add = [](std::set<unsigned char>& codes, std::string_view text) {
        for (char c : text) {
            codes.insert(static_cast<unsigned char>(c));
        }
    };
    add(typed, KeyConversion::AfterGGlyphs);
    add(typed, KeyConversion::BeforeGGlyphs);
    add(typed, KeyConversion::KeyGlyphs);
    add(typed, KeyConversion::PlainKeys);
    typed.insert(KeyConversion::ShortISign);
    for (std::size_t i = 2; i < KeyConversion::PairTable.size(); i += 3) {
        typed.insert(static_cast<unsigned char>(KeyConversion::PairTable[i]));
    }
    for (std::size_t i = 2; i < KeyConversion::AfterGPairs.size(); i += 3) {
        typed.insert(static_cast<unsigned char>(KeyConversion::AfterGPairs[i]));
    }
    for (std::size_t i = 2; i + 1 < KeyConversion::AfterGQuads.size(); i += 4) {
        add(typed, KeyConversion::AfterGQuads.substr(i, 2));
    }
    std::set<unsigned char> chart;
    for (int layout = 0; layout < 3; ++layout) {
        for (int cell = 0; cell < static_cast<int>(ChartTables::CellCount); ++cell) {
            add(chart, ChartTables::CellText(layout, cell));
        }
    }
    for (std::size_t i = 0; i < EntryKeyMap::FromText.size(); ++i) {
        const auto from = static_cast<unsigned char>(EntryKeyMap::FromText[i]);
        const auto to = static_cast<unsigned char>(EntryKeyMap::ToText[i]);
        EXPECT_FALSE(typed.count(from)) << int(from);
        EXPECT_FALSE(chart.count(from)) << int(from);
        EXPECT_TRUE(typed.count(to)) << int(to);
    }
}

} // namespace
} // namespace kosha
