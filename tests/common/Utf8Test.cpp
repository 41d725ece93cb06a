/*
 * Tests the UTF-8 reader and writers against tables of cases, each run as its own named test.
 * DecodeUtf8 turns bytes into code points, AppendUtf8 adds one code point to the end of a string,
 * and EncodeUtf8 writes a whole sequence. The encode cases also feed their bytes back through
 * DecodeUtf8, so each of them checks both directions.
 */
#include "common/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace kosha {
namespace {

// The name becomes the test's suffix when the suite is instantiated, so it must be unique and made
// only of letters, digits and underscores.
struct DecodeCase
{
    const char* name;
    std::string bytes;
    std::u32string codePoints;
};

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase>
{
};

TEST_P(Utf8DecodeTest, ReadsAsListed)
{
    const DecodeCase& c = GetParam();
    // The whole result is compared. For TwoBytes, C3 A9 carries the bits 00011 and 101001, which
    // join to 0xE9.
    EXPECT_EQ(DecodeUtf8(c.bytes), c.codePoints);
}

// Each well-formed sequence is read whole, whatever its value; each byte of a broken one is read as U+FFFD and
// reading goes on right after it.
const DecodeCase DecodeCases[] = {
    {"Empty", "", U""},
    {"Ascii", "ka 1", U"ka 1"},
    {"NulByte", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    {"TwoBytes", "\xC3\xA9", U"\u00E9"},
    {"ThreeBytes", "\xE0\xA4\x95\xE0\xA5\x8D", U"\u0915\u094D"},
    {"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"HighestCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"ReplacementCharacterItself", "\xEF\xBF\xBD", U"\uFFFD"},
    {"OverlongSlashIsReadAsSlash", "\xC0\xAF", U"/"},
    {"OverlongNul", "\xC0\x80", std::u32string(1, U'\0')},
    {"OverlongThreeBytes", "\xE0\x80\xAF", U"/"},
    {"Surrogate", "\xED\xA0\x80", std::u32string(1, char32_t{0xD800})},
    {"AboveU10FFFF", "\xF4\x90\x80\x80", std::u32string(1, char32_t{0x110000})},
    {"LeadF7", "\xF7\xBF\xBF\xBF", std::u32string(1, char32_t{0x1FFFFF})},
    {"LeadF8", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"LeadFF", "a\xFFz", U"a\uFFFDz"},
    {"StrayContinuation", "a\x80\xBFz", U"a\uFFFD\uFFFDz"},
    {"CutShortByTheEnd", "a\xE0\xA4", U"a\uFFFD\uFFFD"},
    {"CutShortByAnAsciiByte", "\xE0\xA4k", U"\uFFFD\uFFFDk"},
    {"CutShortByANewLead", "\xE0\xE0\xA4\x95", U"\uFFFD\u0915"},
    {"LoneLeadAtTheEnd", "\xC3", U"\uFFFD"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Utf8DecodeTest, testing::ValuesIn(DecodeCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

struct EncodeCase
{
    const char* name;
    char32_t codePoint;
    std::string bytes;
};

class Utf8EncodeTest : public testing::TestWithParam<EncodeCase>
{
};

// Every value is written in its shortest form, and reads back as itself.
TEST_P(Utf8EncodeTest, WritesTheShortestFormAndReadsBack)
{
    const EncodeCase& c = GetParam();
    // Starting with "x" shows that AppendUtf8 adds to the end of the string and keeps what is
    // already there.
    std::string out = "x";
    AppendUtf8(out, c.codePoint);
    EXPECT_EQ(out, "x" + c.bytes);
    EXPECT_EQ(DecodeUtf8(c.bytes), std::u32string(1, c.codePoint));
}

// The cases sit at each length boundary. For example, 0x7FF is 11111 111111 in bits and is written
// as 110 11111 then 10 111111, giving DF BF. The next value, 0x800, already needs three bytes.
const EncodeCase EncodeCases[] = {
    {"Nul", 0x00, std::string(1, '\0')},
    {"LastOfOneByte", 0x7F, "\x7F"},
    {"FirstOfTwoBytes", 0x80, "\xC2\x80"},
    {"LastOfTwoBytes", 0x7FF, "\xDF\xBF"},
    {"FirstOfThreeBytes", 0x800, "\xE0\xA0\x80"},
    {"Devanagari", 0x0915, "\xE0\xA4\x95"},
    {"Surrogate", 0xDFFF, "\xED\xBF\xBF"},
    {"ReplacementCharacter", 0xFFFD, "\xEF\xBF\xBD"},
    {"LastOfThreeBytes", 0xFFFF, "\xEF\xBF\xBF"},
    {"FirstOfFourBytes", 0x10000, "\xF0\x90\x80\x80"},
    {"HighestCodePoint", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
    {"AboveU10FFFF", 0x1FFFFF, "\xF7\xBF\xBF\xBF"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Utf8EncodeTest, testing::ValuesIn(EncodeCases),
                         [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

// Code points are written one after another in order, and empty input gives an empty string.
TEST(Utf8Test, EncodeWritesEveryCodePointInTurn)
{
    EXPECT_EQ(EncodeUtf8(U""), "");
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\u0915\U0001F600"), "a\xC3\xA9\xE0\xA4\x95\xF0\x9F\x98\x80");
}

} // namespace
} // namespace kosha
