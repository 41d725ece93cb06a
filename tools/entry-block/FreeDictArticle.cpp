#include "tools/entry-block/FreeDictArticle.h"

#include <cctype>

namespace kosha {

namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// "12. text" gives "text"; any other line gives an empty view and false.
bool NumberedLine(std::string_view line, std::string_view& rest)
{
    std::size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        ++i;
    }
    if (i == 0 || i + 1 >= line.size() || line[i] != '.' || line[i + 1] != ' ') {
        return false;
    }
    rest = line.substr(i + 2);
    return true;
}

// Tildes become spaces and runs of blanks one space.
std::string RestoreSpaces(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const bool blank = c == '~' || std::isspace(static_cast<unsigned char>(c));
        if (blank) {
            if (!out.empty() && out.back() != ' ') {
                out.push_back(' ');
            }
        } else {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

} // namespace

bool FreeDictArticle::HasDevanagari(std::string_view text)
{
    // U+0900 to U+097F are E0 A4 80 to E0 A5 BF in UTF-8.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xE0) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (second == 0xA4 || second == 0xA5) {
                return true;
            }
        }
    }
    return false;
}

DictionaryEntry FreeDictArticle::Parse(const DictdArticle& article)
{
    DictionaryEntry entry;
    entry.headword = article.headword;
    std::string_view text = article.text;
    bool firstLine = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (firstLine) {
            firstLine = false;
            const std::string_view head = Trim(line);
            const std::size_t open = head.rfind('<');
            if (!head.empty() && head.back() == '>' && open != std::string_view::npos) {
                entry.partOfSpeech = std::string(Trim(head.substr(open + 1, head.size() - open - 2)));
            }
            continue;
        }
        std::string_view meaning;
        if (NumberedLine(line, meaning) && HasDevanagari(meaning)) {
            std::string restored = RestoreSpaces(Trim(meaning));
            if (!restored.empty()) {
                entry.meanings.push_back(std::move(restored));
            }
        }
    }
    return entry;
}

} // namespace kosha
