#include "app/AppShell.h"

#include "app/CommandLine.h"
#include "app/SessionSeams.h"
#include "mainwindow/MainDialog.h"
#include "platform/SingleInstance.h"

#include <QTimer>

namespace kosha {

int AppShell::InitInstance(SingleInstance& instance, const CommandLine& line)
{
    // Hosting embedded controls and the three-dimensional control look need no preparation on
    // Qt: both are what its widgets do anyway.
    //
    // The main window's construction checks the private font and may end the process there,
    // before any window exists.
    MainDialog dialog(nullptr);
    SessionSeams::Arm(dialog);
    instance.onRequest = [&dialog](const std::string& request) {
        const CommandLine asked = CommandLine::FromRequest(request);
        dialog.ServeRequest(asked.mode == CommandLine::Mode::Selection, asked.query);
    };
    if (line.mode == CommandLine::Mode::Selection || !line.query.empty()) {
        // Once the window is up: the look-up may open the details over it.
        QTimer::singleShot(0, &dialog, [&dialog, line] {
            dialog.ServeRequest(line.mode == CommandLine::Mode::Selection, line.query);
        });
    }
    dialog.RunModal(); // The result is not inspected.
    return 0;
}

} // namespace kosha
