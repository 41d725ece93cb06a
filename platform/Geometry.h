/*
 * Plain integer point, size and rectangle values with member-wise equality; Rect keeps edges
 * rather than a size and converts to and from QRect through width and height, since QRect's own
 * right() is inclusive.
 */
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kosha {

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size
{
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle as left, top, right, bottom; right and bottom are excluded, also for hit tests.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // A rectangle whose right is left of its left, or whose bottom is above its top, also counts
    // as empty.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    static Rect FromQRect(const QRect& r)
    {
        // A QRect at x 10 with width 5 has right() 14, so the exclusive right edge comes out as
        // 15.
        return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace kosha
