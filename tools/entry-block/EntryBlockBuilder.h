#pragma once

#include "tools/entry-block/FreeDictArticle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// Turns dictionary entries into the records of the entry block and writes the block.
//
//   text1  the headword in lower case with a to z and the hyphen kept, a space written as the
//          underscore (the characters the Latin search keeps) and everything else dropped;
//   text2  the first Hindi meaning in script codes;
//   text3  the further meanings, joined;
//   text4  the folded form (NormaliseQuery) of all meanings, so that a folded query finds an entry
//          by any of its meanings;
//   code   10 + the CategoryNames index of the part of speech.
//
// A meaning is a comma-separated part of a numbered line, and texts longer than their limits are cut
// at a meaning boundary (a word boundary when a single meaning is too long), never inside a letter
// cluster. Entries whose key is empty or that have no Hindi meaning are left out.
class EntryBlockBuilder final
{
public:
    struct Counts
    {
        std::size_t written = 0;
        std::size_t leftOut = 0;
        std::size_t cut = 0;
    };

    // The main list's find compares keys of at most this many bytes.
    static constexpr std::size_t MaxKeyLength = 99;

    void Add(const DictionaryEntry& entry);

    // The block with every record added so far, sorted by text1 in unsigned byte order (entries with
    // equal keys keep the dictionary's order). Throws std::length_error when the records are more than
    // the block's header can count.
    std::string Build();

    const Counts& GetCounts() const { return counts; }
    // Meaning parts dropped because they hold a character that has no glyph (Latin words, mostly).
    std::size_t GetUnencodableParts() const { return unencodable; }

    // The key of a headword, before any cut.
    static std::string LatinKey(std::string_view headword);

    // The separator between meanings in the script texts, in script codes.
    static std::string MeaningSeparator();

private:
    struct Record
    {
        std::uint8_t code = 10;
        std::string text1;
        std::string text2;
        std::string text3;
        std::string text4;
    };

    std::vector<Record> records;
    Counts counts;
    std::size_t unencodable = 0;
};

} // namespace kosha
