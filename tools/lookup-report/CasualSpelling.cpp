/*
 * Turns a Devanagari word into the Latin spellings people commonly type for it. The UTF-8 text is
 * decoded to code points, then cut into consonant and vowel segments, with nasal marks and visarga
 * attached to vowels. DropSchwas marks the inherent a that is not spoken, and Spell writes the
 * segments under three habits. CasualSpellings collects the distinct non-empty results in the
 * order Plain, Long, Loose.
 */
#include "tools/lookup-report/CasualSpelling.h"

#include <algorithm>
#include <cstdint>

namespace kosha {

namespace {

// The lead byte gives the number of continuation bytes, whose low six bits are appended. For
// example, क is E0 A4 95: extra 2, cp = 0, then 0x24, then 0x915. A sequence cut short at the end
// keeps the bits read so far.
std::u32string Decode(std::string_view utf8)
{
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        for (; extra > 0 && i < utf8.size(); --extra, ++i) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        text.push_back(cp);
    }
    return text;
}

// A consonant's spellings: plain, then loose (the same where people write it one way).
struct ConsonantSpelling
{
    char32_t letter;
    bool nukta;
    const char* plain;
    const char* loose;
};

// Dotted letters come after their plain forms with nukta set, so only FindConsonant's exact match
// finds them, e.g. dotted ज is "z" plainly and "j" loosely.
constexpr ConsonantSpelling Consonants[] = {
    {U'क', false, "k", "k"},   {U'ख', false, "kh", "kh"}, {U'ग', false, "g", "g"},    {U'घ', false, "gh", "gh"},
    {U'ङ', false, "n", "n"},   {U'च', false, "ch", "ch"}, {U'छ', false, "chh", "ch"}, {U'ज', false, "j", "j"},
    {U'झ', false, "jh", "jh"}, {U'ञ', false, "n", "n"},   {U'ट', false, "t", "t"},    {U'ठ', false, "th", "th"},
    {U'ड', false, "d", "d"},   {U'ढ', false, "dh", "dh"}, {U'ण', false, "n", "n"},    {U'त', false, "t", "t"},
    {U'थ', false, "th", "th"}, {U'द', false, "d", "d"},   {U'ध', false, "dh", "dh"},  {U'न', false, "n", "n"},
    {U'प', false, "p", "p"},   {U'फ', false, "ph", "f"},  {U'ब', false, "b", "b"},    {U'भ', false, "bh", "bh"},
    {U'म', false, "m", "m"},   {U'य', false, "y", "y"},   {U'र', false, "r", "r"},    {U'ल', false, "l", "l"},
    {U'ळ', false, "l", "l"},   {U'व', false, "v", "w"},   {U'श', false, "sh", "sh"},  {U'ष', false, "sh", "sh"},
    {U'स', false, "s", "s"},   {U'ह', false, "h", "h"},   {U'क', true, "q", "k"},     {U'ख', true, "kh", "kh"},
    {U'ग', true, "g", "g"},    {U'ज', true, "z", "j"},    {U'ड', true, "r", "d"},     {U'ढ', true, "rh", "dh"},
    {U'फ', true, "f", "f"},    {U'य', true, "y", "y"},
};

// A vowel's spellings: plain, then long.
struct VowelSpelling
{
    char32_t letter;
    const char* plain;
    const char* longer;
};

// Only आ, ई and ऊ differ in the long column ("aa", "ee", "oo").
constexpr VowelSpelling Vowels[] = {
    {U'अ', "a", "a"},   {U'आ', "a", "aa"},  {U'इ', "i", "i"}, {U'ई', "i", "ee"},  {U'उ', "u", "u"},
    {U'ऊ', "u", "oo"},  {U'ऋ', "ri", "ri"}, {U'ए', "e", "e"}, {U'ऐ', "ai", "ai"}, {U'ओ', "o", "o"},
    {U'औ', "au", "au"}, {U'ऍ', "e", "e"},   {U'ऑ', "o", "o"},
};

// The vowel that a vowel sign writes after a consonant.
char32_t VowelOfSign(char32_t sign)
{
    // Returns 0 for anything that is not a vowel sign; Segments uses this to choose the inherent
    // a.
    switch (sign) {
    case U'ा':
        return U'आ';
    case U'ि':
        return U'इ';
    case U'ी':
        return U'ई';
    case U'ु':
        return U'उ';
    case U'ू':
        return U'ऊ';
    case U'ृ':
        return U'ऋ';
    case U'ॅ':
        return U'ऍ';
    case U'े':
        return U'ए';
    case U'ै':
        return U'ऐ';
    case U'ॉ':
        return U'ऑ';
    case U'ो':
        return U'ओ';
    case U'ौ':
        return U'औ';
    default:
        return 0;
    }
}

bool IsConsonant(char32_t c)
{
    // The consonants क to ह plus the precomposed dotted letters 0x0958 to 0x095F.
    return (c >= U'क' && c <= U'ह') || (c >= 0x0958 && c <= 0x095F);
}

bool IsVowel(char32_t c)
{
    return (c >= U'अ' && c <= U'औ');
}

// A precomposed letter with a dot (क़ ख़ ग़ ज़ ड़ ढ़ फ़ य़) as its letter and the dot.
char32_t WithoutNukta(char32_t c)
{
    static constexpr char32_t Bases[] = {U'क', U'ख', U'ग', U'ज', U'ड', U'ढ', U'फ', U'य'};
    // A result that differs from c is how Segments detects a precomposed dot.
    return c >= 0x0958 && c <= 0x095F ? Bases[c - 0x0958] : c;
}

// A consonant without halant is always followed by its vowel segment, so a consonant followed by a
// consonant means a cluster.
struct Segment
{
    bool consonant = false;
    char32_t letter = 0;
    bool nukta = false;
    bool halant = false;   // a consonant joined to the next one
    bool inherent = false; // the vowel a that a consonant carries
    bool dropped = false;  // an inherent a that Hindi does not say
    int nasal = 0;         // 1 anusvara, 2 candrabindu
    bool visarga = false;
};

std::vector<Segment> Segments(const std::u32string& text)
{
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (IsConsonant(c)) {
            Segment consonant;
            consonant.consonant = true;
            consonant.letter = WithoutNukta(c);
            consonant.nukta = consonant.letter != c;
            // A separate dot sign is consumed here, so the vowel sign check below sees the
            // character after it.
            if (i + 1 < text.size() && text[i + 1] == U'़') {
                consonant.nukta = true;
                ++i;
            }
            // A halant consonant gets no vowel segment, and the virama is consumed.
            if (i + 1 < text.size() && text[i + 1] == U'्') {
                consonant.halant = true;
                segments.push_back(consonant);
                ++i;
                continue;
            }
            segments.push_back(consonant);
            Segment vowel;
            if (i + 1 < text.size() && VowelOfSign(text[i + 1]) != 0) {
                vowel.letter = VowelOfSign(text[i + 1]);
                ++i;
            } else {
                vowel.letter = U'अ';
                vowel.inherent = true;
            }
            segments.push_back(vowel);
        } else if (IsVowel(c)) {
            Segment vowel;
            vowel.letter = c;
            segments.push_back(vowel);
        } else if ((c == U'ं' || c == U'ँ') && !segments.empty() && !segments.back().consonant) {
            segments.back().nasal = c == U'ं' ? 1 : 2;
        } else if (c == U'ः' && !segments.empty() && !segments.back().consonant) {
            segments.back().visarga = true;
        }
    }
    return segments;
}

