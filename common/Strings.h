#pragma once

#include <string>
#include <string_view>

namespace kosha {

// Replaces every occurrence of `from` in `text` by `to`, left to right; what a replacement inserts is not
// searched again. An empty `from` changes nothing.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty()) {
        return;
    }
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

} // namespace kosha
