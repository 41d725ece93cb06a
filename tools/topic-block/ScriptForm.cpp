/*
 * Turns the script codec's encode result into an optional: its glyph codes, or nothing when
 * encoding fails.
 */
#include "tools/topic-block/ScriptForm.h"

#include "data/ScriptCodec.h"

namespace kosha {

std::optional<std::string> ScriptForm(std::string_view utf8)
{
    ScriptEncodeResult result = ScriptCodec::Encode(utf8);
    if (!result.ok) {
        return std::nullopt;
    }
    return std::move(result.codes);
}

} // namespace kosha
