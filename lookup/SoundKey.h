#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The "sound keys" that let Hindi typed in Latin letters as it sounds find the dictionary's Hindi.
//
// A key is a string of one-byte sounds. Consonants: k g c j t d n p b m y r l v s h z f; the aspirated ones
// in capitals K G C J T D P B, S for sh (श, ष), R for ड़ and ढ़ (typed r or d). Vowels: a (a short a that is
// written), A (long a), i, u, e, o (length of i, u does not count; ai and au are two sounds). A space parts
// words. Retroflex and dental consonants are one sound (ट त are t); m before p or b is n.
//
// Some sounds of a meaning's key may be left out by the typist: @ the inherent a of a consonant (कम is k@m&,
// so "kam" and "km" find it); & the inherent a at a word's end after a single consonant, which Hindi does not
// say (typing it costs 1); N a nasal (ं at a word's end, ँ); % the i of ऋ (kr%pA). So may two sounds that the
// key holds with the top bit set (shown here as *): the h of the visarga (दुःख is duh*K&, for "dukh" and
// "duhkh") and the first of two like consonants (अच्छा is ac*CA, सम्मान s@m*mAn&, for "acha", "accha", "achha",
// "saman" and "samman").
namespace SoundKey {

// The key of a meaning from its Latin transliteration by ICU's Devanagari-Latin (ISO 15919 letters, UTF-8):
// "kāma" gives "kAm&", "dharma" "D@rm@", "śānti" "SAnti", "mēṁ" "meN".
std::string OfTransliteration(std::string_view latin);

// The key of what a person typed: lower-cased; aa is A, ee ii i are i, oo uu u are u, ei is e, ou is au,
// kh gh ch(h) jh th dh ph bh rh sh are the aspirates and sh, w is v, q is k, x is kS; anything but a letter
// parts words. `skippable` receives, for each sound of the key, '1' where the typist may have written a sound
// that the word does not have (a short a between two consonants: "dharam" for धर्म; a y between a vowel and
// i or e: "gayi" for गई; the first of two like consonants: "pakka" for पका), else '0'.
std::string OfTyped(std::string_view typed, std::string* skippable = nullptr);

// The cost of typed sound `t` standing for sound `x` of a meaning's key: 0 for the same sound or one that
// people write for it (a for A or @, n or m for N, r or d for R, ch for छ, f for फ, j for ज़), 1 for a near one
// (aa for a short a, a for a silent &, s for S, z for ज, p for फ़), 2 for a plain consonant for its aspirate or
// the other way round (k for ख, bh for ब), -1 for none.
int Cost(char t, char x);

// Whether a sound of a meaning's key may be left out.
inline bool IsOptional(char x)
{
    return x == '@' || x == '&' || x == 'N' || x == '%' || (static_cast<unsigned char>(x) & 0x80) != 0;
}

} // namespace SoundKey

// A typed text compiled for matching meanings' keys.
class SoundPattern final
{
public:
    // How a key matches, best first.
    enum class Fit
    {
        Whole,       // the whole key
        BeginsWords, // the key begins with the typed words, whole
        Words,       // the typed words, whole, further in
        Begins,      // the key begins with the typed text, which ends inside a word
        WordStart,   // from the start of a word further in, ending inside a word
        Within,      // anywhere
        None,
    };

    explicit SoundPattern(std::string_view typed);

    // Whether the typed text has any sound to look for (at most 63 sounds are looked at).
    bool IsEmpty() const { return length == 0; }
    const std::string& Key() const { return key; }

    Fit Match(std::string_view meaningKey) const;

    // How closely the typed text spells the part of the key it matches with `fit` (as Match found it): the least
    // total Cost over the ways it matches so, leaving out a typed sound costing 1; 0 when the key sounds as typed.
    int Closeness(std::string_view meaningKey, Fit fit) const;

private:
    std::string key;
    std::string skippable;
    int length = 0;
    std::uint64_t masks[256] = {};  // for each sound of a key, the typed sounds it matches
    std::vector<std::int8_t> costs; // Cost of typed sound i for key sound x at x * 64 + i
    std::uint64_t skipMask = 0;
    std::uint64_t Close(std::uint64_t states) const;
};

} // namespace kosha
