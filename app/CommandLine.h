#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// What the command line asks of the program:
//
//   kosha                      the window
//   kosha WORD...              the window at that word (the words joined by spaces: a phrase is one word)
//   kosha --selection          the window at the word selected on the display (or on the clipboard)
//   kosha --print WORD...      the whole entry as text on standard output, without a window or a display
//   kosha --print --json WORD  the same as JSON
//   kosha --help, --version
//
// The options of Qt's application object (-platform NAME, -display NAME, -style NAME ...) are passed over here
// and left to it. "--" ends the options: every argument after it is a word.
struct CommandLine
{
    enum class Mode
    {
        Window,
        Selection,
        Print,
        Help,
        Version,
        Error,
    };
    Mode mode = Mode::Window;
    bool json = false;
    // The words joined by single spaces; empty when none were given.
    std::string query;
    // For Mode::Error: what is wrong, in words.
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& arguments);
    // Whether a command line asks for a mode without a window, which must not wait for a display.
    bool NeedsWindow() const { return mode == Mode::Window || mode == Mode::Selection; }

    // The request that a later launch hands to the running program (SingleInstance), and back: the mode and the
    // words of a window command line.
    std::string Request() const;
    static CommandLine FromRequest(std::string_view request);

    static std::string HelpText();
    static std::string VersionText();
};

} // namespace kosha
