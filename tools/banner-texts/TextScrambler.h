#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// The scrambling side of UnscrambleText, used only to prepare the texts the program stores.
// For every plain byte it picks the smallest stored byte that UnscrambleText maps back to it.
class TextScrambler final
{
public:
    // The stored form of plain under key, or nothing when plain holds "#" or "&" (which the
    // program would turn into line breaks) or a byte that has no stored form under this key.
    static std::optional<std::string> Scramble(std::string_view plain, std::int32_t key);
};

} // namespace kosha
