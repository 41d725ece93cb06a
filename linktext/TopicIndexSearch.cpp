// TopicIndex's search. The folding texts come from the character chart's tables, so that a
// query typed with the chart's long vowels and one typed without diacritics fold alike.
#include "linktext/TopicIndex.h"

#include "chart/ChartTables.h"
#include "linktext/LinkMarkup.h"

#include <algorithm>
#include <array>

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

} // namespace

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

} // namespace kosha
