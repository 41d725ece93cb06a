#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    // Whether mapping `text` would change any of its bytes.
    bool Changes(std::string_view text) const noexcept
    {
        for (char c : text) {
            if (table[static_cast<unsigned char>(c)] != static_cast<unsigned char>(c)) {
                return true;
            }
        }
        return false;
    }

    // The same answer, reading the text 16 bytes at a time: the caller guarantees that ReadableBytes(text.size())
    // bytes from the text's start are readable (the bytes after its end do not count, whatever they are).
    // Loading the dictionary asks this for every key: most keys map to themselves, and their cells then share
    // the stored bytes instead of a mapped copy. A key of up to 32 bytes (nearly all) takes two fixed reads and
    // no loop, so that keys on either side of 16 bytes do not make the loop's end unpredictable.
    static constexpr std::size_t ReadableBytes(std::size_t size) noexcept { return size + 15 > 32 ? size + 15 : 32; }
    bool ChangesPadded(std::string_view text) const noexcept
    {
        if (changedCount == 0) {
            return false;
        }
#if defined(__SSE2__)
        if (changedCount <= MaxVectorBytes) {
            // Always four comparisons: a map that changes fewer bytes repeats its first one in the others.
            const auto hits = [this](const char* at) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
                return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(bytes, changedVectors[0]), _mm_cmpeq_epi8(bytes, changedVectors[1])),
                    _mm_or_si128(_mm_cmpeq_epi8(bytes, changedVectors[2]), _mm_cmpeq_epi8(bytes, changedVectors[3])))));
            };
            if (text.size() <= 32) {
                const std::uint64_t found = hits(text.data()) | (std::uint64_t{hits(text.data() + 16)} << 16);
                return (found & ((std::uint64_t{1} << text.size()) - 1)) != 0;
            }
            for (std::size_t i = 0; i < text.size(); i += 16) {
                auto found = hits(text.data() + i);
                const std::size_t left = text.size() - i;
                if (left < 16) {
                    found &= (1u << left) - 1u;
                }
                if (found != 0) {
                    return true;
                }
            }
            return false;
        }
#endif
        return Changes(text);
    }

private:
    std::array<unsigned char, 256> table;
    // The bytes that the map changes, for the vector check (up to MaxVectorBytes of them; more use the table).
    static constexpr std::size_t MaxVectorBytes = 4;
    std::size_t changedCount = 0;
#if defined(__SSE2__)
    __m128i changedVectors[MaxVectorBytes] = {};
#endif
};

} // namespace kosha
