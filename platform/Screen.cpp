#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace kosha {

Rect ScreenRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return Rect{0, 0, 0, 0};
    }
    return Rect::FromQRect(screen->geometry());
}

} // namespace kosha
