#include "platform/WindowCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace kosha {

WindowCanvas::WindowCanvas(QWidget& window, Colour background) : window(window), background(background)
{
    surface.AttachWindow(&window);
}

void WindowCanvas::EnsureSize()
{
    const QSize size = window.size();
    if (!surface.IsCreated()) {
        surface.Create(size.width(), size.height());
        surface.FillSolidRect(Rect{0, 0, size.width(), size.height()}, background);
        paintPending = true;
        fullPaint = true;
    } else if (surface.Width() != size.width() || surface.Height() != size.height()) {
        surface.Resize(size.width(), size.height(), background);
        paintPending = true;
        fullPaint = true;
    }
}

Surface& WindowCanvas::WindowSurface()
{
    if ((!surface.IsCreated() || !pictureCurrent) && handler) {
        // The window has shown its own pixels since the picture was last drawn: the picture starts as what
        // the handler draws, so that the drawing that follows lands on the window as it is shown.
        EnsureSize();
        surface.SetSuppressUpdates(true);
        handler(surface);
        surface.SetSuppressUpdates(false);
        paintPending = false;
        fullPaint = false;
        invalidRegion = QRegion();
        pictureCurrent = true;
    }
    EnsureSize();
    drawnOn = true;
    return surface;
}

void WindowCanvas::Invalidate()
{
    paintPending = true;
    fullPaint = true;
    drawnOn = false;
    window.update();
}

void WindowCanvas::Invalidate(const Rect& rect)
{
    paintPending = true;
    invalidRegion += rect.ToQRect();
    window.update(rect.ToQRect());
}

void WindowCanvas::Paint(QPaintEvent* event, const std::function<void(Surface&)>& paintHandler,
                         const DirectPaint& direct)
{
    handler = paintHandler;
    if (!drawnOn) {
        bool shown = false;
        {
            // Closed before the picture's path opens a painter of its own; `direct` paints nothing when it
            // answers false.
            QPainter painter(&window);
            shown = direct(painter, event != nullptr ? event->rect() : window.rect());
        }
        if (shown) {
            // The picture, if there is one, is kept for the next drawing onto the window, which redraws it
            // first; making it again each time would cost more than keeping it.
            paintPending = false;
            fullPaint = false;
            invalidRegion = QRegion();
            pictureCurrent = false;
            return;
        }
    }
    Paint(event, paintHandler);
}

void WindowCanvas::Paint(QPaintEvent* event, const std::function<void(Surface&)>& paintHandler)
{
    EnsureSize();
    if (paintPending) {
        // The handler's drawing is shown by this very paint event; it must not schedule another.
        paintPending = false;
        surface.SetSuppressUpdates(true);
        const QRegion whole(0, 0, surface.Width(), surface.Height());
        const bool partial = !fullPaint && !(whole - invalidRegion).isEmpty();
        // The handler draws the whole picture; for a partial repaint its drawing is clipped to the invalid
        // region, so that the rest of the picture keeps what it shows.
        if (partial) {
            surface.SetClip(invalidRegion);
        }
        invalidRegion = QRegion();
        fullPaint = false;
        paintHandler(surface);
        if (partial) {
            surface.ClearClip();
        }
        surface.SetSuppressUpdates(false);
    }
    QPainter painter(&window);
    const QRect area = event != nullptr ? event->rect() : window.rect();
    // The picture holds device pixels (Surface): the source rectangle is scaled to them, so that a
    // high-density screen gets the picture pixel for pixel.
    const double ratio = surface.PixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), surface.Image(), source);
}

} // namespace kosha
