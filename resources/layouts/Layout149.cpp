#include "platform/LayoutTemplate.h"
#include "resources/layouts/CategoryItems.h"

namespace kosha::layouts {

// The script entry panel: the query field with its search button, the category box and the two options on the
// left above the character chart (shown inside control 1010, which hides the chart's top 30 pixels), the
// result list at (310, 50) on the right and the status line below it.
LayoutTemplate MakeLayout149()
{
    return LayoutTemplate{
        149,
        "Search in Hindi",
        736,
        480,
        {
            {1021, ControlKind::Static, Rect{14, 10, 300, 28}, "Type Hindi phonetically, or pick letters:", StyleNone},
            {1001, ControlKind::Edit, Rect{14, 30, 200, 68}, "", StyleBorder},
            {1020, ControlKind::PushButton, Rect{206, 30, 284, 68}, "&Search", StyleDefaultButton},
            {1022, ControlKind::Static, Rect{14, 80, 84, 98}, "Category:", StyleNone},
            {1007, ControlKind::ComboBox, Rect{84, 75, 284, 101}, "", StyleNone, CategoryItems()},
            {1011, ControlKind::CheckBox, Rect{14, 108, 146, 130}, "Main text only", StyleNone},
            {1012, ControlKind::CheckBox, Rect{152, 108, 284, 130}, "Match at start", StyleNone},
            {1010, ControlKind::Static, Rect{14, 136, 284, 406}, "", StyleNone},
            {1008, ControlKind::Static, Rect{310, 442, 610, 466}, "", StyleNone},
            {2, ControlKind::PushButton, Rect{620, 438, 720, 468}, "Close", StyleNone},
        },
    };
}

} // namespace kosha::layouts
