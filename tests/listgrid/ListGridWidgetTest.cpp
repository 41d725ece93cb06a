// Drives a real ListGrid on the offscreen platform with Qt Test's pointer and key events and checks what it
// renders into its off-screen surface and onto its window.
#include "listgrid/ListGrid.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandRecorder.h"
#include "typing/QueryInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace kosha {
namespace {

const Colour White = Rgb(255, 255, 255);
const Colour Highlight = SystemColour(ColourHighlight);
const Colour Line = SystemColour(ColourInactiveBorder);

// A grid of 400 by `height` pixels in a top-level window, on a 600 by 400 surface, with rows "rNNN" whose other
// columns read "rNNN/c".
class ListGridWidget : public testing::Test
{
protected:
    void Build(int rows, std::vector<int> widths = {100, 80, 120}, int height = 210, int surfaceWidth = 600)
    {
        surface.Create(surfaceWidth, 400);
        grid = new ListGrid(&top);
        grid->SetColumnCount(static_cast<std::uint8_t>(widths.size()));
        for (std::size_t c = 0; c < widths.size(); ++c) {
            grid->SetColumn(static_cast<int>(c), widths[c], "C" + std::to_string(c), 0);
            grid->SetColumnMargins(static_cast<int>(c), 3, 2);
        }
        grid->SetSurface(&surface, surfaceWidth, 400);
        grid->AllocateRows(rows + 10, 1000);
        for (int r = 0; r < rows; ++r) {
            char text[16];
            std::snprintf(text, sizeof text, "r%03d", r);
            grid->InsertRow(r, text);
            for (std::size_t c = 1; c < widths.size(); ++c) {
                grid->SetCellText(r, static_cast<int>(c), std::string(text) + "/" + std::to_string(c));
            }
        }
        grid->SetNotifyTarget(&recorder);
        grid->setGeometry(0, 0, 400, height);
        top.resize(400, height);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        grid->RecalcRows();
        grid->Redraw(true);
        grid->Invalidate();
    }

    // A point inside row slot k of the window, x inside column 0.
    QPoint Slot(int k, int x = 50) const { return QPoint(x, 20 + k * 20 + 10); }
    Colour WindowPixel(int x, int y) const { return FromQColor(grid->grab().toImage().pixelColor(x, y)); }
    QScrollBar* Bar(Qt::Orientation orientation) const
    {
        for (QScrollBar* bar : grid->findChildren<QScrollBar*>()) {
            if (bar->orientation() == orientation) {
                return bar;
            }
        }
        return nullptr;
    }

