// The script codec from glyph codes to Unicode on any byte string: the result is always NFC.
#include "data/ScriptCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view codes(reinterpret_cast<const char*>(data), size);
    const std::string text = kosha::ScriptCodec::Decode(codes);
    if (kosha::ToNfc(text) != text) {
        std::abort();
    }
    return 0;
}
