#include "tools/script-report/TypingCoverage.h"

#include "common/Utf8.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "typing/KeyConversion.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace kosha {

namespace {

// The spelling rules of docs/typing.md, over Unicode code points. This is written from the
// guide, not from the conversion tables, so that the coverage measures whether the tables
// do what the guide promises.

const std::map<char32_t, std::string>& ConsonantKeys()
{
    static const std::map<char32_t, std::string> keys{
        {U'क', "k"}, {U'ख', "K"}, {U'ग', "G"}, {U'घ', "gh"}, {U'ङ', "\\"}, {U'च', "c"}, {U'छ', "C"},
        {U'ज', "j"}, {U'झ', "J"}, {U'ञ', "Y"}, {U'ट', "f"},  {U'ठ', "F"},  {U'ड', "q"}, {U'ढ', "Q"},
        {U'ण', "N"}, {U'त', "t"}, {U'थ', "T"}, {U'द', "d"},  {U'ध', "D"},  {U'न', "n"}, {U'प', "p"},
        {U'फ', "P"}, {U'ब', "b"}, {U'भ', "B"}, {U'म', "m"},  {U'य', "y"},  {U'र', "r"}, {U'ल', "l"},
        {U'ळ', "L"}, {U'व', "v"}, {U'श', "S"}, {U'ष', "x"},  {U'स', "s"},  {U'ह', "h"},
    };
    return keys;
}

const std::map<char32_t, std::string>& VowelKeys()
{
    static const std::map<char32_t, std::string> keys{
        {U'अ', "a"}, {U'आ', "gA"}, {U'इ', "gi"}, {U'ई', "gI"}, {U'उ', "gu"}, {U'ऊ', "gU"},
        {U'ऋ', "@"}, {U'ए', "ge"}, {U'ऐ', "ai"}, {U'ओ', "go"}, {U'औ', "au"},
    };
    return keys;
}

const std::map<char32_t, std::string>& SignKeys()
{
    static const std::map<char32_t, std::string> keys{
        {U'ा', "A"}, {U'ी', "I"}, {U'ु', "u"},  {U'ू', "U"}, {U'ृ', "R"}, {U'े', "e"},
        {U'ै', "E"},  {U'ो', "o"}, {U'ौ', "O"}, {U'ं', "M"}, {U'ँ', "~"}, {U'ः', "H"},
    };
    return keys;
}

const std::map<char32_t, std::string>& OtherKeys()
{
    static const std::map<char32_t, std::string> keys{
        {U'०', "0"}, {U'१', "1"}, {U'२', "2"}, {U'३', "3"}, {U'४', "4"}, {U'५', "5"},
        {U'६', "6"}, {U'७', "7"}, {U'८', "8"}, {U'९', "9"}, {U'।', "|"}, {U'ऽ', "%"},
    };
    return keys;
}

// Conjuncts that the font draws as one ligature: typed with g between the two letters
// whatever the first letter is.
bool IsLigature(char32_t first, char32_t second)
{
    static const std::u32string pairs[] = {
        U"कष", U"तर", U"जञ", U"शर", U"दध", U"दव", U"दय", U"टट", U"हम", U"हय", U"दद", U"दम", U"दभ", U"दग", U"डड", U"टठ",
        U"हन", U"हर", U"हव", U"तत", U"कर", U"दर", U"हल", U"डढ", U"टर", U"डर", U"शच", U"शव", U"षट", U"षठ", U"नन",
    };
    for (const auto& pair : pairs) {
        if (pair[0] == first && pair[1] == second)
            return true;
    }
    return false;
}

// Letters that have no half form: before another letter they keep a visible virama.
bool HasNoHalfForm(char32_t c)
{
    return std::u32string_view(U"छटठडढदळ").find(c) != std::u32string_view::npos;
}

bool IsNasal(char32_t c)
{
    return std::u32string_view(U"नमणङञ").find(c) != std::u32string_view::npos;
}

bool IsConsonant(char32_t c)
{
    return c >= U'क' && c <= U'ह';
}

std::string Hex(std::string_view codes)
{
    std::string out;
    char buffer[4];
    for (const char c : codes) {
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(c));
        if (!out.empty())
            out += ' ';
        out += buffer;
    }
    return out;
}

} // namespace

