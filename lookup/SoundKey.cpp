/*
 * Turns Hindi text into sound keys and scores typed Roman text against them. OfTransliteration
 * reads ICU's Latin transliteration, decomposed so that every diacritic arrives as its own mark.
 * It writes one byte per sound: capitals for aspirates, S, R and long a, '@' and '&' for the
 * inherent and the silent a, and the high bit on a consonant that may go unsaid. OfTyped makes the
 * same kind of key from a user's spelling and marks which of its sounds may be skipped.
 * SoundPattern prices every key byte against every typed sound once; Match classifies a meaning
 * key and Closeness gives the least cost of that kind of match.
 */
#include "lookup/SoundKey.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <vector>

namespace kosha {

namespace {

// The combining marks of ISO 15919 as ICU writes them, after canonical decomposition.
enum Mark : unsigned
{
    Acute = 1,        // ś
    Circumflex = 2,   // ê ô
    Tilde = 4,        // ñ
    Macron = 8,       // ā ī ū ē ō, n̄
    Breve = 16,       // ŏ
    DotAbove = 32,    // ṁ ṅ ġ
    Candra = 64,      // m̐
    DotBelow = 128,   // ṭ ḍ ṇ ṣ ṛ ḥ ḷ
    Ring = 256,       // r̥ l̥
    MacronBelow = 512 // ḵ ẖ
};

// Gives the flag of a combining mark, or 0 for any other UTF-16 unit, which Phones then treats as
// a letter or a separator.
unsigned MarkOf(char16_t c)
{
    switch (c) {
    case 0x0301:
        return Acute;
    case 0x0302:
        return Circumflex;
    case 0x0303:
        return Tilde;
    case 0x0304:
        return Macron;
    case 0x0306:
        return Breve;
    case 0x0307:
        return DotAbove;
    case 0x0310:
        return Candra;
    case 0x0323:
        return DotBelow;
    case 0x0325:
        return Ring;
    case 0x0331:
        return MacronBelow;
    default:
        return 0;
    }
}

// One letter of a transliteration: an ASCII letter with its marks, an apostrophe (ICU's separator between
// letters that would otherwise read as one sound) or a space for anything else.
struct Phone
{
    char letter;
    unsigned marks;
};

bool IsVowelLetter(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Takes a key byte whose high bit is already cleared: K G C J T D P B are aspirates, S is what ś,
// ṣ and typed sh become, and R is what ṛ and typed rh become.
bool IsConsonantSound(char x)
{
    switch (x) {
    case 'k':
    case 'g':
    case 'c':
    case 'j':
    case 't':
    case 'd':
    case 'n':
    case 'p':
    case 'b':
    case 'm':
    case 'y':
    case 'r':
    case 'l':
    case 'v':
    case 's':
    case 'h':
    case 'z':
    case 'f':
    case 'K':
    case 'G':
    case 'C':
    case 'J':
    case 'T':
    case 'D':
    case 'P':
    case 'B':
    case 'S':
    case 'R':
        return true;
    default:
        return false;
    }
}

bool IsVowelSound(char x)
{
    return x == 'a' || x == 'A' || x == '@' || x == 'i' || x == 'u' || x == 'e' || x == 'o';
}

// The unaspirated sound of an aspirate (and s of S); other sounds are their own base.
char Base(char x)
{
    switch (x) {
    case 'K':
        return 'k';
    case 'G':
        return 'g';
    case 'C':
        return 'c';
    case 'J':
        return 'j';
    case 'T':
        return 't';
    case 'D':
        return 'd';
    case 'P':
        return 'p';
    case 'B':
        return 'b';
    case 'S':
        return 's';
    default:
        return x;
    }
}

// The aspirate of a consonant that has one, else 0.
char Aspirated(char x)
{
    // An aspirate, S or R gives itself, so an h joined after one is absorbed instead of becoming
    // its own consonant.
    switch (x) {
    case 'k':
        return 'K';
    case 'g':
        return 'G';
    case 'c':
        return 'C';
    case 'j':
        return 'J';
    case 't':
        return 'T';
    case 'd':
        return 'D';
    case 'p':
        return 'P';
    case 'b':
        return 'B';
    case 's':
        return 'S';
    case 'K':
    case 'G':
    case 'C':
    case 'J':
    case 'T':
    case 'D':
    case 'P':
    case 'B':
    case 'S':
    case 'R':
        return x;
    default:
        return 0;
    }
}

// Clears the high bit that PushConsonant sets on an optional consonant: 'k' | 0x80 gives 'k'
// again.
char Plain(char x)
{
    return static_cast<char>(static_cast<unsigned char>(x) & 0x7F);
}

// Appends a consonant to a meaning's key; a consonant right after a like one (the same, or its aspirate) makes
// that one optional.
void PushConsonant(std::string& key, char x)
{
    // For the doubled k of "pakkā" the key goes from "p@k" to "p@" + ('k' | 0x80) + "k", and then
    // gets "A"; R never takes part on either side.
    if (!key.empty() && IsConsonantSound(Plain(key.back())) && Base(Plain(key.back())) == Base(x) &&
        Plain(key.back()) != 'R' && x != 'R') {
        key.back() = static_cast<char>(static_cast<unsigned char>(Plain(key.back())) | 0x80);
    }
    key.push_back(x);
}

void PushSpace(std::string& key)
{
    if (!key.empty() && key.back() != ' ') {
        key.push_back(' ');
    }
}

// m before p, b and their aspirates is n; spaces at the ends go.
void Finish(std::string& key)
{
    // The m's high bit is kept, so an optional m stays optional as n; typed keys pass through here
    // too, so a typed mb also becomes nb.
    for (std::size_t i = 0; i + 1 < key.size(); ++i) {
        if (Plain(key[i]) == 'm' && (Base(Plain(key[i + 1])) == 'p' || Base(Plain(key[i + 1])) == 'b')) {
            key[i] = static_cast<char>((static_cast<unsigned char>(key[i]) & 0x80) | 'n');
        }
    }
    while (!key.empty() && key.back() == ' ') {
        key.pop_back();
    }
}

// The inherent a at the end of a word after a single consonant is not said: it becomes &.
void SilenceFinalA(std::string& key)
{
    // For "satya" the key "s@ty@" keeps its last '@' because t and y form a cluster before it,
    // while "kama" becomes "k@m&".
    for (std::size_t i = 1; i < key.size(); ++i) {
        const bool atEnd = i + 1 == key.size() || key[i + 1] == ' ';
        const bool cluster = i >= 2 && IsConsonantSound(Plain(key[i - 2])) &&
                             key[i - 2] != static_cast<char>('h' | 0x80); // the visarga joins nothing
        if (key[i] == '@' && atEnd && IsConsonantSound(Plain(key[i - 1])) && !cluster) {
            key[i] = '&';
        }
    }
}

// NFD splits letters such as ā into a base letter and a combining macron, which is what lets
// MarkOf see the marks; if ICU cannot give NFD, precomposed letters fall to the last branch and
// become spaces.
std::vector<Phone> Phones(std::string_view latin)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(latin.data(), static_cast<int32_t>(latin.size())));
    if (U_SUCCESS(status)) {
        text = nfd->normalize(text, status);
    }
    std::vector<Phone> phones;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (const unsigned mark = MarkOf(c); mark != 0) {
            if (!phones.empty() && phones.back().letter != ' ' && phones.back().letter != '\'') {
                phones.back().marks |= mark;
            }
        } else if (c >= 'A' && c <= 'Z') {
            phones.push_back({static_cast<char>(c - 'A' + 'a'), 0});
        } else if (c >= 'a' && c <= 'z') {
            phones.push_back({static_cast<char>(c), 0});
        } else if (c == '\'') {
            phones.push_back({'\'', 0});
        } else if (c >= 0x0300 && c <= 0x036F) {
            // another combining mark: no sound of its own
        } else {
            phones.push_back({' ', 0});
        }
    }
    return phones;
}

} // namespace

