/*
 * Routes each help request to the replaceable handler when one is set, otherwise to a modal help
 * view.
 */
#include "platform/Help.h"

#include "platform/HelpView.h"

namespace kosha {

namespace {

HelpHandler& CurrentHandler()
{
    static HelpHandler handler;
    return handler;
}

} // namespace

HelpHandler SetHelpHandler(HelpHandler handler)
{
    // The old handler is handed back so a caller can restore it.
    HelpHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void ShowHelp(QWidget* owner, int topic)
{
    if (CurrentHandler()) {
        CurrentHandler()(topic);
        return;
    }
    HelpView view(topic, owner);
    view.exec();
}

} // namespace kosha
