/*
 * Checks keyboard and screen-reader access on the real dialogs. Controls take accessible names
 * from their captions and template labels, Alt+H from the main look-up box opens the Hindi search
 * panel, and Return on a selected result opens its details. Each opening is checked and closed by
 * a zero-delay timer set just before the key that causes it.
 */
#include "tests/desktop/ScriptPanelSearch.h"
#include "tests/panels/PanelFixture.h"

#include "dialogs/EntryDetailsDialog.h"
#include "panels/ScriptEntryPanel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kosha {
namespace {

QString AccessibleName(QWidget* widget)
{
    // Returns an empty name when the widget has no accessible interface, so the comparisons fail
    // instead of dereferencing null.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

class KeyboardAccess : public PanelFixture
{
};

TEST_F(KeyboardAccess, TemplateControlsAreNamedByTheirCaptionsAndLabels)
{
    EntryDetailsDialog& details = Main()->GetDetailsDialog();
    details.ShowModeless(Main().get());
    EXPECT_EQ(AccessibleName(details.Control<QPushButton>(EntryDetailsDialog::CopyButtonId)), QStringLiteral("Copy"));
    EXPECT_EQ(AccessibleName(details.ControlWidget(1019)), QString::fromLatin1(EntryDetailsDialog::LabelTexts[0]));
    details.hide();

    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    panel.ShowModeless(Main().get());
    EXPECT_EQ(AccessibleName(panel.Control<QPushButton>(ScriptEntryPanel::SearchButtonId)), QStringLiteral("Search"));
    // The bound query field is named by the label before it in the template.
    EXPECT_FALSE(AccessibleName(&panel.queryInput).isEmpty());
    EXPECT_EQ(AccessibleName(&panel.resultList), QStringLiteral("Entries found"));
    panel.hide();

    EXPECT_EQ(AccessibleName(&Main()->GetQueryInput()), QStringLiteral("Find English word"));
    // GetEntryList gives a const list, but the helper takes a plain widget pointer.
    EXPECT_EQ(AccessibleName(const_cast<ListGrid*>(&Main()->GetEntryList())), QStringLiteral("Dictionary entries"));
}

TEST_F(KeyboardAccess, AltKeysOpenWhatTheBannerButtonsOpen)
{
    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    bool shown = false;
    // The timer fires on the first event-loop pass after the key, so it sees whether the panel
    // opened, then closes it so the test goes on.
    QTimer::singleShot(0, [&]() {
        shown = panel.isVisible();
        panel.EndDialog(IdCancel);
    });
    QTest::keyClick(&Main()->GetQueryInput(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(shown);
    // The key was a command, not typing.
    EXPECT_EQ(Main()->GetQueryInput().Text().find('h'), std::string::npos);
}

TEST_F(KeyboardAccess, EnterOnAResultOpensItsDetails)
{
    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    SearchByKeys(panel, Main().get(), QStringLiteral("kAm"));
    ASSERT_GT(panel.resultList.GetRowCount(), 0);
    panel.resultList.SelectRow(0);
    panel.resultList.setFocus();

    EntryDetailsDialog& details = Main()->GetDetailsDialog();
    std::string shownKey;
    QTimer::singleShot(0, [&]() {
        shownKey = details.columnTexts[1];
        details.EndDialog(IdOk);
    });
    QTest::keyClick(&panel.resultList, Qt::Key_Return);
    std::string expected = panel.resultList.GetCellText(0, 1);
    // The expected text goes through EntryDetailsDialog::RaiseInitial before it is compared with
    // the dialog's column 1.
    EntryDetailsDialog::RaiseInitial(expected);
    EXPECT_EQ(shownKey, expected);
    panel.hide();
}

} // namespace
} // namespace kosha
