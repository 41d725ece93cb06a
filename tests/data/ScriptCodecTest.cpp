/*
 * Tests ScriptCodec, which turns Devanagari Unicode into one-byte glyph codes and back. Encode
 * writes codes in visual order: short i before its cluster, the reph mark after its base,
 * ligatures as single codes. On failure it reports why and the byte offset in the input. Decode
 * reads codes back to NFC Unicode, including forms the encoder never writes, and Glyph gives the
 * table row for any code from 0x20 to 0xFF.
 */
#include "data/ScriptCodec.h"
#include "tests/support/ScriptText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kosha {
namespace {

struct CodecCase
{
    const char* name;
    const char* unicode;
    std::string codes;
};

class ScriptCodecTest : public testing::TestWithParam<CodecCase>
{
};

// Decoding is compared with ToNfc of the input rather than the input itself, since a precomposed
// letter such as U+095B decodes to its NFC form.
TEST_P(ScriptCodecTest, EncodesInVisualOrderAndDecodesBack)
{
    const CodecCase& c = GetParam();
    const ScriptEncodeResult encoded = ScriptCodec::Encode(c.unicode);
    ASSERT_TRUE(encoded.ok) << encoded.error;
    EXPECT_EQ(encoded.codes, c.codes);
    EXPECT_EQ(ScriptCodec::Decode(encoded.codes), ToNfc(c.unicode));
}

const CodecCase Cases[] = {
    {"LongVowelSigns", "कापीपू", Bytes({'_', 'A', 'q', 'I', 'q', 'U'})},
    {"IndependentLongVowels", "आ ई ऊ", Bytes({0xE2, ' ', 0xEE, ' ', 0xFB})},
    {"ShortIBeforeConsonant", "कि", Bytes({'i', '_'})},
    {"ShortIBeforeHalfFormCluster", "स्थिति", Bytes({'o', 'w', 'F', 'i', 'r'})},
    {"HalfForm", "प्यार", Bytes({0xC8, 'f', 'A', 'R'})},
    {"Ligature", "क्षमा", Bytes({0xD0, 'M', 'A'})},
    {"RephFollowsBase", "धर्म", Bytes({'W', 'M', 'Z'})},
    {"RephOverVowelSign", "धर्मा", Bytes({'W', 'M', 0x97, 'A'})},
    {"RephWithShortI", "र्कि", Bytes({'i', '_', 'Z'})},
    {"RakarMark", "प्रेम", Bytes({'q', 'v', 'm', 'M'})},
    {"RakarLigature", "क्रम", Bytes({0xE6, 'M'})},
    {"LigatureThenRakar", "क्ष्र", Bytes({0xD0, 'v'})},
    {"NuktaGlyph", "लड़का", Bytes({'L', 'E', '_', 'A'})},
    {"PrecomposedNuktaLetter", "\u095B", Bytes({0xAC})},
    {"NuktaMarkFallback", "ऩ", Bytes({'n', 'u'})},
    {"NoHalfForm", "ट्ठ", Bytes({0xE0})},
    {"VisibleViramaCluster", "छ्व", Bytes({'X', 0xA1, 'y'})},
    {"FinalVirama", "जगत्", Bytes({'j', 'g', 'r', 0xA1})},
    {"CandraO", "डॉक्टर", Bytes({'D', 'A', '^', 0x87, 'T', 'R'})},
    {"CandraIndependentO", "ऑ", Bytes({0xE2, '^'})},
    {"ConsonantVowelLigature", "रुपया", Bytes({0xED, 'q', 'f', 'A'})},
    {"NasalMarks", "चाँद संत", Bytes({'c', 'A', 0x9A, 'd', ' ', 'S', 'b', 'r'})},
    {"Digits", "१० 10", Bytes({'1', '0', ' ', 0xB1, 0xB0})},
    {"Punctuation", "(क), [ख]?", Bytes({'(', '_', ')', ',', ' ', '[', 'K', ']', '?'})},
    {"StrayShortI", "अि", Bytes({'a', 0xA9})},
    {"Danda", "है।", Bytes({'H', 0x8E, 0x96})},
};

INSTANTIATE_TEST_SUITE_P(Words, ScriptCodecTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CodecCase>& info) { return std::string(info.param.name); });

struct FailureCase
{
    const char* name;
    const char* unicode;
    std::size_t offset;
};

class ScriptCodecFailureTest : public testing::TestWithParam<FailureCase>
{
};

TEST_P(ScriptCodecFailureTest, ReportsWhereAndWhy)
{
    const FailureCase& c = GetParam();
    const ScriptEncodeResult encoded = ScriptCodec::Encode(c.unicode);
    EXPECT_FALSE(encoded.ok);
    EXPECT_FALSE(encoded.error.empty());
    EXPECT_EQ(encoded.errorOffset, c.offset);
}

