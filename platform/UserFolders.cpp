#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace kosha {

std::optional<std::string> UserFolder(std::string_view name)
{
    QStandardPaths::StandardLocation location;
    if (name == "Desktop") {
        location = QStandardPaths::DesktopLocation;
    } else if (name == "Programs") {
        location = QStandardPaths::ApplicationsLocation;
    } else {
        return std::nullopt;
    }
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder.toStdString();
}

std::string ExecutablePath()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

} // namespace kosha
