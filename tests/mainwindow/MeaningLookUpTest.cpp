// What the look-up box finds for a word without an entry of its own, with the real main window on the offscreen
// platform: the base word of a form with the note that says so, the nearest headwords of a misspelling (Enter or a
// click takes one), and exact look-up alone, said once, when the English word lists are missing; and that the
// engines load only when something needs them.
#include "mainwindow/MainDialog.h"

#include "data/EntryListLoader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kosha {
namespace {

// Turns the event loop until `done` holds, for at most five seconds; whether it holds.
template <class Done> bool WaitFor(Done&& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QTest::qWait(10);
    }
    return done();
}

void TypeOver(QueryInput& box, const char* text)
{
    box.setFocus();
    box.selectAll();
    if (*text == '\0') {
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    QTest::keyClicks(&box, QString::fromLatin1(text));
}

class MeaningLookUp : public testing::Test
{
protected:
    void SetUp() override
    {
        // Taking a suggestion is a look-up, which the history keeps: in a home of the test's own.
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", home.filePath("state").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
        window = std::make_unique<MainDialog>();
        window->ShowModeless();
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    // Types over the box's text, as a user does after Ctrl+A; an empty text is a Backspace.
    void Type(const char* text) { TypeOver(window->GetQueryInput(), text); }
    std::string Query() const { return window->GetQueryInput().Text(); }
    std::string SelectedFolded() const
    {
        const ListGrid& list = window->GetEntryList();
        return std::string(list.CellView(list.GetSelection(), EntryListLoader::FoldedKeyColumn));
    }
    bool NoteShown() const { return window->GetFormsNote().isVisibleTo(window.get()); }
    bool MarkShown() const { return window->GetNoMatchMark().isVisibleTo(window.get()); }

    QTemporaryDir home;
    std::unique_ptr<MainDialog> window;
};

TEST_F(MeaningLookUp, AFormLandsOnItsBaseWordAndSaysSo)
{
    const struct
    {
        const char* typed;
        const char* base;
    } cases[] = {{"waters", "water"}, {"children", "child"}, {"ran", "run"}};
    for (const auto& c : cases) {
        Type(c.typed);
        EXPECT_EQ(SelectedFolded(), c.base) << c.typed;
        EXPECT_TRUE(NoteShown()) << c.typed;
        EXPECT_FALSE(MarkShown()) << c.typed;
        EXPECT_EQ(window->GetFormsNote().text(),
                  QString::fromLatin1(c.base) + QStringLiteral(" \u2014 from ") + QString::fromLatin1(c.typed));
        // The first row of the base word: a noun before a verb of the same headword.
        const ListGrid& list = window->GetEntryList();
        EXPECT_NE(std::string(list.CellView(list.GetSelection() - 1, EntryListLoader::FoldedKeyColumn)), c.base);
    }
    // A word with an entry of its own, or an empty box, has no note.
    Type("water");
    EXPECT_EQ(SelectedFolded(), "water");
    EXPECT_FALSE(NoteShown());
    Type("waters");
    Type("");
    EXPECT_FALSE(NoteShown());
}

TEST_F(MeaningLookUp, AMisspellingOffersTheNearestHeadwordsThatEnterOrAClickTakes)
{
    Type("watr");
    ASSERT_TRUE(MarkShown());
    ASSERT_GE(window->GetSuggestions().size(), 2u);
    EXPECT_EQ(window->GetSuggestions().front(), "water");
    EXPECT_TRUE(window->GetNoMatchMark().text().contains(QStringLiteral("did you mean")));
    EXPECT_TRUE(window->GetNoMatchMark().text().contains(QStringLiteral(">water</a>")));

    // Enter in the box takes the first; a second Enter would open its details as usual.
    QTest::keyClick(&window->GetQueryInput(), Qt::Key_Return);
    EXPECT_EQ(Query(), "water");
    EXPECT_EQ(SelectedFolded(), "water");
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(window->GetSuggestions().empty());

    // A click on a suggestion takes that one, and the box keeps the focus.
    Type("watr");
    const std::string second = window->GetSuggestions().at(1);
    emit const_cast<QLabel&>(window->GetNoMatchMark()).linkActivated(QStringLiteral("1"));
    EXPECT_EQ(Query(), second);
    EXPECT_EQ(SelectedFolded(), second);
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(window->GetQueryInput().hasFocus());
    EXPECT_EQ(window->GetHistory().Words().back(), second);

    // Nothing near: the plain mark, and Enter takes nothing.
    Type("qxzjvw");
    EXPECT_TRUE(MarkShown());
    EXPECT_TRUE(window->GetSuggestions().empty());
    EXPECT_EQ(window->GetNoMatchMark().text(), QStringLiteral("No match"));
}

TEST_F(MeaningLookUp, TheEnginesLoadOnlyWhenSomethingNeedsThem)
{
    // A word with an entry of its own, typed letter by letter (w, wa, wat and wate begin headwords but have none),
    // then a pause: nothing is loaded.
    Type("water");
    QTest::qWait(1000);
    EXPECT_EQ(SelectedFolded(), "water");
    EXPECT_FALSE(window->GetEnglishForms()->IsLoaded());
    EXPECT_FALSE(window->GetRomanHindi()->IsLoaded());
    EXPECT_FALSE(window->EnginePreloadStarted());
    // A form that begins headwords (ran: ranch) lands on its base word once typing pauses.
    Type("ran");
    EXPECT_EQ(SelectedFolded(), "ranch");
    EXPECT_TRUE(WaitFor([&] { return NoteShown(); }));
    EXPECT_EQ(SelectedFolded(), "run");
    EXPECT_TRUE(window->GetEnglishForms()->IsLoaded());
    EXPECT_FALSE(window->GetRomanHindi()->IsLoaded());
}

TEST_F(MeaningLookUp, ALikelySearchBySoundStartsLoadingTheHindiEngineOnAWorkerThread)
{
    // Latin letters in the topic browser's search box.
    TopicBrowser& browser = window->GetTopicBrowser();
    browser.ShowModeless(window.get());
    EXPECT_FALSE(window->EnginePreloadStarted());
    browser.Control<QComboBox>(TopicBrowser::SearchBoxId)->setEditText(QStringLiteral("pani"));
    EXPECT_TRUE(window->EnginePreloadStarted());
    EXPECT_TRUE(WaitFor([&] { return window->GetRomanHindi()->IsLoaded(); }));
    browser.hide();
    EXPECT_FALSE(window->GetEnglishForms()->IsLoaded());

    // "Type Hindi as it sounds" checked in the Hindi search, in a window of its own.
    window.reset();
    window = std::make_unique<MainDialog>();
    window->ShowModeless();
    ScriptEntryPanel& panel = window->GetScriptPanel();
    panel.ShowModeless(window.get());
    EXPECT_FALSE(window->EnginePreloadStarted());
    panel.Control<QCheckBox>(ScriptEntryPanel::SoundsBoxId)->click();
    EXPECT_TRUE(window->EnginePreloadStarted());
    EXPECT_TRUE(WaitFor([&] { return window->GetRomanHindi()->IsLoaded(); }));
    panel.hide();
}

TEST_F(MeaningLookUp, AKeyThatMovesTheListDoesNotWaitForThePause)
{
    // The list lands on the base word first, and Down goes on from there: run's noun, then its verb.
    Type("ran");
    QTest::keyClick(&window->GetQueryInput(), Qt::Key_Down);
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(SelectedFolded(), "run");
    const ListGrid& list = window->GetEntryList();
    EXPECT_EQ(std::string(list.CellView(list.GetSelection() - 1, EntryListLoader::FoldedKeyColumn)), "run");
}

TEST(MeaningLookUpWithoutWordLists, ExactLookUpGoesOnAndTheNoteSaysOnceThatFormsAreOff)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", home.filePath("state").toLocal8Bit());
    EnglishFormsFiles missing;
    missing.affixFile = "/nonexistent/en_US.aff";
    missing.wordFile = "/nonexistent/en_US.dic";
    missing.wordNetFolder = "/nonexistent";
    const EnglishFormsFiles previous = MainDialog::SetEnglishFormsFiles(missing);
    auto window = std::make_unique<MainDialog>();
    window->ShowModeless();
    MainDialog::SetEnglishFormsFiles(previous);
    const auto type = [&](const char* text) { TypeOver(window->GetQueryInput(), text); };
    const auto selected = [&] {
        const ListGrid& list = window->GetEntryList();
        return std::string(list.CellView(list.GetSelection(), EntryListLoader::FoldedKeyColumn));
    };

    type("water");
    EXPECT_EQ(selected(), "water");
    EXPECT_FALSE(window->GetFormsNote().isVisibleTo(window.get()));
    type("watr");
    ASSERT_TRUE(window->GetNoMatchMark().isVisibleTo(window.get()));
    EXPECT_TRUE(window->GetNoMatchMark().text().contains(QStringLiteral("forms and suggestions are off")));
    EXPECT_TRUE(window->GetNoMatchMark().toolTip().contains(QStringLiteral("hunspell-en-us")));
    EXPECT_TRUE(window->GetSuggestions().empty());
    // Once seen, it is not said again.
    type("water");
    type("watr");
    EXPECT_EQ(window->GetNoMatchMark().text(), QStringLiteral("No match"));
    // A form is no headword, as before.
    type("waters");
    EXPECT_TRUE(window->GetNoMatchMark().isVisibleTo(window.get()));
    EXPECT_FALSE(window->GetFormsNote().isVisibleTo(window.get()));
}

} // namespace
} // namespace kosha
