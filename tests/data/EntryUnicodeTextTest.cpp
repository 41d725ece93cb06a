#include "data/EntryUnicodeText.h"

#include "tests/support/ScriptText.h"

#include <gtest/gtest.h>

#include <string>

namespace kosha {
namespace {

struct ComposeCase
{
    const char* name;
    std::string serial, key, main, further, category;
    std::string expected;
};

class EntryUnicodeTextCompose : public testing::TestWithParam<ComposeCase>
{
};

TEST_P(EntryUnicodeTextCompose, GivesKeyCategoryAndDecodedMeanings)
{
    const ComposeCase& c = GetParam();
    EXPECT_EQ(EntryUnicodeText::Compose({c.serial, c.key, c.main, c.further, c.category}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EntryUnicodeTextCompose,
    testing::Values(ComposeCase{"Full", "17", "water", Codes("पानी"), Codes("जल, नीर"), "noun",
                                "water (noun): पानी, जल, नीर"},
                    ComposeCase{"ConjunctsAndShortI", "3", "knowledge", Codes("ज्ञान"), Codes("विद्या"), "noun",
                                "knowledge (noun): ज्ञान, विद्या"},
                    ComposeCase{"NoFurtherMeanings", "1", "work", Codes("काम"), "", "verb", "work (verb): काम"},
                    ComposeCase{"BlankTextsCountAsEmpty", " ", "go", Codes("जाना"), " ", " ", "go: जाना"},
                    ComposeCase{"NoMeaning", "9", "xyz", "", "", "", "xyz"},
                    ComposeCase{"Windows1252Key", "2", "caf\xE9 \x93x\x94", Codes("कॉफ़ी घर"), "", "noun",
                                "café “x” (noun): कॉफ़ी घर"}),
    [](const testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

TEST(EntryUnicodeText, Latin1252ToUtf8MapsEveryByte)
{
    EXPECT_EQ(EntryUnicodeText::Latin1252ToUtf8("abc"), "abc");
    EXPECT_EQ(EntryUnicodeText::Latin1252ToUtf8("\x80\xE2\xEE\xFB"), "€âîû");
    // The undefined codes are not passed on as C1 controls.
    EXPECT_EQ(EntryUnicodeText::Latin1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace kosha
