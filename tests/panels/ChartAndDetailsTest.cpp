/*
 * Checks the script panel's character chart, the details dialog opened from a search result, the
 * capitalising of a headword's first letter, and the Latin panel's letter pad, all through the
 * PanelFixture windows. Most tests click at computed window points and then read the query box's
 * text, so the pixel geometry of the chart and the pad is part of what they check. The details
 * tests need the article block, which is sliced by entry row. Each helper clears the box before a
 * click, so every result holds only what that one click or double-click inserted.
 */
#include "tests/panels/PanelFixture.h"

#include "chart/ChartTables.h"
#include "data/ArticleBlock.h"
#include "data/EntryUnicodeText.h"
#include "dialogs/EntryDetailsDialog.h"
#include "panels/LatinEntryPanel.h"
#include "panels/ScriptEntryPanel.h"
#include "platform/Colour.h"
#include "typing/QueryInput.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <array>
#include <string>

namespace kosha {
namespace {

// The window point at the middle of a chart cell.
QPoint CellCentre(int cell)
{
    // Cells are 24 pixels wide and 28 high, 11 to a row, and the grid starts at y 70. For example,
    // cell 46 is in column 2 and row 4, so its centre is (60, 196).
    return QPoint(24 * (cell % 11) + 12, 70 + 28 * (cell / 11) + 14);
}

class ChartInPanel : public PanelFixture
{
protected:
    // Sets the layout and empties the box before the click, so the returned text is exactly what
    // that one cell inserted.
    std::string TextAfterClick(int layout, int cell)
    {
        ScriptEntryPanel& panel = ScriptPanel();
        panel.chart.SetLayout(static_cast<std::uint8_t>(layout));
        panel.queryInput.SetText("");
        QTest::mouseClick(&panel.chart, Qt::LeftButton, {}, CellCentre(cell));
        return panel.queryInput.Text();
    }
};

TEST_F(ChartInPanel, OpensOnLayoutZeroWithThreeLayoutButtons)
{
    ScriptEntryPanel& panel = ScriptPanel();
    // Ids 1009 to 1011 act as the layout buttons (1010 switches to layout 1 below). With 1011
    // visible and 1012 hidden, the row holds three of them.
    EXPECT_EQ(panel.chart.layout, 0);
    EXPECT_TRUE(panel.chart.ControlWidget(1009)->isVisible());
    EXPECT_TRUE(panel.chart.ControlWidget(1011)->isVisible());
    EXPECT_FALSE(panel.chart.ControlWidget(1012)->isVisible());
    EXPECT_TRUE(panel.chart.enterDisabled && panel.chart.ignoreSpaceCells && panel.chart.ignoreDigitCells);
}

TEST_F(ChartInPanel, ClickingACellInsertsItsText)
{
    EXPECT_EQ(TextAfterClick(0, 0), ChartTables::CellText(0, 0));
    // This click also leaves cell 46 selected.
    EXPECT_EQ(TextAfterClick(1, 46), ChartTables::CellText(1, 46));
    EXPECT_EQ(ScriptPanel().chart.SelectedCell(), 46);
    // A double-click inserts twice; the backspace cell takes the last one away again.
    ScriptEntryPanel& panel = ScriptPanel();
    panel.chart.SetLayout(0);
    panel.queryInput.SetText("");
    // Lengths are compared in bytes: two copies of the cell text, less one byte after the click on
    // cell 10, the last cell of the first row.
    QTest::mouseDClick(&panel.chart, Qt::LeftButton, {}, CellCentre(1));
    EXPECT_EQ(panel.queryInput.Text(), ChartTables::CellText(0, 1) + ChartTables::CellText(0, 1));
    QTest::mouseClick(&panel.chart, Qt::LeftButton, {}, CellCentre(10));
    EXPECT_EQ(panel.queryInput.Text().size(), 2 * ChartTables::CellText(0, 1).size() - 1);
}

TEST_F(ChartInPanel, EnterBlankAndDigitCellsInsertNothing)
{
    // Cell 21 is the last cell of the second row.
    EXPECT_EQ(TextAfterClick(0, 21), "");   // Enter
    EXPECT_EQ(TextAfterClick(0, 15), "");   // blank cell of layout 0
    EXPECT_EQ(TextAfterClick(1, 60), "");   // blank cell of layout 1
    for (int cell = 0; cell <= 9; ++cell) { // the digits of layout 2
        // The digits are asserted first, so an empty result shows that digit cells are skipped,
        // not that they are blank.
        ASSERT_TRUE(ChartTables::CellText(2, cell)[0] >= '0' && ChartTables::CellText(2, cell)[0] <= '9');
        EXPECT_EQ(TextAfterClick(2, cell), "") << cell;
    }
    // Off the cells: at y 70 and right of the grid.
    ScriptEntryPanel& panel = ScriptPanel();
    panel.queryInput.SetText("");
    // y 70 is the top edge of row 0, and x 264 (11 × 24) is the first pixel right of the last
    // column; neither click inserts anything.
    QTest::mouseClick(&panel.chart, Qt::LeftButton, {}, QPoint(12, 70));
    QTest::mouseClick(&panel.chart, Qt::LeftButton, {}, QPoint(264, 100));
    EXPECT_EQ(panel.queryInput.Text(), "");
}

TEST_F(ChartInPanel, LayoutButtonsSwitchAndCheck)
{
    ScriptEntryPanel& panel = ScriptPanel();
    // Clicking one layout button switches the layout and leaves only that button checked.
    QTest::mouseClick(panel.chart.Control<QPushButton>(1010), Qt::LeftButton);
    EXPECT_EQ(panel.chart.layout, 1);
    EXPECT_TRUE(panel.chart.Control<QPushButton>(1010)->isChecked());
    EXPECT_FALSE(panel.chart.Control<QPushButton>(1009)->isChecked());
}

class DetailsFromResults : public PanelFixture
{
};

// A double-click on a result opens the whole article of its entry, with the headword as printed; Copy puts the
// article on the clipboard.
TEST_F(DetailsFromResults, DoubleClickOpensTheEntrysArticle)
{
    // Holds the articles of all entries; ArticleBlock::Article picks out one of them by its entry
    // row.
    const std::string_view articles = Main()->GetArticleBlock();
    ASSERT_FALSE(articles.empty()) << "the article block is missing or does not belong to the entries";
    LatinEntryPanel& panel = Main()->GetLatinPanel();
    panel.ShowModeless(Main().get());
    panel.queryInput.SetText("work");
    QTest::mouseClick(panel.Control<QPushButton>(LatinEntryPanel::SearchButtonId), Qt::LeftButton);
    ASSERT_GE(panel.resultList.GetRowCount(), 2);
    // Maps result row 1 to its row in the main list. The headword in column 1 must match, so the
    // article read below is that result's article.
    const int entry = Main()->EntryRowOf(panel.resultList, 1);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(Main()->GetEntryList().GetCellText(entry, 1), panel.resultList.GetCellText(1, 1));
    const std::vector<ArticleLine> article = ArticleBlock::Article(articles, static_cast<std::size_t>(entry));

    EntryDetailsDialog& details = Main()->GetDetailsDialog();
    bool opened = false;
    bool shown = false;
    QString text;
    std::string copied;
    // The double-click is expected to return only after the dialog ends. So the checks run from a
    // zero-delay timer, which fires inside the event loop the open dialog turns, and EndDialog
    // then lets the double-click return.
    QTimer::singleShot(0, [&]() {
        opened = details.isVisible();
        shown = details.ShowsArticle() && details.ArticleView().isVisible() &&
                !details.ControlWidget(EntryDetailsDialog::FieldIds[1])->isVisible();
        text = details.ArticleView().toPlainText();
        QTest::mouseClick(details.Control<QPushButton>(EntryDetailsDialog::CopyButtonId), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text().toStdString();
        details.EndDialog(IdOk);
    });
    // The second row, as the platform delivers a double-click: a press, then the double-click.
    const int y = 23 + 23 + 10;
    panel.resultList.OnPress(100, y);
    panel.resultList.OnDoubleClick(100, y);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shown);
    EXPECT_EQ(panel.resultList.GetSelection(), 1);
    ASSERT_FALSE(article.empty());
    EXPECT_TRUE(text.startsWith(QStringLiteral("work"))) << text.toStdString();
    // Senses are numbered from 1 in article order, and each one begins a line as "n." followed by
    // a tab.
    int senses = 0;
    for (const ArticleLine& line : article) {
        if (line.kind == ArticleLineKind::Sense) {
            ++senses;
            EXPECT_TRUE(text.contains(QStringLiteral("\n%1.\t").arg(senses))) << senses;
        }
    }
    EXPECT_GT(senses, 0);
    // Copy gives exactly what ComposeArticle makes of the article, which begins with the headword
    // followed by " /".
    EXPECT_EQ(copied, EntryUnicodeText::ComposeArticle(article));
    EXPECT_EQ(copied.rfind("work /", 0), 0u) << copied;
}

// The dialog follows its window's size: the view fills it above the buttons, which stay at its lower right.
TEST_F(DetailsFromResults, TheArticleFollowsTheWindowSize)
{
    const std::string_view articles = Main()->GetArticleBlock();
    ASSERT_FALSE(articles.empty());
    EntryDetailsDialog& details = Main()->GetDetailsDialog();
    const ListGrid& entries = Main()->GetEntryList();
    Main()->PrepareEntryDetails(entries, entries.FindRow(7, "run"));
    details.ShowModeless(Main().get());
    ASSERT_TRUE(details.ShowsArticle());
    for (const QSize size : {QSize(420, 300), QSize(900, 700)}) {
        details.resize(size);
        QApplication::processEvents();
        const QRect view = details.ArticleView().geometry();
        const QRect close = details.ControlWidget(EntryDetailsDialog::CloseButtonId)->geometry();
        const QRect copy = details.ControlWidget(EntryDetailsDialog::CopyButtonId)->geometry();
        // The close button keeps 17 pixels to the right edge and 13 to the bottom at both sizes,
        // and the view is 32 pixels narrower than the dialog.
        EXPECT_EQ(close.right(), size.width() - 17);
        EXPECT_EQ(close.bottom(), size.height() - 13);
        EXPECT_LT(copy.right(), close.left());
        EXPECT_EQ(view.width(), size.width() - 32);
        EXPECT_LT(view.bottom(), close.top());
        EXPECT_GT(view.height(), size.height() / 2);
    }
    // The keys scroll the view.
    details.resize(420, 300);
    QApplication::processEvents();
    QScrollBar* bar = details.ArticleView().verticalScrollBar();
    // At 420×300 the article must overflow the view, or the scrolling checks below would prove
    // nothing.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(&details.ArticleView(), Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    QTest::keyClick(&details.ArticleView(), Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    details.hide();
}

struct RaiseCase
{
    std::string text;
    std::string raised;
};

TEST(EntryDetails, RaiseInitial)
{
    // Only the first byte changes, by 32, and only when it lies from 'a' to '~': 'z' becomes 'Z',
    // '{' becomes '[' and '~' becomes '^'. Digits, an empty text and a byte above 127 such as 0xE2
    // stay as they are.
    const RaiseCase cases[] = {{"work", "Work"}, {"Work", "Work"}, {"1st", "1st"},     {"", ""},
                               {"{x", "[x"},     {"~x", "^x"},     {"\xE2x", "\xE2x"}, {"z", "Z"}};
    for (const RaiseCase& c : cases) {
        std::string text = c.text;
        EntryDetailsDialog::RaiseInitial(text);
        EXPECT_EQ(text, c.raised) << c.text;
    }
}

} // namespace
} // namespace kosha

