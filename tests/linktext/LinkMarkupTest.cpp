/*
 * Drives LinkMarkup::Render against a canvas that records every drawn piece with the colour
 * current at that moment and every link with its target already passed through RewriteTarget.
 * Render takes the text, the top y of the first line, the step between lines and the canvas. The
 * tests check where CR LF and lone LF lines land, how rgb tags pack components into one colour,
 * how link labels are drawn and boxed beside plain text, and that malformed tags still end.
 */
#include "linktext/LinkMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

// Every character is 7 pixels wide; records what is drawn and in which colour.
class RecordingCanvas final : public LinkMarkup::Canvas
{
public:
    struct Piece
    {
        int x, y;
        std::string text;
        std::uint32_t colour;
        bool operator==(const Piece&) const = default;
    };
    struct Link
    {
        std::string label, target;
        int left, top, right, bottom;
        bool operator==(const Link&) const = default;
    };

    // The fixed width of 7 per character makes positions easy to check: "See " is 4 characters
    // wide, which is 28 pixels, so a link after it starts at x 28.
    int TextWidth(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
    void DrawText(int x, int y, std::string_view text) override { pieces.push_back({x, y, std::string(text), colour}); }
    void SetTextColour(std::uint32_t c) override { colour = c; }
    void AddLink(const std::string& label, const std::string& target, int left, int top, int right, int bottom) override
    {
        // Every target is rewritten here, so the tests compare against the rewritten form and not
        // the raw markup.
        links.push_back({label, LinkMarkup::RewriteTarget(target), left, top, right, bottom});
    }

    // Kept between Render calls, so a colour set by one call is still in force for the next call
    // on the same canvas.
    std::uint32_t colour = 0;
    std::vector<Piece> pieces;
    std::vector<Link> links;
};

using Piece = RecordingCanvas::Piece;
using Link = RecordingCanvas::Link;

TEST(LinkMarkupTest, CrLfLinesAreDrawnALineStepApartFromTheTop)
{
    RecordingCanvas canvas;
    LinkMarkup::Render("one\r\ntwo\r\nthree", 5, 18, canvas);
    // With top 5 and step 18 the three lines land at y 5, 23 and 41.
    EXPECT_EQ(canvas.pieces, (std::vector<Piece>{{0, 5, "one", 0}, {0, 23, "two", 0}, {0, 41, "three", 0}}));
}

TEST(LinkMarkupTest, ALoneLineFeedEndsTheLineAndDropsTheCharacterBeforeIt)
{
    RecordingCanvas canvas;
    LinkMarkup::Render("abc\ndef\n\nx", 0, 10, canvas);
    // The blank line between the two line feeds draws nothing but still takes its step, so "x"
    // lands at 30 and not at 20.
    EXPECT_EQ(canvas.pieces, (std::vector<Piece>{{0, 0, "ab", 0}, {0, 10, "de", 0}, {0, 30, "x", 0}}));
}

TEST(LinkMarkupTest, AnEmptyTextDrawsNothingAndAddsNoLink)
{
    RecordingCanvas canvas;
    LinkMarkup::Render("", 0, 10, canvas);
    EXPECT_TRUE(canvas.pieces.empty());
    EXPECT_TRUE(canvas.links.empty());
}

// One rgb case: the markup, the colour the canvas holds afterwards, and the texts of the drawn
// pieces in order.
struct ColourCase
{
    const char* text;
    std::uint32_t colour;
    std::vector<std::string> drawn;
};

class ColourTagTest : public testing::TestWithParam<ColourCase>
{
};

TEST_P(ColourTagTest, SetsTheColourFromItsLowEightBits)
{
    RecordingCanvas canvas;
    LinkMarkup::Render(GetParam().text, 0, 10, canvas);
    EXPECT_EQ(canvas.colour, GetParam().colour);
    std::vector<std::string> drawn;
    for (const auto& piece : canvas.pieces) {
        drawn.push_back(piece.text);
    }
    EXPECT_EQ(drawn, GetParam().drawn);
}

// Red goes to the low byte, green is times 256 and blue is times 65536, and each component keeps
// only its low eight bits. So 300 gives 44 and -1 gives 255, and 1000000000007 gives 7 because
// 10^12 is a multiple of 256. Text that is not a number reads as 0, and a lone component goes to
// blue.
INSTANTIATE_TEST_SUITE_P(Cases, ColourTagTest,
                         testing::Values(ColourCase{"a<rgb:300,0,-1>b", 44u + 0u * 256u + 255u * 65536u, {"a", "b"}},
                                         ColourCase{"<rgb: 12 , 34 ,56 >x", 12u + 34u * 256u + 56u * 65536u, {"x"}},
                                         ColourCase{"<rgb:,abc,7>x", 7u * 65536u, {"x"}},
                                         ColourCase{"<rgb:+5,9z,1000000000007>x", 5u + 9u * 256u + 7u * 65536u, {"x"}},
                                         // Without its closer the colour is still set (blue reads as 0) and the rest
                                         // of the line, components included, is drawn as text.
                                         ColourCase{"p<rgb:1,2,3 and more", 1u + 2u * 256u, {"p", "1,2,3 and more"}},
                                         ColourCase{"<rgb:9>rest", 9u * 65536u, {"rest"}}));

TEST(LinkMarkupTest, AColourCarriesOverToLaterLinesAndLaterCalls)
{
    RecordingCanvas canvas;
    LinkMarkup::Render("<rgb:0,0,200>blue\r\nstill", 0, 10, canvas);
    LinkMarkup::Render("next call", 40, 10, canvas);
    ASSERT_EQ(canvas.pieces.size(), 3u);
    // Index 1 is "still" on the second line and index 2 is the second call's text; both still
    // carry blue 200.
    EXPECT_EQ(canvas.pieces[1].colour, 200u * 65536u);
    EXPECT_EQ(canvas.pieces[2].colour, 200u * 65536u);
}

TEST(LinkMarkupTest, TwoLinksOnOneLineLieSideBySide)
{
    RecordingCanvas canvas;
    LinkMarkup::Render("See <link to='hhttp://a.example/' show='one'><link to='mtwo' show='two!'> end", 36, 18, canvas);
    // The rectangles span the line from top 36 to 36 + 18 = 54. "one" is 21 wide, so it runs from
    // 28 to 49, and the second link starts where the first ends.
    EXPECT_EQ(canvas.links,
              (std::vector<Link>{{"one", "hhttp://a.example/", 28, 36, 49, 54}, {"two!", "mtwo", 49, 36, 77, 54}}));
    EXPECT_EQ(canvas.pieces,
              (std::vector<Piece>{{0, 36, "See ", 0}, {28, 36, "one", 0}, {49, 36, "two!", 0}, {77, 36, " end", 0}}));
}

TEST(LinkMarkupTest, AnEmptyLabelGivesAnEmptyRectangle)
{
    RecordingCanvas canvas;
    // "ab" is 14 wide, so an empty label gives a rectangle from 14 to 14, and the "c" after it is
    // drawn at the same x.
    LinkMarkup::Render("ab<link to='hx' show=''>c", 0, 18, canvas);
    ASSERT_EQ(canvas.links.size(), 1u);
    EXPECT_EQ(canvas.links[0].left, canvas.links[0].right);
    EXPECT_EQ(canvas.links[0].left, 14);
    EXPECT_EQ(canvas.pieces, (std::vector<Piece>{{0, 0, "ab", 0}, {14, 0, "c", 0}}));
}

TEST(LinkMarkupTest, TheOpenerThatComesFirstIsProcessedFirst)
{
    RecordingCanvas canvas;
    // The label is drawn before the rgb tag is reached, so it keeps colour 0. In the reversed
    // order below it takes colour 1.
    LinkMarkup::Render("<link to='mX' show='L'><rgb:1,0,0>R", 0, 10, canvas);
    ASSERT_EQ(canvas.pieces.size(), 2u);
    EXPECT_EQ(canvas.pieces[0].colour, 0u);
    EXPECT_EQ(canvas.pieces[1].colour, 1u);
    RecordingCanvas other;
    LinkMarkup::Render("<rgb:1,0,0><link to='mX' show='L'>", 0, 10, other);
    ASSERT_EQ(other.pieces.size(), 1u);
    EXPECT_EQ(other.pieces[0].colour, 1u);
}

TEST(LinkMarkupTest, AMalformedLinkTagStillRendersAndNeverLoops)
{
    // Cut-off or nested openers must not stall the scan; each text only has to finish with at most
    // two links.
    for (const char* text : {"<link", "<link'", "<link''''", "<link to='x", "<link>", "x<link<link<rgb:<rgb:"}) {
        RecordingCanvas canvas;
        LinkMarkup::Render(text, 0, 10, canvas);
        EXPECT_LE(canvas.links.size(), 2u) << text;
    }
}

TEST(LinkMarkupTest, EscapesInTargetsBecomeALineBreakAndAnApostrophe)
{
    // The first character is left as it is, "\n" becomes a line feed and "\q" becomes an
    // apostrophe.
    EXPECT_EQ(LinkMarkup::RewriteTarget("mLine one\\nLine two"), "mLine one\nLine two");
    EXPECT_EQ(LinkMarkup::RewriteTarget("mIt\\qs here\\n\\q"), "mIt's here\n'");
    EXPECT_EQ(LinkMarkup::RewriteTarget(""), "");
    RecordingCanvas canvas;
    LinkMarkup::Render("<link to='mDon\\qt\\npanic' show='x'>", 0, 10, canvas);
    ASSERT_EQ(canvas.links.size(), 1u);
    EXPECT_EQ(canvas.links[0].target, "mDon't\npanic");
}

} // namespace
} // namespace kosha
