#include "tools/banner-texts/TextScrambler.h"

#include "data/UnscrambleText.h"

#include <array>

namespace kosha {

std::optional<std::string> TextScrambler::Scramble(std::string_view plain, std::int32_t key)
{
    // UnscrambleText maps bytes one by one, so trying all 256 stored bytes gives its inverse. A
    // line feed then has two stored forms (a byte mapping to "#" and one mapping to a line feed
    // itself), and "#" and "&" have none; both follow from the table without special cases.
    std::array<int, 256> storedFor{};
    storedFor.fill(-1);
    for (int b = 255; b >= 0; --b) {
        const std::string mapped = UnscrambleText(std::string(1, static_cast<char>(b)), key);
        storedFor[static_cast<unsigned char>(mapped[0])] = b;
    }
    std::string stored;
    stored.reserve(plain.size());
    for (char c : plain) {
        const int b = storedFor[static_cast<unsigned char>(c)];
        if (b < 0)
            return std::nullopt;
        stored.push_back(static_cast<char>(b));
    }
    return stored;
}

} // namespace kosha
