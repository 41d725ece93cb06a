#include "platform/Resources.h"

#include <QImageReader>
#include <QResource>
#include <QRgb>
#include <QtEndian>
#include <cstddef>
#include <map>
#include <string>

// The dictionary's entry and article blocks are not in Qt's resource system: the kosha executable carries them
// (app/EmbeddedBlocks.h), so that its look-up without a window reads them without Qt; the window library finds
// them in the executable that loaded it, a test program in itself. Null for any other id. The reference is weak
// so that the window library can be linked on its own, without the executable.
extern "C" __attribute__((weak)) const char* kosha_embedded_block(int id, std::size_t* size);

namespace kosha {

std::optional<std::string_view> LoadResourceBytes(std::string_view type, int id)
{
    if (type == "KOSHA" && kosha_embedded_block != nullptr) {
        std::size_t size = 0;
        if (const char* bytes = kosha_embedded_block(id, &size); bytes != nullptr) {
            return std::string_view(bytes, size);
        }
    }
    const QString path =
        QStringLiteral(":/%1/%2").arg(QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size()))).arg(id);
    QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr) {
        return std::nullopt;
    }
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return std::string_view(reinterpret_cast<const char*>(resource.data()), static_cast<size_t>(resource.size()));
    }
    // A compressed resource is unpacked once and kept for the life of the process.
    static std::map<QString, QByteArray> unpacked;
    auto it = unpacked.find(path);
    if (it == unpacked.end()) {
        it = unpacked.emplace(path, resource.uncompressedData()).first;
    }
    return std::string_view(it->second.constData(), static_cast<size_t>(it->second.size()));
}

namespace {

// A binary PPM picture of 8-bit samples with a plain header ("P6", width, height, 255, each followed by one
// blank), held uncompressed in the resources: read straight from the resource's bytes into the picture that Qt's
// PPM reader makes of it (32-bit RGB, opaque). A null image for anything else, which that reader then takes.
QImage ReadPlainPpm(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr ||
        resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    const auto* bytes = resource.data();
    const auto size = static_cast<std::size_t>(resource.size());
    std::size_t at = 0;
    const auto blank = [&](std::size_t i) {
        return i < size && (bytes[i] == ' ' || bytes[i] == '\n' || bytes[i] == '\r' || bytes[i] == '\t');
    };
    // A number of up to five digits after one or more blanks, and the one blank that ends it.
    const auto number = [&]() -> long {
        if (!blank(at)) {
            return -1;
        }
        while (blank(at)) {
            ++at;
        }
        long value = 0;
        int digits = 0;
        while (at < size && bytes[at] >= '0' && bytes[at] <= '9' && digits < 6) {
            value = value * 10 + (bytes[at] - '0');
            ++at;
            ++digits;
        }
        return digits > 0 && digits < 6 && blank(at) ? value : -1;
    };
    if (size < 2 || bytes[0] != 'P' || bytes[1] != '6') {
        return {};
    }
    at = 2;
    const long width = number();
    const long height = number();
    const long maximum = number();
    if (width <= 0 || width > 32767 || height <= 0 || height > 32767 || maximum != 255) {
        return {};
    }
    ++at;
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    if (size - at < rowBytes * static_cast<std::size_t>(height)) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const uchar* from = bytes + at;
    for (int y = 0; y < image.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each pixel but the picture's very last is read as four bytes at once, its own three and the next one's
        // first: read as a big-endian number, red, green and blue stand where a 32-bit pixel keeps them.
        const long wide = y == image.height() - 1 ? width - 1 : width;
        for (long x = 0; x < wide; ++x, from += 3) {
            to[x] = 0xff000000u | (qFromBigEndian<quint32>(from) >> 8);
        }
        for (long x = wide; x < width; ++x, from += 3) {
            to[x] = qRgb(from[0], from[1], from[2]);
        }
    }
    return image;
}

} // namespace

QImage ReadResourceImage(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) {
        return {};
    }
    if (path.endsWith(QLatin1String(".ppm"))) {
        if (QImage plain = ReadPlainPpm(path); !plain.isNull()) {
            return plain;
        }
    }
    QImageReader reader(path, path.mid(dot + 1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap LoadIconResource(int id)
{
    static std::map<int, QPixmap> decoded;
    auto it = decoded.find(id);
    if (it == decoded.end()) {
        it = decoded.emplace(id, QPixmap::fromImage(ReadResourceImage(QStringLiteral(":/icon/%1.png").arg(id)))).first;
    }
    return it->second;
}

QCursor LoadCursorResource(int id)
{
    // Each picture is decoded once, as the icons are; every list makes the same resize pointer.
    static std::map<int, QPixmap> decoded;
    auto it = decoded.find(id);
    if (it == decoded.end()) {
        it =
            decoded.emplace(id, QPixmap::fromImage(ReadResourceImage(QStringLiteral(":/cursor/%1.png").arg(id)))).first;
    }
    const QPixmap& picture = it->second;
    if (picture.isNull()) {
        return ArrowCursor();
    }
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

QCursor ArrowCursor()
{
    return QCursor(Qt::ArrowCursor);
}

QCursor BusyCursor()
{
    return QCursor(Qt::WaitCursor);
}

} // namespace kosha
