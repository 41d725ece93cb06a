#pragma once

class QWidget;

namespace kosha {

class MainDialog;

// The application object: prepares the platform, creates the main window as a modal dialog,
// runs it until the user closes it and lets the process end. It keeps nothing but the pointer
// to the main window while that runs. The command line is ignored.
class AppShell final
{
public:
    // The start-up sequence. Returns the process's exit code after a normal close (0); the font
    // check and other fatal errors end the process earlier, on their own.
    int InitInstance();

    // The application's help command: topic 100 of the help.
    void OnHelp();

    MainDialog* MainWindow() const { return mainWindow; }

private:
    MainDialog* mainWindow = nullptr;
};

} // namespace kosha
