// MainDialog: the two shortcut commands. Each places a launcher of the program (a desktop entry
// file) into a folder of the user's: the desktop, or the folder of the applications menu.

#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "data/DesktopEntry.h"
#include "platform/MessageBox.h"
#include "platform/UserFolders.h"

#include <filesystem>
#include <system_error>

namespace kosha {
namespace {

// The user folders by the names the platform knows them: the desktop (XDG_DESKTOP_DIR) and the
// applications menu's own entries ($XDG_DATA_HOME/applications).
constexpr std::string_view DesktopFolderName = "Desktop";
constexpr std::string_view MenuFolderName = "Programs";

constexpr std::string_view FolderSeparator = "/";
// Both commands write the same file name; only the folder differs.
constexpr std::string_view LinkFileName = "kosha.desktop";
constexpr std::string_view LinkName = "Kosha";
constexpr std::string_view LinkIcon = "kosha";
constexpr std::string_view LinkDescription = "";

constexpr std::string_view DesktopErrorText = "Could not place a shortcut on the desktop.";
constexpr std::string_view DesktopSuccessText = "A shortcut to Kosha is now on your desktop.";
constexpr std::string_view MenuErrorText = "Could not add Kosha to the menu.";
constexpr std::string_view MenuSuccessText = "Kosha is now in the applications menu.";
constexpr std::string_view SuccessCaption = "Shortcut";

static_assert(DesktopErrorText.size() <= 43 && DesktopSuccessText.size() <= 51);
static_assert(MenuErrorText.size() <= 35 && MenuSuccessText.size() <= 39);
static_assert(SuccessCaption.size() <= 11 && LinkFileName.size() <= 27 && FolderSeparator.size() <= 3);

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
    // A folder the system does not name counts like a settings key that cannot be opened.
    const std::optional<std::string> folderSetting = UserFolder(valueName);
    if (!folderSetting || folderSetting->empty()) {
        ShowMessage(this, errorText, ErrorCaption, MessageIcon::Stop);
        return;
    }
    const std::string folder = *folderSetting + std::string(FolderSeparator);
    if (valueName == MenuFolderName) {
        // The menu's folder lives under the user's data folder and need not exist yet; the XDG
        // rules say to create it. The desktop folder is never created: without one there is no
        // desktop to put a shortcut on.
        std::error_code ignored;
        std::filesystem::create_directories(*folderSetting, ignored);
    }
    const std::string target = ExecutablePath();
    const std::string linkPath = folder + std::string(LinkFileName);
    // The status of the write decides which box the user sees: a shortcut that was not written
    // is reported as an error, never as a success.
    if (CreateLink(target, linkPath, LinkDescription) != 0) {
        ShowMessage(this, errorText, ErrorCaption, MessageIcon::Stop);
        return;
    }
    ShowMessage(this, successText, SuccessCaption, MessageIcon::Information);
}

int MainDialog::CreateLink(const std::string& target, const std::string& linkPath, std::string_view description)
{
    // The description becomes the entry's comment; the commands pass none.
    const std::optional<std::string> text = DesktopEntry::LauncherText(target, LinkName, LinkIcon, description);
    if (!text)
        return -1;
    return DesktopEntry::WriteFile(linkPath, *text) ? 0 : -1;
}

} // namespace kosha
