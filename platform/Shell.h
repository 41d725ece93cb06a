#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace kosha {

// Asks the desktop to open a web address or a document with its associated program. When the desktop cannot
// (no web browser, no opener program, or the opener reports a failure), a message box over `owner` says so and
// why, with the address, so that the user can open it by hand.
void ShellOpen(std::string_view target, QWidget* owner = nullptr);

// The message that a failed ShellOpen shows: what could not be opened, and why.
std::string ShellOpenFailureText(std::string_view target, std::string_view reason);

// The test seam: while a handler is set, ShellOpen hands the target to it instead of the
// desktop. Returns the previous handler.
using ShellOpenHandler = std::function<void(const std::string&)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

} // namespace kosha
