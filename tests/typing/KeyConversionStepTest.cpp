// The conversion step and InsertText, exercised on small tables made for the test, so that
// every step of the conversion is reached by a case whose outcome is obvious from the data.
#include "typing/KeyConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {
namespace {

// Codes in the tables are ASCII letters or digits here, so that texts read plainly.
//  AfterGQuads:  (k, y) -> "QR"; the pair "yx" only occurs inside a record (no match).
//  AfterGPairs:  (k, s) -> "X"; (t, r) -> "T".
//  AfterGKeys:   index 0 'i', 1 'a', 10 'n', 11 'm'; others filler.
//  BeforeGKeys:  'k' -> 'K', 'p' -> 'P'.
//  PairTable:    (k, h) -> 'H' at record 0; (l, i) record 4; (r, i) record 8; (b, h) record 1.
//  KeyTable:     'k' -> 'K'... (see table).
const ConversionTables& TestTables()
{
    // The ten strings fill ConversionTables in this order: quads, after-g pairs, after-g keys and
    // their codes, before-g keys and their codes, the pair table, the key table and its codes, and
    // the plain keys. The filler "000" records push "li" to offset 12 and "ri" to offset 24, which
    // are records 4 and 8.
    static const ConversionTables tables{
        "kyQRAyxB", "ksXtrT", "ia23456789nm", "VG........NM", "kp", "KP", "khHbhB000000li1000000000ri2000000wz",
        "kbltr",    "cdefs",  "0123.",
    };
    return tables;
}

// One call of ConvertKey: the state and field before the key, and what it must give back.
// expectedText and expectedCaret are compared for every action, so Default and Swallowed cases
// repeat the input field.
struct StepCase
{
    const char* name;
    // prev1 is the last key, prev2 the key before it, and lastWasG tells whether the last key was
    // g. The after-g lookups pair prev2, the letter typed before the g, with the new key.
    KeyConversionState before;
    std::string text;
    // May lie past the text's end. CaretBeyondTextAppends expects it clamped, so caret 7 on "ab"
    // appends and gives caret 3.
    int caret;
    unsigned char key;
    KeyAction action;
    std::string expectedText; // the field after the key (unchanged for Default and Swallowed)
    int expectedCaret;
    // In every case here except Swallowed, the new key becomes prev1, the old prev1 moves to
    // prev2, and lastWasG is true only after g. A Swallowed key leaves the state exactly as it
    // was.
    KeyConversionState after;
};

// Casts each char to the unsigned code the state stores, so that the cases can be written as
// letters.
KeyConversionState State(char prev1, char prev2, bool lastWasG)
{
    return KeyConversionState{static_cast<unsigned char>(prev1), static_cast<unsigned char>(prev2), lastWasG};
}

class ConversionStep : public testing::TestWithParam<StepCase>
{
};

TEST_P(ConversionStep, GivesTextCaretAndState)
{
    const StepCase& c = GetParam();
    // Passes TestTables() explicitly, so this step reads only the small tables above.
    const KeyStepResult result = KeyConversion::ConvertKey(c.before, c.text, c.caret, c.key, TestTables());
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.edit.text, c.expectedText);
    EXPECT_EQ(result.edit.caret, c.expectedCaret);
    EXPECT_EQ(result.state.prev1, c.after.prev1);
    EXPECT_EQ(result.state.prev2, c.after.prev2);
    EXPECT_EQ(result.state.lastWasG, c.after.lastWasG);
}

// The g marker as these tables use it: a g writes this code at the caret, and the after-g steps
// replace it.
const std::string Marker(1, '&');

