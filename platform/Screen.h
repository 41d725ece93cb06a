#pragma once

#include "platform/Geometry.h"

namespace kosha {

// The rectangle of the desktop window: the whole primary screen.
Rect ScreenRect();

} // namespace kosha
