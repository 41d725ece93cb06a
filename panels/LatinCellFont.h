#pragma once

#include "platform/Font.h"

namespace kosha {

// The italic Latin cell font: the serial number, key and category columns of the main window's entry list and
// the number and key columns of both panels' result lists. It is made once per process and lives until the
// process ends, so it is never destroyed (a font released after the application object would outlive the font
// machinery).
const Font& LatinCellFont();

// The upright Latin font of the English column names in the lists' headers, made and kept like LatinCellFont.
const Font& LatinHeaderFont();

} // namespace kosha
