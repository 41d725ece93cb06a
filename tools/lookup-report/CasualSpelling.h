#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// How people write a Hindi word in Latin letters when they type casually, for the lookup report: a small
// table of letters and a handful of rules of its own, which shares nothing with the romanised search. Three
// habits, each giving one spelling (the same spelling is given once):
//   plain:     every letter in its commonest spelling, vowel length not shown (pani, kam, khana, accha)
//   long:      long vowels doubled (aa, ee, oo), the rest plain (paanee, kaam, khaana, acchaa)
//   loose:     the other spellings of consonants and marks (chh as ch, ph as f, v as w, ज़ as j, ड़ as d, a
//              nasal or visarga at a word's end left out, y between a vowel and इ ई ए), vowels plain
// The inherent a is written except where Hindi drops it: at a word's end (not after a conjunct or after iy)
// and between two single consonants that stand between vowels (करना karna, समझना samajhna).
// docs/typing.md lists the table.
std::vector<std::string> CasualSpellings(std::string_view devanagari);

} // namespace kosha
