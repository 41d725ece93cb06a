#pragma once

#include <string>
#include <string_view>

namespace kosha {

// The encoding side of the program's stored literals. The program only decodes
// (TextUnscrambler::DecodeGroups, HexDecode); these functions prepare what the sources store,
// so that no stored text is ever written by hand.
class LiteralEncoder final
{
public:
    // Encodes every character as a group of three printable characters in the given base, with
    // the group-code constants of TextUnscrambler. Throws std::invalid_argument for a base
    // outside TextUnscrambler's limits and for characters the decoder cannot restore
    // (signed code + square addend below zero, i.e. most bytes from 0x80 up).
    static std::string EncodeGroups(std::string_view plain, int base);

    // Writes every byte as two upper-case hexadecimal digits.
    static std::string HexEncode(std::string_view bytes);

    // A C++ string literal (with quotes) for any bytes, split into pieces of at most
    // pieceLength characters joined by newline and indent, escaping quotes, backslashes,
    // question marks (no trigraph surprises) and every byte outside printable ASCII as \ooo.
    static std::string CppLiteral(std::string_view bytes, std::size_t pieceLength = 96,
                                  std::string_view indent = "    ");
};

} // namespace kosha
