// kosha-lookup-report: how often the look-up engines find what people mean.
//
//   kosha-lookup-report ENTRY_BLOCK WORDNET_FOLDER CODESPELL_DICTIONARY
//
// Forms: every inflected form of WordNet's exception lists (verb.exc, noun.exc, adj.exc, adv.exc) whose base is
// a headword and which is not one itself, and the regular forms that a table of English endings makes from the
// one-word headwords of the nouns (plural), verbs (-s, -ed, -ing) and adjectives of one syllable or ending in y
// (-er, -est), kept where Hunspell's en_US knows the form as a word and the form is no headword and no irregular
// form. A form reaches its base when EnglishForms::BaseForms lists the base.
// Misspellings: every line of codespell's dictionary with a single correction that is a headword, whose
// misspelling (letters only) is no headword. The right word must come first in EnglishForms::NearMisses; the
// three suggesters are compared.
// Romanised Hindi: the 2,000 Hindi words that occur in the most meanings of the dictionary, each in the casual
// spellings of CasualSpelling.h. The word is found when one of the first five rows of RomanHindi::Find has a
// meaning with that word in it.
//
// Prints the figures and the goals, a sample of what failed, and the engines' costs; exits with 1 when a figure
// misses its goal.
#include "data/EntryBlock.h"
#include "data/HeadwordFold.h"
#include "data/ScriptCodec.h"
#include "lookup/EnglishForms.h"
#include "lookup/KoshaHeadwords.h"
#include "lookup/RomanHindi.h"
#include "tools/lookup-report/CasualSpelling.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace kosha {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True only for a non-empty word made entirely of lowercase ASCII letters, so capitalised words,
// apostrophes, hyphens and multi-word keys all drop out of the test cases.
bool OnlyLetters(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Percent(std::size_t n, std::size_t m)
{
    char text[32];
    // Guards m == 0 so an empty set prints 0.0% rather than dividing by zero; Percent(3, 8) gives
    // "37.5%".
    std::snprintf(text, sizeof text, "%.1f%%", m == 0 ? 0.0 : 100.0 * static_cast<double>(n) / static_cast<double>(m));
    return text;
}

// One record of the entry block: its key, its category index, and for each meaning the set of
// non-ASCII words found in it.
struct Row
{
    std::string key;
    int category;                                    // 0 etc, 1 noun, 2 adjective, 3 verb, ...
    std::vector<std::set<std::string>> meaningWords; // the words of each meaning
};

// Splits decoded text into meanings at commas and semicolons outside brackets, dropping bracketed
// text; "a (b, c); d" traces to "a " and " d". The result always holds at least one string, which
// may be empty.
std::vector<std::string> MeaningTexts(std::string_view utf8)
{
    std::vector<std::string> meanings(1);
    int depth = 0;
    for (char c : utf8) {
        if (c == '[' || c == '{' || c == '(') {
            ++depth;
        } else if (c == ']' || c == '}' || c == ')') {
            // Clamping at zero stops a stray closing bracket from making depth negative, which
            // would drop everything after it.
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && (c == ',' || c == ';')) {
            meanings.emplace_back();
        } else if (depth == 0) {
            meanings.back().push_back(c);
        }
    }
    return meanings;
}

// Any run of bytes at or above 0x80 is a word, so every UTF-8 sequence stays whole; any ASCII
// byte, such as a space, digit or punctuation mark, ends the word.
std::set<std::string> DevanagariWords(std::string_view text)
{
    std::set<std::string> words;
    std::string word;
    // The loop runs one step past the end so that a word reaching the end of the text is still
    // flushed into the set.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) {
            word.push_back(text[i]);
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

std::vector<Row> ReadRows(std::string_view block)
{
    std::vector<Row> rows;
    // Walk hands each record to the lambda and returns a non-empty description when the block is
    // damaged; that case becomes an exception.
    const std::string problem = EntryBlock::Walk(block, [&](const EntryRecord& record) {
        Row row;
        row.key = std::string(record.text1);
        row.category = EntryBlock::CategoryIndex(record.code);
        // Meanings from both texts are pooled, and a meaning with no non-ASCII word is skipped, so
        // meaningWords does not line up one-to-one with the meanings of the text.
        for (std::string_view text : {record.text2, record.text3}) {
            for (const std::string& meaning : MeaningTexts(ScriptCodec::Decode(text))) {
                std::set<std::string> words = DevanagariWords(meaning);
                if (!words.empty()) {
                    row.meaningWords.push_back(std::move(words));
                }
            }
        }
        // Every record is pushed, even one without meanings, because Report indexes rows by
        // RomanHindi::Match::row and the positions must stay in step with the block.
        rows.push_back(std::move(row));
    });
    if (!problem.empty()) {
        throw std::runtime_error("the entry block is damaged: " + problem);
    }
    return rows;
}

// ---- English forms ----

struct FormCase
{
    std::string form;
    std::string base;
};

// Each exception-list line is a form followed by one or more bases, and each base yields its own
// case; the form must be no headword while the base must be one.
std::vector<FormCase> IrregularForms(const std::string& wordNet, const KoshaHeadwords& headwords)
{
    std::vector<FormCase> cases;
    // Keyed on the (form, base) pair, so a pair listed in two of the four files counts once, while
    // one form with two different bases gives two cases.
    std::set<std::pair<std::string, std::string>> seen;
    for (const char* name : {"verb.exc", "noun.exc", "adj.exc", "adv.exc"}) {
        std::istringstream lines(ReadFile(wordNet + "/" + name));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string form;
            std::string base;
            words >> form;
            while (words >> base) {
                if (OnlyLetters(form) && OnlyLetters(base) && form != base && headwords.Find(base) >= 0 &&
                    headwords.Find(form) < 0 && seen.insert({form, base}).second) {
                    cases.push_back({form, base});
                }
            }
        }
    }
    return cases;
}

bool IsVowelLetter(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Counts groups of vowels, with y counting as a vowel except as the first letter; "happy" counts a
// and y for 2, and "yes" counts only e for 1.
int Syllables(const std::string& word)
{
    int count = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((IsVowelLetter(word[i]) || (word[i] == 'y' && i > 0)) &&
            (i == 0 || !(IsVowelLetter(word[i - 1]) || word[i - 1] == 'y'))) {
            ++count;
        }
    }
    // Drops a final silent e only when another vowel group remains: "stone" goes from 2 to 1,
    // "the" stays at 1, and "tree" keeps 1 because a vowel precedes the e.
    if (word.size() > 2 && word.back() == 'e' && !IsVowelLetter(word[word.size() - 2]) && count > 1) {
        --count; // a silent e
    }
    return count;
}

// Whether the word ends consonant-vowel-consonant in one syllable (stop, big), so that an ending doubles it.
bool Doubles(const std::string& w)
{
    // "stop" qualifies and becomes "stopped"; "rain" fails because two vowels precede the n, and
    // "fix" and "play" fail on their last letter.
    const std::size_t n = w.size();
    return n >= 3 && Syllables(w) == 1 && !IsVowelLetter(w[n - 1]) && w[n - 1] != 'w' && w[n - 1] != 'x' &&
           w[n - 1] != 'y' && IsVowelLetter(w[n - 2]) && !IsVowelLetter(w[n - 3]);
}

bool EndsWith(const std::string& w, std::string_view end)
{
    return w.size() >= end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0;
}

// True for "cry" (r before y) and false for "play", where a vowel comes before the y.
bool ConsonantY(const std::string& w)
{
    return w.size() >= 2 && w.back() == 'y' && !IsVowelLetter(w[w.size() - 2]);
}

// box gives boxes, city gives cities, dog gives dogs.
std::string PluralOrThirdPerson(const std::string& w)
{
    if (EndsWith(w, "s") || EndsWith(w, "x") || EndsWith(w, "z") || EndsWith(w, "ch") || EndsWith(w, "sh")) {
        return w + "es";
    }
    if (ConsonantY(w)) {
        return w.substr(0, w.size() - 1) + "ies";
    }
    return w + "s";
}

// bake gives baked, cry gives cried, stop gives stopped, play gives played (ay is not ConsonantY).
std::string Past(const std::string& w)
{
    if (EndsWith(w, "e")) {
        return w + "d";
    }
    if (ConsonantY(w)) {
        return w.substr(0, w.size() - 1) + "ied";
    }
    return Doubles(w) ? w + w.back() + "ed" : w + "ed";
}

// lie gives lying, make gives making, see and hoe keep their e (seeing, hoeing), run gives
// running.
std::string Participle(const std::string& w)
{
    if (EndsWith(w, "ie")) {
        return w.substr(0, w.size() - 2) + "ying";
    }
    if (EndsWith(w, "e") && !EndsWith(w, "ee") && !EndsWith(w, "ye") && !EndsWith(w, "oe")) {
        return w.substr(0, w.size() - 1) + "ing";
    }
    return Doubles(w) ? w + w.back() + "ing" : w + "ing";
}

// ending is "er" or "est"; a final e absorbs the ending's own e (large gives larger), happy gives
// happier, and big gives bigger.
std::string Graded(const std::string& w, const std::string& ending)
{
    if (EndsWith(w, "e")) {
        return w + ending.substr(1);
    }
    if (ConsonantY(w)) {
        return w.substr(0, w.size() - 1) + "i" + ending;
    }
    return Doubles(w) ? w + w.back() + ending : w + ending;
}

// Nouns (category 1) get a plural; verbs (3) get -s, -ed and -ing; adjectives (2) get -er and -est
// when they have one syllable or two syllables ending in a consonant and y.
std::vector<FormCase> RegularForms(const std::vector<Row>& rows, const KoshaHeadwords& headwords,
                                   const std::vector<FormCase>& irregular, EnglishForms& engine)
{
    std::set<std::string> irregularForms;
    for (const FormCase& c : irregular) {
        irregularForms.insert(c.form);
    }
    std::vector<FormCase> cases;
    std::set<std::string> seen;
    const auto add = [&](const std::string& form, const std::string& base) {
        // Each form is kept only when Hunspell knows it, and it is kept once for the first base in
        // row order that makes it, since seen is keyed on the form alone. Forms already among the
        // irregular cases are skipped so they are not counted twice.
        if (form != base && headwords.Find(form) < 0 && !irregularForms.count(form) && engine.IsEnglishWord(form) &&
            seen.insert(form).second) {
            cases.push_back({form, base});
        }
    };
    for (const Row& row : rows) {
        const std::string& w = row.key;
        if (!OnlyLetters(w) || w.size() < 2) {
            continue;
        }
        if (row.category == 1) {
            add(PluralOrThirdPerson(w), w);
        } else if (row.category == 3) {
            add(PluralOrThirdPerson(w), w);
            add(Past(w), w);
            add(Participle(w), w);
        } else if (row.category == 2 && (Syllables(w) == 1 || (Syllables(w) == 2 && ConsonantY(w)))) {
            add(Graded(w, "er"), w);
            add(Graded(w, "est"), w);
        }
    }
    return cases;
}

// A case succeeds when any base the engine lists equals the expected base after both have gone
// through FoldHeadword.
bool ReachesBase(EnglishForms& engine, const FormCase& c)
{
    const std::vector<HeadwordMatch> bases = engine.BaseForms(c.form);
    return std::any_of(bases.begin(), bases.end(),
                       [&](const HeadwordMatch& m) { return FoldHeadword(m.key) == FoldHeadword(c.base); });
}

// Appends each miss as "form->base" to the shared failures list, so after both calls the irregular
// misses come first, and returns how many cases were reached.
std::size_t ReportForms(const char* label, const std::vector<FormCase>& cases, EnglishForms& engine,
                        std::vector<std::string>& failures)
{
    std::size_t reached = 0;
    for (const FormCase& c : cases) {
        if (ReachesBase(engine, c)) {
            ++reached;
        } else {
            failures.push_back(c.form + "->" + c.base);
        }
    }
    std::cout << "  " << label << ": " << reached << " of " << cases.size() << " (" << Percent(reached, cases.size())
              << ")\n";
    return reached;
}

// The mean, median, 99th percentile and slowest of a list of times in milliseconds, each for one `unit`.
std::string Times(std::vector<double> times, const char* unit)
{
    // The empty case returns early, so the indexing below always has at least one element.
    if (times.empty()) {
        return "no time";
    }
    // times is taken by value, so sorting it leaves the caller's list untouched.
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) {
        sum += t;
    }
    char text[200];
    // The median index size/2 picks the upper middle of an even count, 2 of 0 to 3 for four times;
    // the percentile index size*99/100 is 495 for 500 times but 9, the slowest, for 10.
    std::snprintf(text, sizeof text, "%.2f ms a %s on average, median %.2f, 99th percentile %.2f, slowest %.2f",
                  sum / static_cast<double>(times.size()), unit, times[times.size() / 2],
                  times[times.size() * 99 / 100], times.back());
    return text;
}

