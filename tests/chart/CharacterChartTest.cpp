#include "chart/CharacterChart.h"
#include "chart/ChartTables.h"
#include "platform/Colour.h"
#include "typing/QueryInput.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kosha {
namespace {

QPoint CellPoint(int cell)
{
    return QPoint(24 * (cell % 11) + 12, 70 + 28 * (cell / 11) + 14);
}

// A chart on its own, created as a child of a plain window, with a query field as its target and the three
// switches as the test sets them.
class ChartAlone : public testing::Test
{
protected:
    void SetUp() override
    {
        owner.resize(400, 400);
        input.setParent(&owner);
        input.setGeometry(0, 320, 300, 30);
        chart.target = &input;
    }
    void Create()
    {
        chart.CreateChild(&owner, Point{0, 0});
        owner.show();
    }
    std::string Click(int cell, bool twice = false)
    {
        input.SetText("");
        if (twice) {
            // A double-click: the press, then the double-click in place of the second press.
            QTest::mouseDClick(&chart, Qt::LeftButton, {}, CellPoint(cell));
        } else {
            QTest::mouseClick(&chart, Qt::LeftButton, {}, CellPoint(cell));
        }
        return input.Text();
    }

    QWidget owner;
    QueryInput input;
    CharacterChart chart;
};

TEST_F(ChartAlone, CreatedOnLayoutThreeWithNoButtonChecked)
{
    Create();
    EXPECT_EQ(chart.layout, 3);
    for (int id : CharacterChart::LayoutButtonIds) {
        ASSERT_NE(chart.Control<QPushButton>(id), nullptr);
        EXPECT_FALSE(chart.Control<QPushButton>(id)->isChecked()) << id;
        EXPECT_FALSE(chart.Control<QPushButton>(id)->icon().isNull()) << id;
    }
    chart.SetLayout(7);
    EXPECT_EQ(chart.layout, 7);
    EXPECT_TRUE(chart.Control<QPushButton>(1012)->isChecked());
}

// By the keyboard alone: Tab from the field reaches the chart, the arrows move the focus frame, and Enter or
// Space presses the focused cell into the field.
TEST_F(ChartAlone, TheKeyboardAloneReachesMovesAndPressesCells)
{
    Create();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    input.setFocus();
    input.SetText("");
    // The layout buttons may come first in the focus chain; Tab goes on until the chart itself has the focus.
    for (int i = 0; i < 8 && QApplication::focusWidget() != &chart; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), &chart);
    EXPECT_EQ(chart.FocusedCell(), 0);
    // The focus frame is drawn on the window in the highlight colour.
    const QImage shown = chart.grab().toImage();
    EXPECT_EQ(FromQColor(shown.pixelColor(1, 85)), SystemColour(ColourHighlight));
    EXPECT_EQ(FromQColor(shown.pixelColor(10, 71)), SystemColour(ColourHighlight));

    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_Down);
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(chart.FocusedCell(), 12);
    QTest::keyClick(&chart, Qt::Key_Return);
    EXPECT_EQ(input.Text(), CharacterChart::CellText(3, 12));
    QTest::keyClick(&chart, Qt::Key_Space);
    EXPECT_EQ(input.Text(), CharacterChart::CellText(3, 12) + CharacterChart::CellText(3, 12));
    EXPECT_EQ(chart.SelectedCell(), 12);

    // The frame stops at the chart's edges.
    QTest::keyClick(&chart, Qt::Key_Home);
    QTest::keyClick(&chart, Qt::Key_Left);
    QTest::keyClick(&chart, Qt::Key_Up);
    QTest::keyClick(&chart, Qt::Key_Up);
    EXPECT_EQ(chart.FocusedCell(), 0);
    QTest::keyClick(&chart, Qt::Key_End);
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(&chart, Qt::Key_Down);
    }
    EXPECT_EQ(chart.FocusedCell(), CharacterChart::CellCount - 1);
    // A click on a cell leaves the focus where it was.
    input.setFocus();
    QTest::mouseClick(&chart, Qt::LeftButton, {}, CellPoint(3));
    EXPECT_EQ(QApplication::focusWidget(), &input);
}

