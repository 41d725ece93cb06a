/*
 * Tests the sound keys that let typed Latin spellings match transliterated Hindi.
 * OfTransliteration keys a diacritic transliteration, and OfTyped keys plain typed text while
 * filling a flag string for it. SoundPattern, built from typed text, decides how a key fits
 * (whole, word beginnings, words, beginning, within or none) and scores closeness for a fit. Shown
 * prints a key's top-bit characters as their letter followed by '*', so that the expected keys can
 * be written as plain text.
 */
#include "lookup/SoundKey.h"

#include <gtest/gtest.h>

#include <string>

namespace kosha {
namespace {

// A key with the top-bit sounds shown as the letter and *.
std::string Shown(const std::string& key)
{
    std::string shown;
    for (char c : key) {
        const auto u = static_cast<unsigned char>(c);
        // The low seven bits give the letter; e.g. byte 0xE3 shows as "c*".
        shown += static_cast<char>(u & 0x7F);
        if ((u & 0x80) != 0) {
            shown += '*';
        }
    }
    return shown;
}

TEST(SoundKey, KeysATransliteration)
{
    const struct
    {
        const char* latin;
        const char* key;
    } cases[] = {
        {"pānī", "pAni"},   {"kāma", "kAm&"},      {"kama", "k@m&"},          {"khānā", "KAnA"},
        {"acchā", "ac*CA"}, {"śānti", "SAnti"},    {"dharma", "D@rm@"},       {"sam'māna", "s@m*mAn&"},
        {"mēṁ", "meN"},     {"mām̐", "mAN"},        {"kr̥pā", "kr%pA"},         {"laṛakā", "l@R@kA"},
        {"jñāna", "gyAn&"}, {"duḥkha", "duh*K&"},  {"sambandha", "s@nb@nD@"}, {"ga'ī", "g@i"},
        {"kai", "kai"},     {"ḵẖabara", "K@b@r&"}, {"zindagī", "zind@gi"},    {"pānī ānā", "pAni AnA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(SoundKey::OfTransliteration(c.latin)), c.key) << c.latin;
    }
}

TEST(SoundKey, KeysWhatPeopleType)
{
    const struct
    {
        const char* typed;
        const char* key;
        const char* skippable;
    } cases[] = {
        {"paanee", "pAni", "0000"},       {"Khana", "Kana", "0100"},    {"achha", "aCa", "000"},
        {"accha", "acca", "0100"},        {"shanti", "Santi", "01000"}, {"mein", "men", "000"},
        {"dharam", "Daram", "01010"},     {"gayi", "gayi", "0110"},     {"sambandh", "sanbanD", "0100100"},
        {"wo  hai!", "vo hai", "000000"}, {"taxi", "takSi", "01000"},
    };
    for (const auto& c : cases) {
        std::string skippable;
        // The skippable string holds one '0' or '1' per key character; e.g. "wo  hai!" keys to "vo
        // hai" with six flags, since the doubled space collapses and '!' is dropped.
        EXPECT_EQ(SoundKey::OfTyped(c.typed, &skippable), c.key) << c.typed;
        EXPECT_EQ(skippable, c.skippable) << c.typed;
    }
}

TEST(SoundPattern, FitsAndClosenessFollowTheKey)
{
    using Fit = SoundPattern::Fit;
    const struct
    {
        const char* typed;
        const char* latin;
        Fit fit;
        int closeness;
    } cases[] = {
        {"pani", "pānī", Fit::Whole, 0},
        {"paani", "pānī", Fit::Whole, 0},
        {"kam", "kāma", Fit::Whole, 0},
        {"kama", "kāma", Fit::Whole, 1},
        {"pani", "pānī ānā", Fit::BeginsWords, 0},
        {"pani", "ṭhaṇḍā pānī", Fit::Words, 0},
        {"pan", "pānī", Fit::Begins, 0},
        {"ani", "ṭhaṇḍā pānī", Fit::Within, 0},
        {"bhara", "bharā", Fit::Whole, 0},
        {"bara", "bharā", Fit::Whole, 2},
        {"ladka", "laṛakā", Fit::Whole, 0},
        {"larka", "laṛakā", Fit::Whole, 0},
        {"dharam", "dharma", Fit::Whole, 1},
        {"pani", "kāma", Fit::None, 0},
    };
    for (const auto& c : cases) {
        // Closeness is asked only for a fit other than None; e.g. "kam" against "kāma" scores 0,
        // "kama" 1 and "bara" against "bharā" 2.
        const SoundPattern pattern(c.typed);
        const std::string key = SoundKey::OfTransliteration(c.latin);
        const Fit fit = pattern.Match(key);
        EXPECT_EQ(fit, c.fit) << c.typed << " " << c.latin;
        if (fit != Fit::None) {
            EXPECT_EQ(pattern.Closeness(key, fit), c.closeness) << c.typed << " " << c.latin;
        }
    }
}

TEST(SoundPattern, IsEmptyWithoutLetters)
{
    // A pattern with no letters is empty and fits nothing, while 200 repeated letters still make a
    // pattern.
    EXPECT_TRUE(SoundPattern("").IsEmpty());
    EXPECT_TRUE(SoundPattern(" 123 -- ").IsEmpty());
    EXPECT_EQ(SoundPattern("").Match("pAni"), SoundPattern::Fit::None);
    EXPECT_FALSE(SoundPattern(std::string(200, 'k')).IsEmpty());
}

} // namespace
} // namespace kosha