// ---- misspellings ----

std::vector<FormCase> Misspellings(const std::string& path, const KoshaHeadwords& headwords)
{
    // Each usable line reads "wrong->right"; lines without an arrow are ignored.
    std::vector<FormCase> cases;
    std::istringstream lines(ReadFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        const auto arrow = line.find("->");
        if (arrow == std::string::npos) {
            continue;
        }
        const std::string wrong = line.substr(0, arrow);
        std::string right = line.substr(arrow + 2);
        if (right.find(',') != std::string::npos) {
            continue; // more than one correction: no single right word
        }
        // Trailing spaces and a carriage return from CRLF files are trimmed, so "teh->the\r" still
        // matches the headword "the".
        while (!right.empty() && (right.back() == ' ' || right.back() == '\r')) {
            right.pop_back();
        }
        // Only the misspelling must be plain letters; the correction is kept whenever it is a
        // headword.
        if (!OnlyLetters(wrong) || headwords.Find(wrong) >= 0 || headwords.Find(right) < 0) {
            continue;
        }
        cases.push_back({wrong, right});
    }
    return cases;
}

// ---- romanised Hindi ----

std::vector<std::string> CommonHindiWords(const std::vector<Row>& rows, std::size_t count)
{
    // Each meaning's words form a set, so a word adds one per meaning it appears in, however often
    // it is repeated there.
    std::unordered_map<std::string, int> meanings;
    for (const Row& row : rows) {
        for (const std::set<std::string>& words : row.meaningWords) {
            for (const std::string& word : words) {
                ++meanings[word];
            }
        }
    }
    std::vector<std::pair<std::string, int>> ranked(meanings.begin(), meanings.end());
    // Ties are broken by byte order of the word, so the chosen words do not depend on the hash
    // map's iteration order.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<std::string> words;
    for (const auto& [word, n] : ranked) {
        // When there are fewer distinct words than count, all of them are returned.
        if (words.size() == count) {
            break;
        }
        words.push_back(word);
    }
    return words;
}

