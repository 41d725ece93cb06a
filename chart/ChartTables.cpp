#include "chart/ChartTables.h"

#include "data/ScriptCodec.h"

namespace kosha {

// The cells follow the order in which a learner looks for letters.
//
// Layout 0, the letters: consonants by their places of articulation, with the nukta letters
// beside the letters they come from (blue: क to ञ with क़ ख़ ग़ ज़; red: ट to ण, ड़ ढ़, त to
// ध; black: न to ळ), then the vowel signs and marks (black and blue; each short sign sits
// beside its long one: ि ी, ु ू), the consonants joined with their sign (रु, दु, हू, ...),
// and in red the conjunct letters that Hindi teaches with the alphabet (क्ष त्र ज्ञ श्र)
// and the commonest ligatures.
//
// Layout 1, what joins them: the half forms (blue), the ligatures, the vowels as letters
// (अ आ, इ ई in blue; ऋ उ ऊ ए ऐ ओ औ in red) and the punctuation that layout 2 shows again.
// The rakar appears twice, beside the half forms and beside the ligatures.
//
// Layout 2, numbers and punctuation: the Devanagari digits, then punctuation and brackets
// in pairs.
//
// Layout 3, the keys of the phonetic typing (docs/typing.md): consonant keys, sign and mark
// keys, the keys of the vowel letters, digits and punctuation.

const std::string_view ChartTables::BlankText = " ";

const std::array<std::string_view, 95> ChartTables::LayoutTexts0{
    "_",       // 0 क
    "K",       // 1 ख
    "g",       // 2 ग
    "G",       // 3 घ
    "\x5C",    // 4 ङ
    "c",       // 5 च
    "X",       // 6 छ
    "j",       // 7 ज
    "J",       // 8 झ
    "N",       // 9 ञ
    BlankText, // 10 (blank)
    "\x92",    // 11 क़
    "\x8B",    // 12 ख़
    "\xA7",    // 13 ग़
    "\xAC",    // 14 ज़
    BlankText, // 15 (blank)
    "T",       // 16 ट
    "Q",       // 17 ठ
    "D",       // 18 ड
    "B",       // 19 ढ
    "t",       // 20 ण
    BlankText, // 21 (blank)
    "E",       // 22 ड़
    "C",       // 23 ढ़
    "r",       // 24 त
    "F",       // 25 थ
    "d",       // 26 द
    "W",       // 27 ध
    "n",       // 28 न
    "q",       // 29 प
    "P",       // 30 फ
    "\x94",    // 31 फ़
    "z",       // 32 ब
    "V",       // 33 भ
    "M",       // 34 म
    "f",       // 35 य
    "R",       // 36 र
    "L",       // 37 ल
    "y",       // 38 व
    "s",       // 39 श
    "O",       // 40 ष
    "S",       // 41 स
    "H",       // 42 ह
    "$",       // 43 ळ
    "b",       // 44 ं
    "\x9A",    // 45 ँ
    "A",       // 46 ा
    "\x8F",    // 47 ो
    "\x90",    // 48 ौ
    "A"
    "^",       // 49 ाॅ
    "\x91",    // 50 ः
    "\xA1",    // 51 ्
    "u",       // 52 ़
    "%",       // 53 ऽ
    "\xA9",    // 54 ि
    "I",       // 55 ी
    "m",       // 56 े
    "\x8E",    // 57 ै
    "\x8D",    // 58 ृ
    "v",       // 59 ्र
    "Z",       // 60 र्
    "^",       // 61 ॅ
    "\x95",    // 62 ॐ
    "\x96",    // 63 ।
    "\xA0",    // 64 ॥
    "`",       // 65 ु
    "U",       // 66 ू
    "\xED",    // 67 रु
    "\xEF",    // 68 रू
    "\xF0",    // 69 दु
    "\xF1",    // 70 दू
    "\xF2",    // 71 हु
    "\xF3",    // 72 हू
    "\xF4",    // 73 दृ
    "\xF5",    // 74 हृ
    "\xE5",    // 75 त्त
    "\xE6",    // 76 क्र
    "\xE7",    // 77 द्र
    "\xEB",    // 78 ट्र
    BlankText, // 79 (blank)
    "\xD0",    // 80 क्ष
    "\xD1",    // 81 त्र
    "\xD2",    // 82 ज्ञ
    "\xD3",    // 83 श्र
    "\xD4",    // 84 द्ध
    "\xD7",    // 85 द्य
    "\xD5",    // 86 द्व
    "\xD8",    // 87 ट्ट
    "\xD9",    // 88 ह्म
    "\xDA",    // 89 ह्य
    "\xE1",    // 90 ह्न
    "\xE3",    // 91 ह्र
    "\xE4",    // 92 ह्व
    "\xE9",    // 93 ह्ल
    "\xFA",    // 94 न्न
};

const std::array<std::string_view, 92> ChartTables::LayoutTexts1{
    "\x87",    // 0 क्
    "\xC0",    // 1 ख्
    "\xC1",    // 2 ग्
    "\xC2",    // 3 घ्
    "\xC3",    // 4 च्
    "\x89",    // 5 ज्
    "\xC4",    // 6 झ्
    "\x9C",    // 7 ञ्
    "\xA5",    // 8 ण्
    "\xC5",    // 9 त्
    BlankText, // 10 (blank)
    "\xC6",    // 11 थ्
    "\xC7",    // 12 ध्
    "\xE8",    // 13 न्
    "\xC8",    // 14 प्
    "\x85",    // 15 फ्
    "\xC9",    // 16 ब्
    "\xCA",    // 17 भ्
    "Y",       // 18 म्
    "\xCB",    // 19 य्
    "\xCC",    // 20 ल्
    BlankText, // 21 (blank)
    "\xCD",    // 22 व्
    "\xD6",    // 23 श्
    "\xAA",    // 24 ष्
    "w",       // 25 स्
    "\xCE",    // 26 ह्
    "\x9B",    // 27 ङ्
    "\x86",    // 28 क़्
    "\xCF",    // 29 ख़्
    "\x88",    // 30 ज़्
    "\x84",    // 31 फ़्
    "\xFA",    // 32 न्न
    "\xF8",    // 33 ष्ट
    "\xF9",    // 34 ष्ठ
    "\xF6",    // 35 श्च
    "\xF7",    // 36 श्व
    "\xEC",    // 37 ड्र
    "a",       // 38 अ
    "\xE2",    // 39 आ
    "a"
    "b", // 40 अं
    "a"
    "\x91", // 41 अः
    "\xE2"
    "^",       // 42 आॅ
    "v",       // 43 ्र
    "\xD9",    // 44 ह्म
    "\xDA",    // 45 ह्य
    "\xE1",    // 46 ह्न
    "\xE3",    // 47 ह्र
    "\x80",    // 48 इ
    "\xEE",    // 49 ई
    "\xE4",    // 50 ह्व
    "\xE9",    // 51 ह्ल
    "\xDB",    // 52 द्द
    "\xDC",    // 53 द्म
    "\xDD",    // 54 द्भ
    "\xDE",    // 55 द्ग
    "\xDF",    // 56 ड्ड
    "v",       // 57 ्र
    "\xE0",    // 58 ट्ठ
    "\xEA",    // 59 ड्ढ
    BlankText, // 60 (blank)
    "@",       // 61 ऋ
    "\x81",    // 62 उ
    "\xFB",    // 63 ऊ
    "e",       // 64 ए
    "\x82",    // 65 ऐ
    "\x8A",    // 66 ओ
    "\x8C",    // 67 औ
    "\x96",    // 68 ।
    "\xA0",    // 69 ॥
    "%",       // 70 ऽ
    "-",       // 71 -
    ",",       // 72 ,
    ".",       // 73 .
    "/",       // 74 /
    "\x3F",    // 75 ?
    "!",       // 76 !
    "+",       // 77
    ";",       // 78 ;
    "(",       // 79 (
    ")",       // 80 )
    "[",       // 81 [
    "]",       // 82 ]
    "{",       // 83 {
    ":",       // 84 :
    "}",       // 85 }
    "\x9D",    // 86 ‘
    "\x9E",    // 87 ’
    "\x22",    // 88 "
    "=",       // 89 =
    "*",       // 90 *
    "\x27",    // 91 '
};

const std::array<std::string_view, 88> ChartTables::LayoutTexts2{
    "0",       // 0 digit ०
    "1",       // 1 digit १
    "2",       // 2 digit २
    "3",       // 3 digit ३
    "4",       // 4 digit ४
    "5",       // 5 digit ५
    "6",       // 6 digit ६
    "7",       // 7 digit ७
    "8",       // 8 digit ८
    "9",       // 9 digit ९
    BlankText, // 10
    ",",       // 11 = LayoutTexts1[72] ,
    ".",       // 12 = LayoutTexts1[73] .
    "\x3F",    // 13 = LayoutTexts1[75] ?
    "!",       // 14 = LayoutTexts1[76] !
    ":",       // 15 = LayoutTexts1[84] :
    ";",       // 16 = LayoutTexts1[78] ;
    "+",       // 17 = LayoutTexts1[77]
    "=",       // 18 = LayoutTexts1[89] =
    "*",       // 19 = LayoutTexts1[90] *
    "\x96",    // 20 = LayoutTexts1[68] ।
    BlankText, // 21
    "-",       // 22 = LayoutTexts1[71] -
    "/",       // 23 = LayoutTexts1[74] /
    "(",       // 24 = LayoutTexts1[79] (
    "[",       // 25 = LayoutTexts1[81] [
    "]",       // 26 = LayoutTexts1[82] ]
    "}",       // 27 = LayoutTexts1[85] }
    "\x22",    // 28 = LayoutTexts1[88] "
    "\xA0",    // 29 = LayoutTexts1[69] ॥
    "%",       // 30 = LayoutTexts1[70] ऽ
    "-",       // 31 = LayoutTexts1[71] -
    "/",       // 32 = LayoutTexts1[74] /
    "(",       // 33 = LayoutTexts1[79] (
    ")",       // 34 = LayoutTexts1[80] )
    "[",       // 35 = LayoutTexts1[81] [
    "]",       // 36 = LayoutTexts1[82] ]
    "{",       // 37 = LayoutTexts1[83] {
    "}",       // 38 = LayoutTexts1[85] }
    "\x9D",    // 39 = LayoutTexts1[86] ‘
    "\x9E",    // 40 = LayoutTexts1[87] ’
    "\x22",    // 41 = LayoutTexts1[88] "
    "\x27",    // 42 = LayoutTexts1[91] '
    BlankText, // 43
    BlankText, // 44
    BlankText, // 45
    BlankText, // 46
    BlankText, // 47
    BlankText, // 48
    BlankText, // 49
    BlankText, // 50
    BlankText, // 51
    BlankText, // 52
    BlankText, // 53
    BlankText, // 54
    BlankText, // 55
    BlankText, // 56
    BlankText, // 57
    BlankText, // 58
    BlankText, // 59
    BlankText, // 60
    BlankText, // 61
    BlankText, // 62
    BlankText, // 63
    BlankText, // 64
    BlankText, // 65
    BlankText, // 66
    BlankText, // 67
    BlankText, // 68
    BlankText, // 69
    BlankText, // 70
    BlankText, // 71
    BlankText, // 72
    BlankText, // 73
    BlankText, // 74
    BlankText, // 75
    BlankText, // 76
    BlankText, // 77
    BlankText, // 78
    BlankText, // 79
    BlankText, // 80
    BlankText, // 81
    BlankText, // 82
    BlankText, // 83
    BlankText, // 84
    BlankText, // 85
    BlankText, // 86
    BlankText, // 87
};

const std::string_view ChartTables::LayoutKeys3 = "kKGgcCjJY\\ "
                                                  "fFqQNtTdDn "
                                                  "pPbBmyrlvwV"
                                                  "SxshLzXZ Ai"
                                                  "IuUReEoOM~H"
                                                  "._^<`W a@%|"
                                                  " 0123456789"
                                                  " !'(),-/:;?";

const std::string_view ChartTables::OffsetsX0 =
    "6688777666066860888870888787886686789787878699999999997999999959799868788887688068766778";
const std::string_view ChartTables::OffsetsX1 =
    "7799888889088997989980999887778778877864654966788876866889880686884497999998989999999999";
const std::string_view ChartTables::OffsetsX2 =
    "8888877888099899988790999999879999999999989000000000000000000000000000000000000000000000";
const std::string_view ChartTables::OffsetsX3 =
    "7778878877077877878770777777787777777777707778777777777777787088770778877787807878877787";
const std::string_view ChartTables::OffsetsY0 =
    "4444444434033330444440223434444344443344432499466630046699009974400331111123332034342322";
const std::string_view ChartTables::OffsetsY1 =
    "4455543553055554555530545321333344422244546022223522242220220344246644430044442444443499";
const std::string_view ChartTables::OffsetsY2 =
    "4343433443000443244740344444944344444449999000000000000000000000000000000000000000000000";
const std::string_view ChartTables::OffsetsY3 =
    "6553455555065355556540356543464455446545505654554545555109595044540556555555505955045436";

std::string ChartTables::CellText(int layout, int cell)
{
    if (cell < 0 || cell >= static_cast<int>(CellCount))
        return {};
    const auto index = static_cast<std::size_t>(cell);
    switch (layout) {
    case 0:
        return std::string(LayoutTexts0[index]);
    case 1:
        return std::string(LayoutTexts1[index]);
    case 2:
        return std::string(LayoutTexts2[index]);
    default:
        return std::string(1, LayoutKeys3[index]);
    }
}

ChartTables::Offset ChartTables::CellOffset(int layout, int cell)
{
    if (cell < 0 || cell >= static_cast<int>(CellCount))
        return {};
    static const std::string_view xs[LayoutCount] = {OffsetsX0, OffsetsX1, OffsetsX2, OffsetsX3};
    static const std::string_view ys[LayoutCount] = {OffsetsY0, OffsetsY1, OffsetsY2, OffsetsY3};
    const int l = layout >= 0 && layout < 3 ? layout : 3;
    const auto index = static_cast<std::size_t>(cell);
    return Offset{xs[l][index] - '0', ys[l][index] - '0'};
}

namespace {

constexpr unsigned char TypedShortI = 0xA9;
constexpr char DrawnShortI = 'i';

} // namespace

std::string_view ChartTables::LayoutLegend(int layout)
{
    static constexpr std::string_view Legends[LayoutCount] = {
        "Letters. The colours only set groups apart: consonants in blue (क to ञ), red (ट to ध) and black "
        "(न to ळ), then the vowel signs and marks, shown on a dotted circle, then letters joined with a sign "
        "and, in red, the conjuncts. Click a cell to type it; ⇦ deletes the last character, ↵ is the Enter key.",
        "Joining forms. Half forms of the consonants in blue, then the ligatures, the vowels as letters and "
        "punctuation in red. Click a cell to type it; ⇦ deletes the last character, ↵ is the Enter key.",
        "Digits and punctuation. Click a cell to type it; ⇦ deletes the last character, ↵ is the Enter key.",
        "The keys of the phonetic typing (see the typing guide): consonants, signs and marks, vowels, digits "
        "and punctuation. Click a key to type it; ⇦ deletes the last character, ↵ is the Enter key.",
    };
    return Legends[layout >= 0 && layout < 3 ? layout : 3];
}

std::string ChartTables::SignOnCircle(int layout, int cell)
{
    if (layout < 0 || layout > 2) {
        return {};
    }
    const std::string text = CellText(layout, cell);
    if (text.empty()) {
        return {};
    }
    switch (ScriptCodec::Glyph(static_cast<unsigned char>(text[0])).kind) {
    case ScriptGlyphKind::PreBase:
        return text + DottedCircle;
    case ScriptGlyphKind::Typed:
        // The short-i sign as it is typed, after its consonant (0xA9), is drawn as it will stand: before.
        return static_cast<unsigned char>(text[0]) == TypedShortI ? std::string(1, DrawnShortI) + DottedCircle
                                                                  : std::string();
    case ScriptGlyphKind::PostBase:
    case ScriptGlyphKind::Mark:
    case ScriptGlyphKind::Reph:
    case ScriptGlyphKind::Rakar:
        return DottedCircle + text;
    default:
        return {};
    }
}

} // namespace kosha
