/*
 * Exercises Dialog against small layout templates: controls are created from a template's entries
 * and found by id and widget type. Members bound in DoDataExchange take a template control's
 * place, and every control reports its commands to OnCommand at once. The tests also cover how
 * Enter and Escape turn into Ok and Cancel, nested modal runs, and how each run resets the
 * controls from the template. The close box, painting and child dialogs are tested too, along with
 * the anchoring that keeps controls to their edges as the window is resized and fitted to the
 * screen.
 */
#include "platform/Dialog.h"
#include "platform/KeyState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace kosha {
namespace {

const LayoutTemplate& TestLayout()
{
    // Rects are left, top, right, bottom: the edit's Rect{10, 10, 150, 32} becomes a 140 by 22
    // widget at (10, 10). The combo box's list gives its three items, and the Custom entry 1005 is
    // where the bound member goes.
    static const LayoutTemplate layout{
        900,
        "Test",
        300,
        200,
        {
            {1001, ControlKind::Edit, Rect{10, 10, 150, 32}, "start", StyleNone},
            {1002, ControlKind::PushButton, Rect{10, 40, 90, 64}, "Go", StyleNone},
            {1003, ControlKind::CheckBox, Rect{10, 70, 150, 90}, "Option", StyleNone},
            {1004, ControlKind::ComboBox, Rect{10, 100, 150, 124}, "", StyleNone, {"all", "noun", "verb"}},
            {1005, ControlKind::Custom, Rect{160, 10, 290, 190}, "", StyleNone},
        },
    };
    return layout;
}

// Records every command and answers as a real owner would; binds one member control.
class RecordingDialog final : public Dialog
{
public:
    RecordingDialog() : Dialog(TestLayout()) {}

    // Each command as (id, code), in the order OnCommand received them.
    std::vector<std::pair<int, int>> commands;
    // When set, OnCommand returns before the base handling, so Ok and Cancel do not end the
    // dialog.
    bool dropEverything = false;
    // Counts OnInitDialog calls, one per run.
    int initialisations = 0;
    bool enterWasDown = false;
    QWidget member;

    bool OnCommand(int id, int code) override
    {
        commands.emplace_back(id, code);
        // Sampled inside the handler to show that the key is already down while its command is
        // handled.
        enterWasDown = IsKeyDown(KeyEnter);
        if (dropEverything) {
            return false;
        }
        return Dialog::OnCommand(id, code);
    }

protected:
    // Binding puts member where the template's 1005 control would be, with the dialog as its
    // parent.
    void DoDataExchange() override { BindControl(1005, member); }
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        ++initialisations;
        return true;
    }
};

TEST(DialogTest, ControlsComeFromTheTemplateAndMembersTakeTheirPlaces)
{
    RecordingDialog dialog;
    dialog.ShowModeless();
    auto* edit = dialog.Control<QLineEdit>(1001);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("start"));
    // Rect{10, 10, 150, 32} gives width 150 - 10 = 140 and height 32 - 10 = 22.
    EXPECT_EQ(edit->geometry(), QRect(10, 10, 140, 22));
    // Control<T> gives null when the widget at that id is not a T.
    EXPECT_EQ(dialog.Control<QPushButton>(1001), nullptr);
    EXPECT_EQ(dialog.ControlWidget(1005), &dialog.member);
    // The member took the 1005 rect: 290 - 160 = 130 wide and 190 - 10 = 180 high.
    EXPECT_EQ(dialog.member.geometry(), QRect(160, 10, 130, 180));
    EXPECT_EQ(dialog.member.parentWidget(), &dialog);
    auto* combo = dialog.Control<QComboBox>(1004);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    // The items are filled in, but none is selected.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(dialog.ControlText(1002), "Go");
    // The text passed is not UTF-8, and the next check shows what the edit ends up holding.
    dialog.SetControlText(1001, "caf\xE9");
    EXPECT_EQ(edit->text(), QString::fromUtf8("café"));
    dialog.EndDialog(IdCancel);
}

TEST(DialogTest, ControlsReportTheirCommandsSynchronously)
{
    RecordingDialog dialog;
    dialog.ShowModeless();
    // click() and keyClicks return only after OnCommand has recorded the command, so the list is
    // complete without running the event loop.
    dialog.Control<QPushButton>(1002)->click();
    dialog.Control<QCheckBox>(1003)->click();
    QTest::keyClicks(dialog.Control<QLineEdit>(1001), "x");
    const std::vector<std::pair<int, int>> expected = {
        {1002, NotifyClicked}, {1003, NotifyClicked}, {1001, NotifyEditChange}};
    EXPECT_EQ(dialog.commands, expected);
    dialog.EndDialog(IdCancel);
}