bool RowHasWord(const Row& row, const std::string& word)
{
    return std::any_of(row.meaningWords.begin(), row.meaningWords.end(),
                       [&](const std::set<std::string>& words) { return words.count(word) != 0; });
}

int Report(const std::string& entryPath, const std::string& wordNet, const std::string& codespell)
{
    const std::string block = ReadFile(entryPath);
    const std::vector<Row> rows = ReadRows(block);
    // Starts true and is cleared by the first goal that is missed; later sections still run and
    // print.
    bool met = true;

    // English forms.
    EnglishFormsFiles files;
    files.wordNetFolder = wordNet;
    // The engine reads the same block as the rows; if Load fails, its message is printed and the
    // report ends with 1.
    EnglishForms english(block, files);
    if (!english.Load()) {
        std::cout << english.Message() << "\n";
        return 1;
    }
    // Adding 0.5 before truncating rounds to the nearest millisecond.
    std::cout << "English engine: loaded in " << static_cast<int>(english.LoadMilliseconds() + 0.5) << " ms ("
              << english.Headwords().Count() << " headwords)\n";
    const KoshaHeadwords& headwords = english.Headwords();
    const std::vector<FormCase> irregular = IrregularForms(wordNet, headwords);
    // Takes the irregular cases so that a form counted as irregular is not counted again as
    // regular.
    const std::vector<FormCase> regular = RegularForms(rows, headwords, irregular, english);
    std::vector<std::string> formFailures;
    const auto formsStart = Clock::now();
    std::cout
        << "English forms (irregular: WordNet's exception lists; regular: a table of endings on the headwords):\n";
    const std::size_t irregularReached = ReportForms("irregular", irregular, english, formFailures);
    const std::size_t regularReached = ReportForms("regular", regular, english, formFailures);
    const double formsTime = Milliseconds(formsStart);
    const std::size_t forms = irregular.size() + regular.size();
    const std::size_t reached = irregularReached + regularReached;
    // formsTime is in milliseconds, so 1000 * ms / forms gives microseconds: 50 ms over 10,000
    // forms prints 5.
    std::cout << "forms: " << reached << " of " << forms << " reach their base word (" << Percent(reached, forms)
              << ", goal 95%; " << (forms == 0 ? 0.0 : 1000.0 * formsTime / static_cast<double>(forms))
              << " µs a word)\n";
    // The goal is checked in integers: 950 of 1000 gives 95000 >= 95000, which meets it.
    met = met && reached * 100 >= forms * 95;
    std::cout << "  not reached:";
    for (std::size_t i = 0; i < formFailures.size() && i < 40; ++i) {
        std::cout << " " << formFailures[i];
    }
    std::cout << "\n";
    {
        // What Hunspell and the regular endings reach alone: the engine reads the same exception lists that give
        // the irregular forms.
        EnglishFormsFiles withoutWordNet = files;
        // Only the folder differs from files, so any gain the main engine shows over this one
        // comes from the exception lists.
        withoutWordNet.wordNetFolder = "/nonexistent";
        EnglishForms hunspellOnly(block, withoutWordNet);
        std::size_t alone = 0;
        // The bool returned by ReachesBase adds 1 per case reached.
        for (const std::vector<FormCase>* cases : {&irregular, &regular}) {
            for (const FormCase& c : *cases) {
                alone += ReachesBase(hunspellOnly, c);
            }
        }
        std::cout << "  without WordNet's exception lists in the engine: " << alone << " of " << forms << " ("
                  << Percent(alone, forms) << ")\n";
    }

    // Misspellings.
    const std::vector<FormCase> misspellings = Misspellings(codespell, headwords);
    std::cout << "Misspellings (codespell's dictionary, single corrections that are headwords):\n";
    std::size_t firstRight = 0;
    for (const auto& [name, suggester] : {std::pair{"edit distance", EnglishForms::Suggester::EditDistance},
                                          std::pair{"Hunspell", EnglishForms::Suggester::Hunspell},
                                          std::pair{"combined", EnglishForms::Suggester::Combined}}) {
        // Hunspell's suggestions take tens of milliseconds a word: those two are measured on an even sample of
        // about 500 of the words.
        const std::size_t sample = std::max<std::size_t>(1, misspellings.size() / 500);
        // Edit distance is asked about every case and the other two about every sample-th; with
        // 12,345 misspellings the sample is 24, and indices 0, 24, 48 and so on give 515 words.
        const std::size_t step = suggester == EnglishForms::Suggester::EditDistance ? 1 : sample;
        std::size_t right = 0;
        std::size_t asked = 0;
        std::size_t offered = 0;
        std::size_t sampledRight = 0;
        std::vector<double> times;
        std::vector<std::string> failures;
        for (std::size_t i = 0; i < misspellings.size(); i += step) {
            const FormCase& c = misspellings[i];
            const auto one = Clock::now();
            // Asks for at most five suggestions; only the first decides "right", while any of the
            // five counts toward offered.
            const std::vector<HeadwordMatch> near = english.NearMisses(c.form, 5, suggester);
            times.push_back(Milliseconds(one));
            ++asked;
            if (!near.empty() && FoldHeadword(near.front().key) == FoldHeadword(c.base)) {
                ++right;
                // Counts the hits on the indices the other suggesters visit; for them step equals
                // sample, so every hit counts and this matches right.
                sampledRight += i % sample == 0;
            } else {
                failures.push_back(c.form + "->" + (near.empty() ? std::string("(none)") : near.front().key) + "/" +
                                   c.base);
            }
            offered += std::any_of(near.begin(), near.end(),
                                   [&](const HeadwordMatch& m) { return FoldHeadword(m.key) == FoldHeadword(c.base); });
        }
        std::cout << "  " << name << ": " << right << " of " << asked << " first (" << Percent(right, asked) << "), "
                  << offered << " among five; " << Times(times, "word") << "\n";
        if (suggester == EnglishForms::Suggester::EditDistance) {
            // The count is the ceiling of size/sample, 515 for 12,345 and 24, which is exactly how
            // many indices the sampled loop visits.
            std::cout << "    on the sample of " << (misspellings.size() + sample - 1) / sample
                      << " that the other two are measured on: " << sampledRight << " first\n";
            // Only the edit-distance figure, taken over every case, is held against the 80% goal.
            firstRight = right;
            std::cout << "    not first:";
            for (std::size_t i = 0; i < failures.size() && i < 40; ++i) {
                std::cout << " " << failures[i];
            }
            std::cout << "\n";
        }
    }
    std::cout << "misspellings: " << firstRight << " of " << misspellings.size() << " offer the right word first ("
              << Percent(firstRight, misspellings.size()) << ", goal 80%)\n";
    met = met && firstRight * 100 >= misspellings.size() * 80;

    // Romanised Hindi.
    RomanHindi hindi(block);
    if (!hindi.Load()) {
        std::cout << hindi.Message() << "\n";
        return 1;
    }
    std::cout << "Romanised Hindi engine: loaded in " << static_cast<int>(hindi.LoadMilliseconds() + 0.5) << " ms ("
              << hindi.MeaningCount() << " meanings, " << hindi.KeyBytes() << " key bytes)\n";
    const std::vector<std::string> common = CommonHindiWords(rows, 2000);
    std::size_t spellings = 0;
    std::size_t found = 0;
    std::size_t wordsFound = 0;
    std::vector<double> times;
    std::vector<std::string> failures;
    for (const std::string& word : common) {
        bool all = true;
        // Each spelling is a separate query and counts toward the total; a word counts in
        // wordsFound only if every one of its spellings finds it.
        for (const std::string& spelling : CasualSpellings(word)) {
            ++spellings;
            const auto one = Clock::now();
            const std::vector<RomanHindi::Match> matches = hindi.Find(spelling, 5);
            times.push_back(Milliseconds(one));
            const bool hit = std::any_of(matches.begin(), matches.end(), [&](const RomanHindi::Match& m) {
                // m.row is used as an index into rows; the spelling is found when any of the
                // returned rows has the word in one of its meanings.
                return RowHasWord(rows[static_cast<std::size_t>(m.row)], word);
            });
            if (hit) {
                ++found;
            } else {
                all = false;
                failures.push_back(spelling + "/" + word + "(" + hindi.KeyOf(word) + ")");
            }
        }
        wordsFound += all;
    }
    std::cout << "romanised Hindi: " << found << " of " << spellings << " find the word among the first five results ("
              << Percent(found, spellings) << ", goal 90%)\n"
              << "  " << common.size() << " words, " << wordsFound << " found in every spelling; "
              << Times(times, "query") << "\n";
    // A figure exactly on the boundary, such as 90 of 100, meets the goal.
    met = met && found * 100 >= spellings * 90;
    std::cout << "  not found:";
    for (std::size_t i = 0; i < failures.size() && i < 60; ++i) {
        std::cout << " " << failures[i];
    }
    std::cout << "\n";
    std::cout << (met ? "every goal is met\n" : "a goal is missed\n");
    // 0 when every goal is met and 1 otherwise; main keeps 2 for usage errors and exceptions.
    return met ? 0 : 1;
}

} // namespace
} // namespace kosha

int main(int argc, char** argv)
{
    // Exactly three arguments are required; any other count prints the usage and returns 2.
    if (argc != 4) {
        std::cerr << "usage: kosha-lookup-report ENTRY_BLOCK WORDNET_FOLDER CODESPELL_DICTIONARY\n";
        return 2;
    }
    try {
        // Unreadable files and a damaged block throw, and they end in 2, which tells them apart
        // from a missed goal (1).
        return kosha::Report(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "kosha-lookup-report: " << e.what() << "\n";
        return 2;
    }
}
