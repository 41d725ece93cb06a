/*
 * Makes the given number of dictionary entries from a generator seeded with `seed`. Each entry
 * gets a six-letter headword derived from its index, a random part of speech and one to three
 * meanings. Each meaning is one to three made-up Devanagari words. The entries carry meanings but
 * no senses, so the builder forms the entry texts from the meanings alone.
 */
#include "tools/entry-block/SyntheticEntries.h"

#include <random>
#include <string>

namespace kosha {

namespace {

constexpr const char* Consonants[] = {
    "क", "ख", "ग", "घ", "च", "छ", "ज", "झ", "ट", "ठ", "ड", "ढ", "ण", "त",  "थ",  "द",  "ध",  "न",
    "प", "फ", "ब", "भ", "म", "य", "र", "ल", "व", "श", "ष", "स", "ह", "क्ष", "त्र", "ज्ञ", "स्त", "प्र",
};
// The two empty signs make a bare consonant, with its inherent vowel, twice as likely as any
// single sign: 2 picks of 13.
constexpr const char* VowelSigns[] = {"", "", "ा", "ि", "ी", "ु", "ू", "े", "ै", "ो", "ौ", "ं", "ृ"};
constexpr const char* PartsOfSpeech[] = {"N", "Adj", "V", "Adv", "Pron", "Prep", "Abbr", "PhrV", "Conj"};

template <class Table> const char* Pick(std::mt19937& random, const Table& table)
{
    std::uniform_int_distribution<std::size_t> pick(0, std::size(table) - 1);
    return table[pick(random)];
}

int Between(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::string Word(std::mt19937& random)
{
    std::string word;
    const int syllables = Between(random, 2, 4);
    for (int s = 0; s < syllables; ++s) {
        word += Pick(random, Consonants);
        word += Pick(random, VowelSigns);
    }
    return word;
}

// Headword number i in letters: distinct for distinct i, and already in the block's order when i rises,
// because every headword has the same length.
std::string Headword(std::size_t i)
{
    // Base-26 digits, most significant first: i = 27 gives "aaaabb". Six places keep headwords
    // distinct only below 26^6 = 308,915,776; a larger i wraps around.
    std::string letters(6, 'a');
    for (std::size_t k = letters.size(); k-- > 0;) {
        letters[k] = static_cast<char>('a' + i % 26);
        i /= 26;
    }
    return letters;
}

} // namespace

std::vector<DictionaryEntry> SyntheticEntries::Make(std::size_t count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<DictionaryEntry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        DictionaryEntry entry;
        entry.headword = Headword(i);
        entry.partOfSpeech = Pick(random, PartsOfSpeech);
        const int meanings = Between(random, 1, 3);
        for (int m = 0; m < meanings; ++m) {
            std::string meaning = Word(random);
            const int words = Between(random, 1, 3);
            for (int w = 1; w < words; ++w) {
                meaning += ' ';
                meaning += Word(random);
            }
            entry.meanings.push_back(std::move(meaning));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace kosha
