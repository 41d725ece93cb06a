#include "typing/FieldDisplay.h"

#include "data/ScriptCodec.h"

#include <algorithm>
#include <optional>

namespace kosha {

namespace {

constexpr unsigned char TypedShortI = 0xA9;
constexpr unsigned char TypedHalfS = 0x78;
constexpr unsigned char HalfS = 'w';
constexpr unsigned char Anusvara = 'b';
constexpr unsigned char Candrabindu = 0x9A;
// The three widths of the short-i sign and the cluster widths (font units) up to which each serves, as the
// encoder chooses them.
constexpr unsigned char ShortI = 'i';
constexpr unsigned char ShortIWide = 'o';
constexpr unsigned char ShortIWidest = 'p';
constexpr int ShortIReach = 780;
constexpr int ShortIWideReach = 1050;

ScriptGlyphKind Kind(unsigned char code)
{
    return ScriptCodec::Glyph(code).kind;
}

// A consonant as a whole glyph: a full consonant, a ligature of a conjunct, an alias of one, or the g marker.
bool IsConsonant(unsigned char code)
{
    const ScriptGlyph& glyph = ScriptCodec::Glyph(code);
    switch (glyph.kind) {
    case ScriptGlyphKind::Ligature:
    case ScriptGlyphKind::Alias:
    case ScriptGlyphKind::Marker:
        return true;
    case ScriptGlyphKind::Base: {
        // U+0915 to U+0939 and U+0958 to U+095F, in UTF-8.
        const std::string_view u(glyph.unicode);
        if (u.size() < 3 || static_cast<unsigned char>(u[0]) != 0xE0) {
            return false;
        }
        const auto b1 = static_cast<unsigned char>(u[1]);
        const auto b2 = static_cast<unsigned char>(u[2]);
        return (b1 == 0xA4 && b2 >= 0x95 && b2 <= 0xB9) || (b1 == 0xA5 && b2 >= 0x98 && b2 <= 0x9F);
    }
    default:
        return false;
    }
}

bool IsAttachedMark(unsigned char code)
{
    const ScriptGlyphKind kind = Kind(code);
    return kind == ScriptGlyphKind::Mark || kind == ScriptGlyphKind::Rakar || kind == ScriptGlyphKind::Reph;
}

struct Drawn
{
    unsigned char code;
    int source;
};

// Where the cluster ends by the last drawn code begins: before its half forms, its consonant and the marks on
// it; nothing when no consonant ends the drawing.
std::optional<std::size_t> ClusterStart(const std::vector<Drawn>& drawn, bool halfForms)
{
    std::size_t j = drawn.size();
    while (j > 0 && IsAttachedMark(drawn[j - 1].code)) {
        --j;
    }
    if (j == 0 || !IsConsonant(drawn[j - 1].code)) {
        return std::nullopt;
    }
    --j;
    while (halfForms && j > 0 && Kind(drawn[j - 1].code) == ScriptGlyphKind::Half) {
        --j;
    }
    return j;
}

unsigned char ShortIFor(const std::vector<Drawn>& drawn, std::size_t from)
{
    int width = 0;
    for (std::size_t k = from; k < drawn.size(); ++k) {
        width += ScriptCodec::Glyph(drawn[k].code).advance;
    }
    return width <= ShortIReach ? ShortI : width <= ShortIWideReach ? ShortIWide : ShortIWidest;
}

} // namespace

FieldDisplay FieldDisplay::Of(std::string_view field)
{
    std::vector<Drawn> drawn;
    drawn.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto code = static_cast<unsigned char>(field[i]);
        const int source = static_cast<int>(i);
        if (code == TypedShortI) {
            if (const auto start = ClusterStart(drawn, true)) {
                drawn.insert(drawn.begin() + static_cast<std::ptrdiff_t>(*start),
                             Drawn{ShortIFor(drawn, *start), source});
                continue;
            }
        } else if (code == TypedHalfS) {
            if (const auto start = ClusterStart(drawn, false)) {
                drawn.insert(drawn.begin() + static_cast<std::ptrdiff_t>(*start), Drawn{HalfS, source});
                continue;
            }
        } else if ((code == Anusvara || code == Candrabindu) && !drawn.empty() &&
                   Kind(drawn.back().code) == ScriptGlyphKind::PreBase) {
            // The sign belongs to the syllable before the short-i sign, which stands in front of the next cluster.
            drawn.insert(drawn.end() - 1, Drawn{code, source});
            continue;
        }
        drawn.push_back(Drawn{code, source});
    }
    FieldDisplay display;
    display.codes.reserve(drawn.size());
    display.source.reserve(drawn.size());
    for (const Drawn& d : drawn) {
        display.codes.push_back(static_cast<char>(d.code));
        display.source.push_back(d.source);
    }
    return display;
}

int FieldDisplay::DisplayCaret(int caret) const
{
    int position = 0;
    for (std::size_t d = 0; d < source.size(); ++d) {
        if (source[d] < caret) {
            position = static_cast<int>(d) + 1;
        }
    }
    return position;
}

} // namespace kosha
