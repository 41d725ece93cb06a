// The habits of desktop programs on the real windows with the real dictionary: the main window lays itself out
// again at every size, the wheel and the standard keys work in every list and from the boxes above them, the
// Menu button is in the Tab order, the banner's pictures have names, and the wrong results users met are gone.
#include "tests/desktop/ScriptPanelSearch.h"
#include "tests/panels/PanelFixture.h"

#include "dialogs/EntryDetailsDialog.h"
#include "panels/LatinEntryPanel.h"
#include "panels/ScriptEntryPanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <string>

namespace kosha {
namespace {

void Settle()
{
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
    }
}

void Wheel(QWidget& widget, int delta)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

// The list's vertical scroll bar, when it shows.
const QScrollBar* VerticalBar(const ListGrid& list)
{
    for (const QScrollBar* bar : list.findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Vertical && bar->isVisible()) {
            return bar;
        }
    }
    return nullptr;
}

class DesktopHabits : public PanelFixture
{
protected:
    void TypeInto(QueryInput& input, const char* keys)
    {
        input.SetText("");
        input.setFocus();
        QTest::keyClicks(&input, QString::fromLatin1(keys));
        Settle();
    }
};

// Made smaller and larger, the window keeps its scroll bar, its last column and its footer inside it.
TEST_F(DesktopHabits, TheMainWindowLaysItselfOutAgainAtEverySize)
{
    MainDialog& main = *Main();
    const QSize opened = main.size();
    for (const QSize size : {QSize(1366, 768), QSize(1000, 700), QSize(800, 600), QSize(640, 480), QSize(1300, 740)}) {
        main.setWindowState(Qt::WindowNoState);
        main.resize(size);
        Settle();
        const ListGrid& list = main.GetEntryList();
        const ListGridModel& model = list.Model();
        ASSERT_EQ(main.size(), size);
        EXPECT_TRUE(main.rect().contains(list.geometry())) << size.width();
        const QScrollBar* bar = VerticalBar(list);
        ASSERT_NE(bar, nullptr) << size.width();
        EXPECT_TRUE(main.rect().contains(bar->geometry().translated(list.pos()))) << size.width();
        // The category column ends inside the list, with no sideways scrolling.
        const ListGridModel::Column& category = model.GetColumn(4);
        EXPECT_LE(category.left + category.width, model.GetClientWidth()) << size.width();
        EXPECT_FALSE(model.IsHScrollShown()) << size.width();
        EXPECT_EQ(main.GetFooterRect().bottom, size.height());
        EXPECT_EQ(main.GetFooterRect().top, list.geometry().bottom() + 1);
        // The banner's texts never stand over each other or over the controls on the lower band.
        const MainDialog::BannerTextsShown& texts = main.GetBannerTexts();
        EXPECT_TRUE(texts.name);
        const QRect menu = main.ControlWidget(MainDialog::MenuButtonId)->geometry();
        if (texts.source) {
            EXPECT_GT(texts.sourceRect.left, menu.right() + main.GetNoMatchMark().sizeHint().width());
            EXPECT_LE(texts.sourceRect.right, size.width());
        }
        for (const Rect& r : {texts.nameRect, texts.versionRect, texts.mottoRect}) {
            EXPECT_LE(r.right, size.width()) << size.width();
            EXPECT_TRUE(r.IsEmpty() || r.left > 350) << size.width(); // right of the logo
        }
    }
    main.resize(opened);
    Settle();
}