    QWidget top;
    ListGrid* grid = nullptr;
    Surface surface;
    CommandRecorder recorder;
};

TEST_F(ListGridWidget, AGridWithoutColumnsLeavesTheSurfaceUntouched)
{
    surface.Create(200, 100);
    surface.FillSolidRect(Rect{0, 0, 200, 100}, Rgb(0, 255, 0));
    ListGrid empty;
    empty.SetSurface(&surface, 200, 100);
    empty.Redraw(true);
    EXPECT_EQ(surface.PixelAt(10, 10), Rgb(0, 255, 0));
    EXPECT_EQ(surface.PixelAt(150, 60), Rgb(0, 255, 0));
}

TEST_F(ListGridWidget, AShownGridWithoutColumnsOrSurfaceTakesInputQuietly)
{
    ListGrid* bare = new ListGrid(&top);
    bare->SetNotifyTarget(&recorder);
    bare->setGeometry(0, 0, 300, 200);
    top.resize(300, 200);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    QTest::mouseClick(bare, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(bare, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(bare, Qt::Key_Down);
    QTest::keyClick(bare, Qt::Key_End);
    bare->Redraw(true);
    EXPECT_TRUE(recorder.commands.empty());
    EXPECT_EQ(FromQColor(bare->grab().toImage().pixelColor(100, 100)), White);
}

TEST_F(ListGridWidget, ASurfaceNarrowerThanTheListIsClippedAndRefusesDrags)
{
    // 300 pixels of columns on a surface of 200: the window shows the surface and the window colour beyond it.
    Build(5, {100, 80, 120}, 210, 200);
    EXPECT_EQ(WindowPixel(99, 30), Line);
    EXPECT_EQ(WindowPixel(250, 30), White);
    QTest::mouseMove(grid, QPoint(100, 10));
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(grid, QPoint(140, 10));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(140, 10));
    EXPECT_EQ(grid->Model().GetColumn(0).width, 100);
}

TEST_F(ListGridWidget, APressSelectsTheRowAndNotifies)
{
    Build(30);
    ASSERT_EQ(grid->Model().GetVisibleRows(), 10);
    QTest::mouseClick(grid, Qt::LeftButton, {}, Slot(3, 350));
    EXPECT_EQ(grid->GetSelection(), 3);
    EXPECT_EQ(recorder.commands, (std::vector<std::pair<int, int>>{{159, 159}}));
    // The whole row takes the highlight, in every column.
    EXPECT_EQ(surface.PixelAt(2, Slot(3).y()), Highlight);
    EXPECT_EQ(surface.PixelAt(250, Slot(3).y()), Highlight);
    EXPECT_EQ(WindowPixel(2, Slot(3).y()), Highlight);
    EXPECT_EQ(surface.PixelAt(2, Slot(2).y()), White);
}

TEST_F(ListGridWidget, APressBelowTheLastRowChangesNothing)
{
    Build(3);
    QTest::mouseClick(grid, Qt::LeftButton, {}, Slot(5));
    EXPECT_EQ(grid->GetSelection(), -1);
    EXPECT_TRUE(recorder.commands.empty());
}

TEST_F(ListGridWidget, TheSelectionShowsInThePartlyVisibleSlot)
{
    Build(30);
    // Nine rows of text fit; slot 9 is cut by the window's bottom edge, and a press there selects row 9.
    ASSERT_EQ(grid->Model().RowsDrawn(), 9);
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(50, 205));
    ASSERT_EQ(grid->GetSelection(), 9);
    EXPECT_EQ(surface.PixelAt(2, 205), Highlight);
    EXPECT_EQ(surface.PixelAt(2, 215), Highlight);
}

struct LinesCase
{
    int rows;
    int lines;
    int textRows;
};

class ListGridLines : public ListGridWidget, public testing::WithParamInterface<LinesCase>
{
};

// True when the slot holds something other than the white cell background (text pixels).
bool SlotHasText(const Surface& surface, int k)
{
    for (int y = 20 + k * 20 + 1; y < 20 + k * 20 + 19; ++y) {
        for (int x = 0; x < 96; ++x) {
            if (surface.PixelAt(x, y) != White) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(ListGridLines, DrawsTheRowsThatFitAndALineBelowEach)
{
    const LinesCase& c = GetParam();
    Build(c.rows);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(surface.PixelAt(50, 20 + i * 20) == Line, i <= c.lines) << "line " << i;
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(SlotHasText(surface, k), k < c.textRows) << "slot " << k;
    }
    // Column lines run from the header down to the last horizontal line.
    EXPECT_EQ(surface.PixelAt(99, 25), Line);
    EXPECT_EQ(surface.PixelAt(99, 20 + c.lines * 20 + 5) == Line, false);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListGridLines, testing::Values(LinesCase{3, 3, 3}, LinesCase{30, 10, 9}));

struct TileCase
{
    int surfaceWidth;
    int x;
    Colour expected;
};

class ListGridTiles : public ListGridWidget, public testing::WithParamInterface<TileCase>
{
};

TEST_P(ListGridTiles, TilesTheHeaderImageEveryNinetyPixels)
{
    const TileCase& c = GetParam();
    // The image's first 90 pixels are red, the rest blue: only the last tile shows blue, from x = 450 on.
    Surface image(200, 24);
    image.FillSolidRect(Rect{0, 0, 90, 24}, Rgb(255, 0, 0));
    image.FillSolidRect(Rect{90, 0, 200, 24}, Rgb(0, 0, 255));
    Build(5, {30}, 210, c.surfaceWidth);
    grid->SetHeaderImage(&image);
    grid->Redraw(true);
    EXPECT_EQ(surface.PixelAt(c.x, 10), c.expected) << c.x;
}

INSTANTIATE_TEST_SUITE_P(Cases, ListGridTiles,
                         testing::Values(TileCase{500, 45, Rgb(255, 0, 0)}, TileCase{500, 95, Rgb(255, 0, 0)},
                                         TileCase{500, 185, Rgb(255, 0, 0)}, TileCase{500, 275, Rgb(255, 0, 0)},
                                         TileCase{500, 365, Rgb(255, 0, 0)}, TileCase{500, 449, Rgb(255, 0, 0)},
                                         TileCase{500, 450, Rgb(0, 0, 255)}, TileCase{500, 490, Rgb(0, 0, 255)},
                                         // Narrower than one tile: no tile at all, the header keeps the window colour.
                                         TileCase{80, 45, White}));

TEST_F(ListGridWidget, AColumnOfWidthZeroDrawsNothing)
{
    Build(5, {100, 0, 120});
    grid->SetColumnBackColour(1, Rgb(255, 0, 0));
    grid->Redraw(true);
    for (int y = 0; y < 200; y += 3) {
        for (int x = 0; x < 600; x += 2) {
            ASSERT_NE(surface.PixelAt(x, y), Rgb(255, 0, 0)) << x << "," << y;
        }
    }
    // Its line falls on the line of the column before it.
    EXPECT_EQ(surface.PixelAt(99, 30), Line);
    EXPECT_EQ(grid->Model().GetColumn(2).left, 100);
}

TEST_F(ListGridWidget, DraggingABorderResizesTheColumn)
{
    Build(5);
    QTest::mouseMove(grid, QPoint(102, 10));
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(102, 10));
    ASSERT_TRUE(grid->IsResizing());
    QTest::mouseMove(grid, QPoint(150, 10));
    // Live: the border line is drawn straight onto the window at the pointer.
    EXPECT_EQ(grid->WindowSurface().PixelAt(150, 150), Line);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_FALSE(grid->IsResizing());
    EXPECT_EQ(grid->Model().GetColumn(0).width, 150);
    EXPECT_EQ(grid->Model().GetColumn(1).left, 150);
    EXPECT_EQ(grid->Model().GetTotalWidth(), 350);
    EXPECT_EQ(surface.PixelAt(149, 30), Line);
    EXPECT_EQ(WindowPixel(149, 30), Line);
}

// Columns that fill the 400-pixel window, on a surface 100 pixels wider, as the program's lists have them: a
// middle border dragged with the pointer widens and then narrows its column, and the columns right of it follow.
TEST_F(ListGridWidget, AMiddleBorderOfAFullListDragsBothWays)
{
    Build(5, {100, 150, 150}, 210, 500);
    const auto drag = [&](int from, int to) {
        QTest::mouseMove(grid, QPoint(from, 10));
        QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(from, 10));
        ASSERT_TRUE(grid->IsResizing());
        QTest::mouseMove(grid, QPoint((from + to) / 2, 10));
        QTest::mouseMove(grid, QPoint(to, 10));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(to, 10));
        EXPECT_FALSE(grid->IsResizing());
    };
    drag(250, 280);
    EXPECT_EQ(grid->Model().GetColumn(1).width, 180);
    EXPECT_EQ(grid->Model().GetColumn(2).left, 280);
    EXPECT_EQ(surface.PixelAt(279, 30), Line);
    drag(280, 200);
    EXPECT_EQ(grid->Model().GetColumn(1).width, 100);
    EXPECT_EQ(grid->Model().GetColumn(2).left, 200);
    EXPECT_EQ(WindowPixel(199, 30), Line);
    // Far past the surface, the border stops where the columns and 60 pixels to spare still fit: 500 - 60 - 250.
    drag(200, 480);
    EXPECT_EQ(grid->Model().GetColumn(1).width, 190);
    EXPECT_EQ(grid->Model().GetColumn(2).left, 290);
}

