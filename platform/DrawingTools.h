#pragma once

#include "platform/Colour.h"

namespace kosha {

// A solid pen of a colour and a width in pixels, or the null pen that draws nothing.
struct Pen
{
    Colour colour = Rgb(0, 0, 0);
    int width = 1;
    bool null = false;

    static Pen Solid(Colour c, int w = 1) { return Pen{c, w, false}; }
    static Pen Null() { return Pen{0, 0, true}; }
};

// A solid brush, or the stock hollow brush that leaves shapes unfilled.
struct Brush
{
    Colour colour = Rgb(255, 255, 255);
    bool hollow = false;

    static Brush Solid(Colour c) { return Brush{c, false}; }
    static Brush Hollow() { return Brush{0, true}; }
};

} // namespace kosha
