// Looking a word up from outside the window (the command line, a later launch, the selection) and the
// look-up history, with the real main window on the offscreen platform and a home of the test's own.
#include "mainwindow/MainDialog.h"

#include "mainwindow/UserState.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace kosha {
namespace {

class LookUpHistory : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", home.filePath("state").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
        window = std::make_unique<MainDialog>();
        window->ShowModeless();
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    std::string Query() const { return window->GetQueryInput().Text(); }
    std::string SelectedHeadword() const
    {
        const ListGrid& list = window->GetEntryList();
        return std::string(list.CellView(list.GetSelection(), 1));
    }

    QTemporaryDir home;
    std::unique_ptr<MainDialog> window;
};

TEST_F(LookUpHistory, ARequestLooksTheWordUpAsTyped)
{
    window->ServeRequest(false, "Absent Minded");
    EXPECT_EQ(Query(), "Absent Minded");
    EXPECT_EQ(SelectedHeadword(), "absent-minded");
    // The selection (or, on a platform without one, the clipboard): its first line, without the punctuation
    // around it.
    QGuiApplication::clipboard()->setText(QStringLiteral("  “earth.”\nsecond line"), QClipboard::Clipboard);
    window->ServeRequest(true, "");
    EXPECT_EQ(Query(), "earth");
    EXPECT_EQ(SelectedHeadword(), "earth");
    // An empty selection changes nothing.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    window->ServeRequest(true, "");
    EXPECT_EQ(Query(), "earth");
}

TEST_F(LookUpHistory, BackAndForwardByKeysAndMouseButtonsAndKeptAcrossRuns)
{
    for (const char* word : {"water", "earth", "a few"}) {
        window->LookUp(word, false);
    }
    EXPECT_EQ(window->GetHistory().Words(), (std::vector<std::string>{"water", "earth", "a few"}));
    QTest::keyClick(&window->GetQueryInput(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Query(), "earth");
    QTest::keyClick(&window->GetEntryList(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Query(), "water");
    // The mouse's forward button anywhere on the window.
    QMouseEvent forward(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::ForwardButton, Qt::ForwardButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&window->GetEntryList(), &forward);
    EXPECT_EQ(Query(), "earth");
    // Going back and forth adds nothing; the place is kept with the words.
    EXPECT_EQ(window->GetHistory().Words().size(), 3u);
    const LookupHistory kept = UserState::LoadHistory();
    EXPECT_EQ(kept.Words(), window->GetHistory().Words());
    EXPECT_EQ(kept.Position(), 1u);

    // The next run starts with it; clearing it empties the file too.
    window = std::make_unique<MainDialog>();
    window->ShowModeless();
    EXPECT_EQ(window->GetHistory().Words().size(), 3u);
    window->ClearHistory();
    EXPECT_TRUE(UserState::LoadHistory().Empty());
}

TEST_F(LookUpHistory, AWordIsKeptOnceTheLookUpBoxRestsOnIt)
{
    QTest::keyClicks(&window->GetQueryInput(), "wat");
    QTest::keyClicks(&window->GetQueryInput(), "er");
    EXPECT_TRUE(window->GetHistory().Empty());
    QTest::qWait(MainDialog::HistoryPauseMilliseconds + 300);
    EXPECT_EQ(window->GetHistory().Words(), (std::vector<std::string>{"water"}));
    // A text that matches no headword is not a word looked up.
    QTest::keyClicks(&window->GetQueryInput(), "qzx");
    QTest::qWait(MainDialog::HistoryPauseMilliseconds + 300);
    EXPECT_EQ(window->GetHistory().Words(), (std::vector<std::string>{"water"}));
}

} // namespace
} // namespace kosha
