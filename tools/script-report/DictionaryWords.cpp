/*
 * Collects the Hindi side of the dictionary. ReadMeanings reads every article through DictdReader,
 * parses it with FreeDictArticle and flattens each meaning into a HindiMeaning with its headword.
 * MostFrequentWords then scans those texts in NFC for runs of Devanagari letters, counts them in a
 * map and ranks them by count.
 */
#include "tools/script-report/DictionaryWords.h"

#include "data/ScriptCodec.h"
#include "tools/entry-block/DictdReader.h"
#include "tools/entry-block/FreeDictArticle.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace kosha {

namespace {

// Whether the UTF-8 sequence at `at` is a character of the Devanagari block other than
// the danda, the double danda and the abbreviation sign, which end a word like punctuation.
bool IsDevanagariLetter(const std::string& text, std::size_t at)
{
    // A letter needs all three bytes of its UTF-8 sequence, and every character of the
    // U+0900–U+097F block starts with the lead byte 0xE0.
    if (at + 2 >= text.size() || static_cast<unsigned char>(text[at]) != 0xE0) {
        return false;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const auto third = static_cast<unsigned char>(text[at + 2]);
    // A second byte of 0xA4 covers U+0900–U+093F, all of which count as letters. A second byte of
    // 0xA5 covers U+0940–U+097F, where the three punctuation codes are cut out.
    if (second == 0xA4) {
        return true;
    }
    if (second == 0xA5) {
        return third != 0xA4 && third != 0xA5 && third != 0xB0; // । ॥ ॰
    }
    return false;
}

} // namespace

std::vector<HindiMeaning> DictionaryWords::ReadMeanings(const std::string& indexPath, const std::string& dataPath)
{
    std::vector<HindiMeaning> meanings;
    // An entry with several meanings yields one HindiMeaning for each, all with the same headword,
    // and an entry with none yields nothing.
    for (const DictdArticle& article : DictdReader::Read(indexPath, dataPath)) {
        DictionaryEntry entry = FreeDictArticle::Parse(article);
        for (std::string& text : entry.meanings) {
            meanings.push_back({entry.headword, std::move(text)});
        }
    }
    return meanings;
}

std::vector<std::string> DictionaryWords::MostFrequentWords(const std::vector<HindiMeaning>& meanings,
                                                            std::size_t count)
{
    std::map<std::string, std::size_t> frequency;
    for (const HindiMeaning& meaning : meanings) {
        const std::string text = ToNfc(meaning.text);
        std::size_t i = 0;
        while (i < text.size()) {
            if (!IsDevanagariLetter(text, i)) {
                // Bytes outside a word are skipped one at a time. A continuation byte is never
                // 0xE0, so the scan picks up again at the next Devanagari letter.
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < text.size() && IsDevanagariLetter(text, i)) {
                i += 3;
            }
            // A word glued to Latin letters or digits is a typing slip of the source, not a word.
            const bool gluedBefore = start > 0 && static_cast<unsigned char>(text[start - 1]) < 0x80 &&
                                     std::isalnum(static_cast<unsigned char>(text[start - 1]));
            const bool gluedAfter = i < text.size() && static_cast<unsigned char>(text[i]) < 0x80 &&
                                    std::isalnum(static_cast<unsigned char>(text[i]));
            if (!gluedBefore && !gluedAfter) {
                ++frequency[text.substr(start, i - start)];
            }
        }
    }
    // The map already holds the words in byte order. stable_sort by falling count keeps that order
    // among ties, so with the counts ख 5, क 3 and ग 3 the list is ख, क, ग.
    std::vector<std::pair<std::string, std::size_t>> ranked(frequency.begin(), frequency.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> words;
    for (std::size_t k = 0; k < ranked.size() && k < count; ++k) {
        words.push_back(ranked[k].first);
    }
    return words;
}

} // namespace kosha
