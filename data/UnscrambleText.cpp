#include "data/UnscrambleText.h"

namespace kosha {

std::string UnscrambleText(std::string_view scrambled, std::int32_t key)
{
    std::string text(scrambled.size(), '\0');
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        // The stored byte counts as signed, so bytes of 128 and above are negative here; the
        // remainder is taken of the unsigned 32-bit pattern, which is what the stored texts
        // were prepared for. Wrapping arithmetic is done in unsigned to stay well defined.
        const std::int32_t widened = static_cast<std::int8_t>(static_cast<unsigned char>(scrambled[i]));
        const std::uint32_t v = static_cast<std::uint32_t>(widened) - static_cast<std::uint32_t>(key);
        const std::uint32_t r = v % UnscrambleDivisor;
        const std::uint32_t mapped = v - static_cast<std::uint32_t>(UnscrambleOffsets[r]);
        text[i] = static_cast<char>(static_cast<unsigned char>(mapped & 0xFFu));
    }
    for (char& c : text) {
        if (c == '#')
            c = '\n';
    }
    for (char& c : text) {
        if (c == '&')
            c = '\r';
    }
    return text;
}

} // namespace kosha
