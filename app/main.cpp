#include "app/CommandLine.h"
#include "app/PrintLookup.h"
#include "app/WindowLibrary.h"
#include "common/ProgramTexts.h"

#include <iostream>
#include <string>
#include <vector>

// The command line is read first, so that the modes that open no window need no display and load no Qt: they
// are answered here, from the executable alone. Every window mode goes on in the window library, which hands
// the command line to Qt.
int main(int argc, char* argv[])
{
    const kosha::CommandLine early = kosha::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (early.mode) {
    case kosha::CommandLine::Mode::Help:
        std::cout << kosha::CommandLine::HelpText();
        return 0;
    case kosha::CommandLine::Mode::Version:
        std::cout << kosha::CommandLine::VersionText();
        return 0;
    case kosha::CommandLine::Mode::Print:
        return kosha::PrintLookup(early.query, early.json, std::cout, std::cerr);
    case kosha::CommandLine::Mode::Error:
        std::cerr << "kosha: " << early.error << "\n" << kosha::CommandLine::HelpText();
        return kosha::ExitUsage;
    default:
        return kosha::RunWindowProgram(argc, argv);
    }
}
