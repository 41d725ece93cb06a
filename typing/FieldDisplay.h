#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// How a query field of the script face shows its glyph codes while the user types. The key conversion can only
// add codes at the caret, so a few signs stand in the field where they were typed rather than where they are
// drawn: the short-i sign typed after its consonant (0xA9, as in `ki`), स् typed after the consonant it belongs
// before (0x78), and the anusvara or candrabindu typed after a short-i sign that was put in front of the next
// cluster (`SA<Mt`). The display order puts each of them in its place, as the encoder would write the finished
// word, so that the field shows कि, किडा and शांति while they are typed. The field's own text is left as typed:
// the caret, the editing keys and the search work on it.
struct FieldDisplay
{
    // The codes in the order they are drawn: a permutation of the field's codes, with a moved short-i sign
    // written as the pre-base sign of its cluster's width and a moved स् as its half form.
    std::string codes;
    // For each drawn code, the index of the field's code it shows.
    std::vector<int> source;

    static FieldDisplay Of(std::string_view field);

    // Whether the drawing differs from the field's codes as they stand.
    bool Moved(std::string_view field) const { return codes != field; }
    // The drawn position that stands for a caret at `caret` in the field: after the last drawn code that comes
    // from a field code before the caret.
    int DisplayCaret(int caret) const;
};

} // namespace kosha
