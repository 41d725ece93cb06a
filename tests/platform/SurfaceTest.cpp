/*
 * Checks the drawing surface pixel by pixel: colour packing, filled rectangles, 3D frames, lines,
 * clipping, outlined rectangles, block copies, text and icons. Each test makes a fresh surface,
 * paints it white with Blank, draws, and reads single pixels back with PixelAt. Rectangles are
 * given as left, top, right, bottom, with the right column and bottom row left out, while frames
 * and block copies take a corner with a width and a height.
 */
#include "platform/Surface.h"

#include <QRegion>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kosha {
namespace {

constexpr Colour White = Rgb(255, 255, 255);
constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour Light = Rgb(250, 240, 230);
constexpr Colour Dark = Rgb(10, 20, 30);
constexpr Colour Red = Rgb(255, 0, 0);

// Creates the picture at the given size and paints it all white, so every later check can tell
// drawn pixels from untouched ones; returns the same surface so a call can be chained.
Surface& Blank(Surface& s, int w = 40, int h = 30)
{
    s.Create(w, h);
    s.FillSolidRect(Rect{0, 0, w, h}, White);
    return s;
}

TEST(SurfaceTest, ColoursAreStoredRedInTheLowByte)
{
    // The packing puts red in the low byte: 230 is 0xE6, 100 is 0x64 and 250 is 0xFA, which read
    // from the top give 0x00FA64E6.
    EXPECT_EQ(Rgb(230, 100, 250), 0x00FA64E6u);
    EXPECT_EQ(ToQColor(0x00FA0000), QColor(0, 0, 250));
    EXPECT_EQ(SystemColour(ColourWindow), White);
    EXPECT_EQ(SystemColour(ColourWindowText), Black);
}

TEST(SurfaceTest, FillRectExcludesRightAndBottomAndHollowBrushFillsNothing)
{
    Surface s;
    Blank(s);
    // Rect{2, 3, 5, 6} covers columns 2 to 4 and rows 3 to 5, so (4, 5) is the last red pixel
    // while (5, 5) and (4, 6) stay white.
    s.FillRect(Rect{2, 3, 5, 6}, Brush::Solid(Red));
    EXPECT_EQ(s.PixelAt(2, 3), Red);
    EXPECT_EQ(s.PixelAt(4, 5), Red);
    EXPECT_EQ(s.PixelAt(5, 5), White);
    EXPECT_EQ(s.PixelAt(4, 6), White);
    s.FillRect(Rect{0, 0, 40, 30}, Brush::Hollow());
    EXPECT_EQ(s.PixelAt(0, 0), White);
}

struct FramePixel
{
    int x;
    int y;
    Colour expected;
};

TEST(SurfaceTest, Frame3DUsesTheFirstColourTopLeftAndTheSecondForBottomRightAndTheirCorners)
{
    // The 6 by 4 box at (2, 3): top row y 3, bottom row y 6, left column x 2, right column x 7.
    Surface s;
    Blank(s);
    // The right column is 2 + 6 - 1 and the bottom row 3 + 4 - 1: width and height count the
    // frame's own pixels.
    s.DrawFrame3D(2, 3, 6, 4, Light, Dark);
    const std::vector<FramePixel> cases = {
        {2, 3, Light}, // top-left corner
        {6, 3, Light}, // top edge, last pixel before the right edge
        {7, 3, Dark},  // top-right corner: end of the right edge
        {2, 5, Light}, // left edge, last pixel before the bottom edge
        {2, 6, Dark},  // bottom-left corner: end of the bottom edge
        {7, 6, Dark},  // bottom-right corner
        {4, 6, Dark},  // bottom edge
        {7, 4, Dark},  // right edge
        {4, 4, White}, // inside stays
        {8, 3, White}, // outside stays
        {2, 7, White},
    };
    for (const FramePixel& p : cases) {
        EXPECT_EQ(s.PixelAt(p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
    }
}

struct LineCase
{
    Point from;
    Point to;
    std::vector<Point> drawn;
    std::vector<Point> notDrawn;
};

TEST(SurfaceTest, LineToLeavesOutItsEndPointAndMovesTheCurrentPosition)
{
    // Horizontal, vertical, right to left, diagonal and zero-length lines; in each the start is
    // drawn and the end point stays white, and a zero-length line draws nothing.
    const std::vector<LineCase> cases = {
        {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {4, 1}}, {{5, 1}, {0, 1}}},
        {{3, 2}, {3, 6}, {{3, 2}, {3, 5}}, {{3, 6}, {3, 1}}},
        {{5, 1}, {1, 1}, {{5, 1}, {2, 1}}, {{1, 1}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}, {{4, 4}}},
        {{2, 2}, {2, 2}, {}, {{2, 2}}},
    };
    for (const LineCase& c : cases) {
        Surface s;
        Blank(s);
        s.SelectPen(Pen::Solid(Black));
        s.MoveTo(c.from.x, c.from.y);
        s.LineTo(c.to.x, c.to.y);
        // The position moves to the end point even though that pixel is not drawn.
        EXPECT_EQ(s.CurrentPosition(), c.to);
        for (Point p : c.drawn) {
            EXPECT_EQ(s.PixelAt(p.x, p.y), Black) << "drawn " << p.x << ", " << p.y;
        }
        for (Point p : c.notDrawn) {
            EXPECT_EQ(s.PixelAt(p.x, p.y), White) << "not drawn " << p.x << ", " << p.y;
        }
    }
}

// Every drawing operation keeps to the clip region while one is set: a band across the middle of the picture
// takes the drawing and the rows above and below it keep their pixels; ClearClip lifts the limit.
TEST(SurfaceTest, DrawingKeepsToTheClipRegion)
{
    Surface source;
    source.Create(20, 20, 1.0);
    source.FillSolidRect(Rect{0, 0, 20, 20}, Black);
    const std::vector<std::pair<const char*, std::function<void(Surface&)>>> operations = {
        {"FillRect",
         [](Surface& s) {
             s.FillSolidRect(Rect{0, 0, 20, 20}, Black);
         }},
        {"Frame3D", [](Surface& s) { s.DrawFrame3D(2, 2, 16, 16, Black, Black); }},
        {"LineTo",
         [](Surface& s) {
             s.SelectPen(Pen::Solid(Black));
             s.MoveTo(10, 0);
             s.LineTo(10, 20);
         }},
        {"BlockCopy", [&source](Surface& s) { s.BlockCopy(0, 0, 20, 20, source, 0, 0); }},
    };
    for (const auto& [name, draw] : operations) {
        Surface s;
        Blank(s);
        // QRegion(0, 8, 20, 4) is the band of rows 8 to 11 across the full width.
        s.SetClip(QRegion(0, 8, 20, 4));
        draw(s);
        bool inside = false;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (y < 8 || y >= 12) {
                    ASSERT_EQ(s.PixelAt(x, y), White) << name << " drew outside the clip at " << x << ", " << y;
                } else if (s.PixelAt(x, y) == Black) {
                    inside = true;
                }
            }
        }
        EXPECT_TRUE(inside) << name << " drew nothing inside the clip";
        s.ClearClip();
        draw(s);
        // (10, 2) lies above the band and is reached by every operation: the fill, the frame's top
        // edge, the vertical line at x 10 and the copy.
        EXPECT_EQ(s.PixelAt(10, 2), Black) << name << " after ClearClip";
    }
}

