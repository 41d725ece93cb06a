#include "app/AppShell.h"

#include <QApplication>

// The application object: one static instance, there before main runs.
static kosha::AppShell theApp;

// The command line is handed to Qt (it needs argc and argv) but means nothing to the program.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The main window's modal loop is the program's main loop; message boxes shown before it
    // (the font error) must not end anything when they close.
    QApplication::setQuitOnLastWindowClosed(false);
    return theApp.InitInstance();
}
