/*
 * Checks the stored banner texts against the plain texts they come from. PlainTexts reads the
 * plain texts file into a map by name, and each stored text is decoded the way the window does it:
 * group decoding with a base for the title and banner 4, UnscrambleText with a key for banners 2
 * and 5, and no decoding for banners 1 and 3. Further tests check that the footer's entry count
 * matches the entry block, that each text stays within a length limit, and that TextScrambler
 * round-trips what it accepts.
 */
#include "mainwindow/BannerTexts.h"
#include "data/EntryBlock.h"
#include "data/UnscrambleText.h"
#include "linktext/TextUnscrambler.h"
#include "tools/banner-texts/TextScrambler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace kosha {
namespace {

// The plain texts as tools/banner-texts/banner-texts.txt gives them, by name.
std::map<std::string, std::string> PlainTexts()
{
    std::ifstream in(KOSHA_BANNER_TEXTS_FILE);
    std::map<std::string, std::string> texts;
    std::string line;
    // Each line that is not blank or a comment gives a name, a kind and a parameter, then the rest
    // as the text with its surrounding quotes removed; kind and parameter are ignored, and a
    // repeated name keeps its last text.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, kind, parameter, text;
        fields >> name >> kind >> parameter >> std::ws;
        std::getline(fields, text);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
        texts[name] = text;
    }
    return texts;
}

// The stored header must be what the tool makes of the plain texts: decoding each stored text
// the way the window does gives the plain text back.
TEST(BannerTexts, StoredTextsDecodeToThePlainTexts)
{
    const auto plain = PlainTexts();
    // Six named texts are expected, one for each stored text checked below.
    ASSERT_EQ(plain.size(), 6u);
    TextUnscrambler unscrambler;
    unscrambler.SetBase(banner::TitleBase);
    EXPECT_EQ(unscrambler.DecodeGroups(banner::TitleText), plain.at("TitleText"));
    unscrambler.SetBase(banner::BannerBase);
    EXPECT_EQ(unscrambler.DecodeGroups(banner::BannerText4), plain.at("BannerText4"));
    EXPECT_EQ(UnscrambleText(banner::BannerText2, banner::BannerKey2), plain.at("BannerText2"));
    EXPECT_EQ(UnscrambleText(banner::BannerText5, banner::BannerKey5), plain.at("BannerText5"));
    EXPECT_EQ(banner::BannerText1, plain.at("BannerText1"));
    EXPECT_EQ(banner::BannerText3, plain.at("BannerText3"));
}

TEST(BannerTexts, StoredTextsAreNotReadable)
{
    // A word of the plain text must not appear in the stored form.
    EXPECT_EQ(std::string(banner::BannerText2).find("FreeDict"), std::string::npos);
    EXPECT_EQ(std::string(banner::TitleText).find("Kosha"), std::string::npos);
}

// The footer names the dictionary and how many entries the program carries of it: the number must be the
// entry block's.
TEST(BannerTexts, TheFooterCountsTheEntriesTheProgramCarries)
{
    std::ifstream in(KOSHA_ENTRY_BLOCK_FILE, std::ios::binary);
    const std::string block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(block.size(), EntryBlock::HeaderSize);
    std::string count = std::to_string(EntryBlock::EntryCount(block));
    // Inserting commas from the right keeps the earlier positions valid; e.g. "1234567" gets a
    // comma at 4, giving "1234,567", then at 1, giving "1,234,567".
    for (int at = static_cast<int>(count.size()) - 3; at > 0; at -= 3) {
        count.insert(static_cast<std::size_t>(at), ",");
    }
    EXPECT_NE(UnscrambleText(banner::BannerText2, banner::BannerKey2).find(": " + count + " entries"),
              std::string::npos)
        << "tools/banner-texts/banner-texts.txt should say " << count << " entries";
}

TEST(BannerTexts, TextsFitTheWindowsLimits)
{
    EXPECT_LE(banner::TitleText.size(), 147u);
    EXPECT_LE(banner::BannerText1.size(), 11u);
    EXPECT_LE(UnscrambleText(banner::BannerText2, banner::BannerKey2).size(), 59u);
    EXPECT_LE(banner::BannerText3.size(), 7u);
    EXPECT_LE(banner::BannerText4.size(), 119u);
    EXPECT_LE(UnscrambleText(banner::BannerText5, banner::BannerKey5).size(), 47u);
}

TEST(TextScrambler, RoundTripsEveryPrintableCharacterAndLineBreaks)
{
    std::string plain = "line one\nline two\r\n";
    // All printable ASCII except '#' and '&', which Scramble refuses, plus LF and CRLF line
    // breaks.
    for (int c = 32; c < 127; ++c) {
        if (c != '#' && c != '&')
            plain.push_back(static_cast<char>(c));
    }
    // Zero, negative and large keys must each give a stored text of the same length that decodes
    // back.
    for (std::int32_t key : {0, 173, -87, 100000}) {
        const auto stored = TextScrambler::Scramble(plain, key);
        ASSERT_TRUE(stored.has_value()) << "key " << key;
        EXPECT_EQ(stored->size(), plain.size());
        EXPECT_EQ(UnscrambleText(*stored, key), plain) << "key " << key;
    }
}

TEST(TextScrambler, RefusesHashAndAmpersand)
{
    EXPECT_FALSE(TextScrambler::Scramble("C#", 173).has_value());
    EXPECT_FALSE(TextScrambler::Scramble("A&B", 0).has_value());
    // Empty input gives an empty string, not an empty optional.
    EXPECT_EQ(TextScrambler::Scramble("", 5), std::string());
}

} // namespace
} // namespace kosha