TEST_F(ListGridWidget, ADragThatFailsTheTenPixelTestChangesNothing)
{
    Build(5);
    QTest::mouseMove(grid, QPoint(180, 10));
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(180, 10));
    ASSERT_TRUE(grid->IsResizing());
    QTest::mouseMove(grid, QPoint(20, 10));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(20, 10));
    // The last accepted position was the press itself, two pixels off the border.
    EXPECT_EQ(grid->Model().GetColumn(1).width, 80);
    EXPECT_EQ(grid->Model().GetColumn(0).width, 100);
}

TEST_F(ListGridWidget, AHeaderPressDrawsTheCellPressedUntilRelease)
{
    Build(5);
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(140, 10));
    ASSERT_TRUE(grid->IsHeaderPressed());
    // Pressed: every edge in the shadow colour, also the top edge of column 1 (x 100 to 179).
    EXPECT_EQ(grid->WindowSurface().PixelAt(140, 0), SystemColour(ColourButtonShadow));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(140, 10));
    EXPECT_FALSE(grid->IsHeaderPressed());
    EXPECT_EQ(WindowPixel(140, 0), White);
    EXPECT_EQ(grid->GetSelection(), -1);
}

TEST_F(ListGridWidget, ADoubleClickActivatesTheRow)
{
    Build(3);
    std::vector<int> activated;
    grid->onRowActivated = [&](int row) { activated.push_back(row); };
    // The platform delivers a press before the double-click: the press selects, the double-click activates.
    QTest::mouseClick(grid, Qt::LeftButton, {}, Slot(1));
    EXPECT_TRUE(activated.empty());
    QTest::mouseDClick(grid, Qt::LeftButton, {}, Slot(1));
    EXPECT_EQ(activated, std::vector<int>{1});
    EXPECT_EQ(grid->GetSelection(), 1);
    EXPECT_EQ(recorder.commands, (std::vector<std::pair<int, int>>{{159, 159}, {159, 159}}));
    // A double-click below the last row activates nothing, and the next single press only selects.
    QTest::mouseDClick(grid, Qt::LeftButton, {}, Slot(5));
    QTest::mouseClick(grid, Qt::LeftButton, {}, Slot(2));
    EXPECT_EQ(activated, std::vector<int>{1});
    EXPECT_EQ(grid->GetSelection(), 2);
}

