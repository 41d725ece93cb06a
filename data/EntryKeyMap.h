#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kosha {

// The byte substitution that derives the entry list's two hidden search keys from the stored texts
// (column 6 from text2, column 5 from text4): every byte that occurs in the "from" text becomes the
// byte at the same place of the "to" text (the first occurrence decides), every other byte stays, and
// the length never changes.
//
// What it folds are the display variants of the encoding: codes that the encoder chooses for the look of
// a word and that neither the key conversion nor the character chart ever puts into a query. They are
// the two wider hooks of the short-i sign, `o` and `p`, which the encoder picks by the width of the
// cluster that follows (a query carries the sign as `i`), and the reph placed over the stem of a
// following spacing vowel sign, 0x97 (a query carries the reph as `Z`). The folding of queries
// (NormaliseQuery) maps these codes the same way, and text4 is stored folded already, so the
// substitution leaves column 5 as it is and both keys stay consistent with the folded query.
class EntryKeyMap final
{
public:
    // The fixed texts that the main window's KeyMapFrom and KeyMapTo receive (at most 31 bytes each).
    static constexpr std::string_view FromText = "op\x97";
    static constexpr std::string_view ToText = "iiZ";
    static constexpr std::size_t MaxLength = 31;

    // The substitution of `from`/`to`; when their lengths differ, only the common part counts.
    EntryKeyMap(std::string_view from, std::string_view to);

    // A mapped copy of `text`.
    std::string Map(std::string_view text) const;
    // Writes the mapped bytes of `text` to `out`, which has room for text.size() bytes.
    void MapInto(std::string_view text, char* out) const noexcept
    {
        for (char c : text) {
            *out++ = static_cast<char>(table[static_cast<unsigned char>(c)]);
        }
    }

private:
    std::array<unsigned char, 256> table;
};

} // namespace kosha