TEST(SurfaceTest, ConnectedLinesCloseAShapeWithoutGaps)
{
    Surface s;
    Blank(s);
    s.SelectPen(Pen::Solid(Black));
    s.MoveTo(2, 2);
    s.LineTo(8, 2);
    s.LineTo(8, 6);
    s.LineTo(2, 6);
    // Each LineTo leaves out its end point, but the next segment starts there, so every corner is
    // drawn; the last end, (2, 2), was drawn by the first segment.
    s.LineTo(2, 2);
    for (Point p : std::vector<Point>{{2, 2}, {8, 2}, {8, 6}, {2, 6}, {5, 2}, {8, 4}, {5, 6}, {2, 4}}) {
        EXPECT_EQ(s.PixelAt(p.x, p.y), Black) << p.x << ", " << p.y;
    }
    EXPECT_EQ(s.PixelAt(5, 4), White);
}

TEST(SurfaceTest, RectangleWithTheHollowBrushDrawsOnlyItsOutline)
{
    Surface s;
    Blank(s);
    s.FillSolidRect(Rect{0, 0, 40, 30}, Red);
    s.SelectPen(Pen::Solid(Black));
    s.SelectBrush(Brush::Hollow());
    // The outline covers columns 3 to 9 and rows 4 to 8: the right and bottom edges lie one pixel
    // inside the rectangle's right and bottom values.
    s.DrawRectangle(Rect{3, 4, 10, 9});
    EXPECT_EQ(s.PixelAt(3, 4), Black);
    EXPECT_EQ(s.PixelAt(9, 4), Black);
    EXPECT_EQ(s.PixelAt(9, 8), Black);
    EXPECT_EQ(s.PixelAt(3, 8), Black);
    EXPECT_EQ(s.PixelAt(6, 6), Red);
    EXPECT_EQ(s.PixelAt(10, 4), Red);
    EXPECT_EQ(s.PixelAt(3, 9), Red);

    // A solid brush fills the inside while the pen still draws the outline.
    s.SelectBrush(Brush::Solid(White));
    s.DrawRectangle(Rect{3, 4, 10, 9});
    EXPECT_EQ(s.PixelAt(6, 6), White);
    EXPECT_EQ(s.PixelAt(3, 4), Black);
}

