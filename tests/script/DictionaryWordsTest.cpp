#include "tools/script-report/DictionaryWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

TEST(DictionaryWords, RanksWordsByFrequencyThenByteOrder)
{
    const std::vector<HindiMeaning> meanings = {
        {"go", "जाना, चले जाना"},
        {"leave", "छोड़ कर जाना{घर से}"},
        {"walk", "चलना। चले"},
    };
    const std::vector<std::string> words = DictionaryWords::MostFrequentWords(meanings, 3);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], "जाना"); // three times
    EXPECT_EQ(words[1], "चले");   // twice
    // The rest once each, in byte order: कर comes first.
    EXPECT_EQ(words[2], "कर");
}

TEST(DictionaryWords, SkipsWordsGluedToLatinLettersAndDigits)
{
    const std::vector<HindiMeaning> meanings = {{"x", "जZमानत 4840वर्ग गज"}};
    EXPECT_EQ(DictionaryWords::MostFrequentWords(meanings, 10), std::vector<std::string>{"गज"});
}

TEST(DictionaryWords, NormalisesNuktaLetters)
{
    // The precomposed ड़ (U+095C) and ड + nukta count as one word.
    const std::vector<HindiMeaning> meanings = {{"a", "\u0932\u095C\u0915\u093E"}, {"b", "लड़का"}};
    const std::vector<std::string> words = DictionaryWords::MostFrequentWords(meanings, 10);
    ASSERT_EQ(words.size(), 1u);
}

} // namespace
} // namespace kosha
