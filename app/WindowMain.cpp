#include "app/AppShell.h"
#include "app/CommandLine.h"
#include "common/ProgramTexts.h"
#include "platform/SingleInstance.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// The application object: one static instance, there before the window program runs (made when the executable
// loads this library).
static kosha::AppShell theApp;

namespace {

// Qt ends the process with abort() when no platform plugin can be started (no DISPLAY, or a display that does
// not answer). While the application object is being made, a fatal message of Qt's becomes the program's own
// message on standard error and its documented exit code instead. Every other message goes on to Qt's handler.
QtMessageHandler qtHandler = nullptr;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "%.*s (DISPLAY=%s, WAYLAND_DISPLAY=%s).\n%.*s.\n",
                 static_cast<int>(kosha::NoDisplayText.size()), kosha::NoDisplayText.data(),
                 display != nullptr ? display : "not set", wayland != nullptr ? wayland : "not set",
                 static_cast<int>(kosha::NoDisplayHintText.size()), kosha::NoDisplayHintText.data());
    std::fflush(stderr);
    _exit(kosha::ExitNoDisplay);
}

} // namespace

// The window program, the window library's one entry point (app/WindowLibrary.h): the executable has read the
// command line and found a window mode in it; Qt now takes the options it knows.
extern "C" __attribute__((visibility("default"))) int kosha_window_main(int argc, char* argv[])
{
    const kosha::CommandLine early = kosha::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    qtHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    // The main window's modal loop is the program's main loop; message boxes shown before it
    // (the font error) must not end anything when they close.
    QApplication::setQuitOnLastWindowClosed(false);
    // One program per user and display: a second launch hands its request to the first, which comes to the front,
    // and ends. Not on the offscreen and minimal platforms, which have no display that launches could share.
    kosha::SingleInstance instance(kosha::SingleInstance::DefaultName());
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
        instance.Start(early.Request()) == kosha::SingleInstance::Outcome::HandedOver) {
        return 0;
    }
    return theApp.InitInstance(instance, early);
}
