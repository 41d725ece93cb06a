/*
 * Switches on the test hooks for the main window from environment variables. Arm always arms the
 * first-paint exit, which checks its own variable. It adds a ShowWatcher only when a picture path
 * or auto-close is asked for. The watcher is owned by the window. It waits for the window's first
 * Show event, then after a delay takes the picture and sends the close request, in that order.
 */
#include "app/SessionSeams.h"

#include "app/FirstPaintExit.h"
#include "platform/Dialog.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace kosha {

namespace {

class ShowWatcher final : public QObject
{
public:
    // The window is the watcher's parent, so Qt deletes the watcher with the window.
    ShowWatcher(QWidget& window, QString picturePath, bool autoClose)
        : QObject(&window), window(window), picturePath(std::move(picturePath)), autoClose(autoClose)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // fired limits this to the first Show; showing the window again repeats nothing.
        if (watched == &window && event->type() == QEvent::Show && !fired) {
            fired = true;
            // Let the first paint happen before taking the picture.
            QTimer::singleShot(300, this, [this]() { Act(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Act()
    {
        if (!picturePath.isEmpty()) {
            const QPixmap picture = window.grab();
            if (picture.save(picturePath, "PNG")) {
                std::fprintf(stderr, "kosha: saved a picture of the main window (%dx%d) to %s\n", picture.width(),
                             picture.height(), picturePath.toLocal8Bit().constData());
            } else {
                std::fprintf(stderr, "kosha: could not save the picture to %s\n",
                             picturePath.toLocal8Bit().constData());
            }
        }
        // The picture comes before the close, so with both variables set the picture shows the
        // window as it was shown.
        if (autoClose) {
            // A Dialog goes through RequestClose, as its close box would; any other widget is
            // closed directly.
            if (auto* dialog = qobject_cast<Dialog*>(&window)) {
                dialog->RequestClose();
            } else {
                window.close();
            }
        }
    }

    QWidget& window;
    QString picturePath;
    bool autoClose;
    bool fired = false;
};

} // namespace

void SessionSeams::Arm(QWidget& mainWindow)
{
    const QString picturePath = qEnvironmentVariable(ScreenshotVariable);
    const bool autoClose = qEnvironmentVariableIntValue(AutoCloseVariable) != 0;
    FirstPaintExit::ArmIfAsked(mainWindow);
    // With neither variable set, no watcher is made and the window's events pass untouched.
    if (picturePath.isEmpty() && !autoClose) {
        return;
    }
    mainWindow.installEventFilter(new ShowWatcher(mainWindow, picturePath, autoClose));
}

} // namespace kosha
