#include "platform/LayoutTemplate.h"

namespace kosha::layouts {

// The character chart: the four layout buttons in a row above the chart image, which the chart draws itself
// from y 70 down. Its owner shows it inside a frame that hides the top 30 pixels, so the buttons sit below that.
LayoutTemplate MakeLayout154()
{
    constexpr unsigned Button = StyleCheckable;
    return LayoutTemplate{
        154,
        "",
        300,
        300,
        {
            {1009, ControlKind::PushButton, Rect{1, 33, 64, 67}, "", Button},
            {1010, ControlKind::PushButton, Rect{67, 33, 130, 67}, "", Button},
            {1011, ControlKind::PushButton, Rect{133, 33, 196, 67}, "", Button},
            {1012, ControlKind::PushButton, Rect{199, 33, 262, 67}, "", Button},
        },
    };
}

} // namespace kosha::layouts
