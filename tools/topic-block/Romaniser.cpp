#include "tools/topic-block/Romaniser.h"

#include <vector>

namespace kosha {

namespace {

std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        ++i;
        for (; extra > 0 && i < utf8.size(); --extra, ++i) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        out.push_back(c);
    }
    return out;
}

const char* Consonant(char32_t c)
{
    switch (c) {
    case U'क':
        return "k";
    case U'ख':
        return "kh";
    case U'ग':
        return "g";
    case U'घ':
        return "gh";
    case U'ङ':
        return "n";
    case U'च':
        return "ch";
    case U'छ':
        return "chh";
    case U'ज':
        return "j";
    case U'झ':
        return "jh";
    case U'ञ':
        return "n";
    case U'ट':
        return "t";
    case U'ठ':
        return "th";
    case U'ड':
        return "d";
    case U'ढ':
        return "dh";
    case U'ण':
        return "n";
    case U'त':
        return "t";
    case U'थ':
        return "th";
    case U'द':
        return "d";
    case U'ध':
        return "dh";
    case U'न':
        return "n";
    case U'प':
        return "p";
    case U'फ':
        return "ph";
    case U'ब':
        return "b";
    case U'भ':
        return "bh";
    case U'म':
        return "m";
    case U'य':
        return "y";
    case U'र':
        return "r";
    case U'ल':
        return "l";
    case U'ळ':
        return "l";
    case U'व':
        return "v";
    case U'श':
        return "sh";
    case U'ष':
        return "sh";
    case U'स':
        return "s";
    case U'ह':
        return "h";
    case U'\u0958':
        return "q";
    case U'\u0959':
        return "kh";
    case U'\u095A':
        return "g";
    case U'\u095B':
        return "z";
    case U'\u095C':
        return "r";
    case U'\u095D':
        return "rh";
    case U'\u095E':
        return "f";
    case U'\u095F':
        return "y";
    default:
        return nullptr;
    }
}

// The consonant that a base letter becomes with a following nukta.
const char* NuktaConsonant(char32_t c)
{
    switch (c) {
    case U'क':
        return "q";
    case U'ख':
        return "kh";
    case U'ग':
        return "g";
    case U'ज':
        return "z";
    case U'ड':
        return "r";
    case U'ढ':
        return "rh";
    case U'फ':
        return "f";
    default:
        return Consonant(c);
    }
}

const char* Vowel(char32_t c)
{
    switch (c) {
    case U'अ':
        return "a";
    case U'आ':
        return "\xE2";
    case U'इ':
        return "i";
    case U'ई':
        return "\xEE";
    case U'उ':
        return "u";
    case U'ऊ':
        return "\xFB";
    case U'ऋ':
        return "ri";
    case U'ए':
        return "e";
    case U'ऐ':
        return "ai";
    case U'ऑ':
        return "o";
    case U'ओ':
        return "o";
    case U'औ':
        return "au";
    default:
        return nullptr;
    }
}

const char* VowelSign(char32_t c)
{
    switch (c) {
    case U'ा':
        return "\xE2";
    case U'ि':
        return "i";
    case U'ी':
        return "\xEE";
    case U'ु':
        return "u";
    case U'ू':
        return "\xFB";
    case U'ृ':
        return "ri";
    case U'े':
        return "e";
    case U'ै':
        return "ai";
    case U'ॉ':
        return "o";
    case U'ो':
        return "o";
    case U'ौ':
        return "au";
    default:
        return nullptr;
    }
}

// One written syllable: a consonant with its vowel, or a vowel alone.
struct Syllable
{
    std::string consonant; // empty for an independent vowel or other sign
    std::string vowel;     // "a" for the inherent vowel, "" after a virama
    bool inherent = false; // the vowel is the inherent a (a candidate for dropping)
    std::string after;     // nasal or visarga written after the vowel
    bool letter = true;    // false for punctuation and other ASCII characters
};

} // namespace

std::string Romaniser::Romanise(std::string_view utf8)
{
    const std::u32string text = Decode(utf8);
    std::vector<Syllable> syllables;
    syllables.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (const char* consonant = Consonant(c)) {
            Syllable s;
            s.consonant = consonant;
            if (i + 1 < text.size() && text[i + 1] == U'\u093C') {
                s.consonant = NuktaConsonant(c);
                ++i;
            }
            s.vowel = "a";
            s.inherent = true;
            if (i + 1 < text.size()) {
                if (text[i + 1] == U'्') {
                    s.vowel.clear();
                    s.inherent = false;
                    ++i;
                } else if (const char* sign = VowelSign(text[i + 1])) {
                    s.vowel = sign;
                    s.inherent = false;
                    ++i;
                }
            }
            syllables.push_back(s);
        } else if (const char* vowel = Vowel(c)) {
            Syllable s;
            s.vowel = vowel;
            syllables.push_back(s);
        } else if (c == U'ं' || c == U'ँ') {
            if (!syllables.empty()) {
                // Before a labial the nasal is heard as m.
                const bool labial =
                    i + 1 < text.size() && (text[i + 1] == U'प' || text[i + 1] == U'फ' || text[i + 1] == U'ब' ||
                                            text[i + 1] == U'भ' || text[i + 1] == U'म');
                syllables.back().after += labial ? "m" : "n";
            }
        } else if (c == U'ः') {
            if (!syllables.empty()) {
                syllables.back().after += "h";
            }
        } else if (c < 0x80) {
            Syllable s;
            s.vowel = std::string(1, static_cast<char>(c));
            s.letter = false;
            syllables.push_back(s);
        }
        // Other marks (zero-width joiners, the avagraha, Vedic signs) are not written.
    }

    if (syllables.empty()) {
        return {};
    }
    auto hasVowel = [&](std::size_t k) { return k < syllables.size() && !syllables[k].vowel.empty(); };
    // The inherent vowel of the last letter is silent, but not in a word of one letter and not
    // after a conjunct (mitra, râjya).
    const std::size_t last = syllables.size() - 1;
    if (syllables.size() > 1 && syllables[last].letter && syllables[last].inherent && syllables[last].after.empty() &&
        hasVowel(last - 1)) {
        syllables[last].vowel.clear();
        syllables[last].inherent = false;
    }
    // From right to left: (vowel) C a C (vowel) -> the middle a is silent.
    for (std::size_t k = syllables.size(); k-- > 1;) {
        Syllable& s = syllables[k];
        if (!s.inherent || !s.after.empty() || k + 1 >= syllables.size()) {
            continue;
        }
        const Syllable& next = syllables[k + 1];
        if (next.consonant.empty() || !hasVowel(k + 1) || !syllables[k - 1].letter || !hasVowel(k - 1)) {
            continue;
        }
        s.vowel.clear();
        s.inherent = false;
    }
    std::string out;
    for (const Syllable& s : syllables) {
        out += s.consonant;
        out += s.vowel;
        out += s.after;
    }
    return out;
}

} // namespace kosha
