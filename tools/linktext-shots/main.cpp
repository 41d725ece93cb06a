// Pictures of the link-text windows for build/screenshots: the topic browser after a search
// (topics.png) and the information dialog with its tip shown (info.png).
//
//   kosha-linktext-screenshots OUTPUT-FOLDER
#include "dialogs/InfoDialog.h"
#include "linktext/TopicBrowser.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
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

} // namespace

int main(int argc, char** argv)
{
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
