#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// The resource type under which the program's data blocks are embedded, and the id of the entry block.
inline constexpr std::string_view DataResourceType = "KOSHA";
inline constexpr int DataResource = 161;

// One record of the entry block. The reader's texts are views into the block it reads; the writer's
// point at whatever storage the caller keeps alive until the record is appended.
struct EntryRecord
{
    std::uint8_t code = 10;
    std::string_view text1;
    std::string_view text2;
    std::string_view text3;
    std::string_view text4;
};

// The byte layout of the dictionary's data resource: a 100-byte header that states the number of
// records and the total number of their text bytes in decimal digit groups, followed by the records
// back to back (code, then four length-prefixed texts). Records are sorted by text1 in unsigned byte
// order, which the main list's binary search relies on.
//
// The block is built together with the program, but the loader does not take that on trust: Check
// walks the lengths once against the block's real size before anything reads it.
class EntryBlock final
{
public:
    static constexpr std::size_t HeaderSize = 100;
    static constexpr std::size_t MaxText1Length = 199;
    static constexpr std::size_t MaxScriptTextLength = 127;

    // Each header byte is a signed value of 0 to 127, and the writer stores the count as n / 1000,
    // (n / 100) mod 10 and n mod 100, so no block can state more entries or text bytes than these.
    static constexpr int MaxEntryCount = 127 * 1000 + 999;
    static constexpr int MaxTextVolume = 127 * 100000 + 99999;

    // The counts as the header states them, every byte read as a signed 8-bit value. The block must
    // hold at least the eight bytes they come from.
    static int EntryCount(std::string_view block);
    static int TextVolume(std::string_view block);

    // The category index (0 to 8) of a record code; a code above 100 names the same category as
    // code - 100. Only meaningful for codes that Check accepts.
    static int CategoryIndex(std::uint8_t code);
    static bool IsValidCode(std::uint8_t code);

    // Checks the header and every record against the block's real size: the header is present and its
    // bytes are in range, each record's code is valid, and each length stays within its limit and
    // inside the block. Returns an empty text for a sound block, else what is wrong with it.
    static std::string Check(std::string_view block);

    // Writing. Both throw std::length_error for what the layout cannot hold: a count or volume beyond
    // the maxima above, a text longer than its limit, an invalid code.
    static void WriteHeader(std::string& block, std::size_t entryCount, std::size_t textVolume);
    static void AppendRecord(std::string& block, const EntryRecord& record);
    static std::size_t TextBytes(const EntryRecord& record);

    // A whole block from records already in their final order.
    static std::string Build(const std::vector<EntryRecord>& records);

    // Reading: a forward pass over a block that passed Check. ReadRecord reads the record at `offset`
    // and returns the offset of the next one.
    static std::size_t ReadRecord(std::string_view block, std::size_t offset, EntryRecord& record);
};

} // namespace kosha
