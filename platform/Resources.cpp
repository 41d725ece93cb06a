#include "platform/Resources.h"

#include <QImageReader>
#include <QResource>
#include <map>
#include <string>

namespace kosha {

std::optional<std::string_view> LoadResourceBytes(std::string_view type, int id)
{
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

QImage ReadResourceImage(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) {
        return {};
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
    const QPixmap picture = QPixmap::fromImage(ReadResourceImage(QStringLiteral(":/cursor/%1.png").arg(id)));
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
