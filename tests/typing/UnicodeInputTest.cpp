#include "typing/UnicodeInput.h"

#include "tests/support/ScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

// Types the characters one by one at the end of an empty field, as a Hindi keyboard layout sends them.
std::string TypeOneByOne(const std::vector<std::string>& characters)
{
    std::string field;
    for (const std::string& c : characters) {
        const std::optional<FieldEdit> edit = UnicodeInput::Insert(field, static_cast<int>(field.size()), c);
        EXPECT_TRUE(edit.has_value()) << c;
        if (edit) {
            EXPECT_EQ(edit->caret, static_cast<int>(edit->text.size()));
            field = edit->text;
        }
    }
    return field;
}

struct TypingCase
{
    const char* name;
    std::vector<std::string> characters;
    std::string word;
};

class UnicodeInputTyping : public testing::TestWithParam<TypingCase>
{
};

TEST_P(UnicodeInputTyping, CharacterByCharacterGivesTheCodesOfTheWholeWord)
{
    EXPECT_EQ(TypeOneByOne(GetParam().characters), Codes(GetParam().word));
}

INSTANTIATE_TEST_SUITE_P(
    Words, UnicodeInputTyping,
    testing::Values(TypingCase{"Kaam", {"क", "ा", "म"}, "काम"},
                    TypingCase{"ShortIMovesBeforeItsConsonant", {"क", "ि", "त", "ा", "ब"}, "किताब"},
                    TypingCase{"ConjunctBecomesOneLigature", {"क", "्", "ष", "म", "ा"}, "क्षमा"},
                    TypingCase{"ShortIBeforeAConjunct", {"स", "्", "थ", "ि", "त", "ि"}, "स्थिति"},
                    TypingCase{"Reph", {"क", "र", "्", "म"}, "कर्म"},
                    TypingCase{"TwoWords", {"न", "ी", "ल", "ा", " ", "प", "ा", "न", "ी"}, "नीला पानी"}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(UnicodeInput, InsertsAtTheCaretAndKeepsTheTextAfterIt)
{
    const std::string after = Codes(" पानी");
    const std::string field = Codes("क") + after;
    const std::optional<FieldEdit> edit = UnicodeInput::Insert(field, 1, "ि");
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->text, Codes("कि") + after);
    EXPECT_EQ(edit->caret, static_cast<int>(Codes("कि").size()));
}

TEST(UnicodeInput, RefusesWhatTheScriptHasNoGlyphFor)
{
    EXPECT_FALSE(UnicodeInput::Insert("", 0, "a").has_value());
    EXPECT_FALSE(UnicodeInput::Insert("", 0, "\u200D").has_value());
    EXPECT_FALSE(UnicodeInput::Insert("", 0, "").has_value());
}

TEST(UnicodeInput, TheGMarkerOfPhoneticTypingBecomesTheLetterItStandsFor)
{
    // Phonetic typing leaves the g marker until the next key says which letter it is; Hindi typed
    // as Unicode after it settles it as plain ग.
    const std::optional<FieldEdit> edit = UnicodeInput::Insert("\x26", 1, "क");
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->text, Codes("गक"));
}

TEST(UnicodeInput, AWordTheCodecCannotTakeBackStaysAndTheTextIsEncodedAlone)
{
    // A code without a glyph decodes to U+FFFD, which the encoder refuses.
    const std::string field = "\x01";
    const std::optional<FieldEdit> edit = UnicodeInput::Insert(field, 1, "क");
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->text, field + Codes("क"));
}

TEST(UnicodeInput, RecognisesDevanagari)
{
    EXPECT_TRUE(UnicodeInput::IsDevanagari("क"));
    EXPECT_TRUE(UnicodeInput::IsDevanagari("x ॐ"));
    EXPECT_TRUE(UnicodeInput::IsDevanagari("ॿ"));
    EXPECT_FALSE(UnicodeInput::IsDevanagari("kaam"));
    EXPECT_FALSE(UnicodeInput::IsDevanagari("\u00E2\u00EE"));
    EXPECT_FALSE(UnicodeInput::IsDevanagari("\u0A15")); // Gurmukhi ka
}

} // namespace
} // namespace kosha
