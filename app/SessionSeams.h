#pragma once

class QWidget;

namespace kosha {

// Hooks that let whole-program tests and the run command drive the real program without a
// person, switched on by environment variables:
//   KOSHA_SCREENSHOT=<file.png>  once the main window is shown, save a picture of it to the file;
//   KOSHA_AUTOCLOSE=1            once the main window is shown (and pictured), send it its close
//                                request, as the close box would;
//   KOSHA_FIRST_PAINT_EXIT=1     once the main window has painted its first frame, write
//                                "kosha: first paint at <ns>" (CLOCK_REALTIME, nanoseconds) to the
//                                standard error and end the process at once, with code 0: the
//                                start-up benchmark's measuring point (app/FirstPaintExit.h).
// With none of them set, nothing changes.
class SessionSeams final
{
public:
    static constexpr const char* ScreenshotVariable = "KOSHA_SCREENSHOT";
    static constexpr const char* AutoCloseVariable = "KOSHA_AUTOCLOSE";

    // Arms the hooks for the main window; call before its modal run.
    static void Arm(QWidget& mainWindow);
};

} // namespace kosha
