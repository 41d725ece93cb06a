#pragma once

#include <string_view>

namespace kosha {

class EntryKeyMap;
class ListGrid;

// The part of LoadEntries that turns the records of an entry block into rows of the entry list: row r
// holds r + 1, text1, text2, text3, the category name, text4 mapped and text2 mapped (columns 0 to 6).
class EntryListLoader final
{
public:
    // The list's columns: its first seven columns must exist. The block must have passed
    // EntryBlock::Check; the list is sized once from the header, 1000 rows and 500000 pool bytes beyond
    // what the header states, so that filling it never reallocates. One pass over the block; the block's
    // bytes are only read.
    static void Fill(ListGrid& list, std::string_view block, const EntryKeyMap& keyMap);

    static constexpr int SpareRows = 1000;
    static constexpr int SparePool = 500000;
};

} // namespace kosha
