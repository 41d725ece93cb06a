/*
 * Ends the process at once through std::_Exit, unless a replaceable handler is set, which then
 * runs instead and ExitProcess returns.
 */
#include "platform/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace kosha {

namespace {

ExitHandler& CurrentHandler()
{
    static ExitHandler handler;
    return handler;
}

} // namespace

ExitHandler SetExitHandler(ExitHandler handler)
{
    ExitHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void ExitProcess(int code)
{
    if (CurrentHandler()) {
        CurrentHandler()(code);
        return;
    }
    // _Exit does not flush stdio buffers, so buffered output would otherwise be lost.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace kosha
