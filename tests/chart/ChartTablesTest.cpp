// The shape of the chart tables: sizes, blank cells, shared texts, counts of different
// texts, the colour runs that the blank cells make, the texts the topic search shares, and
// that every text is made of real glyphs of the script.
#include "chart/ChartTables.h"
#include "data/ScriptCodec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kosha {
namespace {

// A cell is blank when its text is empty or begins with a space. The same test is used by every
// helper here, over the chart's 88 cells, numbered 0 to 87.
std::set<int> BlankCells(int layout)
{
    std::set<int> blanks;
    for (int i = 0; i < 88; ++i) {
        const std::string text = ChartTables::CellText(layout, i);
        if (text.empty() || text.front() == ' ')
            blanks.insert(i);
    }
    return blanks;
}

// The colour index (0 blue, 1 red, 2 black) of each non-blank cell, by the chart's rule.
std::vector<int> ColourOfCells(int layout)
{
    // Every cell starts at -1, so blank cells keep that value and only non-blank cells receive a
    // colour index.
    std::vector<int> colours(88, -1);
    int k = 0;
    for (int i = 0; i < 88; ++i) {
        const std::string text = ChartTables::CellText(layout, i);
        // Layout 0 changes colour at cells 28 and 63 with no blank cell between the runs. Traced
        // with its blanks 10, 15, 21 and 79: cells 0–14 are blue (10 does not count), 15 turns the
        // colour to red for 16–27 (21 does not count), 28 starts black through 62, 63 starts blue
        // through 78, and 79 turns red for 80–87.
        if (layout == 0 && (i == 28 || i == 63))
            k = (k + 1) % 3;
        const bool blank = text.empty() || text.front() == ' ';
        // Cells 10 and 21 are blank in every layout and keep the current colour. Any other blank
        // cell moves to the next colour, wrapping from black back to blue.
        if (blank && i != 10 && i != 21)
            k = (k + 1) % 3;
        if (!blank)
            colours[i] = k;
    }
    return colours;
}

// Both ends of the range are inclusive, and the message names the cell that breaks the run.
void ExpectRun(const std::vector<int>& colours, int first, int last, int colour)
{
    for (int i = first; i <= last; ++i)
        EXPECT_EQ(colours[i], colour) << "cell " << i;
}

// A repeated text counts once, so the result is lower than the number of non-blank cells wherever
// a layout reuses a text.
std::size_t DistinctNonBlank(int layout)
{
    std::set<std::string> texts;
    for (int i = 0; i < 88; ++i) {
        const std::string text = ChartTables::CellText(layout, i);
        if (!text.empty() && text.front() != ' ')
            texts.insert(text);
    }
    return texts.size();
}

TEST(ChartTables, Sizes)
{
    // Tables 0 and 1 hold more entries than the 88 cells. Table 1's entries 88 to 91 still appear,
    // through the cells of layout 2.
    EXPECT_EQ(ChartTables::LayoutTexts0.size(), 95u);
    EXPECT_EQ(ChartTables::LayoutTexts1.size(), 92u);
    EXPECT_EQ(ChartTables::LayoutTexts2.size(), 88u);
    EXPECT_GE(ChartTables::LayoutKeys3.size(), 88u);
    for (const auto offsets :
         {ChartTables::OffsetsX0, ChartTables::OffsetsX1, ChartTables::OffsetsX2, ChartTables::OffsetsX3,
          ChartTables::OffsetsY0, ChartTables::OffsetsY1, ChartTables::OffsetsY2, ChartTables::OffsetsY3}) {
        // Only the first 88 characters are read, and each must be a decimal digit because
        // CellOffset turns a character into a number by subtracting '0'.
        ASSERT_GE(offsets.size(), 88u);
        for (const char c : offsets.substr(0, 88))
            EXPECT_TRUE(c >= '0' && c <= '9') << "offset character " << c;
    }
}

TEST(ChartTables, BlankTextIsOneTextBeginningWithASpace)
{
    ASSERT_FALSE(ChartTables::BlankText.empty());
    EXPECT_EQ(ChartTables::BlankText.front(), ' ');
    // A blank entry must point at BlankText's own characters, not just hold equal text. A
    // non-blank entry holds at most 3 bytes.
    auto check = [](auto& table) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::string_view text = table[i];
            EXPECT_FALSE(text.empty()) << "entry " << i;
            if (!text.empty() && text.front() == ' ') {
                EXPECT_EQ(text, ChartTables::BlankText) << "entry " << i;
                EXPECT_EQ(text.data(), ChartTables::BlankText.data()) << "entry " << i << " is a copy";
            } else {
                EXPECT_LE(text.size(), 3u) << "entry " << i;
            }
        }
    };
    check(ChartTables::LayoutTexts0);
    check(ChartTables::LayoutTexts1);
    check(ChartTables::LayoutTexts2);
}

