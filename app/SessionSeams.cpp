#include "app/SessionSeams.h"

#include "platform/Dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kosha {

namespace {

class ShowWatcher final : public QObject
{
public:
    ShowWatcher(QWidget& window, QString picturePath, bool autoClose)
        : QObject(&window), window(window), picturePath(std::move(picturePath)), autoClose(autoClose)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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
        if (autoClose) {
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

// Ends the process right after the window's first paint has been handled (and its frame handed to the
// window system), writing the wall-clock time of that moment for the caller to compare with its own start.
class FirstPaintWatcher final : public QObject
{
public:
    explicit FirstPaintWatcher(QWidget& window) : QObject(&window), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint of the window or of any control in it: whichever the window system asks for first.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !fired && widget != nullptr && widget->window() == &window) {
            fired = true;
            QTimer::singleShot(0, this, []() {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::fprintf(stderr, "kosha: first paint at %lld\n",
                             static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stderr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window;
    bool fired = false;
};

} // namespace

void SessionSeams::Arm(QWidget& mainWindow)
{
    const QString picturePath = qEnvironmentVariable(ScreenshotVariable);
    const bool autoClose = qEnvironmentVariableIntValue(AutoCloseVariable) != 0;
    if (qEnvironmentVariableIntValue(FirstPaintExitVariable) != 0) {
        // Watches the whole application, since a control may be painted before the window itself.
        QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher(mainWindow));
    }
    if (picturePath.isEmpty() && !autoClose) {
        return;
    }
    mainWindow.installEventFilter(new ShowWatcher(mainWindow, picturePath, autoClose));
}

} // namespace kosha
