// kosha-platform-shots: pictures of the platform layer's own windows for build/screenshots.
//
//   kosha-platform-shots OUTPUT_FOLDER
//
// Saves help-view.png, the help view at topic 100 (the main help page), and help-800x600.png, the help view as
// it opens on a screen of 800 x 600 pixels, drawn on that screen.
#include "platform/HelpView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kosha-platform-shots OUTPUT_FOLDER\n");
        return 2;
    }
    // One offscreen screen of 800 x 600 pixels without window frames.
    QTemporaryDir configFolder;
    const QString config = configFolder.filePath("screen.json");
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            return 1;
        }
        file.write("{\"synchronousWindowSystemEvents\": true, \"windowFrameMargins\": false, \"screens\": [{\"name\": "
                   "\"screen\", \"x\": 0, \"y\": 0, \"width\": 800, \"height\": 600, \"logicalDpi\": 96, "
                   "\"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    }
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toLocal8Bit());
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

    // The whole screen with the view where it opened, framed: the view and its Close button fit.
    QPixmap screen(view.screen()->size());
    screen.fill(QColor(58, 64, 74));
    QPainter painter(&screen);
    const QRect placed(view.mapToGlobal(QPoint(0, 0)), view.size());
    painter.drawPixmap(placed.topLeft(), view.grab());
    painter.setPen(QColor(20, 20, 20));
    painter.drawRect(placed.adjusted(-1, -1, 0, 0));
    painter.end();
    const QString onScreen = folder + QStringLiteral("/help-800x600.png");
    if (!screen.save(onScreen, "PNG")) {
        std::fprintf(stderr, "kosha-platform-shots: cannot write %s\n", qPrintable(onScreen));
        return 1;
    }
    std::fprintf(stderr, "kosha-platform-shots: %s\n", qPrintable(onScreen));
    return 0;
}