// Indices past the end give false, so callers may probe beyond the last segment.
bool SpokenVowel(const std::vector<Segment>& s, std::size_t i)
{
    return i < s.size() && !s[i].consonant && !s[i].dropped;
}

// True for a consonant that is neither in a cluster nor itself joined to the next one.
bool SingleConsonant(const std::vector<Segment>& s, std::size_t i)
{
    return i < s.size() && s[i].consonant && !s[i].halant && (i == 0 || !s[i - 1].consonant);
}

// Marks the inherent vowels that Hindi does not say.
void DropSchwas(std::vector<Segment>& s)
{
    const std::size_t vowels =
        static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](const Segment& x) { return !x.consonant; }));
    if (s.size() >= 2 && vowels > 1) {
        Segment& last = s.back();
        // A final consonant preceded by a halant consonant keeps its a, e.g. मित्र gives म, इ,
        // त(halant), र, अ, where s[2] is a consonant, so the result is "mitra".
        const bool afterConjunct = s.size() >= 3 && s[s.size() - 3].consonant;
        // A final य after इ or ई keeps its a, so the ending is spelled "iya".
        const bool afterIy = s[s.size() - 2].letter == U'य' && s.size() >= 3 &&
                             (s[s.size() - 3].letter == U'इ' || s[s.size() - 3].letter == U'ई');
        // A nasalised final a is kept. For कमल the final a is dropped, giving "kamal"; a word with
        // one vowel, such as क, keeps it.
        if (last.inherent && last.nasal == 0 && !afterConjunct && !afterIy) {
            last.dropped = true;
        }
    }
    // Between vowels, from the right: V C a C V loses its a.
    for (std::size_t k = s.size(); k-- > 2;) {
        Segment& a = s[k];
        if (!a.inherent || a.dropped || a.nasal != 0 || k + 2 >= s.size()) {
            continue;
        }
        if (SingleConsonant(s, k - 1) && SpokenVowel(s, k - 2) && s[k + 1].consonant && !s[k + 1].halant &&
            SpokenVowel(s, k + 2)) {
            a.dropped = true;
        }
    }
}

