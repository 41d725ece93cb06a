#include "app/AppShell.h"

#include "app/SessionSeams.h"
#include "mainwindow/MainDialog.h"

namespace kosha {

int AppShell::InitInstance()
{
    // Hosting embedded controls and the three-dimensional control look need no preparation on
    // Qt: both are what its widgets do anyway.
    //
    // The main window's construction checks the private font and may end the process there,
    // before any window exists.
    MainDialog dialog(nullptr);
    SessionSeams::Arm(dialog);
    dialog.RunModal(); // The result is not inspected.
    return 0;
}

} // namespace kosha
