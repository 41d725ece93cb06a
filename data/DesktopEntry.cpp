#include "data/DesktopEntry.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kosha {
namespace {

// Whether the bytes are well-formed UTF-8 without control characters (a desktop entry is a
// UTF-8 text file of single lines).
bool IsPlainUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F)
            return false;
        int extra = 0;
        std::uint32_t code = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            code = b & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8; C1 controls are
        // refused like the C0 ones.
        static constexpr std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF ||
            (code >= 0x80 && code <= 0x9F))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// A value of the string type: backslashes are the only character of these values that needs
// the type's escape (control characters are refused before).
std::string EscapeString(std::string_view value)
{
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else
            out.push_back(c);
    }
    return out;
}

} // namespace

std::optional<std::string> DesktopEntry::QuoteExec(std::string_view path)
{
    if (path.empty() || !IsPlainUtf8(path))
        return std::nullopt;
    // Inside a double-quoted argument, " ` $ and \ are escaped with a backslash. Every other
    // reserved character (space, quote, semicolon, and so on) is harmless between the quotes.
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted.push_back('\\');
        if (c == '%')
            quoted.push_back('%');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    // The string type's escapes are undone before the quoting is read, so every backslash
    // written by the quoting is doubled once more.
    return EscapeString(quoted);
}

std::optional<std::string> DesktopEntry::LauncherText(std::string_view executablePath, std::string_view name,
                                                      std::string_view icon, std::string_view comment)
{
    const auto exec = QuoteExec(executablePath);
    if (!exec || name.empty() || !IsPlainUtf8(name) || !IsPlainUtf8(icon) || !IsPlainUtf8(comment))
        return std::nullopt;
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.4\n";
    text += "Name=" + EscapeString(name) + "\n";
    if (!comment.empty())
        text += "Comment=" + EscapeString(comment) + "\n";
    text += "Exec=" + *exec + "\n";
    if (!icon.empty())
        text += "Icon=" + EscapeString(icon) + "\n";
    text += "Terminal=false\n"
            "Categories=Office;Dictionary;\n"
            "Keywords=dictionary;Hindi;English;translation;\n";
    return text;
}

bool DesktopEntry::WriteFile(const std::string& path, std::string_view text, std::string* reason)
{
    const auto fail = [&](int error) {
        if (reason != nullptr) {
            *reason = std::strerror(error);
        }
        return false;
    };
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    // A name of its own in the target's folder, created exclusively: mkstemp fails rather than follow a link or
    // open a file that is there already, so nothing outside the new file is ever written. The dot keeps an
    // unfinished file out of sight on the desktop, and it is made executable only once it is complete.
    std::string temporary = folder + "/.kosha-shortcut-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return fail(errno);
    }
    // Every failure after the file exists removes it again; `discard` once it is closed, `abandon` before.
    const auto discard = [&](int error) {
        unlink(temporary.c_str());
        return fail(error);
    };
    const auto abandon = [&](int error) {
        close(descriptor);
        return discard(error);
    };
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(descriptor, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return abandon(n < 0 ? errno : EIO);
        }
        written += static_cast<std::size_t>(n);
    }
    // Desktops ask trusted launchers to be executable by their owner; others may read and run them.
    if (fchmod(descriptor, 0755) != 0 || fsync(descriptor) != 0) {
        return abandon(errno);
    }
    if (close(descriptor) != 0) {
        return discard(errno);
    }
    // rename replaces whatever has the target's name, a link included, without following it.
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        return discard(errno);
    }
    return true;
}

} // namespace kosha
