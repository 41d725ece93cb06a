#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kosha {

// The static tables of the character chart: the texts of the 88 cells of each of the
// four layouts and the pixel offsets that place each text inside its 24 x 28 cell.
// Cells are numbered row by row, 11 to a row. Layouts 0 to 2 hold script texts of one
// to three glyph codes; layout 3 holds one Latin key per cell, the keys of the typing
// scheme. A blank cell holds BlankText (layout 3: a space).
class ChartTables final
{
public:
    static constexpr std::size_t CellCount = 88;
    static constexpr int LayoutCount = 4;

    // The one text of every blank cell; it begins with a space, and no other text does.
    static const std::string_view BlankText;

    // Cells that the topic search reads: the long vowel signs ा, ी and ू of layout 0 (LayoutTexts0) and the
    // long vowel letters आ, ई and ऊ of layout 1 (LayoutTexts1). Each letter cell holds one glyph code, which is
    // also the Windows-1252 code of â, î or û: a Latin text that writes a long vowel with a circumflex holds the
    // letter's byte.
    static constexpr int LongASignCell = 46;
    static constexpr int LongISignCell = 55;
    static constexpr int LongUSignCell = 66;
    static constexpr int LongALetterCell = 39;
    static constexpr int LongILetterCell = 49;
    static constexpr int LongULetterCell = 63;

    // Only the first 88 entries are cells. Entries 88 to 91 of LayoutTexts1 are shown by
    // layout 2; entries 88 to 94 of LayoutTexts0 are never shown.
    static const std::array<std::string_view, 95> LayoutTexts0;
    static const std::array<std::string_view, 92> LayoutTexts1;
    static const std::array<std::string_view, 88> LayoutTexts2;
    static const std::string_view LayoutKeys3;

    // Character i minus '0' is the offset in pixels of cell i.
    static const std::string_view OffsetsX0;
    static const std::string_view OffsetsX1;
    static const std::string_view OffsetsX2;
    static const std::string_view OffsetsX3;
    static const std::string_view OffsetsY0;
    static const std::string_view OffsetsY1;
    static const std::string_view OffsetsY2;
    static const std::string_view OffsetsY3;

    struct Offset
    {
        int dx = 0;
        int dy = 0;
    };

    // The text of a cell as the chart draws and delivers it: for layout 3 the single key.
    // Layouts outside 0 to 3 count as layout 3, as the chart's layout switch does; cells
    // outside 0 to 87 give an empty text.
    static std::string CellText(int layout, int cell);
    // The offsets of a cell; {0, 0} outside the tables.
    static Offset CellOffset(int layout, int cell);
    // What the chart draws for a cell whose text is a sign that needs a letter to sit on (a vowel sign, the
    // anusvara, chandrabindu, visarga, nukta, virama, reph or rakar): the sign on a dotted circle, the
    // short-i sign before it and every other sign after it. An empty text for every other cell; the text a
    // cell delivers is always CellText.
    static std::string SignOnCircle(int layout, int cell);

    // What the colours and cells of a layout mean, for the chart's tooltip (UTF-8).
    static std::string_view LayoutLegend(int layout);

    // The glyph code that the script face draws as a dotted circle.
    static constexpr char DottedCircle = '#';
};

} // namespace kosha
