#pragma once

#include <QColor>
#include <cstdint>

namespace kosha {

// A colour as the program stores it: 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue)
{
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr int RedOf(Colour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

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

// System metrics by their classic index; only the icon size is used (11 width, 12 height).
int SystemMetric(int index);

} // namespace kosha
