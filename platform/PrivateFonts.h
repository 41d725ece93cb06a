#pragma once

#include <string>
#include <string_view>

namespace kosha {

// Why a private font file was not registered.
enum class FontProblem
{
    None,
    Missing,
    Unreadable,
    Damaged,
};

// Registers a private font file for this process and returns the number of fonts added: 0 when
// the file is missing, unreadable, or not a font of ScriptFamilyName, with the reason in `problem`
// when it is given. A bare file name is looked up beside the executable,
// then in the installed data folder; a name with a '/' is used as it stands. Paths are the file
// system's bytes, UTF-8 or not. Registering the same file again adds a reference.
int AddPrivateFont(std::string_view fileName, FontProblem* problem = nullptr);

// Removes one reference of a file registered by AddPrivateFont (named the same way). False
// when it was not registered.
bool RemovePrivateFont(std::string_view fileName);

// Where a font file name resolves to; empty when no such file exists.
std::string ResolvePrivateFontPath(std::string_view fileName);

// The folder of the running executable (without a trailing '/').
std::string ExecutableFolder();
// The installed data folder (<prefix>/share/kosha).
std::string InstalledDataFolder();

} // namespace kosha
