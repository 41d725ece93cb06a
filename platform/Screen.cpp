#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kosha {

namespace {

const QScreen* ScreenOf(const QWidget* window)
{
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

Rect ScreenRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return Rect{0, 0, 0, 0};
    }
    return Rect::FromQRect(screen->geometry());
}

Rect AvailableScreenRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return Rect{0, 0, 0, 0};
    }
    return Rect::FromQRect(screen->availableGeometry());
}

void FitToScreen(QWidget& window)
{
    const QScreen* screen = ScreenOf(&window);
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // The frame: what the window manager added once the window was shown; before that, room for a title bar
    // and borders where a window manager may add them (none on platforms without frames).
    QMargins frame;
    if (window.isVisible() && window.frameGeometry() != window.geometry()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    } else if (QGuiApplication::platformName() == QStringLiteral("xcb") ||
               QGuiApplication::platformName() == QStringLiteral("wayland")) {
        frame = QMargins(4, 32, 4, 4);
    }
    const int width = std::max(area.width() - frame.left() - frame.right(), 1);
    const int height = std::max(area.height() - frame.top() - frame.bottom(), 1);
    const QSize minimum = window.minimumSize();
    if (minimum.width() > width || minimum.height() > height) {
        window.setMinimumSize(std::min(minimum.width(), width), std::min(minimum.height(), height));
    }
    if (window.width() > width || window.height() > height) {
        window.resize(std::min(window.width(), width), std::min(window.height(), height));
    }
    // Inside the area, frame and all; a window not yet shown is placed by its dialog or the window manager.
    if (!window.isVisible()) {
        return;
    }
    const QPoint at = window.pos(); // the frame's top-left corner
    const int outerWidth = window.width() + frame.left() + frame.right();
    const int outerHeight = window.height() + frame.top() + frame.bottom();
    const QPoint inside(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outerWidth)),
                        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outerHeight)));
    if (inside != at) {
        window.move(inside);
    }
}

} // namespace kosha
