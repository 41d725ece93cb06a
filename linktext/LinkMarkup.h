#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kosha {

// The link label's small mark-up, read without any window:
//
//   plain text <rgb:R,G,B> coloured text <link to='hhttps://example.org/' show='label'> more
//
// Lines are separated by CR LF. A colour tag sets the text colour for everything drawn after it
// (across lines and across calls); a link tag draws its label where it stands and records the
// label's rectangle. Malformed tags are never rejected: positions that are not found count as -1
// and substrings clamp to the line, so every text renders somehow.
class LinkMarkup final
{
public:
    static constexpr std::string_view ColourOpener = "<rgb:";
    static constexpr std::string_view LinkOpener = "<link";
    static constexpr std::string_view ValueSeparator = ",";
    // Also removed from the topic browser's queries: its texts use the apostrophe for nothing
    // else, and its search skips apostrophes in the browsed text.
    static constexpr std::string_view ValueQuote = "'";
    static constexpr std::string_view TagCloser = ">";

    // Escapes inside link targets: a line break of a message, and the apostrophe that a target
    // cannot hold directly (it would end the target).
    static constexpr std::string_view LineBreakEscape = "\\n";
    static constexpr std::string_view TargetEscape = "\\q";
    static constexpr std::string_view TargetEscapeText = "'";

    // Where the mark-up is drawn; the link label implements it over its image.
    class Canvas
    {
    public:
        virtual int TextWidth(std::string_view text) = 0;
        virtual void DrawText(int x, int y, std::string_view text) = 0;
        // 0x00BBGGRR
        virtual void SetTextColour(std::uint32_t colour) = 0;
        virtual void AddLink(const std::string& label, const std::string& target, int left, int top, int right,
                             int bottom) = 0;

    protected:
        ~Canvas() = default;
    };

    // Draws text line by line from y = top, lineStep pixels apart, reporting every link.
    static void Render(std::string text, int top, int lineStep, Canvas& canvas);

    // The target as a link stores it: LineBreakEscape becomes a line feed, then TargetEscape
    // becomes TargetEscapeText.
    static std::string RewriteTarget(std::string target);

    // Position of literal in text at or after from, or -1.
    static int Find(std::string_view text, std::string_view literal, int from);
    // Substring from p of length n; negative p counts as 0, negative n as 0, and the range stops
    // at the end of the text.
    static std::string Sub(std::string_view text, int p, int n);
    // A colour component: white space stripped, C-style decimal conversion (optional sign, then
    // leading digits; none gives 0), low 8 bits.
    static int Component(std::string_view text);
};

} // namespace kosha