TEST_F(ChartAlone, GridLinesAreGreyWithAWhiteLineBelowAndRightAndTheKeysDark)
{
    Create();
    chart.DrawLayout(0);
    const Surface& image = chart.ChartImage();
    // The outer lines, where no cell text reaches: the bottom line and the right edge of the grid.
    EXPECT_EQ(image.PixelAt(5, 224), Rgb(150, 150, 150));
    EXPECT_EQ(image.PixelAt(5, 225), Rgb(255, 255, 255));
    EXPECT_EQ(image.PixelAt(264, 10), Rgb(150, 150, 150));
    EXPECT_EQ(image.PixelAt(265, 10), Rgb(255, 255, 255));
    // The grid's top line.
    EXPECT_EQ(image.PixelAt(5, 0), Rgb(150, 150, 150));
    EXPECT_EQ(image.PixelAt(5, 1), Rgb(255, 255, 255));
    // The backspace arrow's stem in cell 10, drawn dark so that it reads on the grey.
    EXPECT_EQ(image.PixelAt(256, 12), Rgb(40, 40, 40));
}

TEST_F(ChartAlone, CellsDeliverTheirTextsWithoutSwitches)
{
    Create();
    chart.SetLayout(0);
    EXPECT_EQ(Click(0), ChartTables::CellText(0, 0));
    EXPECT_EQ(Click(0, true), ChartTables::CellText(0, 0) + ChartTables::CellText(0, 0));
    // Without the switches, Enter delivers a line feed and a blank cell its blank text.
    EXPECT_EQ(Click(21), "\n");
    EXPECT_EQ(Click(15), std::string(ChartTables::BlankText));
    chart.SetLayout(3);
    EXPECT_EQ(Click(0), ChartTables::CellText(3, 0));
}

TEST_F(ChartAlone, SwitchesIgnoreEnterBlankAndDigitCells)
{
    chart.enterDisabled = true;
    chart.ignoreSpaceCells = true;
    chart.ignoreDigitCells = true;
    Create();
    chart.SetLayout(0);
    EXPECT_EQ(Click(21), "");
    EXPECT_EQ(Click(79), "");
    chart.SetLayout(2);
    EXPECT_EQ(Click(3), "");
    EXPECT_EQ(Click(11), ChartTables::CellText(2, 11));
}

TEST_F(ChartAlone, BackspaceDeletesAndLeavesTheFrame)
{
    Create();
    chart.SetLayout(1);
    input.SetText("");
    QTest::mouseClick(&chart, Qt::LeftButton, {}, CellPoint(5));
    const std::string one = input.Text();
    QTest::mouseClick(&chart, Qt::LeftButton, {}, CellPoint(10));
    EXPECT_EQ(input.Text(), one.substr(0, one.size() - 1));
    EXPECT_EQ(chart.SelectedCell(), 5);
}

TEST_F(ChartAlone, SelectionFrameMovesOnTheWindow)
{
    Create();
    chart.SetLayout(0);
    QApplication::processEvents();
    QTest::mouseClick(&chart, Qt::LeftButton, {}, CellPoint(12));
    Surface& window = chart.WindowSurface();
    // Cell 12 is column 1, row 1: its frame runs from (27, 101).
    EXPECT_EQ(window.PixelAt(28, 110), Rgb(255, 55, 55));
    QTest::mouseClick(&chart, Qt::LeftButton, {}, CellPoint(13));
    EXPECT_EQ(window.PixelAt(28, 110), SystemColour(ColourButtonFace));
    EXPECT_EQ(window.PixelAt(52, 110), Rgb(255, 55, 55));
    EXPECT_EQ(chart.SelectedCell(), 13);
}

TEST(CharacterChart, CellAtFollowsTheBandLimits)
{
    EXPECT_EQ(CharacterChart::CellAt(10, 70), -1);
    EXPECT_EQ(CharacterChart::CellAt(10, 71), 0);
    EXPECT_EQ(CharacterChart::CellAt(10, 293), 77);
    EXPECT_EQ(CharacterChart::CellAt(10, 294), -1);
    EXPECT_EQ(CharacterChart::CellAt(263, 100), 21);
    EXPECT_EQ(CharacterChart::CellAt(264, 100), -1);
}

} // namespace
} // namespace kosha
