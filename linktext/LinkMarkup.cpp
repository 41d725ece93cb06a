/*
 * Parses the link mark-up and draws it through Canvas, with no window of its own. Render cuts the
 * text into lines, then repeatedly handles whichever tag opens first, drawing the text before it
 * and advancing x by its width. Find and Sub tolerate any position, which lets malformed tags
 * degrade. Component turns colour numbers into bytes.
 */
#include "linktext/LinkMarkup.h"

namespace kosha {

int LinkMarkup::Find(std::string_view text, std::string_view literal, int from)
{
    if (from < 0) {
        from = 0;
    }
    if (static_cast<std::size_t>(from) > text.size()) {
        return -1;
    }
    const auto at = text.find(literal, static_cast<std::size_t>(from));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string LinkMarkup::Sub(std::string_view text, int p, int n)
{
    if (p < 0) {
        p = 0;
    }
    if (n < 0) {
        n = 0;
    }
    // A start at or past the end gives an empty string; otherwise substr clamps n, e.g. Sub("abc",
    // 1, 9) is "bc".
    if (static_cast<std::size_t>(p) >= text.size()) {
        return {};
    }
    return std::string(text.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(n)));
}

int LinkMarkup::Component(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulating modulo 256 keeps the low 8 bits of any number, however long, without
    // overflowing.
    unsigned value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Example: "300" goes 3, 30, then 300 & 0xFF = 44.
        value = (value * 10 + static_cast<unsigned>(text[i] - '0')) & 0xFFu;
        ++i;
    }
    if (negative) {
        // "-1" gives 255, as 8-bit two's complement.
        value = (0x100u - value) & 0xFFu;
    }
    return static_cast<int>(value);
}

std::string LinkMarkup::RewriteTarget(std::string target)
{
    auto replaceAll = [&](std::string_view from, std::string_view to) {
        std::size_t at = 0;
        while ((at = target.find(from, at)) != std::string::npos) {
            target.replace(at, from.size(), to);
            // Skipping past the inserted text keeps it from being rescanned.
            at += to.size();
        }
    };
    replaceAll(LineBreakEscape, "\n");
    replaceAll(TargetEscape, TargetEscapeText);
    return target;
}

void LinkMarkup::Render(std::string text, int top, int lineStep, Canvas& canvas)
{
    // The added terminator ends the last line like the rest: in "ab\r\ncd" the LF is at 3, so the
    // line is Sub(0, 3 - (-1) - 2) = "ab"; the next LF is at 7, giving "cd"; no LF is found from
    // 8.
    text += "\r\n";
    int y = top;
    int p = -1;
    for (;;) {
        const int n = Find(text, "\n", p + 1);
        if (n < 0) {
            break;
        }
        // The length n - p - 2 leaves out the LF and the CR before it.
        std::string line = Sub(text, p + 1, n - p - 2);
        p = n;
        int x = 0;
        auto drawPiece = [&](const std::string& piece) {
            if (!piece.empty()) {
                canvas.DrawText(x, y, piece);
                x += canvas.TextWidth(piece);
            }
        };
        for (;;) {
            const int c = Find(line, ColourOpener, 0);
            const int l = Find(line, LinkOpener, 0);
            if (c >= 0 && (l == -1 || c < l)) {
                drawPiece(Sub(line, 0, c));
                line = Sub(line, c + static_cast<int>(ColourOpener.size()), static_cast<int>(line.size()));
                const int s1 = Find(line, ValueSeparator, 0);
                const int s2 = Find(line, ValueSeparator, s1 + 1);
                const int e = Find(line, TagCloser, s2 + 1);
                const int red = Component(Sub(line, 0, s1));
                const int green = Component(Sub(line, s1 + 1, s2 - s1 - 1));
                const int blue = Component(Sub(line, s2 + 1, e - s2 - 1));
                // Packed as 0x00BBGGRR: "<rgb:255,128,0>" gives 255 + 256 * 128 = 0x80FF.
                canvas.SetTextColour(static_cast<std::uint32_t>(red + 256 * green + 65536 * blue));
                line = Sub(line, e + 1, static_cast<int>(line.size()));
            } else if (l >= 0 && (c == -1 || l < c)) {
                drawPiece(Sub(line, 0, l));
                line = Sub(line, l + static_cast<int>(LinkOpener.size()), static_cast<int>(line.size()));
                // Only the order of the quotes counts, not the attribute names: " to='hx'
                // show='ok'>" has quotes at 4, 7, 14 and 17, giving target "hx" and label "ok".
                const int q1 = Find(line, ValueQuote, 0);
                const int q2 = Find(line, ValueQuote, q1 + 1);
                const int q3 = Find(line, ValueQuote, q2 + 1);
                const int q4 = Find(line, ValueQuote, q3 + 1);
                const int e = Find(line, TagCloser, q4 + 1);
                const std::string target = Sub(line, q1 + 1, q2 - q1 - 1);
                const std::string label = Sub(line, q3 + 1, q4 - q3 - 1);
                const int width = label.empty() ? 0 : canvas.TextWidth(label);
                // The link is recorded before its label is drawn, at the current x and one line
                // step tall; an empty label gives a zero-width link.
                canvas.AddLink(label, target, x, y, x + width, y + lineStep);
                drawPiece(label);
                line = Sub(line, e + 1, static_cast<int>(line.size()));
            } else {
                drawPiece(line);
                break;
            }
        }
        y += lineStep;
    }
}

} // namespace kosha
