/*
 * Prepares what the sources store for the program's decoders: EncodeGroups turns each character
 * into three printable characters using the group-code constants shared with TextUnscrambler, and
 * HexEncode writes each byte as two digits. CppLiteral then wraps either result in a quoted C++
 * literal that can be pasted into a source file. The functions keep no state, so they may be
 * called in any order.
 */
#include "tools/literals/LiteralEncoder.h"

#include "linktext/TextUnscrambler.h"

#include <cstdio>
#include <stdexcept>

namespace kosha {

std::string LiteralEncoder::EncodeGroups(std::string_view plain, int base)
{
    // The base is checked before anything is written, so an out-of-range base throws even for
    // empty input.
    if (base < TextUnscrambler::GroupSmallestBase || base > TextUnscrambler::GroupLargestBase) {
        throw std::invalid_argument("base " + std::to_string(base) + " is outside " +
                                    std::to_string(TextUnscrambler::GroupSmallestBase) + ".." +
                                    std::to_string(TextUnscrambler::GroupLargestBase));
    }
    std::string encoded;
    encoded.reserve(plain.size() * 3);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The character is read as signed, so bytes from 0x80 up become negative and can push root
        // below zero.
        const int c = static_cast<signed char>(plain[i]);
        const int root = c + TextUnscrambler::GroupSquareAddend;
        if (root < 0) {
            throw std::invalid_argument("character " + std::to_string(i) + " (code " +
                                        std::to_string(static_cast<unsigned char>(plain[i])) +
                                        ") cannot be stored in the group code");
        }
        // The value is the square of root plus an addend, then a correction picked by v modulo
        // GroupModulus; the correction table is shared with the decoder.
        int v = root * root + TextUnscrambler::GroupValueAddend;
        v += TextUnscrambler::GroupEncodeCorrections[static_cast<std::size_t>(v % TextUnscrambler::GroupModulus)];
        // The three digits are most significant first, e.g. base 10 and v = 345 give 3, 4, 5.
        const int digits[3] = {v / (base * base), (v % (base * base)) / base, v % base};
        for (int d : digits) {
            encoded.push_back(static_cast<char>(d + TextUnscrambler::GroupDigitOffset));
        }
    }
    return encoded;
}

// Writes the high nibble first, e.g. byte 0xA5 gives "A5"; empty input gives an empty string.
std::string LiteralEncoder::HexEncode(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0x0F]);
    }
    return hex;
}

// Bytes outside printable ASCII become three-digit octal, e.g. 0x0A becomes \012. An octal escape
// takes at most three digits, so a digit that follows cannot join it.
std::string LiteralEncoder::CppLiteral(std::string_view bytes, std::size_t pieceLength, std::string_view indent)
{
    std::string out = "\"";
    std::size_t pieceSize = 0;
    for (char c : bytes) {
        std::string item;
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '?') {
            item = {'\\', c};
        } else if (b >= 0x20 && b < 0x7F) {
            item = {c};
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", b);
            item = octal;
        }
        // A piece is closed only if it already holds something, so an escape is never split; a
        // piece may therefore run past pieceLength by up to one item. Adjacent literals are joined
        // by the compiler. Empty input gives "".
        if (pieceSize + item.size() > pieceLength && pieceSize > 0) {
            out += "\"\n";
            out += indent;
            out += "\"";
            pieceSize = 0;
        }
        out += item;
        pieceSize += item.size();
    }
    out += "\"";
    return out;
}

} // namespace kosha