std::string SoundKey::OfTransliteration(std::string_view latin)
{
    const std::vector<Phone> phones = Phones(latin);
    std::string key;
    bool afterConsonant = false; // the last sound was a consonant, so a plain a is its inherent vowel
    bool joined = false;         // no apostrophe since the last sound
    const auto nextLetter = [&](std::size_t i) -> Phone {
        return i + 1 < phones.size() ? phones[i + 1] : Phone{' ', 0};
    };
    for (std::size_t i = 0; i < phones.size(); ++i) {
        const Phone phone = phones[i];
        const char letter = phone.letter;
        if (letter == ' ') {
            PushSpace(key);
            afterConsonant = false;
            joined = false;
            continue;
        }
        if (letter == '\'') {
            joined = false;
            continue;
        }
        const bool wasJoined = joined;
        joined = true;
        if (IsVowelLetter(letter)) {
            // A macron on a gives the long 'A'; marks on e, i, o and u are not read, so their long
            // and short forms give the same byte.
            if (letter == 'a' && (phone.marks & Macron) != 0) {
                key.push_back('A');
            } else if (letter == 'a') {
                const Phone next = nextLetter(i);
                // Only an unmarked i or u pairs, so "aī" keeps two sounds; in a pair the a is 'a'
                // even after a consonant, and the i or u is consumed.
                if ((next.letter == 'i' || next.letter == 'u') && next.marks == 0) {
                    // ai, au: the vowels ऐ and औ, whose a is written
                    key.push_back('a');
                    key.push_back(next.letter);
                    ++i;
                } else {
                    // After a consonant a plain a is the inherent '@', which SilenceFinalA may
                    // turn into '&'; at a word's start or after a vowel it stays 'a'.
                    key.push_back(afterConsonant ? '@' : 'a');
                }
            } else {
                key.push_back(letter);
            }
            afterConsonant = false;
            continue;
        }
        // r̥ and l̥ become the consonant followed by '%', which Cost lets a typed i match, so
        // typing ri reaches r̥.
        if ((letter == 'r' || letter == 'l') && (phone.marks & Ring) != 0) {
            PushConsonant(key, letter);
            key.push_back('%');
            afterConsonant = false;
            continue;
        }
        // An anusvara before a consonant letter becomes 'n'; at a word end, before a vowel, and
        // always for the candrabindu it is 'N', which Cost lets a typed n or m match.
        if (letter == 'm' && (phone.marks & (DotAbove | Candra)) != 0) {
            const Phone next = nextLetter(i);
            const bool beforeConsonant =
                (phone.marks & Candra) == 0 && next.letter >= 'a' && next.letter <= 'z' && !IsVowelLetter(next.letter);
            key.push_back(beforeConsonant ? 'n' : 'N');
            afterConsonant = false;
            continue;
        }
        if (letter == 'h' && (phone.marks & DotBelow) != 0) {
            key.push_back(static_cast<char>('h' | 0x80)); // the visarga, an h that people write or leave out
            afterConsonant = false;
            continue;
        }
        // k then h gives 'K'; ICU's apostrophe in k'h clears wasJoined, so that h is pushed as its
        // own consonant, as it is after a key byte with the high bit, for which Aspirated gives 0.
        if (letter == 'h' && wasJoined && afterConsonant && Aspirated(key.back()) != 0) {
            key.back() = Aspirated(key.back());
            continue;
        }
        if (letter == 'j' && nextLetter(i).letter == 'n' && (nextLetter(i).marks & Tilde) != 0) {
            PushConsonant(key, 'g'); // ज्ञ, said gy
            PushConsonant(key, 'y');
            ++i;
            afterConsonant = true;
            continue;
        }
        // Letters not named below keep their ASCII letter and lose their marks, so ṭ and t, or ṇ
        // and n, give the same byte.
        char sound = letter;
        switch (letter) {
        case 'q':
            sound = 'k';
            break;
        case 'w':
            sound = 'v';
            break;
        case 'r':
            sound = (phone.marks & DotBelow) != 0 ? 'R' : 'r';
            break;
        case 's':
            sound = (phone.marks & (Acute | DotBelow)) != 0 ? 'S' : 's';
            break;
        case 'x':
            PushConsonant(key, 'k');
            sound = 'S';
            break;
        default:
            break;
        }
        PushConsonant(key, sound);
        afterConsonant = true;
    }
    Finish(key);
    SilenceFinalA(key);
    return key;
}

