/*
 * Base widget that shows its client area through a WindowCanvas, whose callbacks are the virtual
 * OnPaint and PaintDirect. It owns two child scroll bars, hidden at first, and translates classic
 * scroll information, whose range includes the page, to and from Qt's range of top positions. A
 * bar action never moves the bar itself. It is reported through OnScroll, and the derived class
 * answers with SetScrollPos. Pointer capture is Qt's mouse grab.
 */
#include "platform/Window.h"

#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollBar>

namespace kosha {

Window::Window(QWidget* parent) : QWidget(parent), canvas(*this, SystemColour(ColourWindow))
{
    // Qt skips erasing the background because the canvas draws the whole requested area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    vBar = new QScrollBar(Qt::Vertical, this);
    hBar = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {vBar, hBar}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        // A classic scroll bar starts without a page; its range is what its owner sets.
        bar->setPageStep(0);
        bar->setSingleStep(1);
        const Qt::Orientation orientation = bar->orientation();
        // When actionTriggered arrives, sliderPosition already shows the action's result, but
        // value does not yet. BarAction can therefore read the new thumb position and cancel the
        // move.
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, orientation](int action) { BarAction(orientation, action); });
        // Ends a drag with ScrollThumbPosition at the spot where the thumb was dropped.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, orientation]() {
            OnScroll(orientation, ScrollThumbPosition, Bar(orientation)->sliderPosition());
        });
    }
}

Window::~Window() = default;

QScrollBar* Window::Bar(Qt::Orientation orientation) const
{
    return orientation == Qt::Vertical ? vBar : hBar;
}

Rect Window::ClientRect() const
{
    int w = width();
    int h = height();
    // isVisibleTo counts a bar that is shown even while the window itself is still hidden.
    if (vBar->isVisibleTo(this)) {
        w -= vBar->sizeHint().width();
    }
    if (hBar->isVisibleTo(this)) {
        h -= hBar->sizeHint().height();
    }
    return Rect{0, 0, std::max(0, w), std::max(0, h)};
}

void Window::PlaceScrollBars()
{
    const int vw = vBar->sizeHint().width();
    const int hh = hBar->sizeHint().height();
    const bool v = vBar->isVisibleTo(this);
    const bool h = hBar->isVisibleTo(this);
    // With both bars shown, each stops short of the other and leaves the corner empty. For a
    // 400x300 window with 16 px bars, the vertical bar is x 384..400, y 0..284, and the horizontal
    // bar is x 0..384, y 284..300.
    vBar->setGeometry(width() - vw, 0, vw, height() - (h ? hh : 0));
    hBar->setGeometry(0, height() - hh, width() - (v ? vw : 0), hh);
}

void Window::ShowScrollBar(Qt::Orientation orientation, bool show)
{
    Bar(orientation)->setVisible(show);
    PlaceScrollBars();
}

ScrollInfo Window::GetScrollInfo(Qt::Orientation orientation) const
{
    const QScrollBar* bar = Bar(orientation);
    // Undoes SetScrollInfo: Qt maximum 90 with page 11 reports classic maximum 100.
    return ScrollInfo{bar->minimum(), bar->maximum() + bar->pageStep() - (bar->pageStep() > 0 ? 1 : 0), bar->pageStep(),
                      bar->value()};
}

void Window::SetScrollInfo(Qt::Orientation orientation, const ScrollInfo& info)
{
    // A classic scroll bar's range includes the page; Qt's maximum is the last top position.
    QScrollBar* bar = Bar(orientation);
    const int page = std::max(0, info.page);
    bar->setPageStep(page);
    // Classic range 0..100 with page 11 becomes Qt range 0..90. A page larger than the span
    // collapses the range to min rather than inverting it.
    bar->setRange(info.min, std::max(info.min, info.max - (page > 0 ? page - 1 : 0)));
    bar->setValue(info.pos);
}

void Window::SetScrollRange(Qt::Orientation orientation, int min, int max)
{
    // Keeps the current page and position; setValue then clamps the position into the new range.
    ScrollInfo info = GetScrollInfo(orientation);
    info.min = min;
    info.max = max;
    SetScrollInfo(orientation, info);
}

void Window::SetScrollPos(Qt::Orientation orientation, int pos)
{
    QScrollBar* bar = Bar(orientation);
    bar->setValue(pos);
    // Moves the thumb to the clamped value the handler chose, even in the middle of a drag.
    bar->setSliderPosition(bar->value());
}

int Window::GetScrollPos(Qt::Orientation orientation) const
{
    return Bar(orientation)->value();
}

void Window::BarAction(Qt::Orientation orientation, int action)
{
    QScrollBar* bar = Bar(orientation);
    const int thumb = bar->sliderPosition();
    int code = -1;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        code = ScrollLineUp;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        code = ScrollLineDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = ScrollPageUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = ScrollPageDown;
        break;
    // During a drag the thumb follows the pointer, and each position is reported as
    // ScrollThumbTrack.
    case QAbstractSlider::SliderMove:
        code = ScrollThumbTrack;
        break;
    default:
        break;
    }
    // The bar does not move on its own: the handler decides the new position with SetScrollPos.
    if (code != ScrollThumbTrack) {
        bar->setSliderPosition(bar->value());
    }
    // Actions without a classic code, such as jumping to either end, are undone and not reported.
    if (code >= 0) {
        OnScroll(orientation, code, thumb);
    }
}

void Window::CapturePointer()
{
    grabMouse();
}

void Window::ReleasePointer()
{
    releaseMouse();
}

void Window::OnPaint(Surface&) {}

bool Window::PaintDirect(QPainter&, const QRect&)
{
    return false;
}

void Window::OnScroll(Qt::Orientation, int, int) {}

void Window::paintEvent(QPaintEvent* event)
{
    // Each paint hands over the OnPaint callback again. The canvas keeps it to rebuild the picture
    // when WindowSurface is asked for later.
    canvas.Paint(
        event, [this](Surface& surface) { OnPaint(surface); },
        [this](QPainter& painter, const QRect& area) { return PaintDirect(painter, area); });
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bars are placed against the new size; the canvas resizes its picture on its next paint
    // or surface access.
    PlaceScrollBars();
}

} // namespace kosha