TEST(ChartTables, BlankCells)
{
    // Layout 2 is blank at 10, 21 and every cell from 43 on, so only 41 of its cells show text.
    EXPECT_EQ(BlankCells(0), (std::set<int>{10, 15, 21, 79}));
    EXPECT_EQ(BlankCells(1), (std::set<int>{10, 21, 60}));
    std::set<int> layout2{10, 21};
    for (int i = 43; i < 88; ++i)
        layout2.insert(i);
    EXPECT_EQ(BlankCells(2), layout2);
    // Layout 3 has no text table: its key characters hold a space in the same two cells.
    EXPECT_EQ(ChartTables::LayoutKeys3[10], ' ');
    EXPECT_EQ(ChartTables::LayoutKeys3[21], ' ');
}

TEST(ChartTables, SharedTextsAndCounts)
{
    // Layout 0 has 84 non-blank cells and 84 texts, so none repeats. Layout 1 has 85 cells but
    // only 84 texts, because entries 43 and 57 are equal.
    EXPECT_EQ(DistinctNonBlank(0), 84u);
    EXPECT_EQ(DistinctNonBlank(1), 84u);
    // Layout 2: its 10 digits plus the 24 different texts that its 31 mapped cells show give 34.
    EXPECT_EQ(DistinctNonBlank(2), 34u);
    EXPECT_EQ(ChartTables::LayoutTexts1[43], ChartTables::LayoutTexts1[57]);
    EXPECT_EQ(88u - BlankCells(1).size(), 85u);
}

TEST(ChartTables, LayoutTwoShowsLayoutOneEntries)
{
    // Each pair is a cell of layout 2 and the entry of table 1 it shows. Seven entries appear
    // twice (71, 74, 79, 81, 82, 85 and 88), so the 31 cells show 24 texts.
    const int mapping[][2] = {{11, 72}, {12, 73}, {13, 75}, {14, 76}, {15, 84}, {16, 78}, {17, 77}, {18, 89},
                              {19, 90}, {20, 68}, {22, 71}, {23, 74}, {24, 79}, {25, 81}, {26, 82}, {27, 85},
                              {28, 88}, {29, 69}, {30, 70}, {31, 71}, {32, 74}, {33, 79}, {34, 80}, {35, 81},
                              {36, 82}, {37, 83}, {38, 85}, {39, 86}, {40, 87}, {41, 88}, {42, 91}};
    for (const auto& [cell, entry] : mapping)
        EXPECT_EQ(ChartTables::LayoutTexts2[cell], ChartTables::LayoutTexts1[entry]) << "cell " << cell;
    // Entries 68 to 91 are 24 different texts.
    std::set<std::string_view> used(ChartTables::LayoutTexts1.begin() + 68, ChartTables::LayoutTexts1.end());
    // Entries 68 to 91 are exactly 24 entries, so none of them repeats another.
    EXPECT_EQ(used.size(), 24u);
}

TEST(ChartTables, LayoutTwoDigitsAreItsOwn)
{
    for (int i = 0; i < 10; ++i) {
        const std::string_view digit = ChartTables::LayoutTexts2[i];
        // Cells 0 to 9 of layout 2 hold "0" to "9", and no other entry of any table equals them.
        EXPECT_EQ(digit, std::string(1, static_cast<char>('0' + i)));
        for (const auto& other : ChartTables::LayoutTexts0)
            EXPECT_NE(other, digit);
        for (const auto& other : ChartTables::LayoutTexts1)
            EXPECT_NE(other, digit);
        for (int j = 10; j < 88; ++j)
            EXPECT_NE(ChartTables::LayoutTexts2[j], digit);
    }
    // No other text begins with a digit, so only the digit cells are ignored by digit-clicks.
    for (int layout = 0; layout < 3; ++layout) {
        // Layout 2 starts at 10 to skip its own digit cells.
        for (int i = layout == 2 ? 10 : 0; i < 88; ++i) {
            const std::string text = ChartTables::CellText(layout, i);
            EXPECT_FALSE(!text.empty() && text.front() >= '0' && text.front() <= '9')
                << "layout " << layout << " cell " << i;
        }
    }
}

TEST(ChartTables, ColourRuns)
{
    // The runs below follow the trace given in ColourOfCells.
    const auto zero = ColourOfCells(0);
    ExpectRun(zero, 0, 9, 0);
    ExpectRun(zero, 11, 14, 0);
    ExpectRun(zero, 16, 20, 1);
    ExpectRun(zero, 22, 27, 1);
    ExpectRun(zero, 28, 62, 2);
    ExpectRun(zero, 63, 78, 0);
    ExpectRun(zero, 80, 87, 1);
    // Layout 1's only other blank, cell 60, turns the colour from blue to red.
    const auto one = ColourOfCells(1);
    ExpectRun(one, 0, 9, 0);
    ExpectRun(one, 11, 20, 0);
    ExpectRun(one, 22, 59, 0);
    ExpectRun(one, 61, 87, 1);
    const auto two = ColourOfCells(2);
    // Layout 2 is blank from cell 43 on, so runs are checked only up to 42.
    ExpectRun(two, 0, 9, 0);
    ExpectRun(two, 11, 20, 0);
    ExpectRun(two, 22, 42, 0);
}

