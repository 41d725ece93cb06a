#pragma once

#include <string>
#include <string_view>

namespace kosha {

// The form in which headwords are compared with what a person types: ASCII letters lower-cased, digits and
// bytes from 128 up kept, everything else (spaces, the underscore that stands for a space in a key, hyphens,
// apostrophes, full stops and other punctuation) left out. "Absent-minded", "absent minded", "absentminded"
// and the key "absent-minded" all fold to "absentminded"; "a few" and "a_few" to "afew".
//
// The entry block's records are sorted by the folded form of their headwords (ties in the dictionary's order),
// so that a binary search by the folded form finds the first row of a headword.
std::string FoldHeadword(std::string_view text);

// Compares the folded forms of two texts without building them: below zero, zero, above zero.
int CompareFolded(std::string_view a, std::string_view b);

// Whether the folded form of `text` begins with the folded form of `prefix`.
bool FoldedStartsWith(std::string_view text, std::string_view prefix);

// Where the look-up of a typed headword lands in a table sorted by the folded form of its keys: the first row
// whose key folds to what the text folds to; with none, the first row whose folded key begins with it; with
// none either, the row where it would stand (the last row past the end). `row` is -1 only for an empty table.
struct HeadwordFind
{
    enum class Match
    {
        None,
        Equal,
        Prefix,
    };
    int row = -1;
    Match match = Match::None;
};

// `keyAt(row)` gives a row's key as a std::string_view.
template <class KeyAt> HeadwordFind FindHeadword(int rowCount, KeyAt&& keyAt, std::string_view typed)
{
    int low = 0;
    int high = rowCount;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareFolded(keyAt(middle), typed) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (rowCount <= 0) {
        return {};
    }
    if (low < rowCount) {
        const std::string_view key = keyAt(low);
        if (CompareFolded(key, typed) == 0) {
            return {low, HeadwordFind::Match::Equal};
        }
        if (FoldedStartsWith(key, typed)) {
            return {low, HeadwordFind::Match::Prefix};
        }
    }
    return {low < rowCount ? low : rowCount - 1, HeadwordFind::Match::None};
}

} // namespace kosha
