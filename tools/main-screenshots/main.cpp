// kosha-main-screenshots: pictures of the main window as users meet it.
//
//   kosha-main-screenshots OUTPUT_FOLDER WIDTH HEIGHT [--as NAME] [--resize W H]... [--hover] [--widen]
//                          [--articles] [--zoom PERCENT]
//
// Runs on the offscreen platform with one screen of WIDTH x HEIGHT pixels, builds the real main
// window (font, entries, banner), and saves main-WIDTHxHEIGHT.png (or NAME.png). Each --resize then
// gives the window that size, as a window manager does when the user drags its frame or a script
// resizes it, and saves main-resized-WxH.png. With --hover it then points
// at each banner button in turn and saves banner-hover-N.png (N = 0 to 4), the upper part of
// the window with that button lit. With --widen it then drags the border right of the headword
// column 110 pixels to the right with the pointer, as a user would, and saves main-column-widened.png.
// With --articles it then looks up "a few" in the query box and saves main-phrases.png (the list
// around it, with headwords as printed), then opens the details of "run" (the noun) and saves
// details-run.png, then looks up a word that no headword begins and saves main-no-match.png, and last looks up
// "waters", which lands on water with the note that says so (forms-waters.png), and "watr", for which the mark
// offers the nearest headwords (forms-watr.png). With --zoom it then sets the text size as a user does, with
// Ctrl+plus or Ctrl+minus until it reaches PERCENT, looks up "water" and saves zoom-PERCENT.png, and the details of
// water at that size as zoom-PERCENT-details.png.
// The window reads and writes no settings or history of the user's: it gets folders of its own.
// The program must sit beside the private font, like the executable, which the build arranges.
#include "mainwindow/MainDialog.h"
#include "platform/TextZoom.h"
#include "typing/QueryInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool Save(const QPixmap& picture, const QString& path)
{
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "kosha-main-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::fprintf(stderr, "kosha-main-screenshots: %s (%dx%d)\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

void SendMouse(QWidget& target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: kosha-main-screenshots OUTPUT_FOLDER WIDTH HEIGHT [--hover] [--widen] [--articles]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    bool hover = false;
    bool widen = false;
    bool articles = false;
    int zoom = 0;
    QString name = QStringLiteral("main-%1x%2").arg(width).arg(height);
    std::vector<QSize> resizes;
    for (int i = 4; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--as" && i + 1 < argc) {
            name = QString::fromLocal8Bit(argv[++i]);
        } else if (option == "--resize" && i + 2 < argc) {
            const int w = std::atoi(argv[i + 1]);
            const int h = std::atoi(argv[i + 2]);
            i += 2;
            if (w < 100 || h < 100) {
                std::fprintf(stderr, "kosha-main-screenshots: --resize needs a size of at least 100 x 100\n");
                return 2;
            }
            resizes.emplace_back(w, h);
        } else if (option == "--hover") {
            hover = true;
        } else if (option == "--widen") {
            widen = true;
        } else if (option == "--zoom" && i + 1 < argc) {
            zoom = std::atoi(argv[++i]);
            if (zoom < kosha::TextZoom::MinPercent || zoom > kosha::TextZoom::MaxPercent) {
                std::fprintf(stderr, "kosha-main-screenshots: --zoom takes %d to %d\n", kosha::TextZoom::MinPercent,
                             kosha::TextZoom::MaxPercent);
                return 2;
            }
        } else if (option == "--articles") {
            articles = true;
        } else {
            std::fprintf(stderr, "kosha-main-screenshots: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (width < 320 || height < 240) {
        std::fprintf(stderr, "kosha-main-screenshots: the screen must be at least 320 x 240\n");
        return 2;
    }

    // One offscreen screen of the wanted size, without window frames, so that the window's
    // client area is the picture.
    QTemporaryDir folder;
    const QString config = folder.filePath("screen.json");
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QStringLiteral("{\"synchronousWindowSystemEvents\": true, \"windowFrameMargins\": false,"
                                  " \"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1,"
                                  " \"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toLocal8Bit());
    qputenv("XDG_STATE_HOME", folder.filePath("state").toLocal8Bit());
    QApplication app(argc, argv);
    QDir().mkpath(out);

    kosha::MainDialog window;
    window.ShowModeless();
    Settle();
    bool ok = Save(window.grab(), QStringLiteral("%1/%2.png").arg(out, name));
    for (const QSize& size : resizes) {
        window.setWindowState(Qt::WindowNoState);
        window.resize(size);
        Settle();
        if (window.size() != size) {
            std::fprintf(stderr, "kosha-main-screenshots: the window took %dx%d, not %dx%d\n", window.width(),
                         window.height(), size.width(), size.height());
            ok = false;
        }
        ok = Save(window.grab(),
                  QStringLiteral("%1/main-resized-%2x%3.png").arg(out).arg(size.width()).arg(size.height())) &&
             ok;
    }

    if (hover) {
        const kosha::Rect banner = window.GetBannerRect();
        for (int i = 0; i < static_cast<int>(window.ButtonRects().size()); ++i) {
            const kosha::Rect& button = window.ButtonRects()[static_cast<std::size_t>(i)];
            const QPointF at((button.left + button.right) / 2.0, (button.top + button.bottom) / 2.0);
            QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &move);
            Settle();
            // The banner and a strip of the list under it.
            const QPixmap picture = window.grab(QRect(0, 0, window.width(), banner.Height() + 40));
            ok = Save(picture, QStringLiteral("%1/banner-hover-%2.png").arg(out).arg(i)) && ok;
        }
    }
    if (widen) {
        kosha::ListGrid& list = window.GetEntryList();
        const kosha::ListGridModel::Column& headword = list.Model().GetColumn(1);
        const QPointF from(headword.left + headword.width - list.Model().GetHScrollPos(), 10);
        const QPointF to(from.x() + 110, 10);
        SendMouse(list, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        SendMouse(list, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(list, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        SendMouse(list, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        SendMouse(list, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        Settle();
        ok = Save(window.grab(), QStringLiteral("%1/main-column-widened.png").arg(out)) && ok;
    }
    if (articles) {
        // What the find does with typed text, as the query box reports an edit.
        const auto lookUp = [&window](const char* text) {
            window.GetQueryInput().SetText(text);
            window.OnCommand(kosha::MainDialog::QueryInputId, kosha::QueryInput::TextEditedCode);
            Settle();
        };
        lookUp("a few");
        ok = Save(window.grab(), QStringLiteral("%1/main-phrases.png").arg(out)) && ok;

        lookUp("run");
        kosha::ListGrid& list = window.GetEntryList();
        kosha::EntryDetailsDialog& details = window.GetDetailsDialog();
        window.PrepareEntryDetails(list, list.GetSelection());
        details.ShowModeless(&window);
        Settle();
        ok = Save(details.grab(), QStringLiteral("%1/details-run.png").arg(out)) && ok;
        details.hide();

        lookUp("runx");
        const kosha::Rect banner = window.GetBannerRect();
        ok = Save(window.grab(QRect(0, 0, window.width(), banner.Height() + 120)),
                  QStringLiteral("%1/main-no-match.png").arg(out)) &&
             ok;

        for (const char* word : {"waters", "watr"}) {
            lookUp(word);
            ok = Save(window.grab(), QStringLiteral("%1/forms-%2.png").arg(out, QString::fromLatin1(word))) && ok;
        }
    }
    if (zoom != 0) {
        // The keys a user presses, wherever the focus is in the window.
        const auto press = [&window](Qt::Key key) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
            QApplication::sendEvent(window.focusWidget() != nullptr ? window.focusWidget() : &window, &event);
            Settle();
        };
        while (kosha::TextZoom::Percent() < zoom) {
            press(Qt::Key_Plus);
        }
        while (kosha::TextZoom::Percent() > zoom) {
            press(Qt::Key_Minus);
        }
        if (kosha::TextZoom::Percent() != zoom) {
            std::fprintf(stderr, "kosha-main-screenshots: Ctrl+plus and Ctrl+minus reach %d%%, not %d%%\n",
                         kosha::TextZoom::Percent(), zoom);
            ok = false;
        }
        window.GetQueryInput().SetText("water");
        window.OnCommand(kosha::MainDialog::QueryInputId, kosha::QueryInput::TextEditedCode);
        Settle();
        ok = Save(window.grab(), QStringLiteral("%1/zoom-%2.png").arg(out).arg(zoom)) && ok;
        kosha::ListGrid& list = window.GetEntryList();
        kosha::EntryDetailsDialog& details = window.GetDetailsDialog();
        window.PrepareEntryDetails(list, list.GetSelection());
        details.ShowModeless(&window);
        Settle();
        ok = Save(details.grab(), QStringLiteral("%1/zoom-%2-details.png").arg(out).arg(zoom)) && ok;
        details.hide();
    }
    window.hide();
    return ok ? 0 : 1;
}
