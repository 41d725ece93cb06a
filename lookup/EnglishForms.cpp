#include "lookup/EnglishForms.h"

#include "data/HeadwordFold.h"
#include "lookup/EditDistance.h"
#include "lookup/ReturnFreedMemory.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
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

// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Calls `line` with each line of `text` (without its line feed).
template <class Line> void ForEachLine(std::string_view text, Line&& line)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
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
    // WordNet's irregular forms: each pair of an inflected form and one of its base words, sorted by the form, the
    // pairs of one form in the order of the lists (verbs, nouns, adjectives, adverbs). Their texts lie in one
    // buffer.
    struct Exception
    {
        std::uint32_t form;
        std::uint32_t base;
        std::uint16_t formLength;
        std::uint16_t baseLength;
    };
    std::string exceptionText;
    std::vector<Exception> exceptions;
    // For each headword, how often WordNet's sense-tagged texts use it (0 when never).
    std::vector<int> frequency;

    std::string_view Text(std::uint32_t offset, std::uint16_t length) const
    {
        return std::string_view(exceptionText).substr(offset, length);
    }
    // The pairs whose form is `form`.
    std::pair<std::vector<Exception>::const_iterator, std::vector<Exception>::const_iterator>
    ExceptionsOf(std::string_view form) const
    {
        const auto lower =
            std::lower_bound(exceptions.begin(), exceptions.end(), form,
                             [this](const Exception& e, std::string_view f) { return Text(e.form, e.formLength) < f; });
        auto upper = lower;
        while (upper != exceptions.end() && Text(upper->form, upper->formLength) == form) {
            ++upper;
        }
        return {lower, upper};
    }
    void ReadExceptions(std::string_view text);
};

void EnglishForms::Lists::ReadExceptions(std::string_view text)
{
    // Each line: an inflected form, then its base words, parted by white space (an underscore for a space in a
    // base word).
    ForEachLine(text, [this](std::string_view line) {
        std::vector<std::string_view> words;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsSpace(line[i])) {
                ++i;
            }
            const std::size_t start = i;
            while (i < line.size() && !IsSpace(line[i])) {
                ++i;
            }
            if (i > start) {
                words.push_back(line.substr(start, i - start));
            }
        }
        const auto tooLong = [](std::string_view word) { return word.size() > 0xffff; };
        if (words.size() < 2 || std::any_of(words.begin(), words.end(), tooLong)) {
            return;
        }
        std::optional<std::uint32_t> form;
        for (std::size_t w = 1; w < words.size(); ++w) {
            if (words[w] == words.front()) {
                continue;
            }
            if (!form) {
                form = static_cast<std::uint32_t>(exceptionText.size());
                exceptionText += words.front();
            }
            const auto base = static_cast<std::uint32_t>(exceptionText.size());
            exceptionText += words[w];
            std::replace(exceptionText.begin() + base, exceptionText.end(), '_', ' ');
            exceptions.push_back({*form, base, static_cast<std::uint16_t>(words.front().size()),
                                  static_cast<std::uint16_t>(words[w].size())});
        }
    });
}

EnglishForms::EnglishForms(std::string_view entryBlock, EnglishFormsFiles files)
    : block(entryBlock), files(std::move(files))
{}

EnglishForms::~EnglishForms() = default;

bool EnglishForms::Load()
{
    std::call_once(loaded, [this] {
        LoadOnce();
        loadDone.store(true, std::memory_order_release);
    });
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
            if (const std::optional<std::string> text = ReadAll(files.wordNetFolder + "/" + name)) {
                lists->ReadExceptions(*text);
            } else {
                unread.push_back(name);
            }
        }
        // A form's pairs keep the order of the lists.
        std::stable_sort(lists->exceptions.begin(), lists->exceptions.end(),
                         [&](const Lists::Exception& a, const Lists::Exception& b) {
                             return lists->Text(a.form, a.formLength) < lists->Text(b.form, b.formLength);
                         });
        lists->exceptions.shrink_to_fit();
        lists->exceptionText.shrink_to_fit();
        lists->frequency.assign(lists->headwords.Count(), 0);
        if (const std::optional<std::string> counts = ReadAll(files.wordNetFolder + "/cntlist.rev")) {
            // Each line: a sense key (lemma%...), a sense number, a count.
            ForEachLine(*counts, [&](std::string_view line) {
                const auto percent = line.find('%');
                const auto space = line.rfind(' ');
                if (percent == std::string_view::npos || space == std::string_view::npos || space < percent) {
                    return;
                }
                const int index = lists->headwords.Find(line.substr(0, percent));
                if (index >= 0) {
                    lists->frequency[static_cast<std::size_t>(index)] +=
                        std::atoi(std::string(line.substr(space + 1)).c_str());
                }
            });
        } else {
            unread.push_back("cntlist.rev");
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
    // What the reading used and freed goes back to the system.
    ReturnFreedMemory();
    loadMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

HeadwordMatch EnglishForms::MatchOf(int index) const
{
    const KoshaHeadwords::Headword headword = lists->headwords.At(static_cast<std::size_t>(index));
    return {std::string(headword.key), headword.row};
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
    const auto [firstException, endException] = lists->ExceptionsOf(word);
    for (auto it = firstException; it != endException; ++it) {
        candidates.emplace_back(lists->Text(it->base, it->baseLength));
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
            if (index < 0 || lists->headwords.Folded(static_cast<std::size_t>(index)) == self ||
                !seen.insert(index).second) {
                continue;
            }
            forms.push_back(MatchOf(index));
        }
    };
    take(candidates);
    // The regular endings only for a word that Hunspell knows (a misspelling, begining, is no form of anything)
    // and that is no irregular form (better is no form of bet).
    if (firstException == endException && lists->hunspell->spell(word)) {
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
            if (index >= 0 && lists->headwords.Folded(static_cast<std::size_t>(index)) != folded &&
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
    const KoshaHeadwords& all = lists->headwords;
    // Letters by bucket: a to z apart, the other bytes shared (which only lowers the floor below).
    const auto bucket = [](char c) {
        return c >= 'a' && c <= 'z' ? c - 'a' : 26 + (static_cast<unsigned char>(c) & 3);
    };
    std::array<int, 32> typedLetters{};
    for (char c : folded) {
        ++typedLetters[static_cast<std::size_t>(bucket(c))];
    }
    for (std::size_t i = 0; i < all.Count(); ++i) {
        const std::string_view key = all.Folded(i);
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
