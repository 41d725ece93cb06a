#include "app/AppShell.h"
#include "common/ProgramTexts.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The application object: one static instance, there before main runs.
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

// The command line is handed to Qt (it needs argc and argv) but means nothing to the program.
int main(int argc, char* argv[])
{
    qtHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    // Message boxes take their title from the display name, and the desktop shows it beside a window's title.
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(kosha::DisplayName.data(), static_cast<qsizetype>(kosha::DisplayName.size())));
    // The main window's modal loop is the program's main loop; message boxes shown before it
    // (the font error) must not end anything when they close.
    QApplication::setQuitOnLastWindowClosed(false);
    return theApp.InitInstance();
}