// Offsets count UTF-8 bytes: क takes three, so the "r" in "कr" is at 3, and the "&" in "क & ख" is
// at 4 after the accepted space.
const FailureCase Failures[] = {
    {"LatinLetter", "कr", 3}, {"Hash", "#", 0},           {"Ampersand", "क & ख", 4},         {"LineFeed", "क\nख", 3},
    {"Tab", "\t", 0},         {"InvalidUtf8", "\xFF", 0}, {"ZeroWidthJoiner", "क्\u200D", 6},
};

INSTANTIATE_TEST_SUITE_P(Refused, ScriptCodecFailureTest, testing::ValuesIn(Failures),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(ScriptCodec, NeverWritesReservedCodes)
{
    const ScriptEncodeResult encoded = ScriptCodec::Encode("गागर में सागर, ग्राम-गीत; ऑगस्ट!");
    ASSERT_TRUE(encoded.ok) << encoded.error;
    // These four codes must never be written. UnscrambleText turns '#' and '&' into line breaks,
    // and '\n' and '\r' are line breaks themselves.
    for (char code : {'\n', '\r', '#', '&'}) {
        EXPECT_EQ(encoded.codes.find(code), std::string::npos);
    }
}

TEST(ScriptCodec, DecodesTypedFormsInPlace)
{
    // ि typed after its consonant, and the g marker, read as the letters they show.
    EXPECT_EQ(ScriptCodec::Decode(Bytes({'_', 0xA9})), "कि");
    EXPECT_EQ(ScriptCodec::Decode(Bytes({'&', 'A'})), "गा");
    EXPECT_EQ(ScriptCodec::Decode(Bytes({'i', 0x83})), "वि");
    EXPECT_EQ(ScriptCodec::Decode(Bytes({'r', 'x', 'A'})), "स्ता");
    // A '#' code has no letter and decodes to the replacement character U+FFFD.
    EXPECT_EQ(ScriptCodec::Decode(Bytes({0x23})), "\uFFFD");
}

TEST(ScriptCodec, DiscouragedCandraSpellingsDecodeAsTheirLetters)
{
    // ा + ॅ, आ + ॅ and ए + ॅ are drawn with the same codes as ॉ, ऑ and ऍ, so the round trip gives
    // the recommended single letters back.
    const struct
    {
        const char* spelled;
        const char* decoded;
    } cases[] = {{"का\u0945", "कॉ"}, {"आ\u0945", "ऑ"}, {"ए\u0945", "ऍ"}, {"हएॅदी", "हऍदी"}};
    for (const auto& c : cases) {
        const ScriptEncodeResult encoded = ScriptCodec::Encode(c.spelled);
        ASSERT_TRUE(encoded.ok) << c.spelled;
        EXPECT_EQ(encoded.codes, ScriptCodec::Encode(c.decoded).codes) << c.spelled;
        EXPECT_EQ(ScriptCodec::Decode(encoded.codes), c.decoded) << c.spelled;
    }
}

TEST(ToNfc, DecomposesExclusionsAndComposesNukta)
{
    EXPECT_EQ(ToNfc("\u095C"), "\u0921\u093C");
    EXPECT_EQ(ToNfc("\u0928\u093C"), "\u0929");
    EXPECT_EQ(ToNfc("\u0930\u093C"), "\u0931");
    // The nukta is moved before the virama, in line with canonical ordering.
    EXPECT_EQ(ToNfc("\u0915\u094D\u093C"), "\u0915\u093C\u094D");
    EXPECT_EQ(ToNfc("abc"), "abc");
}

TEST(ScriptCodec, DecodedCodesEncodeToTheSameText)
{
    // Any string of glyph codes decodes to a Unicode text that, if the encoder accepts it,
    // encodes to codes that decode to that same text again.
    std::vector<char> codes;
    // Only codes with a table row that is not Unused are drawn from.
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (ScriptCodec::Glyph(static_cast<unsigned char>(code)).kind != ScriptGlyphKind::Unused) {
            codes.push_back(static_cast<char>(code));
        }
    }
    // A fixed seed makes the 20000 random code strings, each 1 to 6 long, the same on every run.
    // Encode may refuse a decoded text, but then it must say why.
    std::mt19937 random(2026);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int length = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < length; ++k) {
            text.push_back(codes[random() % codes.size()]);
        }
        const std::string decoded = ScriptCodec::Decode(text);
        const ScriptEncodeResult encoded = ScriptCodec::Encode(decoded);
        if (encoded.ok) {
            ASSERT_EQ(ScriptCodec::Decode(encoded.codes), decoded) << "from codes of length " << length;
        } else {
            ASSERT_FALSE(encoded.error.empty());
        }
    }
}

TEST(ScriptCodec, EveryCodeHasARow)
{
    for (int code = 0x20; code <= 0xFF; ++code) {
        // The table is indexed by code: the row found for each code from 0x20 to 0xFF holds that
        // same code.
        EXPECT_EQ(ScriptCodec::Glyph(static_cast<unsigned char>(code)).code, code);
    }
}

} // namespace
} // namespace kosha
