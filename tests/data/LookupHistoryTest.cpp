/*
 * Tests LookupHistory, a browser-like list of looked-up words with a current position. Visit
 * appends a word and drops any words ahead of the position; Back and Forward move the position and
 * give the word there or nothing. The list keeps at most Capacity words. ToText writes it as a
 * versioned header, the position and one word per line, and FromText reads that back or refuses it
 * with a reason.
 */
#include "data/LookupHistory.h"

#include <gtest/gtest.h>

namespace kosha {
namespace {

TEST(LookupHistory, BackAndForwardAsABrowserDoes)
{
    LookupHistory history;
    EXPECT_FALSE(history.Back());
    // The repeated "water" is stored once, and the empty word and the one holding a line break are
    // not stored at all, as the next check shows.
    for (const char* word : {"water", "water", "earth", "fire", "", "a\nb"}) {
        history.Visit(word);
    }
    EXPECT_EQ(history.Words(), (std::vector<std::string>{"water", "earth", "fire"}));
    EXPECT_EQ(history.Back(), "earth");
    EXPECT_EQ(history.Back(), "water");
    EXPECT_FALSE(history.Back());
    EXPECT_EQ(history.Forward(), "earth");
    // A new word after going back drops the words ahead.
    history.Visit("ice cream");
    EXPECT_EQ(history.Words(), (std::vector<std::string>{"water", "earth", "ice cream"}));
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_TRUE(history.CanGoBack());
    history.Clear();
    EXPECT_TRUE(history.Empty());
    EXPECT_FALSE(history.CanGoBack());
}

TEST(LookupHistory, KeepsTheNewestWordsUpToItsCapacity)
{
    LookupHistory history;
    // After Capacity + 20 visits the 20 oldest words (w0 to w19) are gone, and the position rests
    // on the last index.
    for (std::size_t i = 0; i < LookupHistory::Capacity + 20; ++i) {
        history.Visit("w" + std::to_string(i));
    }
    EXPECT_EQ(history.Words().size(), LookupHistory::Capacity);
    EXPECT_EQ(history.Words().front(), "w20");
    EXPECT_EQ(history.Position(), LookupHistory::Capacity - 1);
}

TEST(LookupHistory, FileTextRoundTripsAndDamageIsRefused)
{
    LookupHistory history;
    for (const char* word : {"water", "पानी", "a few"}) {
        history.Visit(word);
    }
    // Back leaves the position at 1, so the round trip also has to keep a position other than the
    // last.
    history.Back();
    const std::string text = history.ToText();
    EXPECT_EQ(text, "kosha history 1\n1\nwater\nपानी\na few\n");
    const std::optional<LookupHistory> read = LookupHistory::FromText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Words(), history.Words());
    EXPECT_EQ(read->Position(), 1u);
    // A history with no words and position 0 is accepted.
    EXPECT_TRUE(LookupHistory::FromText("kosha history 1\n0\n"));

    // Refused in turn: empty text, version 2, a position that is not a number, position 3 with one
    // word, a last word without its line break, invalid UTF-8, and a 300-byte word. Each must also
    // fill problem.
    for (const std::string& damaged :
         {std::string(""), std::string("kosha history 2\n0\n"), std::string("kosha history 1\nx\nwater\n"),
          std::string("kosha history 1\n3\nwater\n"), std::string("kosha history 1\n0\nwat"),
          std::string("kosha history 1\n0\n\xff\xfe\n"), "kosha history 1\n0\n" + std::string(300, 'a') + "\n"}) {
        std::string problem;
        EXPECT_FALSE(LookupHistory::FromText(damaged, &problem)) << damaged;
        EXPECT_FALSE(problem.empty()) << damaged;
    }
}

} // namespace
} // namespace kosha
