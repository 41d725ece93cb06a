#pragma once

#include "tools/entry-block/FreeDictArticle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// Turns dictionary entries into the records of the entry block and their articles into the article block, and
// writes both blocks.
//
//   text1  the headword in lower case with a to z and the hyphen kept, a space written as the
//          underscore (the characters the Latin search keeps) and everything else dropped;
//   text2  the first sense's Hindi meanings in script codes, joined with ", ";
//   text3  the further senses: meanings within a sense joined with ", ", senses with "; ";
//   text4  the folded form (NormaliseQuery) of every meaning, each once, joined with "," (the script search
//          looks for a folded query anywhere in it, so the separator only has to keep meanings apart);
//   code   10 + the CategoryNames index of the part of speech.
//
// A meaning is a comma-separated part of a sense. A meaning that the script cannot encode because of Latin
// letters is repaired where the letters are clearly not part of it: a gloss in brackets ("अपवहन{deviation}",
// "थकना{inf.}"), a stray letter glued to the end of a word ("माँसr") or the transliteration's Z for the nukta
// after a consonant ("जZमानत"); such a meaning counts as recovered, one that stays unencodable as refused (it
// still shows in the article). Texts longer than their limits are cut at a meaning boundary (a word boundary
// when a single meaning is too long), never inside a letter cluster.
//
// Entries whose key is empty or that have no Hindi meaning at all are left out of both blocks; an entry whose
// Hindi meanings are all refused is kept, with empty script texts, for its article.
class EntryBlockBuilder final
{
public:
    struct Counts
    {
        // Rows written, entries left out, rows with a text cut.
        std::size_t written = 0;
        std::size_t leftOut = 0;
        std::size_t cut = 0;
        // Every entry added (the dictionary's articles and those found pasted into them).
        std::size_t articles = 0;
        std::size_t pastedArticles = 0;
        std::size_t pastedSenses = 0;
        // Meanings with Latin letters: repaired and encoded, or still refused.
        std::size_t recovered = 0;
        std::size_t refused = 0;
        // Example lines of every entry added, and of the rows written.
        std::size_t examples = 0;
        std::size_t examplesCarried = 0;
        // Rows written with a pronunciation.
        std::size_t pronunciations = 0;
        // Meanings of the rows written that text4 has no room for (text4 holds 127 bytes).
        std::size_t unsearchable = 0;
    };

    // The main list's find compares keys of at most this many bytes.
    static constexpr std::size_t MaxKeyLength = 99;

    void Add(const DictionaryEntry& entry);

    // The entry block with every record added so far, sorted by the folded key (FoldHeadword of text1), entries
    // with equal folded keys in the dictionary's order. Throws std::length_error when the records are more
    // than the block's header can count.
    std::string Build();

    // The article block: for each row of the entry block, in the same order, the headword as printed and its
    // article (headword, pronunciation, part of speech, note, then each sense followed by its examples).
    std::string BuildArticles();

    const Counts& GetCounts() const { return counts; }

    // The figures, one line each, after Build:
    //   entries: N written, M left out, K cut
    //   articles: N of T carried, recovered R, refused X, cut K
    //   examples: N of E
    //   pronunciations: N
    //   pasted: A articles, S senses
    //   unsearchable: N meanings of HEADWORD; ...   (meanings that text4 has no room for)
    //   left out: HEADWORD; HEADWORD; ...         (the entries without any Hindi meaning)
    //   no key: HEADWORD; ...                      (the entries without a letter for a key)
    std::string Summary() const;
    // The headwords of the entries left out for having no Hindi meaning, in the order they were added.
    const std::vector<std::string>& GetWithoutHindi() const { return withoutHindi; }
    // The headwords of the entries left out for having no letter a key could be made of.
    const std::vector<std::string>& GetWithoutKey() const { return withoutKey; }
    // The headwords of the rows whose text4 could not take every meaning.
    const std::vector<std::string>& GetCutSearch() const { return cutSearch; }

    // The key of a headword, before any cut.
    static std::string LatinKey(std::string_view headword);

    // The separators in the script texts, in script codes: between the meanings of a sense, between the senses
    // of text3, and between the folded meanings of text4.
    static std::string MeaningSeparator();
    static std::string SenseSeparator();
    static std::string SearchSeparator();

    // A meaning with its typing slips mended: a stray Latin letter glued to the end of a Hindi word is dropped,
    // a Z after a consonant becomes the nukta. What the article shows.
    static std::string MendMeaning(std::string_view meaning);
    // A mended meaning without its Latin glosses: a bracketed part holding Latin letters or a character the
    // script never stores ('&', '#') is dropped with the blanks before it.
    static std::string DropLatinGlosses(std::string_view meaning);

private:
    struct Record
    {
        std::uint8_t code = 10;
        std::string text1;
        std::string text2;
        std::string text3;
        std::string text4;
        std::string folded;
        // The article, still in UTF-8; the senses' texts are mended.
        std::string headword;
        std::string pronunciation;
        std::string partOfSpeech;
        std::string note;
        std::vector<DictionarySense> senses;
    };

    void Sort();

    std::vector<Record> records;
    bool sorted = false;
    Counts counts;
    std::vector<std::string> withoutHindi;
    std::vector<std::string> withoutKey;
    std::vector<std::string> cutSearch;
};

} // namespace kosha
