#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kosha {

// Asks the desktop to open a web address or a document with its associated program. The
// result is not reported: callers never examine it.
void ShellOpen(std::string_view target);

// The test seam: while a handler is set, ShellOpen hands the target to it instead of the
// desktop. Returns the previous handler.
using ShellOpenHandler = std::function<void(const std::string&)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

} // namespace kosha
