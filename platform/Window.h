#pragma once

#include "common/ScrollCode.h"
#include "platform/CommandTarget.h"
#include "platform/Geometry.h"
#include "platform/WindowCanvas.h"

#include <QWidget>

class QScrollBar;

namespace kosha {

// The scroll information of one of a window's own scroll bars.
struct ScrollInfo
{
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
};

// Base of the program's owner-drawn controls: a child window with a retained client picture
// (see WindowCanvas), its own two scroll bars, and pointer capture. Derived classes draw in
// OnPaint and use the usual Qt event handlers for pointer and keys.
class Window : public QWidget
{
    Q_OBJECT

public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // The window's own picture: drawing on it shows at once.
    Surface& WindowSurface() { return canvas.WindowSurface(); }
    // Requests the paint handler without erasing.
    void Invalidate() { canvas.Invalidate(); }
    void Invalidate(const Rect& rect) { canvas.Invalidate(rect); }

    // The client area, which leaves out the visible scroll bars.
    Rect ClientRect() const;

    void ShowScrollBar(Qt::Orientation orientation, bool show);
    ScrollInfo GetScrollInfo(Qt::Orientation orientation) const;
    void SetScrollInfo(Qt::Orientation orientation, const ScrollInfo& info);
    void SetScrollRange(Qt::Orientation orientation, int min, int max);
    void SetScrollPos(Qt::Orientation orientation, int pos);
    int GetScrollPos(Qt::Orientation orientation) const;

    void CapturePointer();
    void ReleasePointer();

protected:
    virtual void OnPaint(Surface& surface);
    // Paints the area straight from pixels the window keeps (WindowCanvas::DirectPaint) and answers true, or
    // answers false, painting nothing, to leave it to OnPaint and the window's picture (the default).
    virtual bool PaintDirect(QPainter& painter, const QRect& area);
    // The colour of the window's picture where the handler draws nothing.
    Colour BackgroundColour() const { return canvas.Background(); }
    // A scroll bar action: the bar does not move by itself; the handler sets the new position.
    virtual void OnScroll(Qt::Orientation orientation, int code, int thumbPosition);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollBar* Bar(Qt::Orientation orientation) const;
    void PlaceScrollBars();
    void BarAction(Qt::Orientation orientation, int action);

    WindowCanvas canvas;
    QScrollBar* vBar = nullptr;
    QScrollBar* hBar = nullptr;
};

} // namespace kosha
