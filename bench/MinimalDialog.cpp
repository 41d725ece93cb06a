// The floor for the start-up benchmark: the smallest Qt 6 Widgets dialog that is a real window (a label and a
// button), started the way the real program is. With KOSHA_FIRST_PAINT_EXIT=1 it writes the same line as the
// real program at its first painted frame and ends there, by the same header-only watcher, so that bench/run can
// time both alike; it links Qt alone.
#include "app/FirstPaintExit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Minimal");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("A minimal Qt 6 dialog."));
    auto* ok = new QPushButton("OK");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);
    kosha::FirstPaintExit::ArmIfAsked(dialog);
    return dialog.exec();
}
