// MainDialog: the two shortcut commands. Each places a launcher of the program (a desktop entry
// file) into a folder of the user's: the desktop, or the folder of the applications menu.

#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "data/DesktopEntry.h"
#include "platform/MessageBox.h"
#include "platform/UserFolders.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace kosha {
namespace {

// The user folders by the names the platform knows them: the desktop (XDG_DESKTOP_DIR) and the
// applications menu's own entries ($XDG_DATA_HOME/applications).
constexpr std::string_view DesktopFolderName = "Desktop";
constexpr std::string_view MenuFolderName = "Programs";

constexpr std::string_view FolderSeparator = "/";
// Both commands write the same file name, the installed launcher's, so that a launcher in the user's menu
// folder takes the place of the installed one instead of standing beside it; only the folder differs. The icon
// is the installed icon's theme name.
constexpr std::string_view LinkFileSuffix = ".desktop";
constexpr std::string_view LinkName = "Kosha";
constexpr std::string_view LinkIcon = AppId;
constexpr std::string_view LinkDescription = "";

// Why no launcher can start the program from where it is: GLib checks the program's path before it undoes the
// doubled % of the Exec line, so desktops built on it cannot start a program whose path holds one.
constexpr std::string_view PercentInPathText =
    "The folder of Kosha's program has a % sign in its name, from which desktops cannot start a program.";

constexpr std::string_view DesktopErrorText = "Could not place a shortcut on the desktop.";
constexpr std::string_view DesktopSuccessText = "A shortcut to Kosha is now on your desktop.";
constexpr std::string_view MenuErrorText = "Could not add Kosha to the menu.";
constexpr std::string_view MenuSuccessText = "Kosha is now in the applications menu.";
constexpr std::string_view SuccessCaption = "Shortcut";

static_assert(DesktopErrorText.size() <= 43 && DesktopSuccessText.size() <= 51);
static_assert(MenuErrorText.size() <= 35 && MenuSuccessText.size() <= 39);
static_assert(SuccessCaption.size() <= 11 && AppId.size() + LinkFileSuffix.size() <= 27 && FolderSeparator.size() <= 3);

// The error box's text: what failed, then why.
std::string WithReason(std::string_view errorText, std::string_view reason)
{
    std::string text(errorText);
    if (!reason.empty()) {
        text += "\n\n";
        text += reason;
    }
    return text;
}

// Creates the folder and its missing parents with mode 0700 for new ones, as the XDG rules ask of the folders
// below the user's data folder. False, with the system's reason, when a part is not a folder or cannot be made.
bool MakeFolders(const std::string& folder, std::string& reason)
{
    for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
        const std::string part = folder.substr(0, at);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = std::strerror(errno);
            return false;
        }
        if (at == std::string::npos) {
            break;
        }
    }
    struct stat status
    {
    };
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        reason = std::strerror(ENOTDIR);
        return false;
    }
    return true;
}

} // namespace

void MainDialog::OnDesktopShortcut()
{
    CreateShortcut(DesktopFolderName, DesktopErrorText, DesktopSuccessText);
}

void MainDialog::OnMenuShortcut()
{
    CreateShortcut(MenuFolderName, MenuErrorText, MenuSuccessText);
}

void MainDialog::CreateShortcut(std::string_view valueName, std::string_view errorText, std::string_view successText)
{
    const UserFolderResult folder = UserFolder(valueName);
    if (!folder) {
        ShowMessage(this, WithReason(errorText, folder.reason), ErrorCaption, MessageIcon::Stop);
        return;
    }
    std::string reason;
    if (valueName == MenuFolderName) {
        // The menu's folder lives under the user's data folder and need not exist yet; the XDG rules say to
        // create it. The desktop folder is never created: without one there is no desktop to put a shortcut on.
        if (!MakeFolders(folder.path, reason)) {
            ShowMessage(this, WithReason(errorText, reason), ErrorCaption, MessageIcon::Stop);
            return;
        }
    }
    const std::string target = ExecutablePath();
    if (target.find('%') != std::string::npos) {
        ShowMessage(this, WithReason(errorText, PercentInPathText), ErrorCaption, MessageIcon::Stop);
        return;
    }
    const std::string linkPath =
        folder.path + std::string(FolderSeparator) + std::string(AppId) + std::string(LinkFileSuffix);
    // The status of the write decides which box the user sees: a shortcut that was not written is reported as
    // an error, with the reason, never as a success.
    if (CreateLink(target, linkPath, LinkDescription, reason) != 0) {
        ShowMessage(this, WithReason(errorText, reason), ErrorCaption, MessageIcon::Stop);
        return;
    }
    ShowMessage(this, successText, SuccessCaption, MessageIcon::Information);
}

int MainDialog::CreateLink(const std::string& target, const std::string& linkPath, std::string_view description,
                           std::string& reason)
{
    // The description becomes the entry's comment; the commands pass none.
    const std::optional<std::string> text = DesktopEntry::LauncherText(target, LinkName, LinkIcon, description);
    if (!text) {
        reason = "The path of Kosha's program cannot be written into a launcher.";
        return -1;
    }
    return DesktopEntry::WriteFile(linkPath, *text, &reason) ? 0 : -1;
}

} // namespace kosha
