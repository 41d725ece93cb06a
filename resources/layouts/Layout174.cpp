#include "platform/LayoutTemplate.h"

namespace kosha::layouts {

// The topic browser: the search box with its two commands along the top, the tree of topics
// and entries on the left, the entry's script text above its Latin text on the right. The tree
// grows downwards and the two texts in both directions with the window; Close follows the lower
// right corner. It fits a screen of 800 x 600 with its frame.
LayoutTemplate MakeLayout174()
{
    constexpr unsigned TextBox = StyleMultiLine | StyleReadOnly | StyleVScroll | StyleBorder;
    return LayoutTemplate{
        174,
        "Hindi-English topics",
        784,
        556,
        {
            {1047, ControlKind::Static, Rect{12, 18, 60, 40}, "Search:", StyleNone},
            {1048, ControlKind::ComboBox, Rect{64, 12, 384, 40}, "", StyleNone},
            {1049, ControlKind::PushButton, Rect{394, 11, 484, 41}, "Find", StyleDefaultButton},
            {1050, ControlKind::PushButton, Rect{492, 11, 582, 41}, "Find next", StyleNone},
            {1000,
             ControlKind::TreeView,
             Rect{12, 52, 272, 506},
             "",
             StyleBorder,
             {},
             AnchorLeft | AnchorTop | AnchorBottom},
            {1001, ControlKind::Edit, Rect{282, 52, 772, 252}, "", TextBox, {}, AnchorTopLeftRight},
            {1002, ControlKind::Edit, Rect{282, 262, 772, 506}, "", TextBox, {}, AnchorAll},
            {1, ControlKind::PushButton, Rect{672, 516, 772, 546}, "Close", StyleNone, {}, AnchorBottomRight},
        },
        600,
        400,
    };
}

} // namespace kosha::layouts
