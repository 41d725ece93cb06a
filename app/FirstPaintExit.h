#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kosha {

// The measuring point of the start-up benchmark. With KOSHA_FIRST_PAINT_EXIT=1, once a window has painted its
// first frame (the window or any control in it, whichever the window system asks for first) and that frame has
// been handed to the window system, it writes "kosha: first paint at <ns>" (CLOCK_REALTIME, nanoseconds) to the
// standard error and ends the process at once, with code 0, for the caller to compare with its own start.
//
// The program and the benchmark's minimal dialog both measure with it, so that the two are timed alike; it lives
// in this header alone, so that the minimal dialog stays a bare Qt program that links none of the program.
class FirstPaintExit final : public QObject
{
public:
    static constexpr const char* Variable = "KOSHA_FIRST_PAINT_EXIT";

    // Watches for the first paint of the window when the variable asks for it; call before the window shows.
    static void ArmIfAsked(QWidget& window)
    {
        if (qEnvironmentVariableIntValue(Variable) != 0) {
            // Watches the whole application, since a control may be painted before the window itself.
            QCoreApplication::instance()->installEventFilter(new FirstPaintExit(window));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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
    explicit FirstPaintExit(QWidget& window) : QObject(&window), window(window) {}

    QWidget& window;
    bool fired = false;
};

} // namespace kosha
