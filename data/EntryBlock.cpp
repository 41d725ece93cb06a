/*
 * Reads, checks and writes the entry block's byte layout. The header's counts are split over
 * several bytes in decimal groups: WriteHeader splits them, and EntryCount and TextVolume join
 * them again, reading each byte as signed so that CheckHeader can refuse bytes of 128 and up.
 * Build sums the text bytes first, because the header states the volume before any record is
 * appended. Reading goes through Walk, which CheckHeader guards, or through ReadRecord, which
 * expects a block that has already passed Check.
 */
#include "data/EntryBlock.h"

#include <stdexcept>

namespace kosha {

namespace {

// Reads the byte as a signed 8-bit value, so 0x80 to 0xFF come out as -128 to -1, which
// CheckHeader takes as out of range.
int SignedByte(std::string_view block, std::size_t offset)
{
    return static_cast<int>(static_cast<std::int8_t>(static_cast<unsigned char>(block[offset])));
}

// Stores one header group as a raw byte; WriteHeader's limits keep every group below 128, so
// SignedByte reads it back unchanged.
char HeaderDigit(std::size_t value)
{
    return static_cast<char>(static_cast<unsigned char>(value));
}

std::string At(std::size_t recordIndex, std::size_t offset, std::string_view what)
{
    return "record " + std::to_string(recordIndex + 1) + " at byte " + std::to_string(offset) + ": " +
           std::string(what);
}

} // namespace

int EntryBlock::EntryCount(std::string_view block)
{
    // Joins the groups that WriteHeader split: 12,345 entries are stored as 12, 3 and 45, and 12 *
    // 1000 + 3 * 100 + 45 gives 12,345 again.
    return 1000 * SignedByte(block, 0) + 100 * SignedByte(block, 1) + SignedByte(block, 2);
}

int EntryBlock::TextVolume(std::string_view block)
{
    // The volume is joined the same way over four bytes: 1,234,567 is stored as 12, 34, 5 and 67.
    return 100000 * SignedByte(block, 4) + 1000 * SignedByte(block, 5) + 100 * SignedByte(block, 6) +
           SignedByte(block, 7);
}

std::string EntryBlock::CheckHeader(std::string_view block)
{
    if (block.size() < HeaderSize) {
        return "the block has " + std::to_string(block.size()) + " bytes, fewer than its " +
               std::to_string(HeaderSize) + "-byte header";
    }
    // Byte 3 is skipped because it holds no digit group; WriteHeader sets it to zero.
    for (std::size_t offset : {0, 1, 2, 4, 5, 6, 7}) {
        if (SignedByte(block, offset) < 0) {
            return "header byte " + std::to_string(offset) + " is out of range";
        }
    }
    // The count cannot be negative here, since every byte it is made of was found non-negative. A
    // block of 150 bytes can hold at most (150 - 100) / 5 = 10 records.
    const int count = EntryCount(block);
    // Every record takes at least its code and four length bytes.
    if (static_cast<std::size_t>(count) > (block.size() - HeaderSize) / 5) {
        return "the header states " + std::to_string(count) + " entries, more than the block's " +
               std::to_string(block.size()) + " bytes can hold";
    }
    return {};
}

std::string EntryBlock::Check(std::string_view block)
{
    return Walk(block, [](const EntryRecord&) {});
}

std::string EntryBlock::Describe(Fault fault, std::size_t record, std::size_t offset, int text, std::size_t value)
{
    const std::string name = "text" + std::to_string(text);
    switch (fault) {
    case Fault::ShortRecord:
        return At(record, offset, "the record runs past the end of the block");
    case Fault::BadCode:
        return At(record, offset, "category code " + std::to_string(value) + " is not allowed");
    case Fault::LengthPastEnd:
        return At(record, offset, "the length of " + name + " lies past the end of the block");
    case Fault::TooLong:
        return At(record, offset,
                  name + " is " + std::to_string(value) + " bytes long, more than " +
                      std::to_string(text == 1 ? MaxText1Length : MaxScriptTextLength));
    case Fault::TextPastEnd:
        return At(record, offset, name + " runs past the end of the block");
    }
    return At(record, offset, "unknown fault");
}

void EntryBlock::WriteHeader(std::string& block, std::size_t entryCount, std::size_t textVolume)
{
    // Both limits are checked before the block is resized or written, so a throw leaves it
    // unchanged.
    if (entryCount > static_cast<std::size_t>(MaxEntryCount)) {
        throw std::length_error("the entry block can count at most " + std::to_string(MaxEntryCount) +
                                " entries, not " + std::to_string(entryCount));
    }
    if (textVolume > static_cast<std::size_t>(MaxTextVolume)) {
        throw std::length_error("the entry block can state at most " + std::to_string(MaxTextVolume) +
                                " text bytes, not " + std::to_string(textVolume));
    }
    // A shorter block is padded with zero bytes to the full header, while header bytes 8 to 99
    // keep whatever they held.
    if (block.size() < HeaderSize) {
        block.resize(HeaderSize, '\0');
    }
    block[0] = HeaderDigit(entryCount / 1000);
    block[1] = HeaderDigit((entryCount / 100) % 10);
    block[2] = HeaderDigit(entryCount % 100);
    block[3] = '\0';
    block[4] = HeaderDigit(textVolume / 100000);
    block[5] = HeaderDigit((textVolume / 1000) % 100);
    block[6] = HeaderDigit((textVolume / 100) % 10);
    block[7] = HeaderDigit(textVolume % 100);
}

void EntryBlock::AppendRecord(std::string& block, const EntryRecord& record)
{
    // Every check comes before the first byte is appended, so a refused record leaves the block as
    // it was.
    if (!IsValidCode(record.code)) {
        throw std::length_error("category code " + std::to_string(record.code) + " is not allowed");
    }
    const std::string_view texts[] = {record.text1, record.text2, record.text3, record.text4};
    for (int t = 0; t < 4; ++t) {
        const std::size_t limit = t == 0 ? MaxText1Length : MaxScriptTextLength;
        if (texts[t].size() > limit) {
            throw std::length_error("text" + std::to_string(t + 1) + " of '" + std::string(record.text1) +
                                    "' is longer than " + std::to_string(limit) + " bytes");
        }
    }
    block.push_back(static_cast<char>(record.code));
    for (std::string_view text : texts) {
        block.push_back(static_cast<char>(static_cast<unsigned char>(text.size())));
        block.append(text);
    }
}

std::size_t EntryBlock::TextBytes(const EntryRecord& record)
{
    return record.text1.size() + record.text2.size() + record.text3.size() + record.text4.size();
}

std::string EntryBlock::Build(const std::vector<EntryRecord>& records)
{
    std::size_t volume = 0;
    for (const EntryRecord& record : records) {
        volume += TextBytes(record);
    }
    std::string block;
    // Each record adds its text bytes plus five: the code and four length bytes.
    block.reserve(HeaderSize + volume + 5 * records.size());
    WriteHeader(block, records.size(), volume);
    for (const EntryRecord& record : records) {
        AppendRecord(block, record);
    }
    return block;
}

std::size_t EntryBlock::ReadRecord(std::string_view block, std::size_t offset, EntryRecord& record)
{
    record.code = static_cast<std::uint8_t>(block[offset]);
    ++offset;
    std::string_view* texts[] = {&record.text1, &record.text2, &record.text3, &record.text4};
    for (std::string_view* text : texts) {
        // The length is not compared with the block's size here; the block is expected to have
        // passed Check.
        const std::size_t length = static_cast<unsigned char>(block[offset]);
        *text = block.substr(offset + 1, length);
        offset += 1 + length;
    }
    return offset;
}

} // namespace kosha
