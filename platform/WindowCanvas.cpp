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
    EnsureSize();
    return surface;
}

void WindowCanvas::Invalidate()
{
    paintPending = true;
    fullPaint = true;
    window.update();
}

void WindowCanvas::Invalidate(const Rect& rect)
{
    paintPending = true;
    invalidRegion += rect.ToQRect();
    window.update(rect.ToQRect());
}

void WindowCanvas::Paint(QPaintEvent* event, const std::function<void(Surface&)>& paintHandler)
{
    EnsureSize();
    if (paintPending) {
        // The handler's drawing is shown by this very paint event; it must not schedule another.
        paintPending = false;
        surface.SetSuppressUpdates(true);
        const QRegion kept = fullPaint ? QRegion() : QRegion(0, 0, surface.Width(), surface.Height()) - invalidRegion;
        invalidRegion = QRegion();
        fullPaint = false;
        if (kept.isEmpty()) {
            paintHandler(surface);
        } else {
            // The handler draws the whole picture; what lies outside the invalid region is put
            // back afterwards.
            Surface before(surface.Width(), surface.Height());
            before.BlockCopy(0, 0, surface.Width(), surface.Height(), surface, 0, 0);
            paintHandler(surface);
            for (const QRect& r : kept) {
                surface.BlockCopy(r.x(), r.y(), r.width(), r.height(), before, r.x(), r.y());
            }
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
