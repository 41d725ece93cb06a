#pragma once

#include "common/Colour.h"

#include <QColor>

namespace kosha {

// Conversion between the program's colours (common/Colour.h, free of Qt) and Qt's.
inline QColor ToQColor(Colour c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline Colour FromQColor(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

// The system colours the windows read by their classic index. They have fixed values (the
// light scheme the program was designed against), so pictures are the same on every desktop.
enum SystemColourIndex : int
{
    ColourWindow = 5,
    ColourWindowText = 8,
    ColourInactiveBorder = 11,
    ColourHighlight = 13,
    ColourHighlightText = 14,
    ColourButtonFace = 15,
    ColourButtonShadow = 16,
};

// Returns the colour of a system colour index; unknown indexes give black.
Colour SystemColour(int index);

// System metrics by their classic index; only the icon size is used.
enum SystemMetricIndex : int
{
    MetricIconWidth = 11,
    MetricIconHeight = 12,
};
int SystemMetric(int index);

} // namespace kosha
