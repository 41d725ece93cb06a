#include "platform/PrivateFonts.h"

#include "platform/FontDescription.h"
#include "platform/UserFolders.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>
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
std::map<std::string, std::vector<int>>& Registered()
{
    static std::map<std::string, std::vector<int>> registered;
    return registered;
}

bool IsFile(const std::string& path)
{
    struct stat status
    {
    };
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

std::string ExecutableFolder()
{
    const std::string program = ExecutablePath();
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string(".") : program.substr(0, slash);
}

std::string InstalledDataFolder()
{
    // An installed tree may have been moved, or installed under another prefix than the one it was
    // built for: its data folder beside the executable's folder comes first.
    const std::string relative = ExecutableFolder() + "/" KOSHA_DATA_RELATIVE_DIR;
    struct stat status
    {
    };
    if (stat(relative.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return relative;
    }
    return KOSHA_DATA_DIR;
}

std::string ResolvePrivateFontPath(std::string_view fileName)
{
    const std::string name(fileName);
    if (name.empty()) {
        return {};
    }
    if (name.find('/') != std::string::npos) {
        return IsFile(name) ? name : std::string();
    }
    for (const std::string& folder : {ExecutableFolder(), InstalledDataFolder()}) {
        const std::string path = folder + "/" + name;
        if (IsFile(path)) {
            return path;
        }
    }
    return {};
}

int AddPrivateFont(std::string_view fileName, FontProblem* problem)
{
    const auto fail = [&](FontProblem why) {
        if (problem != nullptr) {
            *problem = why;
        }
        return 0;
    };
    const std::string path = ResolvePrivateFontPath(fileName);
    if (path.empty()) {
        return fail(FontProblem::Missing);
    }
    // The file is read by its own bytes, so that a folder whose name is not UTF-8 is found as well.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail(FontProblem::Unreadable);
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return fail(FontProblem::Unreadable);
    }
    const int id =
        QFontDatabase::addApplicationFontFromData(QByteArray(data.data(), static_cast<qsizetype>(data.size())));
    if (id < 0) {
        return fail(FontProblem::Damaged);
    }
    // A damaged file may still be accepted under another family: only the expected family counts as success.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.contains(QString::fromLatin1(ScriptFamilyName))) {
        QFontDatabase::removeApplicationFont(id);
        return fail(FontProblem::Damaged);
    }
    Registered()[path].push_back(id);
    return 1;
}

bool RemovePrivateFont(std::string_view fileName)
{
    const std::string path = ResolvePrivateFontPath(fileName);
    const auto it = Registered().find(path);
    if (path.empty() || it == Registered().end() || it->second.empty()) {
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
