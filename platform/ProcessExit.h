#pragma once

#include <functional>

namespace kosha {

// Ends the process at once with the code: no windows are closed, no font is removed, no
// destructors run. Standard output and error are flushed.
//
// The test seam: while a handler is set, ExitProcess calls it instead and then returns (the
// handler may throw to unwind the caller). Callers therefore return right after calling it.
void ExitProcess(int code);

using ExitHandler = std::function<void(int code)>;
ExitHandler SetExitHandler(ExitHandler handler);

} // namespace kosha
