#pragma once

#include "platform/Geometry.h"

class QWidget;

namespace kosha {

// The rectangle of the desktop window: the whole primary screen.
Rect ScreenRect();

// The part of the primary screen that windows may take: the screen less the desktop's panels and docks.
Rect AvailableScreenRect();

// Makes a top-level window fit the available part of its screen: no larger than it, less the room its frame and
// title bar take (the frame as the window has it once shown, or an allowance for it before), and not smaller
// than it can be (its minimum size shrinks to fit too), moved inside it. A window that fits is left where it is.
void FitToScreen(QWidget& window);

} // namespace kosha
