// The hex decoder on any text: one byte per complete digit pair, and digit pairs of the stored
// form (0-9, A-F) decode to the bytes they spell.
#include "linktext/TextUnscrambler.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string decoded = kosha::HexDecode(text);
    if (decoded.size() != size / 2) {
        std::abort();
    }
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        encoded += Digits[b >> 4];
        encoded += Digits[b & 15];
    }
    if (kosha::HexDecode(encoded) != text) {
        std::abort();
    }
    return 0;
}