struct CopyCase
{
    int x, y, w, h, sx, sy;
    Point marked;   // marked pixel in the source
    Point expected; // where it lands, or (-1, -1) when it is not copied
};

TEST(SurfaceTest, BlockCopyMovesTheBlockByTheOffsetBetweenSourceAndDestination)
{
    // The block moves by (x - sx, y - sy): in the first case (8, 2), so (4, 6) lands at (12, 8);
    // in the second (-2, -3), giving (2, 3); the third block reads source columns 2 and 3 and rows
    // 3 and 4, which miss (4, 6); the fourth moves by (30, 20) to (35, 25).
    const std::vector<CopyCase> cases = {
        {10, 5, 8, 8, 2, 3, {4, 6}, {12, 8}},
        {0, 0, 8, 8, 2, 3, {4, 6}, {2, 3}},
        {0, 0, 2, 2, 2, 3, {4, 6}, {-1, -1}}, // outside the block
        {30, 20, 20, 20, 0, 0, {5, 5}, {35, 25}},
    };
    for (const CopyCase& c : cases) {
        Surface source;
        Blank(source);
        source.FillSolidRect(Rect{c.marked.x, c.marked.y, c.marked.x + 1, c.marked.y + 1}, Red);
        Surface target;
        Blank(target, 60, 50);
        target.FillSolidRect(Rect{0, 0, 60, 50}, Dark);
        target.BlockCopy(c.x, c.y, c.w, c.h, source, c.sx, c.sy);
        if (c.expected.x >= 0) {
            EXPECT_EQ(target.PixelAt(c.expected.x, c.expected.y), Red);
            EXPECT_EQ(target.PixelAt(c.expected.x + 1, c.expected.y), White);
        }
        // The copy ends before x + w and y + h, so those pixels keep the target's dark fill.
        EXPECT_EQ(target.PixelAt(c.x + c.w, c.y), Dark) << "right of the block is untouched";
        EXPECT_EQ(target.PixelAt(c.x, c.y + c.h), Dark) << "below the block is untouched";
    }
}

TEST(SurfaceTest, BlockCopyWithinOneSurfaceReadsTheSourceBeforeWriting)
{
    // Overlapping blocks in the same picture, as the art sheet's preparation does.
    Surface s;
    Blank(s, 20, 4);
    for (int x = 0; x < 10; ++x) {
        s.FillSolidRect(Rect{x, 0, x + 1, 1}, Rgb(x * 20, 0, 0));
    }
    // Source columns 0 to 9 overlap destination columns 3 to 12; writing column 3 before reading
    // it would carry the changed value on to column 6.
    s.BlockCopy(3, 0, 10, 1, s, 0, 0);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(s.PixelAt(3 + x, 0), Rgb(x * 20, 0, 0)) << x;
    }
}

