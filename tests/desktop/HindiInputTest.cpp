/*
 * Checks that Devanagari reaching the Hindi search panel from a keyboard layout or an input method
 * ends up as the same codes as phonetic typing and finds the same rows. It also checks that the
 * main window's Latin box refuses Devanagari and that the topic browser finds it. Search clears
 * the panel's field, runs a typing lambda, clicks Search and collects the result rows.
 */
#include "tests/panels/PanelFixture.h"

#include "data/ScriptCodec.h"
#include "linktext/TopicBrowser.h"
#include "panels/ScriptEntryPanel.h"
#include "typing/QueryInput.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace kosha {
namespace {

using RowTexts = std::pair<std::string, std::string>;

// Key presses as a Hindi keyboard layout sends them: each Devanagari character as the text of a key press.
void TypeHindi(QWidget* widget, const char* utf8)
{
    // QString::fromUtf8 yields UTF-16 units, and Devanagari lies in the Basic Multilingual Plane,
    // so each unit here is one whole character and one key press.
    for (const QChar c : QString::fromUtf8(utf8)) {
        // Key_unknown carries no key code, so the event's text alone tells the field what was
        // typed.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class HindiInput : public PanelFixture
{
protected:
    ScriptEntryPanel& Panel() { return ScriptPanel(); }

    // Clears the query field, lets `type` fill it, runs the search and returns the rows found.
    template <class Typing> std::vector<RowTexts> Search(Typing type)
    {
        ScriptEntryPanel& panel = Panel();
        panel.queryInput.SetText("");
        panel.queryInput.setFocus();
        type(panel.queryInput);
        QTest::mouseClick(panel.Control<QPushButton>(ScriptEntryPanel::SearchButtonId), Qt::LeftButton);
        // Columns 1 and 2 of each row are collected in list order, so comparing two searches also
        // compares the order of their rows.
        std::vector<RowTexts> rows;
        for (int r = 0; r < panel.resultList.GetRowCount(); ++r) {
            rows.emplace_back(panel.resultList.GetCellText(r, 1), panel.resultList.GetCellText(r, 2));
        }
        return rows;
    }
};

TEST_F(HindiInput, KaamFromAHindiLayoutFindsWhatPhoneticTypingFinds)
{
    const std::vector<RowTexts> phonetic = Search([](QueryInput& q) { QTest::keyClicks(&q, QStringLiteral("kAm")); });
    ASSERT_FALSE(phonetic.empty());

    const std::vector<RowTexts> layout = Search([](QueryInput& q) { TypeHindi(&q, "काम"); });
    // The panel's query is in code form, equal to what ScriptCodec::Encode gives for the Unicode
    // word.
    EXPECT_EQ(Panel().query, ScriptCodec::Encode("काम").codes);
    EXPECT_EQ(layout, phonetic);
}

TEST_F(HindiInput, KaamFromAnInputMethodFindsWhatPhoneticTypingFinds)
{
    const std::vector<RowTexts> phonetic = Search([](QueryInput& q) { QTest::keyClicks(&q, QStringLiteral("kAm")); });
    const std::vector<RowTexts> committed = Search([](QueryInput& q) {
        // A commit with no preedit text, as an input method sends for a finished word.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("काम"));
        QCoreApplication::sendEvent(&q, &commit);
    });
    EXPECT_EQ(Panel().query, ScriptCodec::Encode("काम").codes);
    EXPECT_EQ(committed, phonetic);
}

TEST_F(HindiInput, ConjunctsAndShortITypedCharacterByCharacterLandInVisualOrder)
{
    ScriptEntryPanel& panel = Panel();
    panel.queryInput.SetText("");
    panel.queryInput.setFocus();
    TypeHindi(&panel.queryInput, "क्षमा कि");
    // Typed one character at a time, the field holds the same codes as encoding the whole phrase
    // at once. A virama or vowel sign that arrives after its consonant ends up where the encoder
    // puts it.
    EXPECT_EQ(panel.queryInput.Text(), ScriptCodec::Encode("क्षमा कि").codes);
    // Phonetic typing goes on from there, without combining with the keys typed before.
    QTest::keyClicks(&panel.queryInput, QStringLiteral(" kAm"));
    EXPECT_EQ(ScriptCodec::Decode(panel.queryInput.Text()), "क्षमा कि काम");
}

TEST_F(HindiInput, TheLatinQueryBoxOfTheMainWindowIgnoresDevanagari)
{
    QueryInput& query = Main()->GetQueryInput();
    query.SetText("");
    // The refusal is reported by a false return, and the text stays unchanged.
    EXPECT_FALSE(query.InsertUnicode("काम"));
    EXPECT_EQ(query.Text(), "");
}

// Hindi typed as Unicode finds the entry that is that word first, then the entries whose phrases hold it.
TEST_F(HindiInput, TheTopicSearchFindsDevanagariInTheScriptTexts)
{
    TopicBrowser browser;
    browser.ShowModeless();
    ASSERT_TRUE(browser.HasTopicData());
    const std::string codes = ScriptCodec::Encode("पानी").codes;
    const std::vector<std::int32_t> ranked = browser.Index().FindScriptRanked(codes);
    ASSERT_GE(ranked.size(), 2u);
    const std::string_view word = browser.Index().TextA(ranked[0]);
    // The best-ranked entry's text, up to its first carriage return, is the word's codes alone.
    EXPECT_EQ(word.substr(0, word.find('\r')), codes);
    browser.Control<QComboBox>(TopicBrowser::SearchBoxId)->setEditText(QString::fromUtf8("पानी"));
    browser.Control<QPushButton>(TopicBrowser::FindFirstId)->click();
    // Searching with Unicode in the box shows no message box. Find First lands on the best-ranked
    // entry and Find Next on the second.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(browser.CurrentEntry(), ranked[0]);
    browser.Control<QPushButton>(TopicBrowser::FindNextId)->click();
    EXPECT_EQ(browser.CurrentEntry(), ranked[1]);
    EXPECT_NE(browser.Index().TextA(browser.CurrentEntry()).find(codes), std::string_view::npos);
    browser.hide();
}

} // namespace
} // namespace kosha