// The cases follow the step's order: Backspace, g, then the after-g quads, pairs and keys (only
// while lastWasG), then the pair table on (prev1, key), the key table, the plain keys, and
// otherwise Default. For example, state (g, k) with "zc&" and key y finds "ky" at quad offset 0,
// so "c&" becomes "QR". "yx" sits at offset 5 inside "AyxB", off the 4-code boundary, so it
// misses. "Hb" at pair offset 2 misses the same way, and b falls through to the key table's d.
INSTANTIATE_TEST_SUITE_P(
    Steps, ConversionStep,
    testing::Values(StepCase{"BackspaceAtOneDeletesFirst", State('a', 'b', true), "xy", 1, 8, KeyAction::Replaced, "y",
                             0, State(8, 'a', false)},
                    StepCase{"BackspaceAtZeroChangesNothing", State('a', 'b', true), "xy", 0, 8, KeyAction::Swallowed,
                             "xy", 0, State('a', 'b', true)},
                    StepCase{"BackspaceInTheMiddle", State(' ', ' ', false), "abc", 2, 8, KeyAction::Replaced, "ac", 1,
                             State(8, ' ', false)},
                    StepCase{"GAppendsMarker", State('x', 'y', false), "ab", 2, 'g', KeyAction::Replaced, "ab" + Marker,
                             3, State('g', 'x', true)},
                    StepCase{"GInsertsMarkerAtCaret", State(' ', ' ', false), "ab", 1, 'g', KeyAction::Replaced, "a&b",
                             2, State('g', ' ', true)},
                    StepCase{"QuadReplacesLetterAndMarker", State('g', 'k', true), "zc&", 3, 'y', KeyAction::Replaced,
                             "zQR", 3, State('y', 'g', false)},
                    StepCase{"PairReplacesLetterAndMarkerWithOne", State('g', 'k', true), "zc&", 3, 's',
                             KeyAction::Replaced, "zX", 2, State('s', 'g', false)},
                    StepCase{"SecondPairRecord", State('g', 't', true), "f&", 2, 'r', KeyAction::Replaced, "T", 1,
                             State('r', 'g', false)},
                    StepCase{"AfterGKeyIndexZeroAddsV", State('g', 'q', true), "z&", 2, 'i', KeyAction::Replaced, "zVv",
                             3, State('i', 'g', false)},
                    StepCase{"AfterGKeyLowIndexReplacesMarker", State('g', 'q', true), "z&", 2, 'a',
                             KeyAction::Replaced, "zG", 2, State('a', 'g', false)},
                    StepCase{"AfterGKeyHighIndexChangesLetterBefore", State('g', 'p', true), "ze&", 3, 'n',
                             KeyAction::Replaced, "zPN", 3, State('n', 'g', false)},
                    StepCase{"AfterGKeyHighIndexUnknownLetterBefore", State('g', 'q', true), "ze&", 3, 'm',
                             KeyAction::Replaced, "zeM", 3, State('m', 'g', false)},
                    StepCase{"QuadAcrossRecordsDoesNotMatch", State('g', 'y', true), "e&", 2, 'x', KeyAction::Default,
                             "e&", 2, State('x', 'g', false)},
                    StepCase{"AfterGTablesIgnoredWithoutG", State('k', ' ', false), "c", 1, 'y', KeyAction::Default,
                             "c", 1, State('y', 'k', false)},
                    StepCase{"PairRecordReplacesPrevious", State('k', ' ', false), "ac", 2, 'h', KeyAction::Replaced,
                             "aH", 2, State('h', 'k', false)},
                    StepCase{"PairRecordFourMovesShortI", State('l', ' ', false), "ae", 2, 'i', KeyAction::Replaced,
                             std::string("ai\x83"), 3, State('i', 'l', false)},
                    StepCase{"PairRecordEightMovesShortI", State('r', ' ', false), "ae", 2, 'i', KeyAction::Replaced,
                             std::string("ai\x93"), 3, State('i', 'r', false)},
                    StepCase{"PairRecordBehindTheGSteps", State('b', 'g', true), "&c", 2, 'h', KeyAction::Replaced,
                             "&B", 2, State('h', 'b', false)},
                    StepCase{"PairOffBoundaryDoesNotMatch", State('H', ' ', false), "a", 1, 'b', KeyAction::Replaced,
                             "ad", 2, State('b', 'H', false)},
                    StepCase{"KeyTableInsertsItsCode", State(' ', ' ', false), "ab", 1, 'l', KeyAction::Replaced, "aeb",
                             2, State('l', ' ', false)},
                    StepCase{"PlainKeyInsertsItself", State(' ', ' ', false), "ab", 2, '.', KeyAction::Replaced, "ab.",
                             3, State('.', ' ', false)},
                    StepCase{"UnknownKeyLeftToTheField", State('a', 'b', true), "ab" + Marker, 3, '!',
                             KeyAction::Default, "ab" + Marker, 3, State('!', 'a', false)},
                    StepCase{"CaretBeyondTextAppends", State(' ', ' ', false), "ab", 7, 'k', KeyAction::Replaced, "abc",
                             3, State('k', ' ', false)}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The expected text keeps only the first 99 codes followed by the new code; the 21 codes after the
// caret are not in the result.
TEST(ConversionStep, WorksOnTheFirst99Characters)
{
    const std::string text(120, 'a');
    const KeyStepResult result = KeyConversion::ConvertKey({}, text, 99, 'k', TestTables());
    ASSERT_EQ(result.action, KeyAction::Replaced);
    EXPECT_EQ(result.edit.text, std::string(99, 'a') + "c");
    EXPECT_EQ(result.edit.caret, 100);
}

TEST(ConversionStep, TypeKeysRunsTheFieldThroughEveryKey)
{
    KeyConversionState state;
    // k -> c, g -> marker, s after (k, g) -> X, ! left to the field, Backspace removes it.
    const FieldEdit field = KeyConversion::TypeKeys("kgs!\b", state, {}, TestTables());
    // k writes c and g appends the marker. Then s, with prev2 k, replaces "c&" by X. TypeKeys lets
    // the Default '!' be inserted as an edit field would, and the Backspace step then removes it.
    EXPECT_EQ(field, (FieldEdit{"X", 1}));
    // Backspace enters the state as key code 8, which pushes '!' into prev2.
    EXPECT_EQ(state.prev1, 8);
    EXPECT_EQ(state.prev2, '!');
    EXPECT_FALSE(state.lastWasG);
}

// One call of InsertText. When changes is false the call returns no edit, and the expected field
// and caret are not read.
struct InsertCase
{
    const char* name;
    std::string field;
    int caret;
    std::string text;
    bool changes;
    std::string expectedField;
    int expectedCaret;
};

class InsertTextRule : public testing::TestWithParam<InsertCase>
{
};

TEST_P(InsertTextRule, EditsTheField)
{
    const InsertCase& c = GetParam();
    const auto result = KeyConversion::InsertText(c.field, c.caret, c.text);
    ASSERT_EQ(result.has_value(), c.changes);
    if (result) {
        EXPECT_EQ(result->text, c.expectedField);
        EXPECT_EQ(result->caret, c.expectedCaret);
    }
}

// A text whose first code is Backspace deletes the code before the caret and drops the rest, so
// "\bzz" at caret 2 in "abcd" gives "acd" with caret 1. At caret 0 nothing is returned. An empty
// text still returns an edit, with the field and caret unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, InsertTextRule,
                         testing::Values(InsertCase{"InsertsInTheMiddle", "ab", 1, "xyz", true, "axyzb", 4},
                                         InsertCase{"BackspaceDeletesBeforeCaret", "abcd", 3, "\b", true, "abd", 2},
                                         InsertCase{"BackspaceAtStartChangesNothing", "abcd", 0, "\b", false, "", 0},
                                         InsertCase{"OnlyTheFirstCodeDecidesBackspace", "abcd", 2, "\bzz", true, "acd",
                                                    1},
                                         InsertCase{"LineFeedIsInserted", "ab", 2, "\n", true, "ab\n", 3},
                                         InsertCase{"EmptyTextKeepsCaret", "ab", 1, "", true, "ab", 1},
                                         InsertCase{"CaretBeyondEndAppends", "ab", 9, "c", true, "abc", 3}),
                         [](const testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

TEST(InsertTextRule, WorksOnTheFirst199Characters)
{
    // Only the first 199 codes survive: 250 codes with "b" inserted at 199 give 200 codes, and the
    // caret lands at 200.
    const auto result = KeyConversion::InsertText(std::string(250, 'a'), 199, "b");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, std::string(199, 'a') + "b");
    EXPECT_EQ(result->caret, 200);
}

} // namespace
} // namespace kosha
