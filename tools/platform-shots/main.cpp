// kosha-platform-shots: pictures of the platform layer's own windows for build/screenshots.
//
//   kosha-platform-shots OUTPUT_FOLDER
//
// Saves help-view.png, the help view at topic 100 (the main help page).
#include "platform/HelpView.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kosha-platform-shots OUTPUT_FOLDER\n");
        return 2;
    }
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    kosha::HelpView view(100);
    view.show();
    QApplication::processEvents();
    const QString path = folder + QStringLiteral("/help-view.png");
    if (!view.grab().save(path, "PNG")) {
        std::fprintf(stderr, "kosha-platform-shots: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::fprintf(stderr, "kosha-platform-shots: %s\n", qPrintable(path));
    return 0;
}
