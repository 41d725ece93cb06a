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
// back to back (code, then four length-prefixed texts). Records are sorted by the folded form of text1
// (FoldHeadword: case, the underscore and the hyphen do not count), which the main list's binary search relies
// on; rows with one folded key keep the dictionary's order.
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
    static constexpr int CategoryIndex(std::uint8_t code) noexcept
    {
        const int value = static_cast<std::int8_t>(code);
        return value > 100 ? value - 110 : value - 10;
    }
    static constexpr bool IsValidCode(std::uint8_t code) noexcept
    {
        return (code >= 10 && code <= 18) || (code >= 110 && code <= 118);
    }

    // Checks the header and every record against the block's real size: the header is present and its
    // bytes are in range, each record's code is valid, and each length stays within its limit and
    // inside the block. Returns an empty text for a sound block, else what is wrong with it.
    static std::string Check(std::string_view block);

    // The header part of Check: the header is present, its bytes are in range and the stated count fits
    // the block's size.
    static std::string CheckHeader(std::string_view block);

    // Check and read in one pass: checks the header, then each record as Check does and, once the record
    // is found sound, hands it to `visit` (its texts are views into the block). Stops at the first fault
    // and returns its description, after visiting the sound records before it; returns an empty text
    // when the whole block is sound. Check is Walk with nothing to visit.
    template <class Visit> static std::string Walk(std::string_view block, Visit&& visit);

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

private:
    enum class Fault
    {
        ShortRecord,
        BadCode,
        LengthPastEnd,
        TooLong,
        TextPastEnd,
    };
    // The description of a fault of record `record` (counted from 0) at byte `offset`; `text` (1 to 4) and
    // `value` (the code or the length) where the fault has them.
    static std::string Describe(Fault fault, std::size_t record, std::size_t offset, int text, std::size_t value);
};

template <class Visit> std::string EntryBlock::Walk(std::string_view block, Visit&& visit)
{
    if (std::string problem = CheckHeader(block); !problem.empty()) {
        return problem;
    }
    const std::size_t count = static_cast<std::size_t>(EntryCount(block));
    const auto* const bytes = reinterpret_cast<const unsigned char*>(block.data());
    const std::size_t size = block.size();
    std::size_t p = HeaderSize;
    EntryRecord record;
    std::string_view* const texts[] = {&record.text1, &record.text2, &record.text3, &record.text4};
    // The longest record that the length limits allow: where at least that many bytes are left, no length of
    // this record can run past the end, and only the limits are checked. The two loops are written out
    // apiece: one loop that tests a flag for the end checks made the whole walk a third slower.
    constexpr std::size_t LongestRecord = 1 + 4 + MaxText1Length + 3 * MaxScriptTextLength;
    for (std::size_t r = 0; r < count; ++r) {
        if (size - p < 5) {
            return Describe(Fault::ShortRecord, r, p, 0, 0);
        }
        record.code = bytes[p];
        if (!IsValidCode(record.code)) {
            return Describe(Fault::BadCode, r, p, 0, record.code);
        }
        ++p;
        if (size - p >= LongestRecord) {
            for (int t = 0; t < 4; ++t) {
                const std::size_t length = bytes[p];
                if (length > (t == 0 ? MaxText1Length : MaxScriptTextLength)) {
                    return Describe(Fault::TooLong, r, p, t + 1, length);
                }
                ++p;
                *texts[t] = std::string_view(block.data() + p, length);
                p += length;
            }
        } else {
            for (int t = 0; t < 4; ++t) {
                if (p >= size) {
                    return Describe(Fault::LengthPastEnd, r, p, t + 1, 0);
                }
                const std::size_t length = bytes[p];
                if (length > (t == 0 ? MaxText1Length : MaxScriptTextLength)) {
                    return Describe(Fault::TooLong, r, p, t + 1, length);
                }
                ++p;
                if (length > size - p) {
                    return Describe(Fault::TextPastEnd, r, p, t + 1, 0);
                }
                *texts[t] = std::string_view(block.data() + p, length);
                p += length;
            }
        }
        visit(static_cast<const EntryRecord&>(record));
    }
    return {};
}

} // namespace kosha
