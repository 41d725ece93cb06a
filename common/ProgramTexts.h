#pragma once

#include <string_view>

namespace kosha {

// The private font file, as start-up registers it (a bare name, looked up beside the program),
// as the topic browser registers it (the program's folder followed by this suffix) and as the
// close handler removes it. Each name has at most 11 characters.
inline constexpr std::string_view FontFileName = "kosha.ttf";
inline constexpr std::string_view FontPathSuffix = "/kosha.ttf";
inline constexpr std::string_view FontCloseName = "kosha.ttf";

// The program's id on the desktop: the name of its installed launcher (<id>.desktop), of its icon in the
// hicolor theme and of its AppStream file. The shortcuts that the program writes use the same names.
inline constexpr std::string_view AppId = "org.kosha.Kosha";

// The caption that every error box of the program shares (at most 7 characters).
inline constexpr std::string_view ErrorCaption = "Kosha";

// The stop box of a failed font registration (at most 115 characters).
inline constexpr std::string_view FontErrorText =
    "The Hindi font kosha.ttf is missing or damaged. Please reinstall Kosha.";

// The process exit codes.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitDataError = 1;
inline constexpr int ExitFontError = 2;

} // namespace kosha
