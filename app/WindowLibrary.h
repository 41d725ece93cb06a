#pragma once

namespace kosha {

// The window program (every mode that opens a window: the window itself, a word to show in it, --selection)
// lives in a private shared library, libkosha-window.so, so that the modes without a window (--print, --help,
// --version) start without loading Qt's libraries. The executable finds it through its run path: the build
// folder, and once installed <libdir>/kosha, relative to the executable ($ORIGIN/../lib/<arch>/kosha).

// The library's file name and its one entry point, a C function: `int kosha_window_main(int argc, char** argv)`
// takes the program's whole command line (argv[0] included), runs the window program and returns its exit code.
inline constexpr const char* WindowLibraryName = "libkosha-window.so";
inline constexpr const char* WindowEntryName = "kosha_window_main";

// Loads the library and runs its entry point. When the library cannot be loaded or lacks its entry point, it
// writes why on the standard error and returns ExitDataError, without opening anything.
int RunWindowProgram(int argc, char* argv[]);

} // namespace kosha
