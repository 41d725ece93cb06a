/*
 * Checks the link label's rendering and its mouse handling through Qt. Each test starts from a
 * 400×160 label with a prepared image and a 24-pixel, weight-900 font selected into its image
 * context. The tests then render mark-up and check the image's pixels, the link table and the
 * highlight. Synthetic move and press events go through QApplication. Clicks land in the `opened`
 * and `messages` records of the RecordingSeamsTest base.
 */
#include "linktext/LinkLabel.h"

#include "platform/Font.h"
#include "tests/support/RecordingSeamsTest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kosha {
namespace {

// A tall, heavy face, so that each line's glyphs leave ink in the pixel bands the tests check.
Font BigFont()
{
    FontDescription d;
    d.height = 24;
    d.weight = 900;
    d.face = FaceRole::InfoFace;
    return Font(d);
}

class LinkLabelTest : public RecordingSeamsTest
{
protected:
    LinkLabelTest()
    {
        // The size must be set before PrepareImage, which takes the label's size for the image
        // (checked as 400×160 below).
        label.resize(400, 160);
        label.PrepareImage();
        font = BigFont();
        label.imageContext.SelectFont(font);
    }

    void Move(int x, int y)
    {
        // The event carries both the local and the mapped global position and no buttons, so it
        // counts only as pointer movement.
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), label.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
    }
    void Click(int x, int y)
    {
        // Moving first lets the label find the hot link before the press arrives, as it would
        // under a real pointer.
        Move(x, y);
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), label.mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
    }
    // Rows of the image (within a band) that hold any pixel other than the background.
    bool BandHasInk(int top, int bottom) const
    {
        // PrepareImage fills the image with this colour, so any other pixel is ink.
        const Colour background = SystemColour(ColourButtonFace);
        for (int y = top; y < bottom; ++y) {
            // 400 is the width set in the constructor; resizing the label means changing this
            // bound too.
            for (int x = 0; x < 400; ++x) {
                if (label.imageContext.PixelAt(x, y) != background) {
                    return true;
                }
            }
        }
        return false;
    }
    bool HasPixel(const Surface& surface, Colour colour, const Rect& area) const
    {
        // The area is half-open: right and bottom are excluded, like the link rectangles it is
        // given.
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (surface.PixelAt(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    LinkLabel label;
    Font font;
};

TEST_F(LinkLabelTest, PrepareImageFillsTheButtonFaceAndEmptiesTheTable)
{
    EXPECT_EQ(label.imageContext.Width(), 400);
    EXPECT_EQ(label.imageContext.Height(), 160);
    EXPECT_FALSE(BandHasInk(0, 160));
    EXPECT_EQ(label.LinkCount(), 0);
    EXPECT_EQ(label.LinkCapacity(), 3);
    EXPECT_EQ(label.HotLink(), -1);
}

TEST_F(LinkLabelTest, CrLfLinesLandOneLineStepApart)
{
    // The arguments are the first line's top and the line step: lines start at 10, 50 (the empty
    // one) and 90, each 40 high.
    label.RenderMarkup("MMM\r\n\r\nMMM", 10, 40);
    EXPECT_FALSE(BandHasInk(0, 10));
    EXPECT_TRUE(BandHasInk(10, 50));
    EXPECT_FALSE(BandHasInk(50, 90));
    EXPECT_TRUE(BandHasInk(90, 130));
    EXPECT_FALSE(BandHasInk(130, 160));
}

TEST_F(LinkLabelTest, ALoneLineFeedDropsTheCharacterBeforeIt)
{
    // "M\n" leaves an empty first line; the second line starts one step lower.
    label.RenderMarkup("M\nMM", 0, 60);
    EXPECT_FALSE(BandHasInk(0, 60));
    EXPECT_TRUE(BandHasInk(60, 120));
}

TEST_F(LinkLabelTest, AnEmptyTextDrawsNothing)
{
    label.RenderMarkup("", 0, 18);
    EXPECT_FALSE(BandHasInk(0, 160));
    EXPECT_EQ(label.LinkCount(), 0);
}

TEST_F(LinkLabelTest, ColourComponentsKeepTheirLowEightBits)
{
    // Only the low eight bits of each component count: 300 & 255 = 44, and -1 gives 255.
    label.RenderMarkup("<rgb:300,0,-1>MMMM", 0, 40);
    EXPECT_EQ(label.imageContext.TextColour(), Rgb(44, 0, 255));
    EXPECT_TRUE(HasPixel(label.imageContext, Rgb(44, 0, 255), Rect{0, 0, 400, 40}));
}

TEST_F(LinkLabelTest, AMissingCloserStillSetsTheColourAndDrawsTheRestAsText)
{
    // Blue comes out 0, not 9, so without its closer the tag's last component is not taken.
    label.RenderMarkup("<rgb:0,200,9 MMMM", 0, 40);
    EXPECT_EQ(label.imageContext.TextColour(), Rgb(0, 200, 0));
    EXPECT_TRUE(HasPixel(label.imageContext, Rgb(0, 200, 0), Rect{0, 0, 400, 40}));
    EXPECT_EQ(label.LinkCount(), 0);
}

TEST_F(LinkLabelTest, TwoLinksOnOneLineGetSideBySideRectangles)
{
    label.RenderMarkup("Go <link to='hhttps://freedict.org/' show='FreeDict'><link to='mhi' show='Qt'>", 20, 30);
    ASSERT_EQ(label.LinkCount(), 2);
    // The first link starts after the extent of "Go " and spans its label's extent; top is 20, and
    // bottom is 20 + 30.
    const int go = label.imageContext.TextExtent("Go ").cx;
    const int first = label.imageContext.TextExtent("FreeDict").cx;
    const int second = label.imageContext.TextExtent("Qt").cx;
    EXPECT_EQ(label.LinkRect(0), (Rect{go, 20, go + first, 50}));
    EXPECT_EQ(label.LinkRect(1), (Rect{go + first, 20, go + first + second, 50}));
    EXPECT_EQ(label.LinkLabelText(0), "FreeDict");
    EXPECT_EQ(label.LinkTarget(0), "hhttps://freedict.org/");
}

TEST_F(LinkLabelTest, AnEmptyLabelCanNeverBeHighlighted)
{
    // A link with an empty label gets a zero-width rectangle, so no pointer position falls inside
    // it.
    label.RenderMarkup("ab<link to='mnothing' show=''>cd", 0, 30);
    ASSERT_EQ(label.LinkCount(), 1);
    const Rect rect = label.LinkRect(0);
    EXPECT_EQ(rect.left, rect.right);
    Move(rect.left, rect.top + 5);
    EXPECT_EQ(label.HotLink(), -1);
    Click(rect.left, rect.top + 5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LinkLabelTest, AFullTableDropsFurtherLinksAndReserveMakesRoom)
{
    // Five links against the default capacity of three: the fourth and fifth are dropped.
    const std::string five = "<link to='m1' show='a'><link to='m2' show='b'><link to='m3' show='c'>"
                             "<link to='m4' show='d'><link to='m5' show='e'>";
    label.RenderMarkup(five, 0, 20);
    EXPECT_EQ(label.LinkCount(), 3);
    EXPECT_EQ(label.LinkTarget(2), "m3");

    // A fresh label, because ReserveLinks must come before rendering for all five to be kept.
    LinkLabel roomy;
    roomy.resize(400, 100);
    roomy.PrepareImage();
    roomy.ReserveLinks(100);
    roomy.RenderMarkup(five, 0, 20);
    EXPECT_EQ(roomy.LinkCapacity(), 100);
    EXPECT_EQ(roomy.LinkCount(), 5);
    EXPECT_EQ(roomy.LinkTarget(4), "m5");
}

TEST_F(LinkLabelTest, PointerOverALinkDrawsItBlueOnTheWindowAndLeavingRestoresTheImage)
{
    label.RenderMarkup("<link to='hhttps://kosha.example/' show='MMMM'>", 0, 40);
    // The label is shown and events are processed so that the window has been painted before the
    // pointer moves.
    label.show();
    QApplication::processEvents();
    const Rect rect = label.LinkRect(0);
    Move(rect.left + 2, rect.top + 2);
    EXPECT_EQ(label.HotLink(), 0);
    // The blue is drawn only on the window surface; the image stays unchanged, and after the
    // pointer leaves, a repaint restores the window from the image.
    EXPECT_TRUE(HasPixel(label.WindowSurface(), LinkLabel::HotLinkColour, rect));
    EXPECT_FALSE(HasPixel(label.imageContext, LinkLabel::HotLinkColour, rect));
    Move(rect.right + 50, rect.bottom + 50);
    EXPECT_EQ(label.HotLink(), -1);
    label.repaint();
    EXPECT_FALSE(HasPixel(label.WindowSurface(), LinkLabel::HotLinkColour, rect));
    label.hide();
}

TEST_F(LinkLabelTest, AnHTargetReachesTheShellAndOtherTargetsShowTheirText)
{
    // The boxes take the application's name as their caption.
    struct DisplayName
    {
        // Saves the display name and restores it on exit, so later tests see it unchanged.
        const QString previous = QGuiApplication::applicationDisplayName();
        DisplayName() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Kosha")); }
        ~DisplayName() { QGuiApplication::setApplicationDisplayName(previous); }
    } displayName;
    label.ReserveLinks(10);
    // A leading 'h' opens the rest in the shell. The 'm' target's \q and \n become a quote and a
    // newline, and 'H' and an empty target show their text in a message box.
    label.RenderMarkup("<link to='hhttps://www.freedict.org/' show='MMM'>\r\n"
                       "<link to='mKosha\\qs note\\nsecond line' show='MMM'>\r\n"
                       "<link to='Hcapital' show='MMM'>\r\n<link to='' show='MMM'>",
                       0, 40);
    ASSERT_EQ(label.LinkCount(), 4);
    Click(label.LinkRect(0).left + 1, label.LinkRect(0).top + 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.freedict.org/"}));
    EXPECT_TRUE(messages.empty());

    Click(label.LinkRect(1).left + 1, label.LinkRect(1).top + 1);
    Click(label.LinkRect(2).left + 1, label.LinkRect(2).top + 1);
    Click(label.LinkRect(3).left + 1, label.LinkRect(3).top + 1);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "Kosha's note\nsecond line");
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages[0].caption, "Kosha");
    EXPECT_EQ(messages[1].text, "capital");
    EXPECT_EQ(messages[2].text, "");
    // Only the 'h' target reached the shell; the other three clicks produced messages.
    EXPECT_EQ(opened.size(), 1u);
    // A press keeps the link that was hot.
    EXPECT_EQ(label.HotLink(), 3);
}

} // namespace
} // namespace kosha
