/*
 * Builds dialog 162 as a fixed 600 x 356 layout with no anchors and no minimum size. Each label on
 * the left (x 16 to 150) pairs with a bordered field from x 156. The label texts are left empty.
 * Copy and the default Close button sit in the lower right corner.
 */
#include "platform/LayoutTemplate.h"

namespace kosha::layouts {

// The entry details dialog: five labelled, read-only fields, one per column of a result row.
LayoutTemplate MakeLayout162()
{
    // Every field is read-only with a border; the fourth also takes several lines and a vertical
    // scroll bar, and it is the tallest at 102 pixels (154 to 256).
    constexpr unsigned Field = StyleReadOnly | StyleBorder;
    // Each label's top lies 4 to 6 pixels below its field's top, so that its text stands level
    // with the field's text.
    return LayoutTemplate{
        162,
        "Entry details",
        600,
        356,
        {
            {1018, ControlKind::Static, Rect{16, 20, 150, 46}, "", StyleNone},
            {1019, ControlKind::Edit, Rect{156, 16, 300, 48}, "", Field},
            {1008, ControlKind::Static, Rect{16, 64, 150, 90}, "", StyleNone},
            {1015, ControlKind::Edit, Rect{156, 60, 584, 92}, "", Field},
            {1010, ControlKind::Static, Rect{16, 110, 150, 136}, "", StyleNone},
            {1001, ControlKind::Edit, Rect{156, 104, 584, 142}, "", Field},
            {1013, ControlKind::Static, Rect{16, 160, 150, 186}, "", StyleNone},
            {1016, ControlKind::Edit, Rect{156, 154, 584, 256}, "", Field | StyleMultiLine | StyleVScroll},
            {1014, ControlKind::Static, Rect{16, 274, 150, 300}, "", StyleNone},
            {1017, ControlKind::Edit, Rect{156, 270, 400, 302}, "", Field},
            {1020, ControlKind::PushButton, Rect{374, 314, 474, 344}, "&Copy", StyleNone},
            {1, ControlKind::PushButton, Rect{484, 314, 584, 344}, "Close", StyleDefaultButton},
        },
    };
}

} // namespace kosha::layouts
