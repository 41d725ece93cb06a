#include "platform/LayoutTemplate.h"

namespace kosha::layouts {

// The main window. It is resized to the whole screen when it starts; the query box is moved
// into the banner then, so its place here only gives its initial size.
LayoutTemplate MakeLayout102()
{
    return LayoutTemplate{
        102,
        "Kosha",
        1024,
        763,
        {
            {1001, ControlKind::Edit, Rect{100, 130, 240, 152}, "", StyleBorder},
            // Opens the menu of help, information and the two shortcut commands; moved beside
            // the query box when the window starts.
            {1002, ControlKind::PushButton, Rect{250, 130, 326, 152}, "Menu", StyleNone},
        },
    };
}

} // namespace kosha::layouts