TEST(SurfaceTest, TextBackgroundIsFilledOnlyWhenNotTransparent)
{
    Font font(FontDescription{.height = 16, .weight = 400, .face = FaceRole::LatinFace});
    Surface s;
    Blank(s, 100, 30);
    s.FillSolidRect(Rect{0, 0, 100, 30}, Red);
    s.SelectFont(font);
    s.SetTransparentBackground(true);
    // With a transparent background the corner of the text cell keeps the red below it.
    s.TextOut(2, 2, "ii");
    EXPECT_EQ(s.PixelAt(2, 2), Red);
    s.SetTransparentBackground(false);
    s.SetBackgroundColour(White);
    // Opaque text fills its cell with the background colour first, so the corner turns white.
    s.TextOut(2, 2, "ii");
    EXPECT_EQ(s.PixelAt(2, 2), White);
}

TEST(SurfaceTest, DrawTextClipsToItsRectangleAndAlignsRight)
{
    Font font(FontDescription{.height = 20, .weight = 700, .face = FaceRole::LatinFace});
    Surface s;
    Blank(s, 200, 40);
    s.SelectFont(font);
    s.SetTransparentBackground(true);
    s.SetTextColour(Black);
    // The long string overflows Rect{10, 5, 40, 30}; column 40, the excluded right edge, and
    // column 9 must stay white in every row.
    s.DrawText("WWWWWWWWWWWWWWWW", Rect{10, 5, 40, 30}, TextLeft);
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(s.PixelAt(40, y), White) << "clipped at the right edge, row " << y;
        EXPECT_EQ(s.PixelAt(9, y), White) << "nothing left of the rectangle, row " << y;
    }
    Surface r;
    Blank(r, 200, 40);
    r.SelectFont(font);
    r.SetTransparentBackground(true);
    // TextExtent measures with the selected font, so the right-aligned text should start about
    // extent.cx columns before 190.
    const Size extent = r.TextExtent("WW");
    r.DrawText("WW", Rect{0, 0, 190, 30}, TextRight);
    bool inkNearRight = false;
    for (int x = 190 - extent.cx; x < 190; ++x) {
        for (int y = 0; y < 30; ++y) {
            inkNearRight = inkNearRight || r.PixelAt(x, y) != White;
        }
    }
    EXPECT_TRUE(inkNearRight);
    for (int y = 0; y < 40; ++y) {
        // Two columns left of that start must be blank in every row, so the text was not drawn
        // from the left.
        EXPECT_EQ(r.PixelAt(190 - extent.cx - 2, y), White);
    }
}

TEST(SurfaceTest, AmpersandsAreDrawnNotTakenAsMnemonics)
{
    Font font(FontDescription{.height = 20, .weight = 400, .face = FaceRole::LatinFace});
    Surface a;
    Blank(a, 100, 30);
    a.SelectFont(font);
    a.SetTransparentBackground(true);
    // A lone & would vanish if taken as a mnemonic prefix; here it must leave ink.
    a.DrawText("&", Rect{0, 0, 100, 30}, TextLeft);
    bool ink = false;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 30; ++y) {
            ink = ink || a.PixelAt(x, y) != White;
        }
    }
    EXPECT_TRUE(ink);
}

TEST(SurfaceTest, FontHeightIsTheCellHeightAndWidthTheAverageCharacterWidth)
{
    for (FaceRole face : {FaceRole::LatinFace, FaceRole::BannerFace, FaceRole::GridFace}) {
        for (int height : {16, 21, 24}) {
            Surface s;
            Blank(s);
            s.SelectFont(Font(FontDescription{.height = height, .width = 7, .face = face}));
            // The height must match the requested cell height within one pixel, and the average
            // width of the 26 lowercase letters must be within 1.5 of the requested 7.
            EXPECT_NEAR(s.TextExtent("x").cy, height, 1) << "height " << height;
            EXPECT_NEAR(s.TextExtent("abcdefghijklmnopqrstuvwxyz").cx / 26.0, 7.0, 1.5) << "height " << height;
        }
    }
}

TEST(SurfaceTest, IconIsDrawnAtItsPoint)
{
    QPixmap icon(4, 4);
    icon.fill(QColor(255, 0, 0));
    Surface s;
    Blank(s);
    // The 4 by 4 icon covers columns 5 to 8 and rows 6 to 9, so (9, 9) stays white.
    s.DrawIcon(5, 6, icon);
    EXPECT_EQ(s.PixelAt(5, 6), Red);
    EXPECT_EQ(s.PixelAt(8, 9), Red);
    EXPECT_EQ(s.PixelAt(9, 9), White);
}

} // namespace
} // namespace kosha
