// The shortcut writer's Exec quoting on any byte string: when it accepts a path, the Exec value read back by
// the Desktop Entry rules (the string type's escapes, then the quoting of arguments and the %% field code) is
// exactly one argument, equal to the path.
#include "data/DesktopEntry.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The string type's escapes: \s \n \t \r \\ .
std::optional<std::string> UndoStringEscapes(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out.push_back(value[i]);
            continue;
        }
        if (++i == value.size()) {
            return std::nullopt;
        }
        switch (value[i]) {
        case 's':
            out.push_back(' ');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case '\\':
            out.push_back('\\');
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The Exec key's arguments: separated by spaces; inside double quotes a backslash escapes " ` $ and \; %% is a
// literal %, and any other field code is refused.
std::optional<std::vector<std::string>> SplitArguments(std::string_view exec)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == '%') {
            if (i + 1 == exec.size() || exec[i + 1] != '%') {
                return std::nullopt;
            }
            current.push_back('%');
            inArgument = true;
            ++i;
        } else if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\') {
                if (i + 1 == exec.size()) {
                    return std::nullopt;
                }
                const char next = exec[++i];
                if (next != '"' && next != '`' && next != '$' && next != '\\') {
                    return std::nullopt;
                }
                current.push_back(next);
            } else {
                current.push_back(c);
            }
        } else if (c == ' ') {
            if (inArgument) {
                arguments.push_back(current);
                current.clear();
                inArgument = false;
            }
        } else if (c == '"') {
            quoted = true;
            inArgument = true;
        } else {
            current.push_back(c);
            inArgument = true;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    if (inArgument) {
        arguments.push_back(current);
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> exec = kosha::DesktopEntry::QuoteExec(path);
    if (!exec) {
        return 0;
    }
    const std::optional<std::string> unescaped = UndoStringEscapes(*exec);
    if (!unescaped) {
        std::abort();
    }
    const std::optional<std::vector<std::string>> arguments = SplitArguments(*unescaped);
    if (!arguments || arguments->size() != 1 || (*arguments)[0] != path) {
        std::abort();
    }
    return 0;
}
