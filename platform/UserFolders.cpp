#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace kosha {
namespace {

constexpr std::string_view HomePrefix = "$HOME";

std::string Absolute(const char* value)
{
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// XDG_DESKTOP_DIR from a user-dirs.dirs file: the value of its last assignment that is "$HOME" or starts with
// "$HOME/", or that is an absolute path. Empty when the file or a usable line is missing.
std::string DesktopFromUserDirs(const std::string& file, const std::string& home)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::string found;
    constexpr std::string_view Key = "XDG_DESKTOP_DIR=\"";
    while (std::getline(in, line)) {
        if (line.compare(0, Key.size(), Key) != 0) {
            continue;
        }
        const std::size_t end = line.find('"', Key.size());
        if (end == std::string::npos) {
            continue;
        }
        const std::string value = line.substr(Key.size(), end - Key.size());
        if (value.compare(0, HomePrefix.size(), HomePrefix) == 0 &&
            (value.size() == HomePrefix.size() || value[HomePrefix.size()] == '/')) {
            found = home + value.substr(HomePrefix.size());
        } else if (!value.empty() && value.front() == '/') {
            found = value;
        }
    }
    return found;
}

} // namespace

UserFolderResult UserFolder(std::string_view name, const EnvironmentLookup& environment)
{
    if (name != "Desktop" && name != "Programs" && name != "State" && name != "Config") {
        return {{}, "There is no such folder."};
    }
    const std::string home = Absolute(environment("HOME"));
    if (home.empty()) {
        return {{}, "The HOME variable is not set to an absolute folder, so your folders cannot be found."};
    }
    if (name == "State") {
        const std::string state = Absolute(environment("XDG_STATE_HOME"));
        return {(state.empty() ? home + "/.local/state" : state) + "/kosha", {}};
    }
    if (name == "Programs") {
        std::string data = Absolute(environment("XDG_DATA_HOME"));
        if (data.empty()) {
            data = home + "/.local/share";
        }
        return {data + "/applications", {}};
    }
    std::string config = Absolute(environment("XDG_CONFIG_HOME"));
    if (config.empty()) {
        config = home + "/.config";
    }
    if (name == "Config") {
        return {config + "/kosha", {}};
    }
    std::string desktop = DesktopFromUserDirs(config + "/user-dirs.dirs", home);
    if (desktop.empty()) {
        desktop = home + "/Desktop";
    }
    return {desktop, {}};
}

UserFolderResult UserFolder(std::string_view name)
{
    return UserFolder(name, [](const char* variable) { return std::getenv(variable); });
}

std::string ExecutablePath()
{
    // The file system's own bytes, so that a folder whose name is not UTF-8 is kept as it is; Qt's own answer
    // replaces such bytes.
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

} // namespace kosha
