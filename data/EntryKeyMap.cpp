/*
 * Builds the substitution as a 256-entry table, first as the identity and then overwritten from
 * the pairs of `from` and `to`. It also collects the changed bytes for ChangesPadded's vector
 * compare.
 */
#include "data/EntryKeyMap.h"

#include <algorithm>

namespace kosha {

EntryKeyMap::EntryKeyMap(std::string_view from, std::string_view to)
{
    for (std::size_t b = 0; b < table.size(); ++b) {
        table[b] = static_cast<unsigned char>(b);
    }
    // Filled from the back, so that the first occurrence of a byte in `from` decides.
    for (std::size_t i = std::min(from.size(), to.size()); i-- > 0;) {
        // With from "aa" and to "xy", a is set to y and then to x, so x wins.
        table[static_cast<unsigned char>(from[i])] = static_cast<unsigned char>(to[i]);
    }
    for (std::size_t b = 0; b < table.size(); ++b) {
        if (table[b] != b) {
#if defined(__SSE2__)
            if (changedCount < MaxVectorBytes) {
                changedVectors[changedCount] = _mm_set1_epi8(static_cast<char>(b));
            }
#endif
            ++changedCount;
        }
    }
#if defined(__SSE2__)
    // Fills the unused slots with the first changed byte, so four comparisons never match a byte
    // the map keeps. With no changed bytes, or with more than four, the loop does nothing.
    for (std::size_t k = changedCount; k > 0 && k < MaxVectorBytes; ++k) {
        changedVectors[k] = changedVectors[0];
    }
#endif
}

std::string EntryKeyMap::Map(std::string_view text) const
{
    std::string mapped(text.size(), '\0');
    MapInto(text, mapped.data());
    return mapped;
}

} // namespace kosha
