#include "data/EntryUnicodeText.h"

#include "common/Utf8.h"
#include "data/ScriptCodec.h"

#include <cstdint>

namespace kosha {

namespace {

// Windows-1252 0x80 to 0x9F; 0 marks the undefined codes.
constexpr std::uint16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string EntryUnicodeText::Latin1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x80 && b < 0xA0) {
            const std::uint16_t mapped = HighControls[b - 0x80];
            AppendUtf8(out, mapped != 0 ? mapped : 0xFFFD);
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::string EntryUnicodeText::Compose(const std::array<std::string_view, 5>& columns)
{
    const std::string key = Latin1252ToUtf8(Trimmed(columns[1]));
    const std::string category = Latin1252ToUtf8(Trimmed(columns[4]));
    const std::string_view mainCodes = Trimmed(columns[2]);
    const std::string_view furtherCodes = Trimmed(columns[3]);
    const std::string meaning = ScriptCodec::Decode(mainCodes);
    const std::string further = ScriptCodec::Decode(furtherCodes);

    std::string text = key;
    if (!category.empty()) {
        text += text.empty() ? "(" : " (";
        text += category;
        text += ')';
    }
    std::string meanings = meaning;
    if (!further.empty()) {
        if (!meanings.empty()) {
            meanings += ", ";
        }
        meanings += further;
    }
    if (!meanings.empty()) {
        if (!text.empty()) {
            text += ": ";
        }
        text += meanings;
    }
    return text;
}

} // namespace kosha
