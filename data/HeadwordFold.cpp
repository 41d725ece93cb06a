#include "data/HeadwordFold.h"

namespace kosha {

namespace {

// The folded byte of `c`, or 0 for a byte that folding leaves out.
constexpr unsigned char Folded(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c - 'A' + 'a');
    }
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80) {
        return c;
    }
    return 0;
}

// The next folded byte at or after `i`, with `i` moved past it; 0 at the end.
unsigned char Next(std::string_view text, std::size_t& i)
{
    while (i < text.size()) {
        const unsigned char c = Folded(static_cast<unsigned char>(text[i++]));
        if (c != 0) {
            return c;
        }
    }
    return 0;
}

} // namespace

std::string FoldHeadword(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (char c : text) {
        if (const unsigned char f = Folded(static_cast<unsigned char>(c)); f != 0) {
            folded.push_back(static_cast<char>(f));
        }
    }
    return folded;
}

int CompareFolded(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const unsigned char x = Next(a, i);
        const unsigned char y = Next(b, j);
        if (x != y || x == 0) {
            return static_cast<int>(x) - static_cast<int>(y);
        }
    }
}

bool FoldedStartsWith(std::string_view text, std::string_view prefix)
{
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const unsigned char y = Next(prefix, j);
        if (y == 0) {
            return true;
        }
        if (Next(text, i) != y) {
            return false;
        }
    }
}

} // namespace kosha