// The typed text has no marks, so digraphs stand for them; the key uses the same bytes as
// OfTransliteration, except that it never holds '@', '&', 'N', '%' or a high bit.
std::string SoundKey::OfTyped(std::string_view typed, std::string* skippable)
{
    std::string text;
    for (char c : typed) {
        text.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : (c >= 'a' && c <= 'z') ? c : ' ');
    }
    const auto at = [&](std::size_t i, std::string_view what) { return text.compare(i, what.size(), what) == 0; };
    std::string key;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ') {
            PushSpace(key);
            ++i;
            continue;
        }
        if (at(i, "chh")) {
            key.push_back('C');
            i += 3;
            continue;
        }
        // The pairs are tried in order and the first that matches wins: "bhaai" gives B from bh, A
        // from aa and then i, so "BAi".
        static constexpr struct
        {
            std::string_view typed;
            std::string_view sounds;
        } Pairs[] = {
            {"ch", "c"}, {"sh", "S"}, {"kh", "K"}, {"gh", "G"}, {"jh", "J"},  {"th", "T"},
            {"dh", "D"}, {"ph", "P"}, {"bh", "B"}, {"rh", "R"}, {"aa", "A"},  {"ee", "i"},
            {"ii", "i"}, {"oo", "u"}, {"uu", "u"}, {"ei", "e"}, {"ou", "au"},
        };
        bool paired = false;
        for (const auto& pair : Pairs) {
            if (at(i, pair.typed)) {
                for (char sound : pair.sounds) {
                    key.push_back(sound);
                }
                i += pair.typed.size();
                paired = true;
                break;
            }
        }
        if (paired) {
            continue;
        }
        ++i;
        if (IsVowelLetter(c)) {
            key.push_back(c);
            continue;
        }
        switch (c) {
        case 'q':
            key.push_back('k');
            break;
        case 'w':
            key.push_back('v');
            break;
        case 'x':
            key.push_back('k');
            key.push_back('S');
            break;
        default:
            key.push_back(c);
            break;
        }
    }
    Finish(key);
    if (skippable != nullptr) {
        // One '0' or '1' for each key byte, where '1' marks a typed sound that a match may leave
        // out at a cost of 1. For "pakka" it is "01100": the a between p and k, and the first of
        // the two k's; a y between a vowel and i or e, as in "gayi", is marked too.
        skippable->assign(key.size(), '0');
        for (std::size_t i = 0; i + 1 < key.size(); ++i) {
            const char before = i > 0 ? key[i - 1] : ' ';
            const char after = key[i + 1];
            if (IsConsonantSound(key[i]) && IsConsonantSound(after) && Base(key[i]) == Base(after) && key[i] != 'R' &&
                after != 'R') {
                // two like consonants: the first, unless it is an aspirate before a plain one
                const bool first = key[i] == Base(key[i]) || after != Base(after);
                (*skippable)[first ? i : i + 1] = '1';
            } else if ((key[i] == 'a' && IsConsonantSound(before) && IsConsonantSound(after)) ||
                       (key[i] == 'y' && IsVowelSound(before) && (after == 'i' || after == 'e'))) {
                (*skippable)[i] = '1';
            }
        }
    }
    return key;
}

