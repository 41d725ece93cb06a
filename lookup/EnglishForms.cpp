#include "lookup/EnglishForms.h"

#include "data/HeadwordFold.h"
#include "lookup/EditDistance.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace kosha {

namespace {

// The longest word that the engine looks at; anything longer is no word.
constexpr std::size_t LongestWord = 60;

bool Readable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

std::string Lower(std::string_view text)
{
    std::string lower;
    lower.reserve(text.size());
    for (char c : text) {
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return lower;
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsConsonant(char c)
{
    return c >= 'a' && c <= 'z' && c != 'a' && c != 'e' && c != 'i' && c != 'o' && c != 'u';
}

struct Detachment
{
    std::string_view ending;
    std::string_view replacement;
};

// The regular English endings, as WordNet's morphological processor takes them off (nouns, verbs, adjectives),
// with -ied, -ier and -iest to -y besides.
constexpr Detachment Detachments[] = {
    {"s", ""},    {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"},
    {"ies", "y"}, {"es", "e"},  {"es", ""},   {"ed", "e"},  {"ed", ""},     {"ied", "y"},   {"ing", "e"},
    {"ing", ""},  {"er", ""},   {"est", ""},  {"er", "e"},  {"est", "e"},   {"ier", "y"},   {"iest", "y"},
};

// Every stem that taking a regular ending off `word` leaves, longest first; a doubled final consonant left by
// -ed, -ing, -er or -est is also tried single (stopped -> stop, bigger -> big).
std::vector<std::string> Detach(const std::string& word)
{
    std::vector<std::string> stems;
    for (const Detachment& rule : Detachments) {
        if (!EndsWith(word, rule.ending) || word.size() - rule.ending.size() < 2) {
            continue;
        }
        std::string stem = word.substr(0, word.size() - rule.ending.size());
        stem += rule.replacement;
        const bool undoubles = rule.replacement.empty() && (rule.ending == "ed" || rule.ending == "ing" ||
                                                            rule.ending == "er" || rule.ending == "est");
        if (undoubles && stem.size() >= 3 && stem.back() == stem[stem.size() - 2] && IsConsonant(stem.back())) {
            stems.push_back(stem.substr(0, stem.size() - 1));
        }
        stems.push_back(std::move(stem));
    }
    std::stable_sort(stems.begin(), stems.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return stems;
}

} // namespace

struct EnglishForms::Lists
{
    KoshaHeadwords headwords;
    std::unique_ptr<Hunspell> hunspell;
    // An inflected form's base words, in the order of the lists (verbs, nouns, adjectives, adverbs).
    std::unordered_map<std::string, std::vector<std::string>> exceptions;
    // For each headword, how often WordNet's sense-tagged texts use it (0 when never).
    std::vector<int> frequency;
};

EnglishForms::EnglishForms(std::string_view entryBlock, EnglishFormsFiles files)
    : block(entryBlock), files(std::move(files))
{}

EnglishForms::~EnglishForms() = default;

bool EnglishForms::Load()
{
    std::call_once(loaded, [this] { LoadOnce(); });
    return on;
}

bool EnglishForms::IsOn()
{
    return Load();
}

const std::string& EnglishForms::Message()
{
    Load();
    return message;
}

const KoshaHeadwords& EnglishForms::Headwords()
{
    Load();
    return lists->headwords;
}

void EnglishForms::LoadOnce()
{
    const auto start = std::chrono::steady_clock::now();
    lists = std::make_unique<Lists>();
    lists->headwords = KoshaHeadwords(block);
    if (!lists->headwords.Problem().empty()) {
        message = "English forms and suggestions are off: the dictionary's entries are damaged (" +
                  lists->headwords.Problem() + ").";
    } else if (!Readable(files.affixFile) || !Readable(files.wordFile)) {
        message = "English forms and suggestions are off: cannot read the English word list " +
                  (Readable(files.affixFile) ? files.wordFile : files.affixFile) + " (Debian package hunspell-en-us).";
    } else {
        lists->hunspell = std::make_unique<Hunspell>(files.affixFile.c_str(), files.wordFile.c_str());
        on = true;
        std::vector<std::string> unread;
        for (const char* name : {"verb.exc", "noun.exc", "adj.exc", "adv.exc"}) {
            std::ifstream in(files.wordNetFolder + "/" + name);
            if (!in) {
                unread.push_back(name);
                continue;
            }
            std::string line;
            while (std::getline(in, line)) {
                std::istringstream words(line);
                std::string form;
                std::string base;
                words >> form;
                while (words >> base) {
                    if (base != form) {
                        std::replace(base.begin(), base.end(), '_', ' ');
                        lists->exceptions[form].push_back(base);
                    }
                }
            }
        }
        lists->frequency.assign(lists->headwords.Count(), 0);
        std::ifstream counts(files.wordNetFolder + "/cntlist.rev");
        if (!counts) {
            unread.push_back("cntlist.rev");
        }
        std::string line;
        while (std::getline(counts, line)) {
            // sense key (lemma%...), sense number, count
            const auto percent = line.find('%');
            const auto space = line.rfind(' ');
            if (percent == std::string::npos || space == std::string::npos || space < percent) {
                continue;
            }
            const int index = lists->headwords.Find(line.substr(0, percent));
            if (index >= 0) {
                lists->frequency[static_cast<std::size_t>(index)] += std::atoi(line.c_str() + space + 1);
            }
        }
        if (!unread.empty()) {
            std::string names;
            for (const std::string& name : unread) {
                names += (names.empty() ? "" : ", ") + name;
            }
            message = "Irregular English forms and word frequencies are missing: cannot read " + names + " in " +
                      files.wordNetFolder + " (Debian package wordnet-base).";
        }
    }
    loadMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

HeadwordMatch EnglishForms::MatchOf(int index) const
{
    const KoshaHeadwords::Headword& headword = lists->headwords.At(static_cast<std::size_t>(index));
    return {headword.key, headword.row};
}

bool EnglishForms::IsEnglishWord(std::string_view word)
{
    if (!Load() || word.empty() || word.size() > LongestWord) {
        return false;
    }
    return lists->hunspell->spell(std::string(word));
}

std::vector<HeadwordMatch> EnglishForms::BaseForms(std::string_view typed)
{
    std::string word = Lower(Trimmed(typed));
    if (!Load() || word.empty() || word.size() > LongestWord) {
        return {};
    }
    std::vector<std::string> candidates;
    // A possessive is its noun.
    for (std::string_view possessive : {"'s", "s'"}) {
        if (EndsWith(word, possessive)) {
            candidates.push_back(word.substr(0, word.size() - (possessive == "'s" ? 2 : 1)));
            word = candidates.back();
            break;
        }
    }
    if (const auto it = lists->exceptions.find(word); it != lists->exceptions.end()) {
        candidates.insert(candidates.end(), it->second.begin(), it->second.end());
    }
    // Hunspell's analyses: a stem by an inflection (-s, -'s, -ed, -ing, -er, -est) before one by a derivation
    // (-ion, -ions, -ings, -ers, -ness, -ly, -able, -ment, -ive, -th).
    std::vector<std::string> derived;
    for (const std::string& analysis : lists->hunspell->analyze(word)) {
        std::string stem;
        std::string flag;
        std::istringstream fields(analysis);
        std::string field;
        while (fields >> field) {
            if (field.rfind("st:", 0) == 0) {
                stem = field.substr(3);
            } else if (field.rfind("fl:", 0) == 0) {
                flag = field.substr(3);
            }
        }
        if (stem.empty()) {
            continue;
        }
        const bool inflection = flag.empty() || std::string_view("SDGTMR").find(flag) != std::string_view::npos;
        (inflection ? candidates : derived).push_back(std::move(stem));
    }

    const std::string self = FoldHeadword(typed);
    std::vector<HeadwordMatch> forms;
    std::unordered_set<int> seen;
    const auto take = [&](const std::vector<std::string>& words) {
        for (const std::string& candidate : words) {
            const int index = lists->headwords.Find(candidate);
            if (index < 0 || lists->headwords.At(static_cast<std::size_t>(index)).folded == self ||
                !seen.insert(index).second) {
                continue;
            }
            forms.push_back(MatchOf(index));
        }
    };
    take(candidates);
    // The regular endings only for a word that Hunspell knows (a misspelling, begining, is no form of anything)
    // and that is no irregular form (better is no form of bet).
    if (lists->exceptions.count(word) == 0 && lists->hunspell->spell(word)) {
        take(Detach(word));
    }
    take(derived);
    return forms;
}

std::vector<HeadwordMatch> EnglishForms::NearMisses(std::string_view typed, std::size_t limit, Suggester suggester)
{
    const std::string folded = FoldHeadword(typed);
    if (!Load() || folded.empty() || folded.size() > LongestWord || limit == 0) {
        return {};
    }
    std::vector<int> hunspellOrder;
    if (suggester != Suggester::EditDistance) {
        std::unordered_set<int> seen;
        for (const std::string& suggestion : lists->hunspell->suggest(Lower(Trimmed(typed)))) {
            const int index = lists->headwords.Find(suggestion);
            if (index >= 0 && lists->headwords.At(static_cast<std::size_t>(index)).folded != folded &&
                seen.insert(index).second) {
                hunspellOrder.push_back(index);
            }
        }
    }
    std::vector<HeadwordMatch> misses;
    if (suggester == Suggester::Hunspell) {
        for (int index : hunspellOrder) {
            if (misses.size() == limit) {
                break;
            }
            misses.push_back(MatchOf(index));
        }
        return misses;
    }

    const int bound = folded.size() <= 4   ? EditDistance::Edit
                      : folded.size() <= 7 ? 2 * EditDistance::Edit
                                           : 3 * EditDistance::Edit;
    struct Candidate
    {
        int distance;
        int hunspellRank;
        int frequency;
        int index;
    };
    std::vector<Candidate> candidates;
    const std::vector<KoshaHeadwords::Headword>& all = lists->headwords.All();
    // Letters by bucket: a to z apart, the other bytes shared (which only lowers the floor below).
    const auto bucket = [](char c) {
        return c >= 'a' && c <= 'z' ? c - 'a' : 26 + (static_cast<unsigned char>(c) & 3);
    };
    std::array<int, 32> typedLetters{};
    for (char c : folded) {
        ++typedLetters[static_cast<std::size_t>(bucket(c))];
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string& key = all[i].folded;
        const std::size_t gap = key.size() > folded.size() ? key.size() - folded.size() : folded.size() - key.size();
        if (static_cast<int>(gap) * 2 > bound || key == folded) {
            continue;
        }
        // Every edit costs at least 2 and mends at most one letter that only the typed word has and one that
        // only the headword has: a cheap floor under the distance.
        std::array<int, 32> letters = typedLetters;
        int onlyKey = 0;
        for (char c : key) {
            if (--letters[static_cast<std::size_t>(bucket(c))] < 0) {
                ++onlyKey;
            }
        }
        const int onlyTyped = static_cast<int>(folded.size()) - (static_cast<int>(key.size()) - onlyKey);
        if (2 * std::max(onlyKey, onlyTyped) > bound) {
            continue;
        }
        const int distance = EditDistance::Weighted(folded, key, bound);
        if (distance <= bound) {
            const auto it = std::find(hunspellOrder.begin(), hunspellOrder.end(), static_cast<int>(i));
            const int hunspellRank = it == hunspellOrder.end() ? 1000 : static_cast<int>(it - hunspellOrder.begin());
            candidates.push_back({distance, hunspellRank, lists->frequency[i], static_cast<int>(i)});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        if (suggester == Suggester::Combined && a.hunspellRank != b.hunspellRank) {
            return a.hunspellRank < b.hunspellRank;
        }
        if (a.frequency != b.frequency) {
            return a.frequency > b.frequency;
        }
        return a.index < b.index;
    });
    for (const Candidate& candidate : candidates) {
        if (misses.size() == limit) {
            break;
        }
        misses.push_back(MatchOf(candidate.index));
    }
    return misses;
}

} // namespace kosha
