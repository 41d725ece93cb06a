// The text size: the steps of Ctrl+plus and Ctrl+minus, the lists, the details and the panels that follow it,
// and its keeping across runs, with the real main window on the offscreen platform and a home of the test's own.
#include "mainwindow/MainDialog.h"

#include "mainwindow/UserState.h"
#include "platform/MessageBox.h"
#include "platform/TextZoom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace kosha {
namespace {

TEST(TextZoomSteps, LadderAndScaling)
{
    const struct
    {
        int from;
        int direction;
        int to;
    } steps[] = {
        {100, 1, 110}, {100, -1, 90}, {135, 1, 150},  {150, -1, 135}, {300, 1, 300},
        {60, -1, 60},  {105, 1, 110}, {105, -1, 100}, {100, 0, 100},  {20, 1, 60},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(TextZoom::Step(step.from, step.direction), step.to) << step.from << " by " << step.direction;
    }
    EXPECT_EQ(TextZoom::ScaledAt(23, 150), 35);
    EXPECT_EQ(TextZoom::ScaledAt(23, 100), 23);
    EXPECT_EQ(TextZoom::ScaledAt(1, 60), 1);
    EXPECT_EQ(TextZoom::ScaledAt(0, 300), 0);
    EXPECT_EQ(TextZoom::ScaledAt(-12, 150), -18);
}

class TextSize : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", home.filePath("state").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
        TextZoom::Instance().Reset();
    }
    void TearDown() override
    {
        window.reset();
        TextZoom::Instance().Reset();
    }
    void Open()
    {
        window = std::make_unique<MainDialog>();
        window->ShowModeless();
        QApplication::processEvents();
    }
    // A key with Ctrl, sent where the focus is, as the keyboard does.
    void CtrlKey(Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier | more);
        QApplication::sendEvent(target, &press);
        QApplication::processEvents();
    }

    QTemporaryDir home;
    std::unique_ptr<MainDialog> window;
};

TEST_F(TextSize, KeysScaleTheListAndTheSizeIsKept)
{
    Open();
    ListGrid& list = window->GetEntryList();
    const int row = list.Model().GetRowHeight();
    const int headword = list.Model().GetColumn(1).width;

    // Ctrl+plus (with or without Shift, or Ctrl+=) four times: 110, 120, 135, 150.
    CtrlKey(Qt::Key_Plus);
    CtrlKey(Qt::Key_Plus, Qt::ShiftModifier);
    CtrlKey(Qt::Key_Equal);
    CtrlKey(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(TextZoom::Percent(), 150);
    EXPECT_EQ(list.Model().GetRowHeight(), TextZoom::ScaledAt(row, 150));
    EXPECT_NEAR(list.Model().GetColumn(1).width, headword * 1.5, 2);
    EXPECT_EQ(UserState::LoadTextZoom(), 150);

    // A new run opens at the kept size, laid out once at it.
    window.reset();
    TextZoom::Instance().Reset();
    Open();
    EXPECT_EQ(TextZoom::Percent(), 150);
    EXPECT_EQ(window->GetEntryList().Model().GetRowHeight(), TextZoom::ScaledAt(row, 150));
    EXPECT_NEAR(window->GetEntryList().Model().GetColumn(1).width, headword * 1.5, 2);

    // Ctrl+minus steps down, Ctrl+0 goes back to the designed size exactly.
    CtrlKey(Qt::Key_Minus);
    EXPECT_EQ(TextZoom::Percent(), 135);
    CtrlKey(Qt::Key_0);
    EXPECT_EQ(TextZoom::Percent(), 100);
    EXPECT_EQ(window->GetEntryList().Model().GetRowHeight(), row);
    EXPECT_NEAR(window->GetEntryList().Model().GetColumn(1).width, headword, 2);
    EXPECT_EQ(UserState::LoadTextZoom(), 100);

    // Ctrl with the wheel: a step per notch; the wheel without Ctrl scrolls and leaves the size.
    QWidget& target = window->GetEntryList();
    const QPointF at(50, 50);
    QWheelEvent up(at, target.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &up);
    EXPECT_EQ(TextZoom::Percent(), 110);
    QWheelEvent plain(at, target.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &plain);
    EXPECT_EQ(TextZoom::Percent(), 110);
}

TEST_F(TextSize, TheListsFontsAndTheDetailsFollow)
{
    Open();
    ListGrid& list = window->GetEntryList();
    window->GetQueryInput().SetText("water");
    window->OnCommand(MainDialog::QueryInputId, QueryInput::TextEditedCode);
    QApplication::processEvents();
    const int selected = list.GetSelection();
    ASSERT_GE(selected, 0);

    EntryDetailsDialog& details = window->GetDetailsDialog();
    window->PrepareEntryDetails(list, selected);
    details.ShowModeless(window.get());
    QApplication::processEvents();
    ASSERT_TRUE(details.ShowsArticle());
    const auto headwordPixels = [&details] {
        const QTextBlock first = details.ArticleView().document()->firstBlock();
        return first.begin().fragment().charFormat().font().pixelSize();
    };
    const int designed = headwordPixels();

    TextZoom::Instance().SetPercent(200);
    QApplication::processEvents();
    EXPECT_EQ(headwordPixels(), TextZoom::ScaledAt(designed, 200));
    // The list keeps its selected row in view at the new size.
    EXPECT_EQ(list.GetSelection(), selected);
    EXPECT_LE(list.Model().GetTopRow(), selected);
    EXPECT_LT(selected, list.Model().GetTopRow() + list.Model().GetVisibleRows());
    details.hide();

    // Smaller than designed: the meaning column still fills the window.
    TextZoom::Instance().SetPercent(60);
    QApplication::processEvents();
    const ListGridModel& model = list.Model();
    int right = 0;
    for (int c = 0; c < model.GetColumnCount(); ++c) {
        right = std::max(right, model.GetColumn(c).left + model.GetColumn(c).width);
    }
    EXPECT_GE(right, model.GetClientWidth() - 30);
}

TEST_F(TextSize, ADamagedSettingsFileIsSetAside)
{
    QDir().mkpath(home.filePath("config/kosha"));
    QFile file(home.filePath("config/kosha/kosha.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[text]\nzoom=large\n");
    file.close();
    std::string said;
    const MessageHandler before = SetMessageHandler([&said](const MessageRecord& box) {
        said += box.text;
        return 1;
    });
    Open();
    QApplication::processEvents();
    SetMessageHandler(before);
    EXPECT_EQ(TextZoom::Percent(), 100);
    EXPECT_TRUE(QFile::exists(home.filePath("config/kosha/kosha.conf.damaged")));
    EXPECT_NE(said.find("kosha.conf"), std::string::npos) << said;
    // The size is kept again in a fresh file.
    TextZoom::Instance().SetPercent(120);
    EXPECT_EQ(UserState::LoadTextZoom(), 120);
}

} // namespace
} // namespace kosha
