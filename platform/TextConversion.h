#pragma once

#include "platform/FontDescription.h"

#include <QString>
#include <string>
#include <string_view>

namespace kosha {

// The program keeps every text as bytes. They become characters only here, by the face that
// shows them: ScriptFace bytes are glyph codes, byte b is character U+F000 + b (the private
// font's symbol cmap); every other face reads the bytes as Windows-1252.
QString ToQString(std::string_view bytes, FaceRole face);

// The reverse. Characters that the face's encoding has no byte for become '?'.
std::string FromQString(const QString& text, FaceRole face);

// Windows-1252 in both directions (Latin texts, captions, message boxes).
QString Latin1252ToQString(std::string_view bytes);
std::string QStringToLatin1252(const QString& text);

} // namespace kosha
