#include "platform/LayoutTemplate.h"
#include "resources/layouts/CategoryItems.h"

namespace kosha::layouts {

// The script entry panel: the query field with its search button, the category box and the two options on the
// left above the character chart (shown inside control 1010, which hides the chart's top 30 pixels), below it the
// check box that switches the field to Hindi typed as it sounds in Latin letters, the
// result list from (310, 50) to (884, 430) on the right and the status line below it. The left part keeps its
// place; the result list, which the panel places itself, grows with the panel, and the status line and Close
// follow the lower edge. The smallest panel still shows every column of the result list.
LayoutTemplate MakeLayout149()
{
    return LayoutTemplate{
        149,
        "Search in Hindi",
        900,
        480,
        {
            {1021, ControlKind::Static, Rect{14, 10, 300, 28},
             "Type Hindi with Latin keys, or pick letters:", StyleNone},
            {1001, ControlKind::Edit, Rect{14, 30, 200, 68}, "", StyleBorder},
            {1020, ControlKind::PushButton, Rect{206, 30, 284, 68}, "&Search", StyleDefaultButton},
            {1022, ControlKind::Static, Rect{14, 80, 84, 98}, "Category:", StyleNone},
            {1007, ControlKind::ComboBox, Rect{84, 75, 284, 101}, "", StyleNone, CategoryItems()},
            {1011, ControlKind::CheckBox, Rect{14, 108, 146, 130}, "Main text only", StyleNone},
            {1012, ControlKind::CheckBox, Rect{152, 108, 284, 130}, "Match at start", StyleNone},
            {1013, ControlKind::CheckBox, Rect{14, 412, 300, 434}, "Type Hindi as it sounds (pani, khana)", StyleNone},
            {1010, ControlKind::Static, Rect{14, 136, 284, 406}, "", StyleNone},
            {1008, ControlKind::Static, Rect{310, 442, 774, 466}, "", StyleNone, {}, AnchorBottomLeft},
            {2, ControlKind::PushButton, Rect{784, 438, 884, 468}, "Close", StyleNone, {}, AnchorBottomRight},
        },
        790,
        480,
    };
}

} // namespace kosha::layouts
