/*
 * Converts between UTF-8 bytes and UTF-32 code points. DecodeUtf8 reads one sequence at a time,
 * AppendUtf8 writes one code point, and EncodeUtf8 calls AppendUtf8 for each code point. Both
 * directions use the same bit layout, so whatever AppendUtf8 writes decodes back unchanged.
 */
#include "common/Utf8.h"

namespace kosha {

std::u32string DecodeUtf8(std::string_view text)
{
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string out;
    // Each code point takes at least one byte, so the output never holds more code points than the
    // input has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            codePoint = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            codePoint = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            codePoint = lead & 0x07;
            extra = 3;
        } else {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        bool complete = true;
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                complete = false;
                break;
            }
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // A missing or wrong continuation byte rejects only the lead byte. For E4 B8 at the end of
        // a text, E4 gives U+FFFD, and then B8 is read alone as a stray continuation byte, giving
        // a second U+FFFD.
        if (!complete) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        out.push_back(codePoint);
        i += 1 + extra;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        // The lead byte keeps bits 18 and up, so a value up to 0x1FFFFF gives a lead byte from F0
        // to F7.
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (const char32_t codePoint : text) {
        AppendUtf8(out, codePoint);
    }
    return out;
}

} // namespace kosha
