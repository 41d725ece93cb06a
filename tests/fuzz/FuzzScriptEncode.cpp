// The script codec from Unicode to glyph codes on any byte string, valid UTF-8 or not: it either
// fails cleanly or yields codes that decode to the NFC form of its input and never hold the four
// codes a stored text must not carry.
#include "common/Strings.h"
#include "data/ScriptCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The spellings ा + ॅ, आ + ॅ and ए + ॅ, which Unicode advises against, share their glyph codes with
// ॉ, ऑ and ऍ and decode as those inside a syllable; the round trip holds up to these spellings.
std::string Recommended(std::string text)
{
    using kosha::ReplaceAll;
    ReplaceAll(text, "\u093E\u0945", "\u0949");
    ReplaceAll(text, "\u0906\u0945", "\u0911");
    ReplaceAll(text, "\u090F\u0945", "\u090D");
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kosha::ScriptEncodeResult result = kosha::ScriptCodec::Encode(text);
    for (char c : result.codes) {
        if (c == 10 || c == 13 || c == 35 || c == 38) {
            std::abort();
        }
    }
    if (!result.ok) {
        if (result.error.empty() || result.errorOffset > kosha::ToNfc(text).size()) {
            std::abort();
        }
        return 0;
    }
    if (Recommended(kosha::ScriptCodec::Decode(result.codes)) != Recommended(kosha::ToNfc(text))) {
        std::abort();
    }
    return 0;
}
