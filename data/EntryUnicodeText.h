#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kosha {

// An entry row as Unicode text for other programs (the clipboard): the English key, the Hindi
// meanings decoded from glyph codes, and the category, e.g. "water (noun): पानी, जल".
//
// The row is the five texts of list columns 0 to 4, as every entry list of the program holds
// them: serial number, key (Windows-1252), main meaning and further meanings (glyph codes of the
// script face), category (Windows-1252). The serial number is a position in one list, not part
// of the entry, and is left out. Blank texts (spaces only) count as empty.
class EntryUnicodeText final
{
public:
    static std::string Compose(const std::array<std::string_view, 5>& columns);

    // Windows-1252 bytes as UTF-8; the five codes that Windows-1252 leaves undefined become U+FFFD.
    static std::string Latin1252ToUtf8(std::string_view bytes);
};

} // namespace kosha