// Up, Down, Page Up, Page Down, Home and End typed in the look-up box move the list; the box keeps the word.
TEST_F(DesktopHabits, NavigationKeysInTheLookUpBoxMoveTheList)
{
    MainDialog& main = *Main();
    QueryInput& box = main.GetQueryInput();
    const ListGrid& list = main.GetEntryList();
    TypeInto(box, "tiger");
    const int found = list.GetSelection();
    ASSERT_GT(found, 10);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(list.GetSelection(), found + 1);
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(list.GetSelection(), found - 1);
    QTest::keyClick(&box, Qt::Key_PageDown);
    EXPECT_EQ(list.GetSelection(), found - 1 + list.Model().WholeRows() - 1);
    QTest::keyClick(&box, Qt::Key_PageUp);
    EXPECT_EQ(list.GetSelection(), found - 1);
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(list.GetSelection(), list.GetRowCount() - 1);
    QTest::keyClick(&box, Qt::Key_Home);
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_EQ(box.Text(), "tiger");
    EXPECT_EQ(QApplication::focusWidget(), &box);
}

// The wheel scrolls the main list and the result lists.
TEST_F(DesktopHabits, TheWheelScrollsEveryList)
{
    ListGrid& entries = Main()->GetEntryList();
    entries.SelectRow(0);
    Wheel(entries, -240);
    EXPECT_EQ(entries.Model().GetTopRow(), 2 * QApplication::wheelScrollLines());
    Wheel(entries, 240);
    EXPECT_EQ(entries.Model().GetTopRow(), 0);

    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    SearchByKeys(panel, Main().get(), QStringLiteral("kAm"));
    ASSERT_GT(panel.resultList.GetRowCount(), 40);
    Wheel(panel.resultList, -120);
    EXPECT_EQ(panel.resultList.Model().GetTopRow(), QApplication::wheelScrollLines());
    panel.hide();
}

// The Hindi search for पानी, scrolled to its last row with Down, then that row double-clicked: its details open,
// not those of the row above.
TEST_F(DesktopHabits, ADoubleClickAfterScrollingOpensTheRowUnderThePointer)
{
    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    SearchByKeys(panel, Main().get(), QStringLiteral("pAnI"));
    ListGrid& results = panel.resultList;
    ASSERT_GT(results.GetRowCount(), results.Model().WholeRows() + 5);
    results.SelectRow(0);
    results.setFocus();
    for (int i = 0; i < results.GetRowCount() + 5; ++i) {
        QTest::keyClick(&results, Qt::Key_Down);
    }
    const int last = results.GetRowCount() - 1;
    ASSERT_EQ(results.GetSelection(), last);
    const QPoint at(120, results.Model().SlotTop(last - results.Model().GetTopRow()) + 8);
    EntryDetailsDialog& details = Main()->GetDetailsDialog();
    std::string shown;
    QTest::mouseClick(&results, Qt::LeftButton, {}, at);
    QTimer::singleShot(0, [&]() {
        shown = details.columnTexts[1];
        details.EndDialog(IdOk);
    });
    QTest::mouseDClick(&results, Qt::LeftButton, {}, at);
    std::string expected = results.GetCellText(last, 1);
    EntryDetailsDialog::RaiseInitial(expected);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(results.GetSelection(), last);
    panel.hide();
}

// Ctrl+A in the Hindi search field selects its text; typing, a letter from the chart or Backspace then replaces it.
TEST_F(DesktopHabits, CtrlASelectsTheHindiFieldAndTypingReplacesIt)
{
    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    panel.ShowModeless(Main().get());
    QueryInput& field = panel.queryInput;
    TypeInto(field, "pAn");
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field.selectedText().size(), static_cast<qsizetype>(field.Text().size()));
    QTest::keyClicks(&field, QStringLiteral("pAnI"));
    EXPECT_EQ(field.Text(), "qAnI");
    // The chart inserts as a click on a cell does, in place of the selection.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    field.InsertText("_");
    EXPECT_EQ(field.Text(), "_");
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.Text(), "");
    panel.hide();
}

