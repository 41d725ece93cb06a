// Pictures of the link-text windows for build/screenshots: the topic browser after a search
// (topics.png), the topic browser as it opens on a screen of 800 x 600 pixels, drawn on that screen
// (topics-800x600.png), the main window's topic browser after Find "water", which selects पानी with each of its
// Hindi phrases tied to the English headwords (topics-water.png), and the information dialog with its tip shown
// (info.png).
//
//   kosha-linktext-screenshots OUTPUT-FOLDER
#include "dialogs/InfoDialog.h"
#include "linktext/TopicBrowser.h"
#include "mainwindow/MainDialog.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <iostream>

namespace {

bool Save(QWidget& window, const QString& path)
{
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    if (picture.isNull() || !picture.save(path)) {
        std::cerr << "kosha-linktext-screenshots: cannot write " << path.toStdString() << "\n";
        return false;
    }
    std::cout << "wrote " << path.toStdString() << "\n";
    return true;
}

// The whole screen with the window where it opened on it, framed, so that the picture shows that it fits.
bool SaveOnScreen(QWidget& window, const QString& path)
{
    QApplication::processEvents();
    QPixmap screen(window.screen()->size());
    screen.fill(QColor(58, 64, 74));
    QPainter painter(&screen);
    const QRect placed(window.mapToGlobal(QPoint(0, 0)), window.size());
    painter.drawPixmap(placed.topLeft(), window.grab());
    painter.setPen(QColor(20, 20, 20));
    painter.drawRect(placed.adjusted(-1, -1, 0, 0));
    painter.end();
    if (!screen.save(path)) {
        std::cerr << "kosha-linktext-screenshots: cannot write " << path.toStdString() << "\n";
        return false;
    }
    std::cout << "wrote " << path.toStdString() << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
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
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Kosha"));
    if (argc < 2) {
        std::cerr << "usage: kosha-linktext-screenshots OUTPUT-FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // A picture must never wait for a person: boxes are reported instead of shown.
    kosha::SetMessageHandler([](const kosha::MessageRecord& record) {
        std::cerr << "message: " << record.text << "\n";
        return 1;
    });
    if (kosha::AddPrivateFont("kosha.ttf") == 0) {
        std::cerr << "kosha-linktext-screenshots: the private font kosha.ttf is missing\n";
        return 1;
    }

    bool ok = true;
    {
        kosha::TopicBrowser browser;
        browser.ShowModeless();
        browser.Control<QComboBox>(kosha::TopicBrowser::SearchBoxId)->setEditText(QStringLiteral("water (n.)"));
        browser.Control<QPushButton>(kosha::TopicBrowser::FindFirstId)->click();
        ok = Save(browser, folder + QStringLiteral("/topics.png")) && ok;
        ok = SaveOnScreen(browser, folder + QStringLiteral("/topics-800x600.png")) && ok;
    }
    {
        // The browser of the real main window, which lends it the dictionary.
        kosha::MainDialog main;
        main.ShowModeless();
        kosha::TopicBrowser* browser = &main.GetTopicBrowser();
        browser->ShowModeless(&main);
        browser->Control<QComboBox>(kosha::TopicBrowser::SearchBoxId)->setEditText(QStringLiteral("water"));
        browser->Control<QPushButton>(kosha::TopicBrowser::FindFirstId)->click();
        ok = SaveOnScreen(*browser, folder + QStringLiteral("/topics-water.png")) && ok;
        browser->hide();
    }
    {
        kosha::InfoDialog info;
        info.ShowModeless();
        if (!info.ExtraSectionShown()) {
            info.Control<QPushButton>(kosha::InfoDialog::ToggleId)->click();
        }
        ok = Save(info, folder + QStringLiteral("/info.png")) && ok;
    }
    return ok ? 0 : 1;
}