TEST_F(ListGridWidget, EnterWithoutModifiersActivatesTheSelectedRow)
{
    Build(20);
    std::vector<int> activated;
    grid->onRowActivated = [&](int row) { activated.push_back(row); };
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(activated.empty()) << "no row is selected";
    grid->SelectRow(3);
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Enter);
    QTest::keyClick(grid, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(activated, (std::vector<int>{3, 3}));
}

// Records the keys that reach a widget (the window around the grid) after the grid left them.
class KeyRecorder final : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        }
        return false;
    }
    std::vector<int> keys;
};

TEST_F(ListGridWidget, WithNoActivateNeitherADoubleClickNorEnterActivates)
{
    Build(20);
    std::vector<int> activated;
    grid->onRowActivated = [&](int row) { activated.push_back(row); };
    grid->SetNoActivate(true);
    KeyRecorder around;
    top.installEventFilter(&around);
    QTest::mouseClick(grid, Qt::LeftButton, {}, Slot(5));
    QTest::mouseDClick(grid, Qt::LeftButton, {}, Slot(6));
    EXPECT_EQ(grid->GetSelection(), 6);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(activated.empty());
    // Enter is left to the window around the grid, as in a grid without the callback.
    EXPECT_EQ(around.keys, std::vector<int>{Qt::Key_Return});
    grid->SetNoActivate(false);
    grid->onRowActivated = nullptr;
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(around.keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Return}));
}

TEST_F(ListGridWidget, CtrlCHandsTheSelectedRowToTheCopyCallback)
{
    Build(20);
    std::vector<int> copied;
    const auto record = [&](int row) { copied.push_back(row); };
    grid->onCopyRow = record;
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(copied.empty()) << "no row is selected";
    EXPECT_FALSE(grid->CopySelection());
    grid->SelectRow(7);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied, std::vector<int>{7});
    EXPECT_TRUE(grid->CopySelection());
    EXPECT_EQ(copied, (std::vector<int>{7, 7}));
    grid->onCopyRow = nullptr;
    EXPECT_FALSE(grid->CopySelection());
    grid->onCopyRow = record;
    grid->ClearRows();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied, (std::vector<int>{7, 7}));
}

TEST_F(ListGridWidget, ARightClickSelectsNotifiesAndShowsTheBox)
{
    Build(10);
    std::vector<MessageRecord> boxes;
    const MessageHandler previous = SetMessageHandler([&](const MessageRecord& box) {
        boxes.push_back(box);
        return IdOk;
    });
    QTest::mouseClick(grid, Qt::RightButton, {}, Slot(2));
    SetMessageHandler(previous);
    EXPECT_EQ(grid->GetSelection(), 2);
    EXPECT_EQ(recorder.commands, (std::vector<std::pair<int, int>>{{159, 159}}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, ListGrid::RightClickText);
}

TEST_F(ListGridWidget, TheVerticalBarScrollsByLineAndPage)
{
    Build(100);
    QScrollBar* bar = Bar(Qt::Vertical);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid->Model().GetTopRow(), 1);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(grid->Model().GetTopRow(), 11);
    EXPECT_EQ(bar->value(), 11);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(grid->Model().GetTopRow(), 0);
    grid->SelectRow(10);
    EXPECT_EQ(grid->Model().GetTopRow(), 5);
    EXPECT_EQ(bar->value(), 5);
}

