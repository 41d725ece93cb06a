// kosha-hidpi-shot: a picture of the main window on a high-density screen.
//
//   kosha-hidpi-shot OUTPUT_FOLDER
//
// Runs on the offscreen platform with QT_SCALE_FACTOR=2 (two device pixels to the logical pixel)
// on one screen of 2560 x 1600 device pixels, builds the real main window and saves
// main-hidpi.png, in device pixels. The lists, the banner texts and the Hindi must come out as
// sharp as on a normal screen, at twice the resolution. The program sits beside the private font,
// like the executable, which the build arranges.
#include "mainwindow/MainDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kosha-hidpi-shot OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir folder;
    const QString config = folder.filePath("screen.json");
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            return 1;
        }
        file.write("{\"synchronousWindowSystemEvents\": true, \"windowFrameMargins\": false,"
                   " \"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 2560,"
                   " \"height\": 1600, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    }
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QDir().mkpath(out);

    kosha::MainDialog window;
    window.ShowModeless();
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
    const QPixmap picture = window.grab();
    const QString path = out + QStringLiteral("/main-hidpi.png");
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "kosha-hidpi-shot: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::fprintf(stderr, "kosha-hidpi-shot: %s (%dx%d device pixels, ratio %.1f)\n", qPrintable(path), picture.width(),
                 picture.height(), picture.devicePixelRatio());
    return 0;
}
