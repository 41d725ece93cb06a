#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// The program's shortcut on the Linux desktop: a desktop entry file (freedesktop.org Desktop
// Entry Specification, version 1.5) that starts the executable. Building the text and writing
// the file need no window; the main window only chooses the folder and reports the outcome.
class DesktopEntry final
{
public:
    // The Exec value that starts the executable at path with no arguments: the path as one
    // double-quoted argument, with the quoting rule's escapes (" ` $ \), then the string
    // type's escape of every backslash, and % doubled so that no field code can appear.
    // Nothing when the path cannot be written into a desktop entry at all (empty, not UTF-8,
    // or holding control characters such as a line feed).
    static std::optional<std::string> QuoteExec(std::string_view path);

    // The whole file for a launcher of the executable, with the given name, icon (an icon theme
    // name or an absolute path) and comment (left out when empty). Nothing when QuoteExec refuses
    // the path, or the name is empty, or a text holds control characters.
    static std::optional<std::string> LauncherText(std::string_view executablePath, std::string_view name,
                                                   std::string_view icon, std::string_view comment = {});

    // Writes text to path, replacing any file or link there, and makes it executable for its owner (and
    // readable and executable for others), as desktops ask of trusted launchers. The text goes to a new
    // temporary file of a unique name in the same folder, created exclusively (never through a link), and is
    // renamed over the target, so a failed write never leaves a half-written launcher and two writers at once
    // both succeed. False when anything fails, with the system's reason in `reason` when it is given.
    static bool WriteFile(const std::string& path, std::string_view text, std::string* reason = nullptr);
};

} // namespace kosha
