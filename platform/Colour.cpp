/*
 * Gives fixed system colours and metrics by their classic index, the same on every desktop; any
 * colour index without a case gives black, and any metric index other than the icon width and
 * height gives 0.
 */
#include "platform/Colour.h"

namespace kosha {

Colour SystemColour(int index)
{
    switch (index) {
    case ColourWindow:
        return Rgb(255, 255, 255);
    case ColourWindowText:
        return Rgb(0, 0, 0);
    case ColourInactiveBorder:
        return Rgb(212, 208, 200);
    case ColourHighlight:
        return Rgb(10, 36, 106);
    case ColourHighlightText:
        return Rgb(255, 255, 255);
    case ColourButtonFace:
        return Rgb(212, 208, 200);
    case ColourButtonShadow:
        return Rgb(128, 128, 128);
    default:
        return Rgb(0, 0, 0);
    }
}

int SystemMetric(int index)
{
    switch (index) {
    case MetricIconWidth:
    case MetricIconHeight:
        // The icon width and height are both 32 pixels.
        return 32;
    default:
        return 0;
    }
}

} // namespace kosha