TEST(DialogTest, EnterAndEscapeBecomeOkAndCancelWhileTheKeyIsDown)
{
    RecordingDialog dialog;
    dialog.dropEverything = true;
    dialog.ShowModeless();
    // Only the press is sent, so the key counts as down until the release below.
    QTest::keyPress(dialog.Control<QLineEdit>(1001), Qt::Key_Return);
    ASSERT_EQ(dialog.commands.size(), 1u);
    // Return in the edit arrives as IdOk clicked, not as a command from the edit.
    EXPECT_EQ(dialog.commands.back(), std::make_pair(IdOk, NotifyClicked));
    EXPECT_TRUE(dialog.enterWasDown);
    EXPECT_TRUE(IsKeyDown(KeyEnter));
    QTest::keyRelease(dialog.Control<QLineEdit>(1001), Qt::Key_Return);
    EXPECT_FALSE(IsKeyDown(KeyEnter));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.commands.back(), std::make_pair(IdCancel, NotifyClicked));
    // keyClick sends both press and release, so Escape is up again afterwards.
    EXPECT_FALSE(IsKeyDown(KeyEscape));
    // The commands were dropped, so the dialog is still there.
    EXPECT_TRUE(dialog.isVisible());
    dialog.EndDialog(IdCancel);
}

TEST(DialogTest, ModalRunIsANestedLoopEndedByTheCloseRequest)
{
    RecordingDialog dialog;
    int innerResult = -1;
    // The zero-delay timer fires once the outer RunModal has entered its loop.
    QTimer::singleShot(0, &dialog, [&]() {
        // A second dialog runs modally inside the first one's loop.
        RecordingDialog inner;
        // Queued the same way, this ends the inner run from inside its own nested loop.
        QTimer::singleShot(0, &inner, [&]() { inner.EndDialog(7); });
        innerResult = inner.RunModal(&dialog);
        dialog.RequestClose();
    });
    // The outer run is ended through RequestClose and returns IdCancel.
    EXPECT_EQ(dialog.RunModal(), IdCancel);
    EXPECT_EQ(innerResult, 7);
    // The outer dialog was initialised once for its single run, despite the nested run inside it.
    EXPECT_EQ(dialog.initialisations, 1);
}

TEST(DialogTest, EachRunStartsFromTheTemplateState)
{
    RecordingDialog dialog;
    dialog.ShowModeless();
    dialog.Control<QLineEdit>(1001)->setText("typed");
    dialog.Control<QCheckBox>(1003)->setChecked(true);
    dialog.Control<QComboBox>(1004)->setCurrentIndex(2);
    dialog.EndDialog(IdOk);
    // The checks run inside the modal run, after it has reset the controls from the template.
    QTimer::singleShot(0, &dialog, [&]() {
        EXPECT_EQ(dialog.Control<QLineEdit>(1001)->text(), QStringLiteral("start"));
        EXPECT_FALSE(dialog.Control<QCheckBox>(1003)->isChecked());
        EXPECT_EQ(dialog.Control<QComboBox>(1004)->currentIndex(), -1);
        dialog.EndDialog(IdOk);
    });
    EXPECT_EQ(dialog.RunModal(), IdOk);
    // The modeless showing and the modal run each called OnInitDialog.
    EXPECT_EQ(dialog.initialisations, 2);
}

TEST(DialogTest, TheCloseBoxSendsTheCloseRequest)
{
    class KeepOpen final : public Dialog
    {
    public:
        KeepOpen() : Dialog(TestLayout()) {}
        int closeRequests = 0;

    protected:
        // Records the request without ending the dialog.
        void OnClose() override { ++closeRequests; }
    } dialog;
    dialog.ShowModeless();
    // close() on the window reaches OnClose, which here leaves the dialog open.
    dialog.close();
    EXPECT_EQ(dialog.closeRequests, 1);
    EXPECT_TRUE(dialog.isVisible());
    dialog.EndDialog(IdCancel);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogTest, ImmediateDrawingShowsAndInvalidatingRunsThePaintHandler)
{
    class Painted final : public Dialog
    {
    public:
        Painted() : Dialog(TestLayout()) {}
        int paints = 0;

    protected:
        void OnPaint(Surface& surface) override
        {
            ++paints;
            // Blue fills only the top-left 50 by 50 pixels.
            surface.FillSolidRect(Rect{0, 0, 50, 50}, Rgb(0, 0, 255));
        }
    } dialog;
    dialog.ShowModeless();
    QImage picture = dialog.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(5, 5)), QColor(0, 0, 255));
    // (250, 195) lies outside the painted square and below every control, so it shows the default
    // face colour.
    EXPECT_EQ(QColor(picture.pixel(250, 195)), ToQColor(SystemColour(ColourButtonFace)));
    const int paintsBefore = dialog.paints;
    EXPECT_GE(paintsBefore, 1);

    // Drawing on the window shows without running the paint handler again.
    dialog.WindowSurface().FillSolidRect(Rect{0, 180, 10, 190}, Rgb(255, 0, 0));
    picture = dialog.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(5, 185)), QColor(255, 0, 0));
    EXPECT_EQ(dialog.paints, paintsBefore);

    // Invalidating runs it again; it does not erase what it does not redraw.
    dialog.Invalidate();
    picture = dialog.grab().toImage();
    EXPECT_EQ(dialog.paints, paintsBefore + 1);
    EXPECT_EQ(QColor(picture.pixel(5, 185)), QColor(255, 0, 0));
    dialog.EndDialog(IdCancel);
}