// The price of letting typed sound t stand for key byte x: 0 for an equal spelling, 1 or 2 for a
// near one, -1 for none. x loses its high bit first, so an optional consonant is priced as its
// plain form, and the first check that applies decides.
int SoundKey::Cost(char t, char x)
{
    x = Plain(x);
    if (t == x) {
        return 0;
    }
    switch (x) {
    case '@':
        // The inherent a is free to type as a and costs 1 when typed as aa.
        return t == 'a' ? 0 : t == 'A' ? 1 : -1;
    case '&':
        return t == 'a' || t == 'A' ? 1 : -1;
    case 'a':
        return t == 'A' ? 1 : -1;
    case 'A':
        return t == 'a' ? 0 : -1; // a long a typed short is how most people type it
    case 'N':
        return t == 'n' || t == 'm' ? 0 : -1;
    case '%':
        return t == 'i' ? 0 : -1;
    case 'R':
        return t == 'r' || t == 'd' || t == 'D' ? 0 : -1;
    case 'z':
        return t == 'j' ? 0 : -1; // most people write ज़ as j
    case 'j':
        return t == 'z' ? 1 : t == 'J' ? 2 : -1;
    case 'f':
        // Key f and typed ph (P), and key P and typed f, match freely; p against f costs 1, and p
        // against P costs 2, the aspirate price.
        return t == 'P' ? 0 : t == 'p' ? 1 : -1;
    case 'P':
        return t == 'f' ? 0 : t == 'p' ? 2 : -1;
    case 'p':
        return t == 'f' ? 1 : t == 'P' ? 2 : -1;
    case 'r':
    case 'd':
        if (t == 'R') {
            return 0;
        }
        break;
    default:
        break;
    }
    if (x == 'D' && t == 'R') {
        return 0;
    }
    if (Base(t) == 'c' && Base(x) == 'c') {
        return 0; // ch is च or छ: people write छ as ch as often as chh
    }
    // s and S cost 1; this comes before the aspirate rule below, which would price them 2.
    if (Base(t) == 's' && Base(x) == 's') {
        return 1;
    }
    if (IsConsonantSound(t) && IsConsonantSound(x) && Base(t) == Base(x)) {
        return 2; // an aspirate for a plain consonant, or the other way round
    }
    return -1;
}

