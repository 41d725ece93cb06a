#pragma once

#include <functional>

class QWidget;

namespace kosha {

// Opens the help page of a topic in the program's help view, modally. Topic 100 is the
// program's main help page (docs/help.md, bundled as :/help/help.md); unknown topics show it too.
void ShowHelp(QWidget* owner, int topic);

// The test seam: while a handler is set, ShowHelp hands the topic to it instead.
using HelpHandler = std::function<void(int topic)>;
HelpHandler SetHelpHandler(HelpHandler handler);

} // namespace kosha