TEST(DialogTest, AChildDialogLeavesEnterToTheDialogThatHoldsIt)
{
    RecordingDialog outer;
    outer.dropEverything = true;
    outer.ShowModeless();
    RecordingDialog inner;
    // CreateChild places the dialog inside outer at the given point rather than as a window of its
    // own.
    inner.CreateChild(&outer, Point{10, 100});
    EXPECT_FALSE(inner.isWindow());
    EXPECT_EQ(inner.pos(), QPoint(10, 100));
    // Return in the child's edit reaches outer as IdOk, and the child records no command.
    QTest::keyClick(inner.Control<QLineEdit>(1001), Qt::Key_Return);
    EXPECT_TRUE(inner.commands.empty());
    ASSERT_EQ(outer.commands.size(), 1u);
    EXPECT_EQ(outer.commands.back(), std::make_pair(IdOk, NotifyClicked));
    EXPECT_TRUE(inner.isVisible());
    inner.setParent(nullptr);
    outer.EndDialog(IdCancel);
}

TEST(DialogTest, UnknownTemplateGivesAnEmptyDialog)
{
    // An id with no template gives a dialog with no template and no controls.
    Dialog dialog(-5);
    EXPECT_EQ(dialog.Template(), nullptr);
    EXPECT_EQ(dialog.ControlWidget(1001), nullptr);
    EXPECT_EQ(dialog.Control<QLineEdit>(1001), nullptr);
}

// A dialog follows its size: each control keeps to the edges its template anchors it to, and a run fits the
// window to the screen, no smaller than the template's minimum.
const LayoutTemplate& AnchoredLayout()
{
    // The last two values are the minimum size, 200 by 150; a control's final field names the
    // edges it keeps to.
    static const LayoutTemplate layout{
        901,
        "Anchored",
        300,
        200,
        {
            {1001, ControlKind::Edit, Rect{10, 10, 150, 32}, "", StyleNone},
            {1002, ControlKind::Edit, Rect{10, 40, 290, 150}, "", StyleMultiLine, {}, AnchorAll},
            {1003, ControlKind::PushButton, Rect{200, 160, 290, 190}, "Close", StyleNone, {}, AnchorBottomRight},
            {1004, ControlKind::Static, Rect{10, 160, 190, 190}, "", StyleNone, {}, AnchorBottomLeft},
            {1005, ControlKind::PushButton, Rect{100, 10, 200, 32}, "Middle", StyleNone, {}, AnchorTop},
        },
        200,
        150,
    };
    return layout;
}

TEST(DialogLayout, ControlsKeepToTheirAnchoredEdges)
{
    Dialog dialog(AnchoredLayout());
    dialog.ShowModeless();
    // 260 by 180 shrinks the window but stays above the 200 by 150 minimum, and the last size
    // restores the template.
    for (const QSize size : {QSize(500, 400), QSize(260, 180), QSize(300, 200)}) {
        dialog.resize(size);
        // dx and dy are the growth over the 300 by 200 template: 200 and 200 for 500 by 400, and
        // -40 and -20 for 260 by 180.
        const int dx = size.width() - 300;
        const int dy = size.height() - 200;
        EXPECT_EQ(dialog.ControlWidget(1001)->geometry(), QRect(10, 10, 140, 22));
        // Anchored on all sides, the multi-line edit grows by both: at 500 by 400 it is 480 by
        // 310.
        EXPECT_EQ(dialog.ControlWidget(1002)->geometry(), QRect(10, 40, 280 + dx, 110 + dy));
        EXPECT_EQ(dialog.ControlWidget(1003)->geometry(), QRect(200 + dx, 160 + dy, 90, 30));
        EXPECT_EQ(dialog.ControlWidget(1004)->geometry(), QRect(10, 160 + dy, 180, 30));
        // Anchored only to the top, the button keeps its size and moves by half the width change:
        // x is 100 + 200 / 2 = 200 at width 500, and 100 - 40 / 2 = 80 at width 260.
        EXPECT_EQ(dialog.ControlWidget(1005)->geometry(), QRect(100 + dx / 2, 10, 100, 22));
    }
    dialog.hide();
}

TEST(DialogLayout, ARunFitsTheScreenAndKeepsTheTemplatesMinimum)
{
    // The run must shrink this 5000 by 4000 template to the screen's available area while keeping
    // the 320 by 240 minimum.
    static const LayoutTemplate large{902, "Large", 5000, 4000, {}, 320, 240};
    Dialog dialog(large);
    dialog.ShowModeless();
    const QRect area = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.width(), area.width());
    EXPECT_LE(dialog.height(), area.height());
    EXPECT_EQ(dialog.minimumSize(), QSize(320, 240));
    dialog.hide();

    Dialog small(AnchoredLayout());
    small.ShowModeless();
    // A template that fits the screen keeps its own size.
    EXPECT_EQ(small.size(), QSize(300, 200));
    EXPECT_EQ(small.minimumSize(), QSize(200, 150));
    small.hide();
}

} // namespace
} // namespace kosha
