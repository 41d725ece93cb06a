#pragma once

#include "platform/Colour.h"
#include "platform/Surface.h"

#include <QRegion>
#include <functional>

class QWidget;
class QPainter;
class QPaintEvent;
class QRect;

namespace kosha {

// The retained picture of a window's client area. The window's paint handler draws into it, and
// so does immediate drawing (highlights drawn "straight onto the window"); the widget's Qt paint
// event only shows it. Invalidating asks for the paint handler to run again before the next
// showing; it never erases the picture first, so whatever the handler does not redraw stays.
class WindowCanvas final
{
public:
    WindowCanvas(QWidget& window, Colour background);

    Surface& WindowSurface();
    void Invalidate();
    void Invalidate(const Rect& rect);

    // Called from the widget's paintEvent: runs the handler when invalidated, then shows the picture.
    void Paint(QPaintEvent* event, const std::function<void(Surface&)>& paintHandler);

    // A window whose whole picture is a copy of pixels it keeps anyway (a list's rendering) can show those
    // pixels itself: `direct` paints the area and answers true, or answers false to leave the paint to the
    // picture. The picture, a second copy of the window's pixels, is then made only when something draws
    // straight onto the window (WindowSurface), from the handler; it serves until the next full
    // invalidation, after which the window paints directly again (the picture is kept, and drawn anew from
    // the handler when something next draws onto the window).
    using DirectPaint = std::function<bool(QPainter& painter, const QRect& area)>;
    void Paint(QPaintEvent* event, const std::function<void(Surface&)>& paintHandler, const DirectPaint& direct);
    Colour Background() const { return background; }

private:
    void EnsureSize();

    QWidget& window;
    Colour background;
    Surface surface;
    bool paintPending = true;
    // The part of the picture that the next paint handler run may change. Outside it the
    // picture keeps what it shows, as when a system clips painting to the invalid region; this
    // keeps, for example, a highlight drawn straight onto the window next to an invalidated area.
    QRegion invalidRegion;
    bool fullPaint = true;
    // The handler of the last paint, to make the picture when immediate drawing first asks for it.
    std::function<void(Surface&)> handler;
    // Something drew straight onto the window since the last full invalidation: the picture must be shown.
    bool drawnOn = false;
    // False once the window has painted itself directly: the picture no longer shows what the window does.
    bool pictureCurrent = true;
};

} // namespace kosha
