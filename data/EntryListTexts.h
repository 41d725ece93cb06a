#pragma once

#include "data/ScriptCodec.h"

#include <string>
#include <string_view>

namespace kosha {

// The two stop boxes of the entry loader (at most 19 characters each): the entry block is not among
// the program's resources, or it is there but fails the check of its counts and lengths.
inline constexpr std::string_view EntryMissingText = "Dictionary missing";
inline constexpr std::string_view EntryDamagedText = "Dictionary damaged";

// The captions of the entry list's five visible or stored columns, as glyph codes of the script face
// that the list's header draws them in: serial number, word and meaning (the entry panels use the same
// three), further meanings, and category. Caption A has at most 7 codes, D at most 7, the others 3.
inline std::string EntryListCaption(int column)
{
    static const char* const hindi[] = {"क्रमांक", "शब्द", "अर्थ", "अन्य", "वर्ग"};
    return column >= 0 && column < 5 ? ScriptCodec::Encode(hindi[column]).codes : std::string();
}

} // namespace kosha
