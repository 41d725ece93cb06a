#include "app/AppShell.h"

#include "app/SessionSeams.h"
#include "mainwindow/MainDialog.h"
#include "platform/SingleInstance.h"

namespace kosha {

int AppShell::InitInstance(SingleInstance& instance)
{
    // Hosting embedded controls and the three-dimensional control look need no preparation on
    // Qt: both are what its widgets do anyway.
    //
    // The main window's construction checks the private font and may end the process there,
    // before any window exists.
    MainDialog dialog(nullptr);
    SessionSeams::Arm(dialog);
    instance.onRequest = [&dialog](const std::string&) {
        dialog.showNormal();
        dialog.raise();
        dialog.activateWindow();
    };
    dialog.RunModal(); // The result is not inspected.
    return 0;
}

} // namespace kosha
