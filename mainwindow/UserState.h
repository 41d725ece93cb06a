#pragma once

#include "data/LookupHistory.h"
#include "platform/TextZoom.h"

#include <string>

namespace kosha {

// What the program keeps for the user across runs: the look-up history in its state folder
// ($XDG_STATE_HOME/kosha/history) and the text size in its settings ($XDG_CONFIG_HOME/kosha/kosha.conf, through
// QSettings). A file that cannot be read as what it should be is set aside (renamed with ".damaged" added, so
// that nothing of it is lost) and the program goes on with an empty history or the default size; `problem`
// then holds a sentence for the user. Nothing here ends the program.
class UserState final
{
public:
    static LookupHistory LoadHistory(std::string* problem = nullptr);
    // Writes the history in one piece (a temporary file renamed over the old one). False, with the reason in
    // `problem`, when it cannot.
    static bool SaveHistory(const LookupHistory& history, std::string* problem = nullptr);

    // The text size in percent of the designed size: 100 by default, always within MinZoom to MaxZoom.
    static int LoadTextZoom(std::string* problem = nullptr);
    static bool SaveTextZoom(int percent, std::string* problem = nullptr);

    static constexpr int MinZoom = TextZoom::MinPercent;
    static constexpr int MaxZoom = TextZoom::MaxPercent;
    static constexpr int DefaultZoom = TextZoom::DefaultPercent;

    // The files' paths (empty when the user's folders cannot be found: no absolute HOME).
    static std::string HistoryPath();
    static std::string SettingsPath();
};

} // namespace kosha
