#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kosha {

// The fixed values of the banner text scrambling. The program only ever unscrambles; the
// stored texts are prepared by a tool with the same values, so changing either constant
// means preparing every stored banner text again. The offsets are multiples of the divisor, so
// within each remainder class the mapping is a plain shift; that gives every printable
// character a stored form under the banner's keys (the tool reports any it cannot store).
inline constexpr std::uint32_t UnscrambleDivisor = 7;
inline constexpr std::array<std::int32_t, UnscrambleDivisor> UnscrambleOffsets{14, 0, 21, 7, 28, 7, 14};

// Turns a stored banner text back into readable text. The result has exactly the input's
// length; every "#" of the mapped text becomes a line feed and every "&" a carriage
// return, so a plain text meant for it never holds those two characters itself.
// A pure function: no state, no failure.
std::string UnscrambleText(std::string_view scrambled, std::int32_t key);

} // namespace kosha
