#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kosha {

// A folder of the user's, or why there is none.
struct UserFolderResult
{
    // The folder's path as the file system names it (bytes, not necessarily UTF-8); empty when `reason` says why
    // there is no folder.
    std::string path;
    // A sentence for the user when there is no folder.
    std::string reason;

    explicit operator bool() const noexcept { return !path.empty(); }
};

// Reads an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The per-user folder with the given name, by the XDG rules: "Desktop" is XDG_DESKTOP_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs (written "$HOME/…" or as an absolute path), else $HOME/Desktop; "Programs" is
// $XDG_DATA_HOME/applications, else $HOME/.local/share/applications; "State" and "Config" are Kosha's own folders
// in $XDG_STATE_HOME (else $HOME/.local/state) and $XDG_CONFIG_HOME (else $HOME/.config). Relative values of the
// XDG variables and of user-dirs.dirs are ignored, as the XDG Base Directory rules ask. Without an absolute HOME there
// is no folder. Other names have none either.
UserFolderResult UserFolder(std::string_view name, const EnvironmentLookup& environment);
// The same, on the process's environment.
UserFolderResult UserFolder(std::string_view name);

// The full path of the running executable.
std::string ExecutablePath();

} // namespace kosha
