// TopicIndex's search. The folding texts come from the character chart's tables, so that a
// query typed with the chart's long vowels and one typed without diacritics fold alike.
#include "linktext/TopicIndex.h"

#include "chart/ChartTables.h"
#include "linktext/LinkMarkup.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kosha {

namespace {

static_assert(LinkMarkup::ValueQuote.size() == 1);

// A long vowel as the search folds it: the chart's letter, one glyph code, and the vowel sign it becomes.
struct LongVowel
{
    char letter;
    std::string_view sign;
};

using LongVowels = std::array<LongVowel, 3>;

LongVowels ChartLongVowels()
{
    const auto vowel = [](int letterCell, int signCell) {
        return LongVowel{ChartTables::LayoutTexts1[letterCell].front(), ChartTables::LayoutTexts0[signCell]};
    };
    return {vowel(ChartTables::LongALetterCell, ChartTables::LongASignCell),
            vowel(ChartTables::LongILetterCell, ChartTables::LongISignCell),
            vowel(ChartTables::LongULetterCell, ChartTables::LongUSignCell)};
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Appends `text` folded: a to z become A to Z, each long vowel letter becomes its sign and the value quote is
// left out. A query and a Latin text fold alike, so "kâm", "kAm" and "k'am" all find "kam".
void AppendFolded(std::string& folded, std::string_view text, const LongVowels& vowels)
{
    for (const char c : text) {
        if (c == LinkMarkup::ValueQuote.front()) {
            continue;
        }
        const auto vowel =
            std::find_if(vowels.begin(), vowels.end(), [c](const LongVowel& v) { return v.letter == c; });
        if (vowel != vowels.end()) {
            folded += vowel->sign;
        } else {
            folded += Upper(c);
        }
    }
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

// Whether `part` stands in `text` as whole words: not inside a longer word on either side.
bool HoldsWholeWords(std::string_view text, std::string_view part)
{
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        const bool before = at == 0 || !IsLetter(text[at - 1]);
        const bool after = at + part.size() >= text.size() || !IsLetter(text[at + part.size()]);
        if (before && after) {
            return true;
        }
    }
    return false;
}

// The English words of an entry's second line ("water (n.), aqua (n.)"), each without its part of speech.
std::vector<std::string_view> EnglishWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(", ", start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        std::string_view word = line.substr(start, end - start);
        if (const std::size_t bracket = word.find(" ("); bracket != std::string_view::npos) {
            word = word.substr(0, bracket);
        }
        if (!word.empty()) {
            words.push_back(word);
        }
        start = end + 2;
    }
    return words;
}

// How the line of phrase headwords begins, folded.
constexpr std::string_view PhrasesLineStart = "IN PHRASES:";

// The tiers of a Latin match, best first.
enum LatinTier
{
    SpellingEqual,
    SpellingBegins,
    EnglishEqual,
    EnglishWord,
    SpellingOrEnglish,
    PhraseHeadwords,
    Elsewhere,
};

} // namespace

std::vector<std::int32_t> TopicIndex::FindRanked(std::string_view query) const
{
    const LongVowels vowels = ChartLongVowels();
    std::string folded;
    AppendFolded(folded, query, vowels);
    if (folded.empty()) {
        return {};
    }
    // Sorted by (tier, second key, entry): the second key sets apart equal English words by how many words the
    // entry has, so that the entry that means just this word comes first.
    std::vector<std::array<std::int32_t, 3>> found;
    std::string text;
    std::string line;
    for (std::int32_t i = 0; i < topicEntryCount; ++i) {
        text.clear();
        AppendFolded(text, TextB(i), vowels);
        if (text.find(folded) == std::string::npos) {
            continue;
        }
        const std::vector<std::string_view> lines = Lines(text);
        const std::string_view spelling = lines.empty() ? std::string_view() : lines[0];
        const std::string_view english = lines.size() > 1 ? lines[1] : std::string_view();
        // The third line, when it lists the headwords of phrases ("in phrases: ..."), not the example.
        std::string_view phrases = lines.size() > 2 ? lines[2] : std::string_view();
        if (phrases.substr(0, PhrasesLineStart.size()) != PhrasesLineStart) {
            phrases = {};
        }
        std::int32_t tier = Elsewhere;
        std::int32_t second = 0;
        if (spelling == folded) {
            tier = SpellingEqual;
        } else if (spelling.substr(0, folded.size()) == folded) {
            tier = SpellingBegins;
        } else {
            const std::vector<std::string_view> words = EnglishWords(english);
            const auto equal = std::find(words.begin(), words.end(), std::string_view(folded));
            if (equal != words.end()) {
                tier = EnglishEqual;
                second = static_cast<std::int32_t>(words.size());
            } else if (HoldsWholeWords(english, folded)) {
                tier = EnglishWord;
            } else if (spelling.find(folded) != std::string_view::npos ||
                       english.find(folded) != std::string_view::npos) {
                tier = SpellingOrEnglish;
            } else if (phrases.find(folded) != std::string_view::npos) {
                tier = PhraseHeadwords;
            }
        }
        found.push_back({tier, second, i});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::int32_t> entries;
    entries.reserve(found.size());
    for (const auto& f : found) {
        entries.push_back(f[2]);
    }
    return entries;
}

std::vector<std::int32_t> TopicIndex::FindScriptRanked(std::string_view codes) const
{
    if (codes.empty()) {
        return {};
    }
    std::vector<std::array<std::int32_t, 2>> found;
    for (std::int32_t i = 0; i < topicEntryCount; ++i) {
        const std::string_view text = TextA(i);
        if (text.find(codes) == std::string_view::npos) {
            continue;
        }
        const std::vector<std::string_view> lines = Lines(text);
        const std::string_view word = lines.empty() ? std::string_view() : lines[0];
        std::int32_t tier = 3;
        if (word == codes) {
            tier = 0;
        } else if (word.substr(0, codes.size()) == codes) {
            tier = 1;
        } else if (std::find(lines.begin(), lines.end(), codes) != lines.end()) {
            tier = 2;
        }
        found.push_back({tier, i});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::int32_t> entries;
    entries.reserve(found.size());
    for (const auto& f : found) {
        entries.push_back(f[1]);
    }
    return entries;
}

std::int32_t TopicIndex::FindEntry(std::string_view query, std::int32_t start) const
{
    const LongVowels vowels = ChartLongVowels();
    std::string folded;
    AppendFolded(folded, query, vowels);

    std::string text;
    for (std::int32_t i = std::max<std::int32_t>(0, start); i < topicEntryCount; ++i) {
        text.clear();
        AppendFolded(text, TextB(i), vowels);
        if (text.find(folded) != std::string::npos) {
            return i;
        }
    }
    return -1;
}

std::int32_t TopicIndex::FindScriptEntry(std::string_view codes, std::int32_t start) const
{
    if (codes.empty()) {
        return -1;
    }
    for (std::int32_t i = std::max<std::int32_t>(0, start); i < topicEntryCount; ++i) {
        if (TextA(i).find(codes) != std::string_view::npos) {
            return i;
        }
    }
    return -1;
}

std::vector<std::string_view> TopicIndex::Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace kosha
