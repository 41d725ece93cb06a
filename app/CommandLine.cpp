/*
 * Turns the program's arguments into a CommandLine, and carries a window command line between
 * launches as a short request. Parse walks the arguments once. It steps over Qt's own options
 * through QtOption, stops at the first help, version or unknown option, and gathers everything
 * else as words. Only after the walk does it join the words and check which options go together,
 * so the order of the options does not matter. Request and FromRequest undo each other for the
 * Window and Selection modes; any other mode goes out as a window request.
 */
#include "app/CommandLine.h"

#include <string_view>

namespace kosha {

namespace {

// The options that Qt's application object takes out of the command line (with one dash or two), those that
// take a value first.
constexpr std::string_view QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "display",  "geometry",           "style",         "stylesheet", "session",         "title",        "name",
    "visual",   "qmljsdebugger",
};
constexpr std::string_view QtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// 0 when `argument` is not one of Qt's options, else how many arguments it takes up (1, or 2 with its value).
int QtOption(std::string_view argument)
{
    // A lone "-", or anything without a leading dash, is a word and not one of Qt's options.
    if (argument.size() < 2 || argument[0] != '-') {
        return 0;
    }
    // One dash and two are alike here: "-style" and "--style" both leave "style".
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const std::size_t equals = argument.find('=');
    for (std::string_view option : QtOptionsWithValue) {
        if (argument == option) {
            return 2;
        }
        // A value joined with "=" takes up only this argument: "--style=fusion" leaves
        // "style=fusion", whose part before the sign is "style", so it counts 1, while "-style
        // fusion" counts 2.
        if (equals != std::string_view::npos && argument.substr(0, equals) == option) {
            return 1;
        }
    }
    for (std::string_view flag : QtFlags) {
        if (argument == flag) {
            return 1;
        }
    }
    return 0;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    std::vector<std::string> words;
    bool print = false;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Until "--", Qt's options are stepped over. With taken at 2, the extra step skips the
        // value, so "-style fusion" adds no word. A value-taking option given as the last argument
        // moves i past the end, which just ends the loop.
        if (const int taken = options ? QtOption(argument) : 0; taken > 0) {
            i += static_cast<std::size_t>(taken - 1);
        } else if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            // Help and version answer at once and ignore everything after them. An unknown option
            // earlier on the line wins, since it returns first.
            return CommandLine{Mode::Help, false, {}, {}};
        } else if (options && (argument == "--version" || argument == "-V")) {
            return CommandLine{Mode::Version, false, {}, {}};
        } else if (options && argument == "--print") {
            print = true;
        } else if (options && argument == "--json") {
            line.json = true;
        } else if (options && argument == "--selection") {
            line.mode = Mode::Selection;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            return CommandLine{Mode::Error, false, {}, "unknown option " + argument};
        } else {
            words.push_back(argument);
        }
    }
    // The words are joined in their order with single spaces: "ice" and "cream" give "ice cream".
    for (const std::string& word : words) {
        if (!line.query.empty()) {
            line.query += ' ';
        }
        line.query += word;
    }
    // These checks come after the walk, so "--json --print water" and "water --print --json" give
    // the same result.
    if (print) {
        if (line.mode == Mode::Selection) {
            return CommandLine{Mode::Error, false, {}, "--print and --selection do not go together"};
        }
        if (line.query.empty()) {
            return CommandLine{Mode::Error, false, {}, "--print needs a word"};
        }
        line.mode = Mode::Print;
    } else if (line.json) {
        return CommandLine{Mode::Error, false, {}, "--json goes with --print"};
    } else if (line.mode == Mode::Selection && !line.query.empty()) {
        return CommandLine{Mode::Error, false, {}, "--selection takes no word"};
    }
    return line;
}

std::string CommandLine::Request() const
{
    // A one-letter mode followed by the words: a selection gives "S", and "kosha ice cream" gives
    // "Wice cream". Print and the other modes are sent as "W".
    return (mode == Mode::Selection ? "S" : "W") + query;
}

CommandLine CommandLine::FromRequest(std::string_view request)
{
    CommandLine line;
    // An empty request gives a window command line with no words. A request whose first letter is
    // anything but 'S' is also a window request.
    if (!request.empty()) {
        line.mode = request.front() == 'S' ? Mode::Selection : Mode::Window;
        line.query = std::string(request.substr(1));
    }
    return line;
}

std::string CommandLine::HelpText()
{
    return "Usage: kosha [WORD...]\n"
           "       kosha --selection\n"
           "       kosha --print [--json] WORD...\n"
           "\n"
           "Kosha is an English-Hindi dictionary. Without options it opens its window; with words, at that word,\n"
           "its details open when it is a headword. Several words are one phrase: kosha ice cream. When Kosha\n"
           "is already running, the running window comes to the front and looks the word up.\n"
           "\n"
           "  --selection   look up the text selected on the display (or, with none, on the clipboard);\n"
           "                bind it to a key in your desktop's keyboard settings\n"
           "  --print       print every entry of the word (English, or Hindi in Devanagari) on standard output,\n"
           "                with its part of speech, senses and examples, and open no window; a form of a\n"
           "                word prints its base word (waters: water), a misspelling names the nearest words\n"
           "  --json        with --print: the entries as JSON\n"
           "  --help        show this text\n"
           "  --version     show the version\n"
           "\n"
           "Exit codes: 0 success; 1 --print found nothing, or the dictionary is missing or damaged;\n"
           "2 the Hindi font is missing or damaged; 3 no display to open a window on; 4 a wrong command line.\n";
}

std::string CommandLine::VersionText()
{
    return std::string("Kosha ") + KOSHA_VERSION + "\n";
}

} // namespace kosha
