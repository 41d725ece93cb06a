#include "data/NormaliseQuery.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kosha {

namespace {

struct Substitution
{
    unsigned char from;
    unsigned char to;
};

// Each row works on the result of the rows before it: 0x4F becomes 0x73 (row 12) before
// 0x95 becomes 0x4F (row 13), so 0x95 keeps a class of its own. What each row merges is
// written down in docs/script-encoding.md.
constexpr std::array<Substitution, 38> Substitutions{{
    {0x7E, 0x79}, {0x93, 0x79}, {0x83, 0x79}, {0x97, 0x5A}, {0x84, 0x85}, {0x86, 0x87}, {0x88, 0x89}, {0xAA, 0xD6},
    {0xAB, 0xD6}, {0x45, 0x44}, {0x43, 0x42}, {0x4F, 0x73}, {0x95, 0x4F}, {0x74, 0x6E}, {0x98, 0x60}, {0x99, 0x60},
    {0x9A, 0x62}, {0x9B, 0x62}, {0x9C, 0x62}, {0xA7, 0x67}, {0x94, 0x50}, {0x8B, 0x4B}, {0x92, 0x5F}, {0xA5, 0x62},
    {0xAE, 0x6D}, {0xAF, 0x6D}, {0x6C, 0x6D}, {0x6B, 0x6D}, {0x6F, 0x69}, {0x70, 0x69}, {0xE8, 0x62}, {0x9F, 0x65},
    {0xAC, 0x6A}, {0xAD, 0x6A}, {0xA2, 0x66}, {0xA4, 0x67}, {0x59, 0x62}, {0x68, 0x52},
}};

constexpr std::array<unsigned char, 4> Removals{0x75, 0x26, 0x5E, 0xA1};

constexpr char ShortI = 0x69; // ि in its place
constexpr char TypedShortI = static_cast<char>(0xA9);
constexpr char HalfSa = 0x77; // स्, which begins a two-glyph cluster
constexpr char HalfKa = static_cast<char>(0x87);
constexpr char TypedHalfSa = 0x78; // स् as typed after its consonant

// Inserting at a negative index inserts at 0, as the folding's moves require.
void InsertAt(std::string& text, std::ptrdiff_t index, char code)
{
    text.insert(text.begin() + std::max<std::ptrdiff_t>(index, 0), code);
}

} // namespace

std::string NormaliseQuery(std::string_view query)
{
    std::string text(query);

    for (const Substitution& row : Substitutions) {
        std::replace(text.begin(), text.end(), static_cast<char>(row.from), static_cast<char>(row.to));
    }

    for (unsigned char code : Removals) {
        std::erase(text, static_cast<char>(code));
    }

    // The short-i sign typed after its consonant goes before it, or before the two-glyph
    // cluster that a half form स् or क् begins. The exchange keeps the length, so the
    // byte after the mark is examined next.
    if (text.find(TypedShortI) != std::string::npos) {
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
            if (text[i] != TypedShortI) {
                continue;
            }
            text.erase(text.begin() + i);
            if (i > 2 && (text[i - 2] == HalfKa || text[i - 2] == HalfSa)) {
                InsertAt(text, i - 2, ShortI);
            } else {
                InsertAt(text, i - 1, ShortI);
            }
        }
    }

    // स् typed after its consonant moves one glyph back and becomes the half form.
    if (text.find(TypedHalfSa) != std::string::npos) {
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
            if (text[i] != TypedHalfSa) {
                continue;
            }
            text.erase(text.begin() + i);
            InsertAt(text, i - 1, HalfSa);
        }
    }

    return text;
}

} // namespace kosha
