#pragma once

#include <string>
#include <string_view>

namespace kosha {

// UTF-8 as the program reads and writes it, for texts that come from its own tables, from the dictionary and
// from other programs.
//
// Reading is strict about the form of a sequence and lenient about its value. A lead byte followed by the
// continuation bytes that it announces is read as the value they spell, even where Unicode forbids that value:
// overlong forms, surrogates and values above U+10FFFF (up to 0x1FFFFF, from the lead bytes F5 to F7) are read
// as written, so that whatever AppendUtf8 writes reads back unchanged. Anything else (a continuation byte without
// its lead, one of the bytes F8 to FF, a sequence cut short by another byte or by the end of the text) is read
// as one U+FFFD for its first byte, and reading goes on with the next byte.
std::u32string DecodeUtf8(std::string_view text);

// Writes one code point, up to 0x1FFFFF, in the one to four bytes of its length; surrogates and values above
// U+10FFFF are written like any other, as DecodeUtf8 reads them.
void AppendUtf8(std::string& out, char32_t codePoint);

std::string EncodeUtf8(std::u32string_view text);

} // namespace kosha
