#include "platform/LayoutTemplate.h"
#include "resources/layouts/CategoryItems.h"

namespace kosha::layouts {

// The Latin entry panel: the query field above the letter pad (which the panel draws from (22, 56) to
// (292, 146)), the category box and the search button below it, the result list from (310, 33) to (884, 448) on
// the right and the status line below the list. The left part keeps its place; the result list, which the panel
// places itself, grows with the panel, and the status line and Close follow the lower edge. The smallest panel
// still shows every column of the result list.
LayoutTemplate MakeLayout151()
{
    return LayoutTemplate{
        151,
        "Search in English",
        900,
        490,
        {
            {1021, ControlKind::Static, Rect{22, 4, 300, 20}, "Type an English word, or pick letters:", StyleNone},
            {1001, ControlKind::Edit, Rect{22, 22, 292, 50}, "", StyleBorder},
            {1022, ControlKind::Static, Rect{22, 162, 92, 180}, "Category:", StyleNone},
            {1007, ControlKind::ComboBox, Rect{92, 157, 292, 183}, "", StyleNone, CategoryItems()},
            {1020, ControlKind::PushButton, Rect{22, 196, 152, 228}, "&Search", StyleDefaultButton},
            {1023, ControlKind::Static, Rect{22, 244, 292, 330},
             "Letters a to z, the hyphen and the underscore count; capitals are read as small letters and any "
             "other character is left out. A space in a headword is written as _.",
             StyleNone},
            {1008, ControlKind::Static, Rect{310, 456, 774, 480}, "", StyleNone, {}, AnchorBottomLeft},
            {2, ControlKind::PushButton, Rect{784, 452, 884, 482}, "Close", StyleNone, {}, AnchorBottomRight},
        },
        790,
        490,
    };
}

} // namespace kosha::layouts