// Typed keys are cut to 63 sounds, so bit i of a 64-bit set can stand for i typed sounds matched
// and bit length for a full match; spaces left at the cut end are trimmed along with their
// skippable flags.
SoundPattern::SoundPattern(std::string_view typed)
{
    key = SoundKey::OfTyped(typed, &skippable);
    if (key.size() > 63) {
        key.resize(63);
        skippable.resize(63);
        while (!key.empty() && key.back() == ' ') {
            key.pop_back();
            skippable.pop_back();
        }
    }
    length = static_cast<int>(key.size());
    // costs holds Cost for all 256 key byte values against each typed position, high-bit bytes
    // included; masks[x] gets bit i where typed sound i can match byte x at any cost.
    costs.assign(256 * 64, -1);
    for (int x = 0; x < 256; ++x) {
        for (int i = 0; i < length; ++i) {
            const int cost = SoundKey::Cost(key[static_cast<std::size_t>(i)], static_cast<char>(x));
            costs[static_cast<std::size_t>(x * 64 + i)] = static_cast<std::int8_t>(cost);
            if (cost >= 0) {
                masks[x] |= std::uint64_t{1} << i;
            }
        }
    }
    for (int i = 0; i < length; ++i) {
        if (skippable[static_cast<std::size_t>(i)] != '0') {
            skipMask |= std::uint64_t{1} << i;
        }
    }
}

// Adds the states reached by leaving out skippable typed sounds, repeated until nothing changes:
// with skipMask bits 0 and 1, states 1 grows to 0b11 and then 0b111.
std::uint64_t SoundPattern::Close(std::uint64_t states) const
{
    if ((states & skipMask) == 0) {
        return states;
    }
    for (;;) {
        const std::uint64_t more = states | ((states & skipMask) << 1);
        if (more == states) {
            return states;
        }
        states = more;
    }
}

// Three shift-and state sets run side by side over the meaning key, where bit i means the first i
// typed sounds have been matched up to here; they differ only in where a match may begin: at the
// key's start, at a word's start, or anywhere.
SoundPattern::Fit SoundPattern::Match(std::string_view meaningKey) const
{
    if (length == 0) {
        return Fit::None;
    }
    const std::uint64_t accept = std::uint64_t{1} << length;
    const std::uint64_t start = Close(1);
    std::uint64_t whole = 0;  // matches begun at the key's start
    std::uint64_t word = 0;   // begun at the start of a word
    std::uint64_t within = 0; // begun anywhere
    bool begins = false, beginsWords = false, words = false, wordStart = false, anywhere = false;
    const std::size_t n = meaningKey.size();
    for (std::size_t p = 0; p < n; ++p) {
        const char x = meaningKey[p];
        if (x == ' ') {
            beginsWords = beginsWords || (whole & accept) != 0;
            words = words || (word & accept) != 0;
        }
        if (p == 0) {
            whole = start;
        }
        if (p == 0 || meaningKey[p - 1] == ' ') {
            word |= start;
        }
        within |= start;
        const unsigned char u = static_cast<unsigned char>(x);
        const std::uint64_t mask = masks[u];
        const bool optional = SoundKey::IsOptional(x);
        // A state advances where its next typed sound can match byte x, and an optional byte also
        // lets every state stay; a typed space matches a key space at cost 0.
        whole = Close(((whole & mask) << 1) | (optional ? whole : 0));
        word = Close(((word & mask) << 1) | (optional ? word : 0));
        within = Close(((within & mask) << 1) | (optional ? within : 0));
        begins = begins || (whole & accept) != 0;
        wordStart = wordStart || (word & accept) != 0;
        anywhere = anywhere || (within & accept) != 0;
    }
    // The fits are tried from best to worst: the whole key; from its start to a word end; from a
    // word start to a word end or the key's end; from the key's start ending inside a word; from a
    // word start; anywhere.
    if ((whole & accept) != 0) {
        return Fit::Whole;
    }
    if (beginsWords) {
        return Fit::BeginsWords;
    }
    if (words || (word & accept) != 0) {
        return Fit::Words;
    }
    if (begins) {
        return Fit::Begins;
    }
    if (wordStart) {
        return Fit::WordStart;
    }
    return anywhere ? Fit::Within : Fit::None;
}

