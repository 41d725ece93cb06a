#pragma once

#include <QCursor>
#include <QPixmap>
#include <optional>
#include <string_view>

namespace kosha {

// The bytes of the embedded resource :/<type>/<id>, without copying when the resource is stored
// uncompressed. The view stays valid for the life of the process. Nothing when absent.
std::optional<std::string_view> LoadResourceBytes(std::string_view type, int id);

// Icon :/icon/<id>.png (a null pixmap when absent).
QPixmap LoadIconResource(int id);
// Cursor :/cursor/<id>.png with its hot spot in the centre (the arrow cursor when absent).
QCursor LoadCursorResource(int id);
QCursor ArrowCursor();
QCursor BusyCursor();

} // namespace kosha
