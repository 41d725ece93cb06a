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

} // namespace kosha