std::optional<std::string> TypingCoverage::KeysFor(std::string_view word)
{
    const std::u32string text = DecodeUtf8(ToNfc(word));
    std::string keys;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (const auto vowel = VowelKeys().find(c); vowel != VowelKeys().end()) {
            keys += vowel->second;
            ++i;
            continue;
        }
        if (const auto other = OtherKeys().find(c); other != OtherKeys().end()) {
            keys += other->second;
            ++i;
            continue;
        }
        if (!IsConsonant(c)) {
            // A sign after a vowel (ं of अंग is handled with its vowel below) or a mark the
            // guide has no key for.
            if (const auto sign = SignKeys().find(c); sign != SignKeys().end() && !keys.empty()) {
                keys += sign->second;
                ++i;
                continue;
            }
            return std::nullopt;
        }

        // A consonant cluster: letters joined by viramas, each maybe with a nukta.
        std::u32string letters;
        bool lastNukta = false;
        while (i < text.size() && IsConsonant(text[i])) {
            letters.push_back(text[i]);
            ++i;
            lastNukta = i < text.size() && text[i] == U'़';
            if (lastNukta)
                ++i;
            if (i + 1 < text.size() && text[i] == U'्' && IsConsonant(text[i + 1])) {
                ++i;
                continue;
            }
            break;
        }
        bool finalVirama = false;
        if (i < text.size() && text[i] == U'्') {
            finalVirama = true;
            ++i;
        }
        const bool reph = letters.size() > 1 && letters.front() == U'र';
        if (reph)
            letters.erase(0, 1);

        // Nasals before a consonant are typed as the anusvara; the search does not tell them
        // apart. The rest of the cluster follows as its own cluster.
        std::string clusterKeys;
        std::size_t consonantsInCluster = 0;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            const char32_t letter = letters[k];
            const bool last = k + 1 == letters.size();
            if (!last && IsNasal(letter) && letters[k + 1] != U'र' && !(letter == U'न' && letters[k + 1] == U'न')) {
                clusterKeys += "M";
                consonantsInCluster = 0;
                continue;
            }
            if (consonantsInCluster > 0) {
                const char32_t before = letters[k - 1];
                clusterKeys += (HasNoHalfForm(before) && !IsLigature(before, letter)) ? "_" : "g";
            }
            // क्ष has a key of its own, which also lets a further letter join it (क्ष्म).
            if (letter == U'ष' && consonantsInCluster == 1 && letters[k - 1] == U'क') {
                clusterKeys.resize(clusterKeys.size() - 1);
                clusterKeys.back() = 'X';
                ++consonantsInCluster;
                continue;
            }
            clusterKeys += ConsonantKeys().at(letter);
            ++consonantsInCluster;
        }
        if (lastNukta)
            clusterKeys += ".";
        if (finalVirama)
            clusterKeys += "_";

        // The vowel sign and marks of the syllable. A short-i sign before a conjunct (two
        // letters or more, the nasal typed as anusvara included) is typed before it.
        const bool conjunct = letters.size() > 1;
        std::string signs;
        bool shortIBefore = false;
        bool shortIAfter = false;
        while (i < text.size()) {
            const char32_t s = text[i];
            if (s == U'ि') {
                (conjunct ? shortIBefore : shortIAfter) = true;
            } else if (const auto sign = SignKeys().find(s); sign != SignKeys().end()) {
                std::string key = sign->second;
                // After g r (the rakar, or a ligature with र) and after g h (घ), the key u would
                // join the letter to रु or हु: the guide types ु with the backquote there.
                const bool afterJoinedRH =
                    clusterKeys.size() >= 2 && (clusterKeys.ends_with("gr") || clusterKeys.ends_with("gh"));
                if (signs.empty() && !reph && afterJoinedRH && s == U'ु')
                    key = "`";
                if (signs.empty() && !reph && clusterKeys.ends_with("gr") && s == U'ू')
                    key = "W";
                // हू and हृ are typed with g between ह and the sign (hu is हु).
                if (signs.empty() && !reph && clusterKeys == "h" && (s == U'ू' || s == U'ृ'))
                    key = "g" + key;
                signs += key;
            } else {
                break;
            }
            ++i;
        }
        if (shortIBefore)
            keys += "<";
        keys += clusterKeys;
        if (shortIAfter)
            keys += "i";
        if (reph)
            keys += "^";
        keys += signs;
    }
    return keys;
}

TypingCoverage::WordResult TypingCoverage::Check(std::string_view word)
{
    WordResult result;
    result.word = std::string(word);
    const ScriptEncodeResult encoded = ScriptCodec::Encode(word);
    if (!encoded.ok) {
        result.reason = "not encodable: " + encoded.error;
        return result;
    }
    result.encoded = NormaliseQuery(encoded.codes);
    const auto keys = KeysFor(word);
    if (!keys) {
        result.reason = "the guide has no keys for a character of it";
        return result;
    }
    result.keys = *keys;
    KeyConversionState state;
    const FieldEdit field = KeyConversion::TypeKeys(*keys, state);
    result.typed = NormaliseQuery(field.text);
    result.covered = result.typed == result.encoded;
    if (!result.covered)
        result.reason = "typed " + Hex(result.typed) + ", word " + Hex(result.encoded);
    return result;
}

void ReportTypingCoverage(const std::vector<std::string>& words)
{
    std::size_t covered = 0;
    std::vector<TypingCoverage::WordResult> misses;
    for (const std::string& word : words) {
        TypingCoverage::WordResult result = TypingCoverage::Check(word);
        if (result.covered)
            ++covered;
        else
            misses.push_back(std::move(result));
    }
    std::cout << "typing coverage: " << covered << " of " << words.size() << "\n";
    for (const auto& miss : misses)
        std::cout << "  " << miss.word << " [" << miss.keys << "]: " << miss.reason << "\n";
}

} // namespace kosha
