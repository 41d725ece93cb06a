// The searches that show what people mean, on the real main window and dictionary: the Hindi search with Hindi
// typed as it sounds (pani, khana), and the English search that finds nothing for a form or a misspelling.
#include "tests/panels/PanelFixture.h"

#include "data/ScriptCodec.h"
#include "panels/LatinEntryPanel.h"
#include "panels/ScriptEntryPanel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <string>

namespace kosha {
namespace {

class MeaningSearch : public PanelFixture
{
protected:
    static void Search(EntryPanel& panel, const char* typed)
    {
        panel.queryInput.setFocus();
        panel.queryInput.selectAll();
        QTest::keyClicks(&panel.queryInput, QString::fromLatin1(typed));
        QTest::mouseClick(panel.Control<QPushButton>(EntryPanel::SearchButtonId), Qt::LeftButton);
    }
};

TEST_F(MeaningSearch, HindiTypedAsItSoundsFindsTheWholeMeaningFirst)
{
    ScriptEntryPanel& panel = ScriptPanel();
    auto* sounds = panel.Control<QCheckBox>(ScriptEntryPanel::SoundsBoxId);
    ASSERT_NE(sounds, nullptr);
    sounds->click();
    ASSERT_TRUE(panel.typeAsItSounds);
    // The first rows have the word as a whole meaning, an entry that means it first before one that means it among
    // its further senses.
    const struct
    {
        const char* typed;
        const char* meaning;
        const char* headwords[2];
    } cases[] = {{"pani", "पानी", {"water", "tinsel"}}, {"khana", "खाना", {"eat", "eat"}}};
    for (const auto& c : cases) {
        Search(panel, c.typed);
        // What was typed stays Latin in the field.
        EXPECT_EQ(panel.queryInput.Text(), c.typed);
        ASSERT_GT(panel.resultList.GetRowCount(), 2) << c.typed;
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(panel.resultList.GetCellText(row, 1), c.headwords[row]) << c.typed;
        }
        const std::string meanings = ScriptCodec::Decode(panel.resultList.GetCellText(0, 2)) + "; " +
                                     ScriptCodec::Decode(panel.resultList.GetCellText(0, 3));
        EXPECT_NE(meanings.find(c.meaning), std::string::npos) << c.typed;
        EXPECT_NE(panel.ControlText(EntryPanel::StatusId).find(std::string("found for '") + c.typed + "'"),
                  std::string::npos);
    }

    // Off again: the keys are converted into Hindi letters as before.
    sounds->click();
    EXPECT_FALSE(panel.typeAsItSounds);
    Search(panel, "kAm");
    EXPECT_EQ(ScriptCodec::Decode(panel.queryInput.Text()), "काम");
    EXPECT_GT(panel.resultList.GetRowCount(), 0);
}

TEST_F(MeaningSearch, AnEnglishSearchThatFindsNothingShowsTheBaseWordOrTheNearest)
{
    LatinEntryPanel& panel = LatinPanel();
    const struct
    {
        const char* typed;
        const char* first;
        const char* status;
    } cases[] = {
        {"waters", "water", "Nothing for 'waters'; showing its base word: water"},
        {"watr", "water", "Nothing for 'watr'; showing the nearest: water, "},
    };
    for (const auto& c : cases) {
        Search(panel, c.typed);
        ASSERT_GT(panel.resultList.GetRowCount(), 0) << c.typed;
        EXPECT_EQ(panel.resultList.GetCellText(0, 1), c.first) << c.typed;
        EXPECT_EQ(panel.ControlText(EntryPanel::StatusId).rfind(c.status, 0), 0u)
            << panel.ControlText(EntryPanel::StatusId);
    }
    // The noun and the verb of water.
    Search(panel, "waters");
    EXPECT_EQ(panel.resultList.GetRowCount(), 2);
    Search(panel, "qxzjvw");
    EXPECT_EQ(panel.resultList.GetRowCount(), 0);
    EXPECT_EQ(panel.ControlText(EntryPanel::StatusId), "Nothing found for 'qxzjvw'");
}

} // namespace
} // namespace kosha