TEST_F(ListGridWidget, ThumbTrackingTakesEveryThirdPositionInTheMiddle)
{
    Build(1009);
    ASSERT_EQ(grid->Model().GetVScrollMax(), 1000);
    QScrollBar* bar = Bar(Qt::Vertical);
    bar->setSliderDown(true);
    std::vector<int> tops;
    for (const int position : {100, 101, 102, 103}) {
        bar->setSliderPosition(position);
        tops.push_back(grid->Model().GetTopRow());
    }
    EXPECT_EQ(tops, (std::vector<int>{0, 0, 102, 102}));
    bar->setSliderDown(false);
    EXPECT_EQ(grid->Model().GetTopRow(), 102);
    EXPECT_EQ(bar->value(), 102);
    // Clicking the thumb without dragging it leaves the list where the line step put it.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(grid->Model().GetTopRow(), 103);
    bar->setSliderDown(true);
    bar->setSliderDown(false);
    EXPECT_EQ(grid->Model().GetTopRow(), 103);
}

TEST_F(ListGridWidget, TheHorizontalBarShiftsTheCopyWithoutRendering)
{
    Build(5, {200, 200, 200});
    ASSERT_TRUE(grid->Model().IsHScrollShown());
    QScrollBar* bar = Bar(Qt::Horizontal);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(WindowPixel(199, 30), Line);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(grid->Model().GetHScrollPos(), 10);
    EXPECT_EQ(WindowPixel(189, 30), Line);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Model().GetHScrollPos(), 10 + ListGridModel::ColumnScrollStep);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->Model().GetHScrollPos(), 0);
    // End goes to the last row, not to the right end of the columns.
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->Model().GetHScrollPos(), 0);
    EXPECT_EQ(grid->GetSelection(), 4);
}

// The grid shows its rendering straight from its surface until something draws onto the window; the picture
// it then keeps shows exactly the same pixels, scrolled sideways or not.
TEST_F(ListGridWidget, TheDirectPictureEqualsTheWindowsOwnPicture)
{
    Build(12, {200, 200, 200});
    for (int hScroll : {0, 10}) {
        grid->Model().SetHScrollPos(0);
        QScrollBar* bar = Bar(Qt::Horizontal);
        if (hScroll > 0) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        }
        ASSERT_EQ(grid->Model().GetHScrollPos(), hScroll);
        grid->Invalidate();
        const QImage direct = grid->grab().toImage();
        grid->WindowSurface();
        grid->update();
        const QImage kept = grid->grab().toImage();
        EXPECT_EQ(direct, kept) << "scrolled by " << hScroll;
    }
}

TEST_F(ListGridWidget, EachDownPressMovesOneRow)
{
    Build(30);
    grid->SelectRow(0);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->GetSelection(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->GetSelection(), 3);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->GetSelection(), 2);
    EXPECT_EQ(surface.PixelAt(2, Slot(2).y()), Highlight);
    // A page is the rows that stand whole in the window, less one that stays in view.
    const int page = grid->Model().WholeRows() - 1;
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->GetSelection(), 2 + page);
    QTest::keyClick(grid, Qt::Key_PageUp);
    EXPECT_EQ(grid->GetSelection(), 2);
    EXPECT_TRUE(recorder.commands.empty());
}

// Home and End go to the first and the last row (Ctrl with them too), the rows following so that it stands whole
// in the window.
TEST_F(ListGridWidget, HomeAndEndGoToTheFirstAndTheLastRow)
{
    Build(30);
    grid->SelectRow(12);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->GetSelection(), 29);
    EXPECT_EQ(grid->Model().GetTopRow(), 30 - grid->Model().WholeRows());
    EXPECT_EQ(grid->Model().RowAt(Slot(grid->Model().WholeRows() - 1).y()), 29);
    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(grid->GetSelection(), 0);
    EXPECT_EQ(grid->Model().GetTopRow(), 0);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->GetSelection(), 29);
}

