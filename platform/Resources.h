#pragma once

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <optional>
#include <string_view>

namespace kosha {

// The bytes of the embedded resource :/<type>/<id>, without copying when the resource is stored
// uncompressed. The view stays valid for the life of the process. Nothing when absent.
std::optional<std::string_view> LoadResourceBytes(std::string_view type, int id);

// An embedded picture read as the format its name ends in ("png", "ppm"), without asking Qt's image
// format plug-ins: probing them loads every plug-in and its libraries, many times the cost of the
// picture itself. A null image when absent or unreadable.
QImage ReadResourceImage(const QString& path);

// Icon :/icon/<id>.png (a null pixmap when absent). Each icon is decoded once; later calls share it.
QPixmap LoadIconResource(int id);
// Cursor :/cursor/<id>.png with its hot spot in the centre (the arrow cursor when absent).
QCursor LoadCursorResource(int id);
QCursor ArrowCursor();
QCursor BusyCursor();

} // namespace kosha
