#include "platform/LayoutTemplate.h"

namespace kosha {

namespace {

// One axis: the start and end of a control between the two edges of its dialog.
void Anchor(int& start, int& end, bool first, bool second, int delta)
{
    if (first && second) {
        end += delta;
    } else if (second) {
        start += delta;
        end += delta;
    } else if (!first) {
        start += delta / 2;
        end += delta / 2;
    }
}

} // namespace

Rect AnchoredRect(const Rect& rect, unsigned anchor, int dx, int dy)
{
    Rect r = rect;
    Anchor(r.left, r.right, (anchor & AnchorLeft) != 0, (anchor & AnchorRight) != 0, dx);
    Anchor(r.top, r.bottom, (anchor & AnchorTop) != 0, (anchor & AnchorBottom) != 0, dy);
    // A stretched control never turns inside out.
    if (r.right < r.left) {
        r.right = r.left;
    }
    if (r.bottom < r.top) {
        r.bottom = r.top;
    }
    return r;
}

const ControlTemplate* LayoutTemplate::Find(int controlId) const
{
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace kosha
