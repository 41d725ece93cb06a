/*
 * Qt tests of copying entries as Unicode text. Ctrl+C on the main entry list or on a script
 * panel's result list must put the selected entry's text on the clipboard. Other Ctrl letters must
 * not be typed into the query box, and the details dialog's copy button copies its shown entry.
 * RowAsUnicode builds the expected text the same way the program is expected to: from the article
 * block when there is one, else from the row's five cells.
 */
#include "tests/desktop/ScriptPanelSearch.h"
#include "tests/panels/PanelFixture.h"

#include "data/ArticleBlock.h"
#include "data/EntryUnicodeText.h"
#include "data/ScriptCodec.h"
#include "dialogs/EntryDetailsDialog.h"
#include "panels/ScriptEntryPanel.h"
#include "typing/QueryInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <array>
#include <string>

namespace kosha {
namespace {

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// What Ctrl+C puts on the clipboard for a row of one of the lists: the entry's whole article when the program has
// its article block, else the row's line.
std::string RowAsUnicode(const MainDialog& main, const ListGrid& list, int row)
{
    // EntryRowOf maps a list row to an entry index, and a negative index means there is none,
    // which falls back to the cells.
    const int entry = main.EntryRowOf(list, row);
    if (!main.GetArticleBlock().empty() && entry >= 0) {
        return EntryUnicodeText::ComposeArticle(
            ArticleBlock::Article(main.GetArticleBlock(), static_cast<std::size_t>(entry)));
    }
    // cells owns the five strings so that the views passed to Compose point to live text.
    std::array<std::string, 5> cells;
    std::array<std::string_view, 5> views;
    for (int c = 0; c < 5; ++c) {
        cells[c] = list.GetCellText(row, c);
        views[c] = cells[c];
    }
    return EntryUnicodeText::Compose(views);
}

class CopyAsUnicode : public PanelFixture
{
protected:
    // GetEntryList gives a const reference; selecting and focusing need a mutable one.
    ListGrid& EntryList() { return const_cast<ListGrid&>(Main()->GetEntryList()); }
};

TEST_F(CopyAsUnicode, CtrlCOnTheEntryListPutsTheSelectedEntryOnTheClipboard)
{
    ListGrid& list = EntryList();
    const int row = list.FindRow(7, "water");
    ASSERT_GE(row, 0);
    ASSERT_EQ(list.GetCellText(row, 1), "water");
    list.SelectRow(row);
    list.setFocus();
    // Placing known text first shows whether the copy replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const std::string queryBefore = Main()->GetQueryInput().Text();

    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);

    const QString copied = Clipboard();
    EXPECT_EQ(copied.toStdString(), RowAsUnicode(*Main(), list, row));
    // The known entry, as real Unicode text: its article, from the headword to the Hindi meanings.
    EXPECT_TRUE(copied.startsWith(QStringLiteral("water "))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("\n1. "))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QString::fromUtf8("पानी"))) << copied.toStdString();
    for (const QChar c : copied) {
        // No character from U+F000–U+F0FF may reach the clipboard, so the copied text holds no
        // undecoded glyph code.
        EXPECT_FALSE(c.unicode() >= 0xF000 && c.unicode() <= 0xF0FF) << "a glyph code reached the clipboard";
    }
    // Ctrl+C is a command: nothing was typed into the query box.
    EXPECT_EQ(Main()->GetQueryInput().Text(), queryBefore);
}

TEST_F(CopyAsUnicode, CtrlLettersAreNotTypedButPlainLettersStillAre)
{
    ListGrid& list = EntryList();
    QueryInput& query = Main()->GetQueryInput();
    query.SetText("");
    list.SelectRow(0);
    list.setFocus();
    // Neither Ctrl+A nor Ctrl+V may add anything to the query, while a plain W, sent next, must.
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(query.Text(), "");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_W);
    EXPECT_EQ(query.Text(), "w");
    query.SetText("");
}

TEST_F(CopyAsUnicode, CtrlCWithoutASelectionLeavesTheClipboardAlone)
{
    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    panel.ShowModeless(Main().get());
    // With no rows there is no selection, so Ctrl+C must leave "kept" on the clipboard.
    panel.resultList.ClearRows();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    panel.resultList.setFocus();
    QTest::keyClick(&panel.resultList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("kept"));
    panel.hide();
}

TEST_F(CopyAsUnicode, CtrlCOnAPanelResultCopiesThatEntry)
{
    ScriptEntryPanel& panel = Main()->GetScriptPanel();
    SearchByKeys(panel, Main().get(), QStringLiteral("kAm"));
    ASSERT_GT(panel.resultList.GetRowCount(), 1);
    QTest::mouseClick(&panel.resultList, Qt::LeftButton, {}, QPoint(50, 23 + 23 + 5)); // the second row
    ASSERT_EQ(panel.resultList.GetSelection(), 1);
    QTest::keyClick(&panel.resultList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().toStdString(), RowAsUnicode(*Main(), panel.resultList, 1));
    EXPECT_TRUE(Clipboard().contains(QString::fromUtf8("काम"))) << Clipboard().toStdString();
    panel.hide();
}

TEST_F(CopyAsUnicode, TheCopyButtonOfTheDetailsDialogCopiesTheShownEntry)
{
    EntryDetailsDialog& details = Main()->GetDetailsDialog();
    // The five texts follow Compose's cell order, with the Hindi cells encoded as the list stores
    // them.
    details.columnTexts = {"12", "knowledge", ScriptCodec::Encode("ज्ञान").codes, ScriptCodec::Encode("विद्या").codes,
                           "noun"};
    details.ShowModeless(Main().get());
    auto* copy = details.Control<QPushButton>(EntryDetailsDialog::CopyButtonId);
    ASSERT_NE(copy, nullptr);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    // The dialog raises the initial of the key, as its field shows it.
    EXPECT_EQ(Clipboard().toStdString(), "Knowledge (Noun): ज्ञान, विद्या");
    details.hide();
}

} // namespace
} // namespace kosha
