#pragma once

namespace kosha {

class SingleInstance;

// The application object: prepares the platform, creates the main window as a modal dialog, runs it until the
// user closes it and lets the process end. It keeps nothing of its own. The command line is ignored.
class AppShell final
{
public:
    // The start-up sequence. Returns the process's exit code after a normal close (0); the font
    // check and other fatal errors end the process earlier, on their own.
    // `instance` receives the requests of later launches: each brings the main window to the front.
    int InitInstance(SingleInstance& instance);
};

} // namespace kosha
