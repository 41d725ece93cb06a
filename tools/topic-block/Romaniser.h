#pragma once

#include <string>
#include <string_view>

namespace kosha {

// Writes a Hindi word (Devanagari, UTF-8) in plain Latin letters for the topic collection's
// search: long vowels as â, î, û (Windows-1252 0xE2, 0xEE, 0xFB), everything else in ASCII
// (retroflex and dental consonants alike, nasals as n or m). The inherent vowel is dropped at
// the end of a word and between a vowel and a consonant that carries a vowel (kamarâ -> kamrâ),
// as Hindi speech drops it. The result is a Windows-1252 byte string.
class Romaniser final
{
public:
    static std::string Romanise(std::string_view utf8);
};

} // namespace kosha
