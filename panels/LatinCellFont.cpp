/*
 * Makes the two Latin fonts of the lists on first use and hands back the same object on every
 * later call, so each list column or header that points at one of them shares a single font. Both
 * scale with the text size.
 */
#include "panels/LatinCellFont.h"

namespace kosha {

const Font& LatinCellFont()
{
    // The static reference is bound once, on the first call. The font behind it is made with new
    // and never deleted.
    static const Font& font = *new Font(FontDescription{.height = 18,
                                                        .width = 9,
                                                        .weight = 400,
                                                        .italic = true,
                                                        .pitchAndFamily = 0x30,
                                                        .face = FaceRole::LatinFace,
                                                        .zooms = true});
    return font;
}

const Font& LatinHeaderFont()
{
    // Upright, 15 pixels high against the cell font's italic 18, with width 0 where the cell font
    // asks for 9.
    static const Font& font = *new Font(FontDescription{.height = 15,
                                                        .width = 0,
                                                        .weight = 400,
                                                        .italic = false,
                                                        .pitchAndFamily = 0x30,
                                                        .face = FaceRole::LatinFace,
                                                        .zooms = true});
    return font;
}

} // namespace kosha
