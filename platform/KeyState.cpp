/*
 * Keeps process-wide down flags for Enter (Return or keypad Enter) and Escape; an application-wide
 * event filter, installed once by TrackKeyState, sets them, and IsKeyDown reads them.
 */
#include "platform/KeyState.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

namespace kosha {

namespace {

bool enterDown = false;
bool escapeDown = false;

// Watches every key event of the application before it reaches its target, as the system's
// per-thread key state would.
class KeyStateFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool down = type == QEvent::KeyPress;
            // Auto-repeated releases are skipped so a held key stays down between repeats, while
            // every press marks it down.
            if (type == QEvent::KeyPress || !key->isAutoRepeat()) {
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    enterDown = down;
                } else if (key->key() == Qt::Key_Escape) {
                    escapeDown = down;
                }
            }
        } else if (type == QEvent::ApplicationDeactivate) {
            enterDown = false;
            escapeDown = false;
        }
        // Returning the base result keeps the event from being consumed, so its target still
        // receives it.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TrackKeyState()
{
    static KeyStateFilter* filter = nullptr;
    // With no application yet nothing is installed and a later call tries again; otherwise
    // repeated calls add no second filter.
    if (filter == nullptr && QCoreApplication::instance() != nullptr) {
        filter = new KeyStateFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

bool IsKeyDown(int virtualKey)
{
    if (virtualKey == KeyEnter) {
        return enterDown;
    }
    if (virtualKey == KeyEscape) {
        return escapeDown;
    }
    return false;
}

} // namespace kosha
