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

TEST_F(MainDialogShellTest, CoversTheScreenWidthAndItsHeightLessFiveAtTheTopLeft)
{
    const Rect screen = ScreenRect();
    MainDialog dialog;
    dialog.ShowModeless();
    EXPECT_EQ(dialog.pos(), QPoint(0, 0));
    EXPECT_EQ(dialog.size(), QSize(screen.Width(), screen.Height() - 5));
    EXPECT_EQ(dialog.IsSmallScreen(), screen.Width() <= 900);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(exits.empty());
    dialog.EndDialog(IdCancel);
}

TEST_F(MainDialogShellTest, LayoutFollowsTheClientHeight)
{
    MainDialog dialog;
    dialog.ShowModeless();
    const int W = dialog.width();
    const int H = dialog.height();
    EXPECT_DOUBLE_EQ(dialog.GetLayoutScale(), static_cast<double>(H) / MainDialog::LayoutHeightUnits);
    const int T = static_cast<int>(MainDialog::BannerUnits * dialog.GetLayoutScale());
    EXPECT_EQ(dialog.GetBannerRect(), (Rect{0, 0, W, T}));
    const int footerTop = static_cast<int>(MainDialog::FooterTopUnits * dialog.GetLayoutScale());
    EXPECT_EQ(dialog.GetFooterRect(), (Rect{0, footerTop, W, H}));
    EXPECT_EQ(dialog.LayoutUnits(MainDialog::BannerUnits), T);
    // The list fills the band between banner and footer, give or take the rounding.
    const int listBottom = T + dialog.LayoutUnits(MainDialog::ListUnits);
    EXPECT_LE(listBottom, footerTop);
    EXPECT_GE(listBottom, footerTop - 1);
    EXPECT_LT(footerTop, H);
    if (ScreenRect().Height() >= 768) {
        // Artwork rows 15 to 64, the lower strip from T - 80, the query box from T - 26.
        EXPECT_GE(T - 80, 65) << "T = " << T;
        EXPECT_GE(T - 26, 65);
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
