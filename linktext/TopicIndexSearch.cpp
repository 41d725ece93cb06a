// TopicIndex's search. The folding texts come from the character chart's tables, so that a
// query typed with the chart's long vowels and one typed without diacritics fold alike.
#include "linktext/TopicIndex.h"

#include "chart/ChartTables.h"
#include "common/Strings.h"
#include "linktext/LinkMarkup.h"

#include <algorithm>

namespace kosha {

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::int32_t TopicIndex::FindEntry(std::string_view query, std::int32_t start) const
{
    const std::string_view longA = ChartTables::LayoutTexts0[46];
    const std::string_view longI = ChartTables::LayoutTexts0[55];
    const std::string_view longU = ChartTables::LayoutTexts0[66];

    std::string folded(query);
    for (char& c : folded) {
        c = Upper(c);
    }
    ReplaceAll(folded, ChartTables::LayoutTexts1[39], longA);
    ReplaceAll(folded, LinkMarkup::ValueQuote, "");
    ReplaceAll(folded, ChartTables::LayoutTexts1[63], longU);
    ReplaceAll(folded, ChartTables::LayoutTexts1[49], longI);

    std::string text;
    for (std::int32_t i = std::max<std::int32_t>(0, start); i < topicEntryCount; ++i) {
        text.clear();
        for (char c : TextB(i)) {
            switch (static_cast<unsigned char>(c)) {
            case 0xE2:
                text += longA;
                break;
            case 0xFB:
                text += longU;
                break;
            case 0xEE:
                text += longI;
                break;
            case '\'':
                break;
            default:
                text += Upper(c);
                break;
            }
        }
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
