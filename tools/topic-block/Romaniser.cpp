#include "tools/topic-block/Romaniser.h"

#include "common/Utf8.h"

#include <span>
#include <vector>

namespace kosha {

namespace {

// How a letter or sign of the script is written in Latin letters (Windows-1252).
struct Spelling
{
    char32_t letter;
    const char* latin;
};

constexpr Spelling Consonants[] = {
    {U'क', "k"},      {U'ख', "kh"},     {U'ग', "g"},      {U'घ', "gh"},      {U'ङ', "n"},      {U'च', "ch"},
    {U'छ', "chh"},    {U'ज', "j"},      {U'झ', "jh"},     {U'ञ', "n"},       {U'ट', "t"},      {U'ठ', "th"},
    {U'ड', "d"},      {U'ढ', "dh"},     {U'ण', "n"},      {U'त', "t"},       {U'थ', "th"},     {U'द', "d"},
    {U'ध', "dh"},     {U'न', "n"},      {U'प', "p"},      {U'फ', "ph"},      {U'ब', "b"},      {U'भ', "bh"},
    {U'म', "m"},      {U'य', "y"},      {U'र', "r"},      {U'ल', "l"},       {U'ळ', "l"},      {U'व', "v"},
    {U'श', "sh"},     {U'ष', "sh"},     {U'स', "s"},      {U'ह', "h"},       {U'\u0958', "q"}, {U'\u0959', "kh"},
    {U'\u095A', "g"}, {U'\u095B', "z"}, {U'\u095C', "r"}, {U'\u095D', "rh"}, {U'\u095E', "f"}, {U'\u095F', "y"},
};

// The consonants that a following nukta spells otherwise; the others are written as without it.
constexpr Spelling NuktaConsonants[] = {
    {U'क', "q"}, {U'ख', "kh"}, {U'ग', "g"}, {U'ज', "z"}, {U'ड', "r"}, {U'ढ', "rh"}, {U'फ', "f"},
};

constexpr Spelling Vowels[] = {
    {U'अ', "a"},  {U'आ', "\xE2"}, {U'इ', "i"},  {U'ई', "\xEE"}, {U'उ', "u"}, {U'ऊ', "\xFB"},
    {U'ऋ', "ri"}, {U'ए', "e"},    {U'ऐ', "ai"}, {U'ऑ', "o"},    {U'ओ', "o"}, {U'औ', "au"},
};

constexpr Spelling VowelSigns[] = {
    {U'ा', "\xE2"}, {U'ि', "i"}, {U'ी', "\xEE"}, {U'ु', "u"},  {U'ू', "\xFB"}, {U'ृ', "ri"},
    {U'े', "e"},     {U'ै', "ai"}, {U'ॉ', "o"},    {U'ो', "o"}, {U'ौ', "au"},
};

// The spelling of a letter in a table; nothing when the table does not hold it.
const char* Spelled(std::span<const Spelling> table, char32_t letter)
{
    for (const Spelling& spelling : table) {
        if (spelling.letter == letter) {
            return spelling.latin;
        }
    }
    return nullptr;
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
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<Syllable> syllables;
    syllables.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (const char* consonant = Spelled(Consonants, c)) {
            Syllable s;
            s.consonant = consonant;
            if (i + 1 < text.size() && text[i + 1] == U'\u093C') {
                if (const char* withNukta = Spelled(NuktaConsonants, c)) {
                    s.consonant = withNukta;
                }
                ++i;
            }
            s.vowel = "a";
            s.inherent = true;
            if (i + 1 < text.size()) {
                if (text[i + 1] == U'्') {
                    s.vowel.clear();
                    s.inherent = false;
                    ++i;
                } else if (const char* sign = Spelled(VowelSigns, text[i + 1])) {
                    s.vowel = sign;
                    s.inherent = false;
                    ++i;
                }
            }
            syllables.push_back(s);
        } else if (const char* vowel = Spelled(Vowels, c)) {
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
