#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kosha {

// The nine category names that a record's code selects (code 10 + index, or 110 + index).
// Index 0 gathers every part of speech that fits none of the others; the entry panels also use
// index 0 for "no category filter", so a filter can only ever select indexes 1 to 8.
class CategoryNames final
{
public:
    static constexpr std::size_t Count = 9;

    // The longest name each index may have; the panels' category boxes and the list's
    // category column are laid out for these lengths.
    static constexpr std::array<std::size_t, Count> MaxLengths{3, 7, 11, 7, 11, 7, 15, 15, 15};

    // The name at `index`, or an empty text for an index outside 0 to 8.
    static std::string_view At(int index);

    // The index that a dictionary's part-of-speech label maps onto (0 when none fits).
    static int IndexOfPartOfSpeech(std::string_view label);
};

} // namespace kosha
