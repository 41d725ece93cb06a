#pragma once

#include <string_view>

namespace kosha {

// A Damerau-Levenshtein distance (optimal string alignment) weighted for the slips people make in English
// spelling, in quarters of an edit: a letter left out, added or replaced, or two neighbours swapped, cost 4; a
// doubled letter written single or a single one doubled costs 2 (begining, occured); a vowel left out (watr),
// one vowel for another (seperate) or two vowels swapped (recieve) cost 3. Bytes are compared as they are: fold
// both texts first.
namespace EditDistance {

inline constexpr int Edit = 4;

// The weighted distance from `typed` to `word`, or `bound + 1` as soon as it is certain to exceed `bound`.
int Weighted(std::string_view typed, std::string_view word, int bound);

} // namespace EditDistance

} // namespace kosha
