#include "platform/LayoutTemplate.h"

namespace kosha::layouts {

// The information dialog: the heading and body link labels (owner-drawn, bound by the dialog),
// the tip section that the toggle shows and hides, the toggle, the web page command and Close.
LayoutTemplate MakeLayout166()
{
    return LayoutTemplate{
        166,
        "About Kosha",
        620,
        584,
        {
            {1055, ControlKind::Custom, Rect{20, 16, 600, 42}, "", StyleNone},
            {1056, ControlKind::Custom, Rect{20, 50, 600, 470}, "", StyleNone},
            {1071, ControlKind::Static, Rect{20, 478, 600, 526},
             "Tip: the topic browser does not need accents - \"kam\" finds k\xE2m (work) and \"pani\" finds "
             "p\xE2n\xEE (water); Find next goes on to the next entry with the same text.",
             StyleHidden | StyleBorder},
            {1070, ControlKind::PushButton, Rect{20, 540, 170, 570}, "Show a tip >>", StyleNone},
            {1072, ControlKind::PushButton, Rect{180, 540, 350, 570}, "FreeDict website", StyleNone},
            {1, ControlKind::PushButton, Rect{500, 540, 600, 570}, "Close", StyleDefaultButton},
        },
    };
}

} // namespace kosha::layouts
