#pragma once

class QWidget;

namespace kosha {

// Hooks that let whole-program tests and the run command drive the real program without a
// person, switched on by environment variables:
//   KOSHA_SCREENSHOT=<file.png>  once the main window is shown, save a picture of it to the file;
//   KOSHA_AUTOCLOSE=1            once the main window is shown (and pictured), send it its close
//                                request, as the close box would.
// With neither variable set, nothing changes.
class SessionSeams final
{
public:
    static constexpr const char* ScreenshotVariable = "KOSHA_SCREENSHOT";
    static constexpr const char* AutoCloseVariable = "KOSHA_AUTOCLOSE";

    // Arms the hooks for the main window; call before its modal run.
    static void Arm(QWidget& mainWindow);
};

} // namespace kosha
