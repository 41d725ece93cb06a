#pragma once

#include "tools/entry-block/FreeDictArticle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kosha {

// Made-up dictionary entries for measuring the loader on large blocks: distinct Latin headwords and
// one to three Hindi meanings of one to three words each, built from real Devanagari syllables so that
// they go through the same encoding, folding and cutting as the dictionary's own meanings. The same
// count and seed always give the same entries.
class SyntheticEntries final
{
public:
    static std::vector<DictionaryEntry> Make(std::size_t count, std::uint32_t seed = 1);
};

} // namespace kosha
