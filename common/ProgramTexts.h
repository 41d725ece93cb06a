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

// The program's name as people read it: the title of its message boxes.
inline constexpr std::string_view DisplayName = "Kosha";

// The caption that every error box of the program shares (at most 7 characters).
inline constexpr std::string_view ErrorCaption = DisplayName;

// The stop box of a failed font registration (at most 115 characters).
inline constexpr std::string_view FontErrorText =
    "The Hindi font kosha.ttf is missing or damaged. Please reinstall Kosha.";
// The same box when the file is there but cannot be read.
inline constexpr std::string_view FontUnreadableText =
    "The Hindi font kosha.ttf cannot be read. Please check its permissions or reinstall Kosha.";

// The process exit codes, as the help page and the README list them: a normal end (the window's
// close button), the dictionary missing or damaged (and the banner's Exit button), the private font
// missing, unreadable or damaged, and no display to open a window on.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitDataError = 1;
inline constexpr int ExitFontError = 2;
inline constexpr int ExitNoDisplay = 3;
// `kosha --print` found nothing for its words (the same code as a data error, as grep and sdcv use 1).
inline constexpr int ExitNotFound = 1;
// The command line asked for something the program does not know (an unknown option, --print without a word).
inline constexpr int ExitUsage = 4;

// Standard error's line when no window can be opened: the display that failed follows it.
inline constexpr std::string_view NoDisplayText = "kosha: cannot open a window: no display could be reached";
inline constexpr std::string_view NoDisplayHintText =
    "Start Kosha from a desktop session, or under a virtual X server: xvfb-run kosha";

} // namespace kosha
