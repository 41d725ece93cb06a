#include "platform/PrivateFonts.h"

#include "platform/FontDescription.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <map>
#include <vector>

#ifndef KOSHA_DATA_DIR
#define KOSHA_DATA_DIR "/usr/local/share/kosha"
#endif
#ifndef KOSHA_DATA_RELATIVE_DIR
#define KOSHA_DATA_RELATIVE_DIR "../share/kosha"
#endif

namespace kosha {

namespace {

// Font ids registered per resolved file, one per registration, removed last first.
std::map<QString, std::vector<int>>& Registered()
{
    static std::map<QString, std::vector<int>> registered;
    return registered;
}

} // namespace

QString ExecutableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString InstalledDataFolder()
{
    // An installed tree may have been moved, or installed under another prefix than the one it was
    // built for: its data folder beside the executable's folder comes first.
    const QDir relative(ExecutableFolder() + QStringLiteral("/" KOSHA_DATA_RELATIVE_DIR));
    if (relative.exists()) {
        return relative.absolutePath();
    }
    return QStringLiteral(KOSHA_DATA_DIR);
}

QString ResolvePrivateFontPath(std::string_view fileName)
{
    const QString name = QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    if (name.isEmpty()) {
        return {};
    }
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo info(name);
        return info.isFile() ? info.absoluteFilePath() : QString();
    }
    for (const QString& folder : {ExecutableFolder(), InstalledDataFolder()}) {
        const QFileInfo info(folder + QLatin1Char('/') + name);
        if (info.isFile()) {
            return info.absoluteFilePath();
        }
    }
    return {};
}

int AddPrivateFont(std::string_view fileName)
{
    const QString path = ResolvePrivateFontPath(fileName);
    if (path.isEmpty()) {
        return 0;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        return 0;
    }
    // A damaged file may still be accepted, under a family named after the file: only the
    // expected family counts as success.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.contains(QString::fromLatin1(ScriptFamilyName))) {
        QFontDatabase::removeApplicationFont(id);
        return 0;
    }
    Registered()[path].push_back(id);
    return 1;
}

bool RemovePrivateFont(std::string_view fileName)
{
    const QString path = ResolvePrivateFontPath(fileName);
    const auto it = Registered().find(path);
    if (path.isEmpty() || it == Registered().end() || it->second.empty()) {
        return false;
    }
    const int id = it->second.back();
    it->second.pop_back();
    if (it->second.empty()) {
        Registered().erase(it);
    }
    return QFontDatabase::removeApplicationFont(id);
}

} // namespace kosha
