#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// Hindi (UTF-8) in the program's glyph-code bytes, through the script codec; nothing when the
// text holds characters the encoding cannot draw.
std::optional<std::string> ScriptForm(std::string_view utf8);

} // namespace kosha