// The least total cost of a match of the kind `fit` names: the sum of Cost over matched pairs,
// plus 1 for each skippable typed sound left out, with optional key bytes passed over freely. Two
// DP columns are kept and swapped for each key byte.
int SoundPattern::Closeness(std::string_view meaningKey, Fit fit) const
{
    // Where the typed text may begin and end in the key, for the fit found.
    enum class Edge
    {
        Key,
        Word,
        Anywhere,
    };
    const Edge start = fit == Fit::Whole || fit == Fit::BeginsWords || fit == Fit::Begins ? Edge::Key
                       : fit == Fit::Words || fit == Fit::WordStart                       ? Edge::Word
                                                                                          : Edge::Anywhere;
    const Edge end = fit == Fit::Whole                              ? Edge::Key
                     : fit == Fit::BeginsWords || fit == Fit::Words ? Edge::Word
                                                                    : Edge::Anywhere;
    // cost[i] after key position j: the least cost of matching the first i typed sounds, ending there.
    constexpr int Far = 1 << 20;
    const std::size_t m = key.size(); // at most 63
    const std::size_t n = meaningKey.size();
    std::array<int, 64> columns[2];
    columns[0].fill(Far);
    columns[1].fill(Far);
    std::array<int, 64>* current = &columns[0];
    std::array<int, 64>* following = &columns[1];
    const auto closeTyped = [&](std::array<int, 64>& cost) {
        for (std::size_t i = 1; i <= m; ++i) {
            if (skippable[i - 1] != '0') {
                cost[i] = std::min(cost[i], cost[i - 1] + 1);
            }
        }
    };
    const auto mayEnd = [&](std::size_t j) {
        return end == Edge::Anywhere || j == n || (end == Edge::Word && meaningKey[j] == ' ');
    };
    (*current)[0] = 0;
    closeTyped(*current);
    int best = mayEnd(0) ? (*current)[m] : Far;
    for (std::size_t j = 0; j < n; ++j) {
        const char x = meaningKey[j];
        const bool optional = SoundKey::IsOptional(x);
        // A match may begin after this position when the start is free there.
        const bool beginsNext = start == Edge::Anywhere || (start == Edge::Word && x == ' ');
        const std::array<int, 64>& column = *current;
        std::array<int, 64>& next = *following;
        for (std::size_t i = 1; i <= m; ++i) {
            int value = optional ? column[i] : Far;
            const int cost = costs[static_cast<unsigned char>(x) * 64 + (i - 1)];
            if (cost >= 0 && column[i - 1] < Far) {
                value = std::min(value, column[i - 1] + cost);
            }
            next[i] = value;
        }
        // Row 0 is reset to 0 where a match may begin after this byte; otherwise it is carried
        // only over optional bytes, so with Edge::Key a match can still start after leading
        // optional bytes.
        next[0] = beginsNext ? 0 : (optional ? column[0] : Far);
        closeTyped(next);
        std::swap(current, following);
        if (mayEnd(j + 1)) {
            best = std::min(best, (*current)[m]);
        }
    }
    return best;
}

} // namespace kosha
