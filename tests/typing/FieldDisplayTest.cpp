// The display order of a script field's codes while they are typed.
#include "typing/FieldDisplay.h"

#include "data/ScriptCodec.h"
#include "typing/KeyConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace kosha {
namespace {

struct DisplayCase
{
    const char* keys;    // typed as docs/typing.md teaches
    const char* unicode; // the word the field must show
};

class FieldDisplayTest : public testing::TestWithParam<DisplayCase>
{
};

// What the field shows is what the encoder writes for the word: कि while `ki` is typed, the sign on the right
// consonant in किडा, the anusvara of शान्ति typed as `SA<Mt`.
TEST_P(FieldDisplayTest, ShowsTheTypedWordAsTheEncoderWritesIt)
{
    const DisplayCase& c = GetParam();
    KeyConversionState state;
    const FieldEdit field = KeyConversion::TypeKeys(c.keys, state);
    const FieldDisplay display = FieldDisplay::Of(field.text);
    const std::string expected = ScriptCodec::Encode(c.unicode).codes;
    // The anusvara and the half nasal of the same word draw alike; the search takes them as the same.
    EXPECT_EQ(ScriptCodec::Decode(display.codes), ScriptCodec::Decode(expected)) << c.keys;
    // The drawing is the field's codes in another order: each once.
    ASSERT_EQ(display.source.size(), field.text.size());
    std::vector<bool> seen(field.text.size());
    for (int s : display.source) {
        ASSERT_GE(s, 0);
        ASSERT_LT(s, static_cast<int>(seen.size()));
        EXPECT_FALSE(seen[static_cast<std::size_t>(s)]);
        seen[static_cast<std::size_t>(s)] = true;
    }
}

INSTANTIATE_TEST_SUITE_P(Words, FieldDisplayTest,
                         testing::Values(DisplayCase{"ki", "कि"}, DisplayCase{"kiqA", "किडा"},
                                         DisplayCase{"SA<Mt", "शांति"}, DisplayCase{"pAnI", "पानी"},
                                         DisplayCase{"kgti", "क्ति"}, DisplayCase{"sgTiti", "स्थिति"},
                                         DisplayCase{"pgri", "प्रि"}, DisplayCase{"ai", "ऐ"}));

TEST(FieldDisplay, TextWithoutTypedSignsIsDrawnAsItStands)
{
    for (const char* codes : {"", "qAnI", "i_", "a\xA9", " \xA9"}) {
        const FieldDisplay display = FieldDisplay::Of(codes);
        EXPECT_FALSE(display.Moved(codes)) << codes;
    }
}

TEST(FieldDisplay, TheCaretStandsAfterWhatWasTypedBeforeIt)
{
    const FieldDisplay display = FieldDisplay::Of("_\xA9");
    ASSERT_EQ(display.codes, "i_");
    EXPECT_EQ(display.DisplayCaret(0), 0);
    // Between the consonant and its sign: after the consonant, at the end of the syllable.
    EXPECT_EQ(display.DisplayCaret(1), 2);
    EXPECT_EQ(display.DisplayCaret(2), 2);
}

} // namespace
} // namespace kosha
