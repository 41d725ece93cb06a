#include "linktext/TextUnscrambler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kosha {

std::string TextUnscrambler::DecodeGroups(std::string_view encoded) const
{
    std::string plain;
    plain.reserve(encoded.size() / 3);
    for (std::size_t i = 0; i + 2 < encoded.size(); i += 3) {
        const std::int64_t d0 = static_cast<unsigned char>(encoded[i]) - GroupDigitOffset;
        const std::int64_t d1 = static_cast<unsigned char>(encoded[i + 1]) - GroupDigitOffset;
        const std::int64_t d2 = static_cast<unsigned char>(encoded[i + 2]) - GroupDigitOffset;
        std::int64_t v = d0 * base * base + d1 * base + d2;
        // Characters below the digit offset only come from damaged literals; the remainder is
        // kept non-negative so that it always indexes the table.
        v += GroupDecodeCorrections[static_cast<std::size_t>(((v % GroupModulus) + GroupModulus) % GroupModulus)];
        v -= GroupValueAddend;
        if (v < 0) {
            v = 0;
        }
        v = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
        v -= GroupSquareAddend;
        plain.push_back(static_cast<char>(static_cast<unsigned char>(v & 0xFF)));
    }
    return plain;
}

void TextUnscrambler::ScrambleBlock(unsigned char* data, std::int32_t size, std::string_view key)
{
    if (data == nullptr || size <= 0 || key.empty()) {
        return;
    }
    // Swapping the bytes of each pair, applying the key byte by byte, and swapping back is one pass in which
    // each byte of a pair takes the key byte of its partner's position; a last byte without a partner takes
    // its own. That pattern repeats every 2 * keyLength bytes, so the paired key is laid out once, repeated
    // to a few hundred bytes, and the block is combined with it in long runs that the compiler vectorises.
    const std::size_t keyLength = key.size();
    const std::size_t period = 2 * keyLength;
    const std::size_t repeats = std::max<std::size_t>(1, 512 / period);
    std::vector<unsigned char> paired(period * repeats);
    for (std::size_t i = 0; i < paired.size(); ++i) {
        paired[i] = static_cast<unsigned char>(key[(i ^ 1U) % keyLength]);
    }
    const auto pairsEnd = static_cast<std::size_t>(size - (size % 2));
    std::size_t i = 0;
    for (; i + paired.size() <= pairsEnd; i += paired.size()) {
        unsigned char* const run = data + i;
        for (std::size_t j = 0; j < paired.size(); ++j) {
            run[j] ^= paired[j];
        }
    }
    for (std::size_t j = 0; i < pairsEnd; ++i, ++j) {
        data[i] ^= paired[j];
    }
    if (pairsEnd < static_cast<std::size_t>(size)) {
        data[pairsEnd] ^= static_cast<unsigned char>(key[pairsEnd % keyLength]);
    }
}

std::string HexDecode(std::string_view text)
{
    auto digit = [](char c) {
        const int code = static_cast<unsigned char>(c);
        return code >= '0' && code <= '9' ? code - 48 : code - 55;
    };
    std::string decoded;
    decoded.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        decoded.push_back(static_cast<char>(static_cast<unsigned char>(digit(text[i]) * 16 + digit(text[i + 1]))));
    }
    return decoded;
}

} // namespace kosha
