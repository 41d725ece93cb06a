#include "data/UnscrambleText.h"

#include <gtest/gtest.h>

#include <string>

namespace kosha {
namespace {

TEST(UnscrambleText, EmptyTextGivesEmptyText)
{
    EXPECT_EQ(UnscrambleText("", 0), "");
    EXPECT_EQ(UnscrambleText("", -12345), "");
}

TEST(UnscrambleText, KeepsTheLength)
{
    const std::string input("\x00\x01 Kosha \x7f\x80\xff\x23\x26", 14);
    for (std::int32_t key : {0, 1, 173, -87, 2147483647, -2147483647 - 1})
        EXPECT_EQ(UnscrambleText(input, key).size(), input.size()) << "key " << key;
}

struct ByteCase
{
    unsigned char stored;
    std::int32_t key;
    unsigned char plain;
};

// Expected bytes worked out by hand from the rule: the stored byte is taken as signed, the key
// subtracted, and the remainder taken of the unsigned 32-bit value. The rows with a byte of 128
// or more, or a key larger than the byte, give a different result under a signed remainder.
class UnscrambleByte : public ::testing::TestWithParam<ByteCase>
{
};

TEST_P(UnscrambleByte, FollowsTheUnsignedRemainder)
{
    const ByteCase c = GetParam();
    const std::string stored(1, static_cast<char>(c.stored));
    const std::string plain = UnscrambleText(stored, c.key);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(plain[0]), c.plain);
}

INSTANTIATE_TEST_SUITE_P(Bytes, UnscrambleByte,
                         ::testing::Values(ByteCase{0x80, 5, 95},           // -133: unsigned remainder 4
                                           ByteCase{0xFF, 0, 248},          // -1: unsigned remainder 3
                                           ByteCase{0x10, 200, 51},         // key above the byte
                                           ByteCase{0x41, -3, 61},          // negative key
                                           ByteCase{0xC8, 2147483647, 194}, // difference wraps around
                                           ByteCase{0x7F, -2147483647 - 1, 120}));

TEST(UnscrambleText, TurnsHashAndAmpersandIntoLineBreaks)
{
    // With key 0 the stored byte 49 maps to "#" and 45 to "&"; with key 173, 222 and 218 do.
    EXPECT_EQ(UnscrambleText("\x31", 0), "\n");
    EXPECT_EQ(UnscrambleText("\x2d", 0), "\r");
    EXPECT_EQ(UnscrambleText("\xde\xda", 173), "\n\r");
}

TEST(UnscrambleText, LeavesNoHashOrAmpersand)
{
    // Whatever the stored bytes, the two line-break characters never survive into the result.
    std::string every;
    for (int b = 0; b < 256; ++b)
        every.push_back(static_cast<char>(b));
    for (std::int32_t key : {0, 173, -87}) {
        const std::string plain = UnscrambleText(every, key);
        EXPECT_EQ(plain.find('#'), std::string::npos) << "key " << key;
        EXPECT_EQ(plain.find('&'), std::string::npos) << "key " << key;
    }
}

} // namespace
} // namespace kosha
