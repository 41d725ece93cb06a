#include "linktext/TextUnscrambler.h"

#include <cmath>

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
    const std::int32_t pairsEnd = size - (size % 2);
    auto swapPairs = [&] {
        for (std::int32_t i = 0; i < pairsEnd; i += 2) {
            const unsigned char b = data[i];
            data[i] = data[i + 1];
            data[i + 1] = b;
        }
    };
    swapPairs();
    const auto keyLength = static_cast<std::int32_t>(key.size());
    for (std::int32_t i = 0; i < size; ++i) {
        data[i] ^= static_cast<unsigned char>(key[static_cast<std::size_t>(i % keyLength)]);
    }
    swapPairs();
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