enum class Habit
{
    Plain,
    Long,
    Loose,
};

// Looks for an exact nukta match first and then for the letter alone, so a dot sign on a letter
// not listed with one falls back to the plain spelling. It returns null only for a letter absent
// from the table, which Spell then writes as nothing.
const ConsonantSpelling* FindConsonant(const Segment& s)
{
    for (const ConsonantSpelling& c : Consonants) {
        if (c.letter == s.letter && c.nukta == s.nukta) {
            return &c;
        }
    }
    for (const ConsonantSpelling& c : Consonants) {
        if (c.letter == s.letter) {
            return &c;
        }
    }
    return nullptr;
}

bool IsLabial(const Segment& s)
{
    return s.consonant &&
           (s.letter == U'प' || s.letter == U'फ' || s.letter == U'ब' || s.letter == U'भ' || s.letter == U'म');
}

std::string Spell(const std::vector<Segment>& s, Habit habit)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Segment& x = s[i];
        if (x.consonant) {
            // The next segment is a consonant only after a halant, so next marks a cluster.
            const Segment* next = i + 1 < s.size() && s[i + 1].consonant ? &s[i + 1] : nullptr;
            if (x.halant && next != nullptr) {
                // Conjuncts with a spelling of their own.
                if (x.letter == U'क' && next->letter == U'ष') {
                    out += "ksh";
                    ++i;
                    continue;
                }
                if (x.letter == U'ज' && next->letter == U'ञ') {
                    out += "gy";
                    ++i;
                    continue;
                }
                if (x.letter == U'च' && (next->letter == U'छ' || next->letter == U'च')) {
                    out += habit == Habit::Loose ? (next->letter == U'छ' ? "chh" : "chch") : "cch";
                    ++i;
                    continue;
                }
                // A doubled letter, or a letter before its own aspirate: its first Latin letter, doubled.
                const ConsonantSpelling* own = FindConsonant(x);
                const ConsonantSpelling* after = FindConsonant(*next);
                // Only the halant letter is written here; the next loop pass writes the following
                // consonant, e.g. क् क gives "kk" and ब् भ gives "bbh". Two-letter spellings are
                // never doubled this way.
                if (own != nullptr && after != nullptr && own->plain[0] == after->plain[0] &&
                    std::string_view(own->plain).size() == 1) {
                    out += own->plain;
                    continue;
                }
            }
            if (const ConsonantSpelling* spelling = FindConsonant(x); spelling != nullptr) {
                out += habit == Habit::Loose ? spelling->loose : spelling->plain;
            }
            continue;
        }
        if (x.dropped) {
            continue;
        }
        // y between a vowel and इ ई ए (गई gayi, गए gaye), in the loose habit.
        if (habit == Habit::Loose && i > 0 && !s[i - 1].consonant &&
            (x.letter == U'इ' || x.letter == U'ई' || x.letter == U'ए')) {
            out += "y";
        }
        const bool atEnd = i + 1 == s.size();
        for (const VowelSpelling& v : Vowels) {
            if (v.letter == x.letter) {
                if (x.letter == U'ए' && x.nasal == 1 && atEnd && habit != Habit::Loose) {
                    // The nasal branch below adds "n", so में gives "m", "ei", "n".
                    out += "ei"; // में mein, हैं hain
                } else {
                    out += habit == Habit::Long ? v.longer : v.plain;
                }
                break;
            }
        }
        if (x.nasal != 0) {
            const bool beforeConsonant = i + 1 < s.size() && s[i + 1].consonant;
            if (beforeConsonant) {
                // Outside Loose, an anusvara before a labial is written "m": अंब gives "amb" in
                // Plain but "anb" in Loose.
                out += x.nasal == 1 && IsLabial(s[i + 1]) && habit != Habit::Loose ? "m" : "n";
            } else if (habit != Habit::Loose) {
                out += "n";
            }
        }
        if (x.visarga && habit != Habit::Loose) {
            out += "h";
        }
    }
    return out;
}

} // namespace

std::vector<std::string> CasualSpellings(std::string_view devanagari)
{
    std::vector<Segment> segments = Segments(Decode(devanagari));
    // Text with no Devanagari letters yields no spellings.
    if (segments.empty()) {
        return {};
    }
    DropSchwas(segments);
    std::vector<std::string> spellings;
    for (Habit habit : {Habit::Plain, Habit::Long, Habit::Loose}) {
        std::string spelling = Spell(segments, habit);
        // Duplicate spellings are dropped, so a word such as कमल, which all three habits write the
        // same way, gives only "kamal".
        if (!spelling.empty() && std::find(spellings.begin(), spellings.end(), spelling) == spellings.end()) {
            spellings.push_back(std::move(spelling));
        }
    }
    return spellings;
}

} // namespace kosha
