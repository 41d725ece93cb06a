#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// The per-user folder with the given name: "Desktop" (the desktop) or "Programs" (the folder of
// the applications menu's entries). Nothing for other names.
std::optional<std::string> UserFolder(std::string_view name);

// The full path of the running executable.
std::string ExecutablePath();

} // namespace kosha