// Opening a panel by its key on a fresh start leaves the list and the box as they were: no row selected.
TEST_F(DesktopHabits, AltKeysLeaveTheListAsItWas)
{
    MainDialog fresh;
    fresh.ShowModeless();
    Settle();
    ASSERT_EQ(fresh.GetEntryList().GetSelection(), -1);
    for (const Qt::Key key : {Qt::Key_H, Qt::Key_E, Qt::Key_T}) {
        QTimer::singleShot(0, [&]() {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                dialog->EndDialog(IdCancel);
            }
        });
        QTest::keyClick(&fresh.GetQueryInput(), key, Qt::AltModifier);
        EXPECT_EQ(fresh.GetEntryList().GetSelection(), -1) << key;
        EXPECT_EQ(fresh.GetEntryList().Model().GetTopRow(), 0) << key;
        EXPECT_EQ(fresh.GetQueryInput().Text(), "") << key;
    }
    fresh.hide();
}

// Tab goes from the look-up box to the Menu button and on to the list.
TEST_F(DesktopHabits, TheMenuButtonIsInTheTabOrder)
{
    MainDialog& main = *Main();
    QWidget* menu = main.ControlWidget(MainDialog::MenuButtonId);
    ASSERT_NE(menu, nullptr);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
    main.GetQueryInput().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), menu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &main.GetEntryList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), menu);
}

// Each banner picture has a name: a tooltip under the pointer and a button for screen readers that does what a
// click does.
TEST_F(DesktopHabits, TheBannerPicturesAreNamed)
{
    MainDialog& main = *Main();
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : main.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button != main.ControlWidget(MainDialog::MenuButtonId)) {
            buttons.append(button);
        }
    }
    ASSERT_EQ(buttons.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const Rect& area = main.ButtonRects()[static_cast<std::size_t>(i)];
        const QString name = QString::fromLatin1(MainDialog::BannerButtonName(i));
        EXPECT_FALSE(name.isEmpty());
        const auto named = std::find_if(buttons.begin(), buttons.end(),
                                        [&](const QAbstractButton* b) { return b->geometry() == area.ToQRect(); });
        ASSERT_NE(named, buttons.end()) << i;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(*named);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), name);
        EXPECT_EQ(face->role(), QAccessible::Button);
        const QPoint at = area.ToQRect().center();
        QHelpEvent help(QEvent::ToolTip, at, main.mapToGlobal(at));
        QApplication::sendEvent(&main, &help);
        EXPECT_EQ(QToolTip::text(), name) << i;
        QToolTip::hideText();
    }
    // The first one opens the Hindi search, as a click does.
    ScriptEntryPanel& panel = main.GetScriptPanel();
    bool opened = false;
    QTimer::singleShot(0, [&]() {
        opened = panel.isVisible();
        panel.EndDialog(IdCancel);
    });
    const auto first = std::find_if(buttons.begin(), buttons.end(), [&](const QAbstractButton* b) {
        return b->geometry() == main.ButtonRects()[0].ToQRect();
    });
    (*first)->click();
    EXPECT_TRUE(opened);
}

// The panels grow their result lists with them, and their smallest size still shows every column.
TEST_F(DesktopHabits, ThePanelsResultListsFollowTheirSize)
{
    LatinEntryPanel& panel = LatinPanel();
    ListGrid& results = panel.resultList;
    for (const QSize size : {QSize(1100, 700), panel.minimumSize()}) {
        panel.resize(size);
        Settle();
        // Close (id 2) keeps to the lower right corner, the list grows to 16 pixels from the right edge.
        const QRect close = panel.ControlWidget(2)->geometry();
        EXPECT_EQ(close.right(), size.width() - 17) << size.width();
        EXPECT_EQ(results.geometry().right(), size.width() - 17) << size.width();
        EXPECT_EQ(results.geometry().bottom(), size.height() - 43) << size.width();
        const ListGridModel::Column& category = results.Model().GetColumn(4);
        EXPECT_GT(category.width, 0);
        EXPECT_LE(category.left + category.width, results.Model().GetClientWidth()) << size.width();
        EXPECT_FALSE(results.Model().IsHScrollShown()) << size.width();
    }
    panel.hide();
}

} // namespace
} // namespace kosha
