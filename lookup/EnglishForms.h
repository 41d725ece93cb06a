#pragma once

#include "lookup/KoshaHeadwords.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// Where the English engine finds its word lists. The defaults are where Debian's packages put them:
// hunspell-en-us (the affix and word files) and wordnet-base (the exception lists verb.exc, noun.exc, adj.exc,
// adv.exc and the sense counts cntlist.rev, which rank suggestions by how common a word is).
struct EnglishFormsFiles
{
    std::string affixFile = "/usr/share/hunspell/en_US.aff";
    std::string wordFile = "/usr/share/hunspell/en_US.dic";
    std::string wordNetFolder = "/usr/share/wordnet";
};

// A headword of the dictionary that the engine offers: its key as the entry block stores it (text1) and the
// first row of the block that has it.
struct HeadwordMatch
{
    std::string key;
    int row = 0;
    bool operator==(const HeadwordMatch&) const = default;
};

// What a typed English word that has no row of its own may mean: the dictionary's headwords that are its
// base forms (waters -> water, ran -> run, better -> good), or, when it is no English word the dictionary
// knows, the headwords nearest to it (recieve -> receive).
//
// Nothing is read when the engine is made: the entry block's headwords, the Hunspell dictionary and the WordNet
// lists are read on first use (Load, or the first query), once, in about 50 to 80 ms. Hunspell's dictionary is
// most of what the engine holds (about 7.5 MB); the headwords (their folded forms in one buffer, the keys read
// in the entry block), the exception lists (one buffer of text and a sorted table of form and base) and the
// frequencies take about 1 MB together. Without the Hunspell files, or with a damaged
// entry block, the engine is off: IsOn() is false, Message() says why in a sentence for the status line, and
// every query returns nothing. Without the WordNet files it is on, but knows no irregular forms and ranks
// suggestions by distance alone; Message() says so.
//
// Load may run on another thread before the first query (queries wait for it). Queries themselves are for one
// thread at a time.
class EnglishForms final
{
public:
    // The entry block's bytes must stay alive and unchanged for the engine's lifetime (the embedded resource does).
    explicit EnglishForms(std::string_view entryBlock, EnglishFormsFiles files = {});
    ~EnglishForms();
    EnglishForms(const EnglishForms&) = delete;
    EnglishForms& operator=(const EnglishForms&) = delete;

    // Reads the word lists once; later calls return at once. Returns IsOn().
    bool Load();
    // Whether Load has run to its end (on any thread); never loads.
    bool IsLoaded() const { return loadDone.load(std::memory_order_acquire); }
    bool IsOn();
    // Why the engine is off, or what it lacks, in a sentence for the status line; empty when all is there.
    const std::string& Message();
    // How long Load took, in milliseconds (0 before it ran); read it once Load has returned.
    double LoadMilliseconds() const { return loadMilliseconds; }

    // The headwords that are base forms of `typed` (case does not count; a possessive 's is its noun), most
    // likely first: the irregular forms of WordNet's exception lists (ran -> run, better -> good, well), then
    // Hunspell's stems by an inflection (waters -> water), then the regular English endings taken off (-s, -es,
    // -ies, -ed, -ing, -er, -est, a doubled consonant made single: stopped -> stop), only for a word that
    // Hunspell knows and the exception lists do not, then Hunspell's stems by a derivation (abbreviations ->
    // abbreviate, after abbreviation). Never `typed` itself. Empty when there is none (a misspelling has none)
    // or the engine is off. About 10 µs a word.
    std::vector<HeadwordMatch> BaseForms(std::string_view typed);

    // How near misses are found; EditDistance is the one the program uses (see NearMisses).
    enum class Suggester
    {
        EditDistance, // a weighted edit distance over the folded headwords, ties broken by how common a word is
        Hunspell,     // Hunspell's suggestions that are headwords, in Hunspell's order
        Combined,     // the edit distance's candidates, with those Hunspell also suggests first among equals
    };

    // The headwords nearest to `typed`, at most `limit`, nearest first (EditDistance::Weighted on the folded
    // forms; among equals the more common word by WordNet's counts): within about one edit for a word of up to
    // four letters, two up to seven, three beyond. Empty when none is that near or the engine is off. About 3 ms a
    // word with the edit distance, 30 to 50 ms with Hunspell's suggestions.
    std::vector<HeadwordMatch> NearMisses(std::string_view typed, std::size_t limit = 5,
                                          Suggester suggester = Suggester::EditDistance);

    // Whether Hunspell's en_US dictionary knows `word` as an English word (false when the engine is off).
    bool IsEnglishWord(std::string_view word);

    // The headwords of the entry block, read on first use.
    const KoshaHeadwords& Headwords();

private:
    struct Lists;
    void LoadOnce();
    HeadwordMatch MatchOf(int index) const;

    std::string_view block;
    EnglishFormsFiles files;
    std::once_flag loaded;
    std::atomic<bool> loadDone = false;
    std::unique_ptr<Lists> lists;
    bool on = false;
    std::string message;
    double loadMilliseconds = 0;
};

} // namespace kosha
