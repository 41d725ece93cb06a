#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kosha {

// Turns the program's stored texts back into plain data: texts written as groups of three
// printable characters (`DecodeGroups`), byte blocks scrambled with a key (`ScrambleBlock`),
// and data blocks embedded among the program's resources (`LoadResourceBytes`).
//
// The group code: a plain character c (taken as a signed byte) becomes
//     v = (c + GroupSquareAddend)^2 + GroupValueAddend,  v += GroupEncodeCorrections[v % GroupModulus],
// written as three base-`base` digits, most significant first, each digit d stored as the
// character d + GroupDigitOffset. tools/literals holds the encoder; both sides use the constants
// below, so a change here must be followed by re-encoding every stored literal.
class TextUnscrambler
{
public:
    static constexpr int GroupDigitOffset = 35;
    static constexpr int GroupSquareAddend = 3;
    static constexpr int GroupValueAddend = 7;
    static constexpr int GroupModulus = 4;
    // Adding these moves the remainders 0, 1, 2, 3 to 2, 3, 1, 0: a permutation, so the
    // decoder can tell from the remainder which correction was added.
    static constexpr std::array<int, GroupModulus> GroupEncodeCorrections{2, 2, -1, 1};
    // Indexed by the remainder after encoding: the negative of the correction that produced it.
    static constexpr std::array<int, GroupModulus> GroupDecodeCorrections{-1, 1, -2, -2};
    // The largest value a 7-bit character (or any c >= -GroupSquareAddend) can reach.
    static constexpr int GroupLargestValue =
        (127 + GroupSquareAddend) * (127 + GroupSquareAddend) + GroupValueAddend + 2;
    // A base must hold GroupLargestValue in three digits and keep every stored digit a
    // printable 7-bit character.
    static constexpr int GroupSmallestBase = 26;
    static constexpr int GroupLargestBase = 126 - GroupDigitOffset + 1;
    static constexpr std::int32_t DefaultBase = 40;

    TextUnscrambler() = default;
    virtual ~TextUnscrambler() = default;

    // Sets the base of DecodeGroups. A base outside GroupSmallestBase to GroupLargestBase is refused (false) and
    // the base stays as it was: larger ones would overflow the decoder's arithmetic, smaller ones cannot hold
    // every value.
    bool SetBase(std::int32_t b)
    {
        if (b < GroupSmallestBase || b > GroupLargestBase) {
            return false;
        }
        base = b;
        return true;
    }
    std::int32_t Base() const { return base; }

    // Decodes groups of three characters. A trailing incomplete group is ignored; callers pass
    // lengths that are multiples of three.
    std::string DecodeGroups(std::string_view encoded) const;

    // Swaps byte pairs, combines every byte with the key (exclusive or), swaps the pairs again.
    // Its own inverse. An empty key leaves the block as it is instead of dividing by zero.
    static void ScrambleBlock(unsigned char* data, std::int32_t size, std::string_view key);

    // Copies the resource (typeName, low 16 bits of id) into a new buffer of size + 100 bytes,
    // zero-filled beyond what the resource holds. Never copies more than the resource holds,
    // nor more than size bytes. Answers nothing when the resource is missing. When
    // resourceSize is given, it receives the resource's real length (or -1 when missing), so
    // that a caller can refuse data of an unexpected size.
    std::optional<std::vector<unsigned char>> LoadResourceBytes(std::string_view typeName, std::int32_t id,
                                                                std::int32_t size,
                                                                std::int32_t* resourceSize = nullptr) const;

    // The spare bytes behind every buffer that LoadResourceBytes returns.
    static constexpr std::int32_t SpareBytes = 100;

private:
    std::int32_t base = DefaultBase;
};

// Decodes a text of hexadecimal digit pairs (upper-case A to F); a trailing unpaired digit is
// dropped.
std::string HexDecode(std::string_view text);

} // namespace kosha
