#include "platform/LayoutTemplate.h"

namespace kosha::layouts {

// The topic browser: the search box with its two commands along the top, the tree of topics
// and entries on the left, the entry's script text above its Latin text on the right.
LayoutTemplate MakeLayout174()
{
    constexpr unsigned TextBox = StyleMultiLine | StyleReadOnly | StyleVScroll | StyleBorder;
    return LayoutTemplate{
        174,
        "Hindi-English topics",
        820,
        584,
        {
            {1047, ControlKind::Static, Rect{12, 18, 60, 40}, "Search:", StyleNone},
            {1048, ControlKind::ComboBox, Rect{64, 12, 384, 40}, "", StyleNone},
            {1049, ControlKind::PushButton, Rect{394, 11, 484, 41}, "Find", StyleDefaultButton},
            {1050, ControlKind::PushButton, Rect{492, 11, 582, 41}, "Find next", StyleNone},
            {1000, ControlKind::TreeView, Rect{12, 52, 272, 534}, "", StyleBorder},
            {1001, ControlKind::Edit, Rect{282, 52, 808, 262}, "", TextBox},
            {1002, ControlKind::Edit, Rect{282, 272, 808, 534}, "", TextBox},
            {1, ControlKind::PushButton, Rect{708, 544, 808, 574}, "Close", StyleNone},
        },
    };
}

} // namespace kosha::layouts
