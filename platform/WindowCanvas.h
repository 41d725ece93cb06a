#pragma once

#include "platform/Colour.h"
#include "platform/Surface.h"

#include <QRegion>
#include <functional>

class QWidget;
class QPaintEvent;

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
};

} // namespace kosha
