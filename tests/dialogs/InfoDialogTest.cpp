/*
 * Tests the information dialog inside a fixture that records openings and messages. It checks that
 * the stored texts are hex-encoded link markup, that the first opening renders them once with
 * their links, and that later openings reuse the images. It also checks the links, the tip toggle
 * and the open command. ClickLink and FindLink drive the body label by link index, and the
 * fixture's opened and messages lists show what each action did.
 */
#include "dialogs/InfoDialog.h"

#include "dialogs/InfoDialogTexts.h"
#include "linktext/TextUnscrambler.h"
#include "tests/support/RecordingSeamsTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace kosha {
namespace {

class InfoDialogTest : public RecordingSeamsTest
{
protected:
    ~InfoDialogTest() override { dialog.hide(); }

    void ClickLink(const LinkLabel& label, int i)
    {
        // The labels are reached as const, but sending events needs a plain widget.
        auto& widget = const_cast<LinkLabel&>(label);
        const Rect r = label.LinkRect(i);
        // The point is one pixel right of and two below the link's top-left corner, inside its
        // rectangle. The move comes first, so the press lands on a link already under the pointer.
        const QPointF p(r.left + 1, r.top + 2);
        QMouseEvent move(QEvent::MouseMove, p, widget.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
        QMouseEvent press(QEvent::MouseButtonPress, p, widget.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    }
    int FindLink(const LinkLabel& label, const std::string& text)
    {
        for (int i = 0; i < label.LinkCount(); ++i) {
            if (label.LinkLabelText(i) == text) {
                return i;
            }
        }
        // Returns -1 when no link's label text matches exactly.
        return -1;
    }

    InfoDialog dialog;
};

TEST_F(InfoDialogTest, StoredTextsAreHexPairsOfLinkMarkup)
{
    for (const char* stored :
         {infotexts::heading, infotexts::body1, infotexts::body2, infotexts::body3, infotexts::body4}) {
        const std::string text(stored);
        // Even length and only upper-case hex digits, so every two characters decode to one byte.
        // The decoded text carries "<rgb:" markup.
        EXPECT_EQ(text.size() % 2, 0u);
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_NE(HexDecode(text).find("<rgb:"), std::string::npos);
    }
    // The fourth body text holds a CRLF line break.
    EXPECT_NE(HexDecode(infotexts::body4).find("\r\n"), std::string::npos);
}

TEST_F(InfoDialogTest, FirstOpeningRendersTheTextsWithTheirLinks)
{
    dialog.ShowModeless();
    // Renders once on first show. The heading has room for 3 links and uses none, and the body has
    // room for 100 and uses at least 8.
    EXPECT_EQ(dialog.RenderCount(), 1);
    EXPECT_EQ(dialog.HeadingLabel().LinkCapacity(), 3);
    EXPECT_EQ(dialog.BodyLabel().LinkCapacity(), 100);
    EXPECT_EQ(dialog.HeadingLabel().LinkCount(), 0);
    EXPECT_GE(dialog.BodyLabel().LinkCount(), 8);
    for (const char* label : {"FreeDict English-Hindi", "Noto Sans Devanagari", "SIL Open Font Licence 1.1", "Qt 6",
                              "GNU GPL 3.0 or later"}) {
        EXPECT_GE(FindLink(dialog.BodyLabel(), label), 0) << label;
    }
    // Body text 4 starts at 240; every link lies inside the label.
    const int freedict = FindLink(dialog.BodyLabel(), "FreeDict English-Hindi");
    EXPECT_EQ(dialog.BodyLabel().LinkRect(freedict).top, 240 + 18);
    for (int i = 0; i < dialog.BodyLabel().LinkCount(); ++i) {
        const Rect r = dialog.BodyLabel().LinkRect(i);
        EXPECT_LE(r.right, dialog.BodyLabel().width()) << dialog.BodyLabel().LinkLabelText(i);
        EXPECT_LE(r.bottom, dialog.BodyLabel().height()) << dialog.BodyLabel().LinkLabelText(i);
    }
}

TEST_F(InfoDialogTest, LaterOpeningsKeepTheRenderedImages)
{
    dialog.ShowModeless();
    dialog.hide();
    const QImage first = dialog.BodyLabel().imageContext.Image();
    dialog.ShowModeless();
    // Showing again renders nothing more, and the body image compares equal to the first one pixel
    // for pixel.
    EXPECT_EQ(dialog.RenderCount(), 1);
    EXPECT_EQ(dialog.BodyLabel().imageContext.Image(), first);
}

TEST_F(InfoDialogTest, LinksOpenPagesOrShowTheirMessage)
{
    dialog.ShowModeless();
    ClickLink(dialog.BodyLabel(), FindLink(dialog.BodyLabel(), "FreeDict English-Hindi"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://freedict.org/"}));
    ClickLink(dialog.BodyLabel(), FindLink(dialog.BodyLabel(), "how"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
    EXPECT_NE(messages[0].text.find("\n"), std::string::npos);
    // rfind from position 0 only matches at the start, so this checks that the message begins with
    // that phrase.
    EXPECT_EQ(messages[0].text.rfind("The topic index", 0), 0u);
}

TEST_F(InfoDialogTest, ToggleFlipsTheTipAndAnOpeningStartsFromTheRoll)
{
    // The roll is seeded with the clock's whole seconds, so a fixed clock makes every opening
    // draw the same number. Some seconds show the tip by themselves and most do not; both
    // kinds of opening start from the roll, not from where the toggle left the tip.
    std::time_t now = 0;
    dialog.SetClock([&now] { return now; });
    int shownSeconds = 0;
    const int seconds = 200;
    bool sawShown = false;
    bool sawHidden = false;
    // Runs 200 consecutive clock values, each one an opening with its own roll.
    for (now = 1'700'000'000; now < 1'700'000'000 + seconds; ++now) {
        dialog.ShowModeless();
        auto* toggle = dialog.Control<QPushButton>(InfoDialog::ToggleId);
        ASSERT_NE(toggle, nullptr);
        const bool shownByRoll = dialog.ExtraSectionShown();
        shownSeconds += shownByRoll ? 1 : 0;
        EXPECT_EQ(toggle->text().toStdString(),
                  std::string(shownByRoll ? InfoDialog::ExpandedCaption : InfoDialog::CollapsedCaption));
        // Only the first opening of each kind gets the toggle checks, so both the shown and the
        // hidden starting states are exercised once.
        if ((shownByRoll && !sawShown) || (!shownByRoll && !sawHidden)) {
            (shownByRoll ? sawShown : sawHidden) = true;
            toggle->click();
            EXPECT_NE(dialog.ExtraSectionShown(), shownByRoll);
            EXPECT_EQ(toggle->text().toStdString(),
                      std::string(shownByRoll ? InfoDialog::CollapsedCaption : InfoDialog::ExpandedCaption));
            toggle->click();
            EXPECT_EQ(dialog.ExtraSectionShown(), shownByRoll);
            // After three clicks the tip is flipped from the roll's state. Reopening must still
            // show the roll's state, not the toggled one.
            toggle->click();
            dialog.hide();
            dialog.ShowModeless();
            EXPECT_EQ(dialog.ExtraSectionShown(), shownByRoll);
        }
        dialog.hide();
    }
    EXPECT_TRUE(sawShown);
    EXPECT_TRUE(sawHidden);
    // About one opening in five shows the tip.
    EXPECT_GT(shownSeconds, seconds / 10);
    // With 200 seconds, the count must fall between 21 and 59.
    EXPECT_LT(shownSeconds, seconds * 3 / 10);
}

TEST_F(InfoDialogTest, TheOpenCommandOpensTheFreeDictPage)
{
    dialog.ShowModeless();
    dialog.Control<QPushButton>(InfoDialog::OpenTargetId)->click();
    // The open command records exactly one opening, of InfoDialog::OpenTarget.
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(InfoDialog::OpenTarget)}));
}

} // namespace
} // namespace kosha
