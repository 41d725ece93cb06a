// The main window's shell: placement, layout scale, close handler and help. The test program runs
// once per screen size (see CMakeLists.txt); the private font sits beside it, as beside the program.
#include "mainwindow/MainDialog.h"
#include "platform/FontDescription.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFonts.h"
#include "platform/ProcessExit.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace kosha {
namespace {

bool ScriptFamilyRegistered()
{
    return QFontDatabase::families().contains(QString::fromLatin1(ScriptFamilyName));
}

class MainDialogShellTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetMessageHandler([this](const MessageRecord& record) {
            boxes.push_back(record);
            return 1;
        });
        SetExitHandler([this](int code) { exits.push_back(code); });
    }
    void TearDown() override
    {
        SetMessageHandler(nullptr);
        SetExitHandler(nullptr);
    }

    std::vector<MessageRecord> boxes;
    std::vector<int> exits;
};

TEST_F(MainDialogShellTest, OpensOverTheAvailableScreenArea)
{
    const Rect area = AvailableScreenRect();
    MainDialog dialog;
    dialog.ShowModeless();
    EXPECT_EQ(dialog.geometry(), area.ToQRect());
    EXPECT_TRUE(dialog.isMaximized());
    EXPECT_EQ(dialog.IsSmallScreen(), ScreenRect().Width() <= 900);
    EXPECT_LE(dialog.minimumWidth(), area.Width());
    EXPECT_LE(dialog.minimumHeight(), area.Height());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(exits.empty());
    dialog.EndDialog(IdCancel);
}

// The banner keeps its height, the footer its place at the bottom, and the list fills the band between them, at
// the size the window opens at and at every size it is given later.
TEST_F(MainDialogShellTest, TheLayoutFollowsTheWindowsSize)
{
    MainDialog dialog;
    dialog.ShowModeless();
    const QSize opened = dialog.size();
    for (const QSize size : {opened, QSize(700, 500), QSize(1000, 700), QSize(MainDialog::MinimumWidth, 400), opened}) {
        dialog.setWindowState(Qt::WindowNoState);
        dialog.resize(size);
        QApplication::processEvents();
        const int W = dialog.width();
        const int H = dialog.height();
        EXPECT_EQ(dialog.GetBannerRect(), (Rect{0, 0, W, MainDialog::BannerHeight})) << W << "x" << H;
        EXPECT_EQ(dialog.GetFooterRect(), (Rect{0, H - MainDialog::FooterHeight, W, H})) << W << "x" << H;
        const QRect list = dialog.GetEntryList().geometry();
        EXPECT_EQ(list,
                  QRect(1, MainDialog::BannerHeight, W - 2, H - MainDialog::BannerHeight - MainDialog::FooterHeight));
        // Artwork rows 15 to 64, the arches of the lower strip from T - 52, the query box from T - 26.
        EXPECT_GE(MainDialog::BannerHeight - 52, 65);
        EXPECT_TRUE(dialog.GetQueryInput().geometry().bottom() < MainDialog::BannerHeight);
    }
    dialog.EndDialog(IdCancel);
}

TEST_F(MainDialogShellTest, TheCloseRequestRemovesTheFontAndEndsTheModalRun)
{
    // Earlier windows of this test program left their registrations; start from none.
    while (RemovePrivateFont("kosha.ttf")) {
    }
    MainDialog dialog;
    EXPECT_TRUE(ScriptFamilyRegistered());
    QTimer::singleShot(0, &dialog, [&]() { dialog.RequestClose(); });
    EXPECT_EQ(dialog.RunModal(), IdCancel);
    EXPECT_FALSE(dialog.isVisible());
    // The close removed the start-up registration; the topic browser's registration by full path
    // is the one left (nothing removes it), and then there is none.
    EXPECT_TRUE(RemovePrivateFont("kosha.ttf"));
    EXPECT_FALSE(RemovePrivateFont("kosha.ttf"));
    EXPECT_FALSE(ScriptFamilyRegistered());
    EXPECT_TRUE(exits.empty());
}

TEST_F(MainDialogShellTest, F1OpensHelpTopic100)
{
    std::vector<int> topics;
    SetHelpHandler([&](int topic) { topics.push_back(topic); });
    MainDialog dialog;
    dialog.ShowModeless();
    QTest::keyClick(&dialog, Qt::Key_F1);
    dialog.OnCommand(IdHelp, 0);
    SetHelpHandler(nullptr);
    EXPECT_EQ(topics, (std::vector<int>{100, 100}));
    dialog.EndDialog(IdCancel);
}

} // namespace
} // namespace kosha
