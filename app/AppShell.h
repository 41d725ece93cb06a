#pragma once

namespace kosha {

class SingleInstance;
struct CommandLine;

// The application object: prepares the platform, creates the main window as a modal dialog, runs it until the
// user closes it and lets the process end. It keeps nothing of its own. The command line is ignored.
class AppShell final
{
public:
    // The start-up sequence. Returns the process's exit code after a normal close (0); the font
    // check and other fatal errors end the process earlier, on their own.
    // `line` is the command line of this launch (a word to look up, or the selection); `instance` receives the
    // requests of later launches, each of which brings the main window to the front and looks its word up.
    int InitInstance(SingleInstance& instance, const CommandLine& line);
};

} // namespace kosha