// The wheel scrolls the rows, three to a notch, within the list; Shift turns it sideways. The selection stays.
TEST_F(ListGridWidget, TheWheelScrollsTheRows)
{
    Build(100, {200, 200, 200});
    grid->SelectRow(0);
    const auto turn = [this](int delta, Qt::KeyboardModifiers modifiers = {}) {
        QWheelEvent wheel(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &wheel);
    };
    turn(-120);
    EXPECT_EQ(grid->Model().GetTopRow(), QApplication::wheelScrollLines());
    EXPECT_EQ(Bar(Qt::Vertical)->value(), grid->Model().GetTopRow());
    // The rendering follows: the first row slot shows the row now at the top.
    EXPECT_EQ(grid->Model().RowAt(Slot(0).y()), QApplication::wheelScrollLines());
    turn(-60);
    turn(-60);
    EXPECT_EQ(grid->Model().GetTopRow(), 2 * QApplication::wheelScrollLines());
    turn(240 * 50);
    EXPECT_EQ(grid->Model().GetTopRow(), 0);
    turn(-120 * 100);
    EXPECT_EQ(grid->Model().GetTopRow(), grid->Model().GetVScrollMax());
    EXPECT_EQ(grid->GetSelection(), 0);
    turn(-120, Qt::ShiftModifier);
    EXPECT_GT(grid->Model().GetHScrollPos(), 0);
}

// Scrolled to its end by the keys, a double-click opens the row under the pointer: the press and release before
// it must not move the rows under it.
TEST_F(ListGridWidget, ADoubleClickAfterScrollingActivatesTheRowUnderThePointer)
{
    Build(54, {100, 80, 300});
    ASSERT_TRUE(grid->Model().IsHScrollShown());
    std::vector<int> activated;
    grid->onRowActivated = [&](int row) { activated.push_back(row); };
    grid->SelectRow(0);
    grid->setFocus();
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(grid, Qt::Key_Down);
    }
    ASSERT_EQ(grid->GetSelection(), 53);
    const int slot = 53 - grid->Model().GetTopRow();
    QTest::mouseClick(grid, Qt::LeftButton, {}, Slot(slot));
    QTest::mouseDClick(grid, Qt::LeftButton, {}, Slot(slot));
    EXPECT_EQ(activated, std::vector<int>{53});
    EXPECT_EQ(grid->GetSelection(), 53);
    EXPECT_EQ(surface.PixelAt(2, Slot(slot).y()), Highlight);
}

// While the list has the focus, a dotted frame marks the selected row; without the focus there is none.
TEST_F(ListGridWidget, TheFocusMarkFramesTheSelectedRow)
{
    Build(10);
    QLineEdit other(&top);
    other.setGeometry(0, 0, 10, 10);
    other.show();
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    grid->SelectRow(2);
    grid->setFocus();
    QApplication::processEvents();
    // The frame's left edge, every other pixel down from the row's top, inside the highlight.
    const QPoint edge(0, Slot(2).y() - 10 + 2);
    const QImage focused = grid->grab().toImage();
    EXPECT_EQ(FromQColor(focused.pixelColor(edge)), SystemColour(ColourHighlightText));
    EXPECT_EQ(FromQColor(focused.pixelColor(edge + QPoint(1, 0))), Highlight);
    EXPECT_EQ(FromQColor(focused.pixelColor(edge + QPoint(0, 1))), Highlight);
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(FromQColor(grid->grab().toImage().pixelColor(edge)), Highlight);
}

// A letter typed in the list starts a new query in the attached input (then the input has the focus, and the
// next letters go on from there); Backspace typed in the list edits the query that is there.
TEST_F(ListGridWidget, LettersGoIntoTheAttachedInputAsLowerCase)
{
    Build(10);
    QueryInput input(&top);
    input.setGeometry(0, 220, 100, 20);
    input.show();
    CommandRecorder inputTarget;
    input.SetTarget(&inputTarget, 1001, false);
    grid->AttachInput(&input);
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    grid->setFocus();
    inputTarget.commands.clear();
    QTest::keyClick(grid, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_EQ(input.Text(), "q");
    EXPECT_EQ(inputTarget.commands.front(), std::make_pair(1001, 1234));
    EXPECT_EQ(QApplication::focusWidget(), &input);
    QTest::keyClicks(&input, "ui");
    EXPECT_EQ(input.Text(), "qui");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(input.Text(), "qu");
    EXPECT_EQ(input.cursorPosition(), 2);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_W);
    EXPECT_EQ(input.Text(), "w");
    EXPECT_EQ(input.cursorPosition(), 1);
}

} // namespace
} // namespace kosha
