// Types into a real QueryInput on the offscreen platform and checks its text, caret and notifications.
#include "typing/QueryInput.h"
#include "platform/Font.h"
#include "platform/PrivateFonts.h"
#include "tests/support/CommandRecorder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kosha {
namespace {

using Commands = std::vector<std::pair<int, int>>;

class QueryInputWidget : public testing::Test
{
protected:
    void SetUp() override
    {
        input = new QueryInput(&top);
        input->setGeometry(0, 0, 200, 24);
        top.resize(200, 24);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    QWidget top;
    QueryInput* input = nullptr;
    CommandRecorder recorder;
};

TEST_F(QueryInputWidget, APlainFieldReportsKeyDownAndCharacter)
{
    std::vector<std::string> seen;
    struct Watcher final : CommandTarget
    {
        QueryInput* field;
        std::vector<std::string>* seen;
        bool OnCommand(int, int) override
        {
            seen->push_back(field->Text());
            return true;
        }
    } watcher;
    watcher.field = input;
    watcher.seen = &seen;
    input->SetTarget(&watcher, 1001, false);
    QTest::keyClick(input, 'a');
    // One notification after key down, with the text not yet changed, and one after the character.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(input->Text(), "a");
}

// The navigation keys go to the target, whose list moves; Home and End too, unless Shift or Ctrl goes with them
// (then they select or move in the field).
TEST_F(QueryInputWidget, NavigationKeysGoToTheTarget)
{
    input->SetTarget(&recorder, 102, true);
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_Up, 38},
                                            {Qt::Key_Down, 40},   {Qt::Key_Home, 36},     {Qt::Key_End, 35}};
    for (const auto& [key, code] : keys) {
        recorder.commands.clear();
        QTest::keyClick(input, key);
        EXPECT_EQ(recorder.commands, (Commands{{102, code}})) << code;
    }
    input->SetText("abc");
    input->setCursorPosition(3);
    recorder.commands.clear();
    QTest::keyClick(input, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(input->selectedText(), QStringLiteral("abc"));
    QTest::keyClick(input, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(input->cursorPosition(), 3);
    EXPECT_TRUE(std::none_of(recorder.commands.begin(), recorder.commands.end(),
                             [](const std::pair<int, int>& c) { return c.second == 35 || c.second == 36; }));
}

// A target that does not take a navigation key leaves it to the field: Home and End move the caret.
TEST_F(QueryInputWidget, ATargetWithoutAListLeavesHomeAndEndToTheField)
{
    struct Refuser final : CommandTarget
    {
        bool OnCommand(int, int) override { return false; }
    } refuser;
    input->SetTarget(&refuser, 102, false);
    input->SetText("abc");
    input->setCursorPosition(3);
    QTest::keyClick(input, Qt::Key_Home);
    EXPECT_EQ(input->cursorPosition(), 0);
}

// Ctrl+A selects the whole text, and what is typed, inserted (the chart, the lists) or deleted then replaces the
// selection, in a converting field as in a plain one.
TEST_F(QueryInputWidget, CtrlASelectsAndTypingReplacesTheSelection)
{
    Font script(FontDescription{.height = 20, .face = FaceRole::ScriptFace});
    input->SetFieldFont(script);
    input->SetTarget(&recorder, 102, true);
    const std::string paan = "qAn"; // पान as the conversion writes it
    const auto fill = [&] {
        input->SetText("");
        QTest::keyClicks(input, QStringLiteral("pAn"));
        ASSERT_EQ(input->Text(), paan);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(input->selectedText().size(), 3);
    };
    fill();
    QTest::keyClicks(input, QStringLiteral("pAnI"));
    EXPECT_EQ(input->Text(), "qAnI");
    fill();
    input->InsertText("qAnI");
    EXPECT_EQ(input->Text(), "qAnI");
    fill();
    QTest::keyClick(input, Qt::Key_Backspace);
    EXPECT_EQ(input->Text(), "");
    fill();
    input->InsertText("\b");
    EXPECT_EQ(input->Text(), "");
    fill();
    ASSERT_TRUE(input->InsertUnicode("\xE0\xA4\x95")); // क
    EXPECT_EQ(input->Text(), "_");
    // A plain field too.
    Font latin(FontDescription{.height = 20, .face = FaceRole::LatinFace});
    input->SetFieldFont(latin);
    input->SetTarget(&recorder, 1001, false);
    input->SetText("zeb");
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(input, QStringLiteral("tiger"));
    EXPECT_EQ(input->Text(), "tiger");
}

// A script field draws a sign typed after its consonant where it belongs: what the field shows is the word, not
// the order of the keys.
TEST_F(QueryInputWidget, AScriptFieldDrawsTypedSignsInPlace)
{
    ASSERT_EQ(AddPrivateFont("kosha.ttf"), 1) << "the private font belongs beside the test program";
    Font script(FontDescription{.height = 24, .face = FaceRole::ScriptFace});
    input->SetFieldFont(script);
    input->SetTarget(&recorder, 102, true);
    input->resize(200, 34);
    top.resize(200, 34);
    const auto picture = [&](const std::string& codes) {
        input->SetText(codes);
        input->setCursorPosition(0);
        input->clearFocus();
        return input->grab().toImage();
    };
    // Typing ki shows कि, drawn as the encoder writes it (the sign before the consonant).
    input->SetText("");
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("ki"));
    const std::string typed = input->Text();
    ASSERT_EQ(typed, "_\xA9");
    EXPECT_EQ(picture(typed), picture("i_"));
    EXPECT_NE(picture("i_"), picture("_i"));
    // The anusvara of SA<Mt sits on the syllable before the short-i sign.
    EXPECT_EQ(picture("sAibr"), picture("sAbir"));
    RemovePrivateFont("kosha.ttf");
}

TEST_F(QueryInputWidget, ReceivingTheFocusSendsTheIdTwice)
{
    input->SetTarget(&recorder, 1001, false);
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    input->clearFocus();
    recorder.commands.clear();
    input->setFocus();
    EXPECT_EQ(recorder.commands, (Commands{{1001, 1001}}));
}

TEST_F(QueryInputWidget, ConvertingFieldMarksGAndLeavesUnknownKeysToTheField)
{
    input->SetTarget(&recorder, 102, true);
    input->SetText("");
    QTest::keyClick(input, 'g');
    EXPECT_EQ(input->Text(), std::string(1, static_cast<char>(KeyConversion::GMarker)));
    EXPECT_TRUE(input->ConversionState().lastWasG);
    // A key that no table knows after g is left to the edit field, which inserts it.
    char unknown = 0;
    for (int ch = 33; ch < 127 && unknown == 0; ++ch) {
        const KeyStepResult step = KeyConversion::ConvertKey(input->ConversionState(), input->Text(), input->Caret(),
                                                             static_cast<unsigned char>(ch));
        if (step.action == KeyAction::Default && !QChar(ch).isLetter()) {
            unknown = static_cast<char>(ch);
        }
    }
    ASSERT_NE(unknown, 0);
    QTest::keyClick(input, unknown);
    EXPECT_EQ(input->Text(), std::string(1, static_cast<char>(KeyConversion::GMarker)) + unknown);
    EXPECT_FALSE(input->ConversionState().lastWasG);
}

TEST_F(QueryInputWidget, ConvertingFieldBackspace)
{
    input->SetTarget(&recorder, 102, true);
    input->SetText("ab");
    input->setCursorPosition(1);
    QTest::keyClick(input, Qt::Key_Backspace);
    EXPECT_EQ(input->Text(), "b");
    EXPECT_EQ(input->Caret(), 0);
    const KeyConversionState before = input->ConversionState();
    QTest::keyClick(input, Qt::Key_Backspace);
    EXPECT_EQ(input->Text(), "b");
    EXPECT_EQ(input->Caret(), 0);
    EXPECT_EQ(input->ConversionState().prev1, before.prev1);
}

struct InsertCase
{
    std::string text;
    int caret;
    std::string inserted;
    std::string result;
    int resultCaret;
};

class QueryInputInsert : public QueryInputWidget, public testing::WithParamInterface<InsertCase>
{
};

TEST_P(QueryInputInsert, InsertsOrDeletesAtTheCaret)
{
    const InsertCase& c = GetParam();
    input->SetTarget(&recorder, 1001, false);
    input->SetText(c.text);
    input->setCursorPosition(c.caret);
    recorder.commands.clear();
    input->InsertText(c.inserted);
    EXPECT_EQ(input->Text(), c.result);
    EXPECT_EQ(input->Caret(), c.resultCaret);
    EXPECT_FALSE(input->hasSelectedText());
    EXPECT_TRUE(recorder.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, QueryInputInsert,
                         testing::Values(InsertCase{"ab", 1, "xyz", "axyzb", 4}, InsertCase{"abcd", 3, "\b", "abd", 2},
                                         InsertCase{"abc", 0, "\b", "abc", 0}, InsertCase{"", 0, "q", "q", 1}));

TEST_F(QueryInputWidget, AScriptFaceShowsBytesAsGlyphCodes)
{
    Font script(FontDescription{.height = 20, .face = FaceRole::ScriptFace});
    input->SetFieldFont(script);
    input->SetText("\x41\xE2");
    EXPECT_EQ(input->text(), QString(QChar(0xF041)) + QChar(0xF0E2));
    EXPECT_EQ(input->Text(), "\x41\xE2");
    Font latin(FontDescription{.height = 20, .face = FaceRole::LatinFace});
    input->SetFieldFont(latin);
    // Windows-1252: 0xE2 is a with circumflex.
    EXPECT_EQ(input->text(), QString(QChar('A')) + QChar(0xE2));
}

} // namespace
} // namespace kosha