TEST(ChartTables, TextsSharedWithTheTopicSearch)
{
    // The topic search finds these texts by cell index, so moving a text in the table changes what
    // it reads.
    EXPECT_EQ(ChartTables::LayoutTexts0[ChartTables::LongASignCell], "A");
    EXPECT_EQ(ChartTables::LayoutTexts0[ChartTables::LongISignCell], "I");
    EXPECT_EQ(ChartTables::LayoutTexts0[ChartTables::LongUSignCell], "U");
    // The Windows-1252 codes of â, î and û.
    EXPECT_EQ(ChartTables::LayoutTexts1[ChartTables::LongALetterCell], "\xE2");
    EXPECT_EQ(ChartTables::LayoutTexts1[ChartTables::LongILetterCell], "\xEE");
    EXPECT_EQ(ChartTables::LayoutTexts1[ChartTables::LongULetterCell], "\xFB");
}

TEST(ChartTables, TextsAreGlyphsOfTheScript)
{
    for (int layout = 0; layout < 3; ++layout) {
        for (int i = 0; i < 88; ++i) {
            const std::string text = ChartTables::CellText(layout, i);
            // Blank cells begin with the shared blank text's space and are skipped.
            if (text.front() == ' ')
                continue;
            for (const char c : text) {
                const auto kind = ScriptCodec::Glyph(static_cast<unsigned char>(c)).kind;
                EXPECT_NE(kind, ScriptGlyphKind::Unused) << "layout " << layout << " cell " << i;
                EXPECT_NE(kind, ScriptGlyphKind::Marker) << "layout " << layout << " cell " << i;
                // In SignOnCircle's strings '#' marks the circle, as the cases below show, so no
                // text may contain it.
                EXPECT_TRUE(c != '#' && c != '&' && c != '\n' && c != '\r');
            }
        }
    }
}

TEST(ChartTables, SignsAreDrawnOnADottedCircle)
{
    struct Case
    {
        int layout;
        int cell;
        std::string_view drawn;
    };
    // SignOnCircle gives the string to draw for a sign. Letters, layout 3 and cells outside the
    // table give an empty string.
    const Case cases[] = {
        {0, 44, "#b"},    // anusvara after the circle
        {0, 46, "#A"},    // aa sign
        {0, 49, "#A^"},   // aa sign with candra
        {0, 54, "i#"},    // the short-i sign as typed, drawn before the circle as it will stand
        {0, 59, "#\x76"}, // rakar
        {0, 0, ""},       // a letter stands alone
        {0, 53, ""},      // the avagraha is a letter-like sign of its own
        {3, 44, ""},      // the key layout draws keys
        {0, 200, ""},     // outside the table
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartTables::SignOnCircle(c.layout, c.cell), c.drawn) << c.layout << "/" << c.cell;
    }
    // The circle is the script face's drawing of a code without a glyph.
    EXPECT_EQ(ScriptCodec::Glyph(static_cast<unsigned char>(ChartTables::DottedCircle)).kind, ScriptGlyphKind::Unused);
    // Each of the four layouts, 0 to 3, must have a legend.
    for (int layout = 0; layout < 4; ++layout) {
        EXPECT_FALSE(ChartTables::LayoutLegend(layout).empty());
    }
}

TEST(ChartTables, CellTextAndOffsetOutsideTheTables)
{
    // Negative cells and cells from 88 on give an empty text.
    EXPECT_EQ(ChartTables::CellText(0, -1), "");
    EXPECT_EQ(ChartTables::CellText(0, 88), "");
    // Layout 3 gives the key character alone, and any layout above 3, as 7 here, reads the same
    // way.
    EXPECT_EQ(ChartTables::CellText(3, 0), std::string(1, ChartTables::LayoutKeys3[0]));
    EXPECT_EQ(ChartTables::CellText(7, 0), ChartTables::CellText(3, 0));
    // An offset outside the table is 0. Inside, it is the digit's value, so a '4' gives 4.
    EXPECT_EQ(ChartTables::CellOffset(1, 88).dx, 0);
    EXPECT_EQ(ChartTables::CellOffset(1, 5).dx, ChartTables::OffsetsX1[5] - '0');
    EXPECT_EQ(ChartTables::CellOffset(2, 5).dy, ChartTables::OffsetsY2[5] - '0');
}

} // namespace
} // namespace kosha
