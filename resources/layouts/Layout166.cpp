#include "platform/LayoutTemplate.h"

namespace kosha::layouts {

// The information dialog: the heading and body link labels (owner-drawn, bound by the dialog),
// the tip section that the toggle shows and hides, the toggle, the web page command and Close.
// The tip and the buttons follow the lower edge; it fits a screen of 800 x 600 with its frame.
LayoutTemplate MakeLayout166()
{
    return LayoutTemplate{
        166,
        "About Kosha",
        620,
        540,
        {
            {1055, ControlKind::Custom, Rect{20, 16, 600, 42}, "", StyleNone},
            {1056, ControlKind::Custom, Rect{20, 50, 600, 420}, "", StyleNone},
            {1071,
             ControlKind::Static,
             Rect{20, 428, 600, 476},
             "Tip: Find in the topic browser needs no accents: \"pani\" finds p\xE2n\xEE (water) and \"kam\" "
             "finds k\xE2m (work), before any English word that holds the text; Find next goes on to the next.",
             StyleHidden | StyleBorder,
             {},
             AnchorBottomLeft},
            {1070, ControlKind::PushButton, Rect{20, 490, 170, 520}, "Show a tip >>", StyleNone, {}, AnchorBottomLeft},
            {1072,
             ControlKind::PushButton,
             Rect{180, 490, 350, 520},
             "FreeDict website",
             StyleNone,
             {},
             AnchorBottomLeft},
            {1, ControlKind::PushButton, Rect{500, 490, 600, 520}, "Close", StyleDefaultButton, {}, AnchorBottomRight},
        },
        // Smaller, the tip would stand over the last lines of the body.
        620,
        514,
    };
}

} // namespace kosha::layouts
