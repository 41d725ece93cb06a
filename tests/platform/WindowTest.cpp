/*
 * Checks the window base class through a subclass that records scroll notifications and paints
 * itself green: the scroll range and page, scroll bar actions reaching the OnScroll handler, the
 * client area beside a scroll bar, and repainting after Invalidate.
 */
#include "platform/Window.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace kosha {
namespace {

// Records the scroll notifications; the bar itself moves only when the handler says so.
class ScrolledWindow final : public Window
{
public:
    std::vector<std::tuple<Qt::Orientation, int, int>> scrolls;
    int paints = 0;

protected:
    // Only records the call; because it never sets the position, the bar stays where it was.
    void OnScroll(Qt::Orientation orientation, int code, int thumb) override
    {
        scrolls.emplace_back(orientation, code, thumb);
    }
    void OnPaint(Surface& surface) override
    {
        ++paints;
        surface.FillSolidRect(ClientRect(), Rgb(0, 128, 0));
    }
};

TEST(WindowTest, ScrollRangeIncludesThePageAsOnTheClassicScrollBar)
{
    ScrolledWindow window;
    window.SetScrollRange(Qt::Vertical, 0, 100);
    EXPECT_EQ(window.GetScrollInfo(Qt::Vertical).max, 100);
    window.SetScrollPos(Qt::Vertical, 100);
    EXPECT_EQ(window.GetScrollPos(Qt::Vertical), 100);

    ScrollInfo info = window.GetScrollInfo(Qt::Vertical);
    info.page = 5;
    // A page of 5 brings the position set to 100 down to 100 - 5 + 1 = 96, the highest one that
    // still fits a whole page.
    window.SetScrollInfo(Qt::Vertical, info);
    info = window.GetScrollInfo(Qt::Vertical);
    EXPECT_EQ(info.page, 5);
    EXPECT_EQ(info.max, 100);
    EXPECT_EQ(window.GetScrollPos(Qt::Vertical), 96) << "the last position shows the last page";
}

TEST(WindowTest, ScrollBarActionsReachTheHandlerAndTheBarWaitsForIt)
{
    ScrolledWindow window;
    window.resize(200, 150);
    window.ShowScrollBar(Qt::Vertical, true);
    window.SetScrollRange(Qt::Vertical, 0, 50);
    window.SetScrollPos(Qt::Vertical, 10);
    window.show();
    auto* bar = window.findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    // findChild may return either bar; if the first is not vertical, the last child bar is taken
    // instead.
    bar = bar->orientation() == Qt::Vertical ? bar : window.findChildren<QScrollBar*>().last();
    // A line step from 10 reports the thumb 11 it would reach; the page step then reports from 10
    // again, since the handler left the bar in place.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    const std::vector<std::tuple<Qt::Orientation, int, int>> expected = {{Qt::Vertical, ScrollLineDown, 11},
                                                                         {Qt::Vertical, ScrollPageUp, 10}};
    EXPECT_EQ(window.scrolls, expected);
    EXPECT_EQ(window.GetScrollPos(Qt::Vertical), 10);
    EXPECT_LT(window.ClientRect().Width(), 200) << "the client area leaves out the scroll bar";
    EXPECT_EQ(window.ClientRect().Height(), 150);
}

TEST(WindowTest, InvalidatingRunsThePaintHandlerWithoutErasing)
{
    ScrolledWindow window;
    window.resize(60, 40);
    window.show();
    QImage picture = window.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(5, 5)), QColor(0, 128, 0));
    const int paints = window.paints;
    // Drawing straight onto the window's surface shows in the next grab without running OnPaint.
    window.WindowSurface().FillSolidRect(Rect{0, 0, 2, 2}, Rgb(255, 0, 0));
    picture = window.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(window.paints, paints);
    // Invalidate runs OnPaint once more, and its green fill covers the red square.
    window.Invalidate();
    picture = window.grab().toImage();
    EXPECT_EQ(window.paints, paints + 1);
    EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(0, 128, 0));
}

} // namespace
} // namespace kosha
