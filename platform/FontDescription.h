#pragma once

#include <cstdint>

namespace kosha {

// The roles a font face plays. Each maps to one installed family (see Font.cpp);
// ScriptFace is the program's private font, whose characters are glyph codes.
enum class FaceRole
{
    ScriptFace,
    LatinFace,
    BannerFace,
    GridFace,
    InfoFace,
    ChartKeyFace,
};

// The family name of the private font that provides ScriptFace.
inline constexpr const char* ScriptFamilyName = "Kosha Devanagari";

// A font as the windows describe it, field for field in the classic order. A positive height is
// a cell height (ascent plus descent), a negative one a character (em) height, 0 the default.
// A width of 0 keeps the face's natural proportions; otherwise it is the average character width.
struct FontDescription
{
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 0; // 0 = normal (400); 100 to 900 as usual
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    FaceRole face = FaceRole::LatinFace;
    // Whether the font follows the text size that the user sets (TextZoom.h): its height and width are then
    // those of the designed size, scaled.
    bool zooms = false;
};

} // namespace kosha