namespace kosha {
namespace {

class LetterPad : public PanelFixture
{
protected:
    // Clears the box, then either clicks once or replays a double-click, and returns what the box
    // holds afterwards.
    std::string TextAfterPress(QPoint at, bool twice = false)
    {
        LatinEntryPanel& panel = LatinPanel();
        panel.queryInput.SetText("");
        if (twice) {
            // A double-click as the platform delivers it to the window: a press, a release, then the
            // double-click in place of the second press.
            const QPointF local(at);
            const QPointF global(panel.mapToGlobal(at));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease}) {
                // The button is held for the press and for the double-click, and released for each
                // release.
                const bool down = type != QEvent::MouseButtonRelease;
                QMouseEvent event(type, local, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(&panel, &event);
            }
        } else {
            QTest::mouseClick(&panel, Qt::LeftButton, {}, at);
        }
        return panel.queryInput.Text();
    }
};

TEST_F(LetterPad, KeysAndTheirCells)
{
    // A point in the gap beside a key still hits that key, while points right of the last key or
    // below the keys insert nothing. A double press inserts the letter twice.
    EXPECT_EQ(TextAfterPress(QPoint(22, 56)), "a");
    EXPECT_EQ(TextAfterPress(QPoint(47, 56)), "a"); // the gap right of key 0
    EXPECT_EQ(TextAfterPress(QPoint(291, 145)), "-");
    EXPECT_EQ(TextAfterPress(QPoint(52, 86)), "k");
    EXPECT_EQ(TextAfterPress(QPoint(292, 100)), "");
    EXPECT_EQ(TextAfterPress(QPoint(100, 146)), "");
    EXPECT_EQ(TextAfterPress(QPoint(30, 60), true), "aa");
    EXPECT_EQ(TextAfterPress(QPoint(82, 120), true), "uu");
}

TEST_F(LetterPad, PressedKeyShowsSunkenUntilRelease)
{
    LatinEntryPanel& panel = LatinPanel();
    QApplication::processEvents();
    // Raised in the image: white above, black below.
    EXPECT_EQ(panel.PadImage().PixelAt(5, 0), Rgb(255, 255, 255));
    EXPECT_EQ(panel.PadImage().PixelAt(5, 25), Rgb(0, 0, 0));
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(30, 60));
    // Pressing at (30, 60) turns the edges of the key spanning y 56 to 81 around: black on top,
    // white below.
    EXPECT_EQ(panel.WindowSurface().PixelAt(27, 56), Rgb(0, 0, 0));
    EXPECT_EQ(panel.WindowSurface().PixelAt(27, 81), Rgb(255, 255, 255));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(30, 60));
    // Repaints at once, so the window surface shows the released key before it is read.
    panel.repaint();
    EXPECT_EQ(panel.WindowSurface().PixelAt(27, 56), Rgb(255, 255, 255));
}

} // namespace
} // namespace kosha
