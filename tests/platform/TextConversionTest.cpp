/*
 * Checks the two byte encodings behind the font roles: script-face bytes map one to one onto
 * private-use characters and back, and the Latin faces read and write Windows-1252.
 */
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

namespace kosha {
namespace {

TEST(TextConversionTest, ScriptBytesBecomePrivateUseCharactersAndBack)
{
    const std::string bytes = "\x26\x41\xE2\xFF\x01";
    const QString text = ToQString(bytes, FaceRole::ScriptFace);
    ASSERT_EQ(text.size(), 5);
    // Each byte b becomes U+F000 + b, so 0x26 gives 0xF026.
    EXPECT_EQ(text.at(0).unicode(), 0xF026);
    EXPECT_EQ(text.at(2).unicode(), 0xF0E2);
    EXPECT_EQ(text.at(3).unicode(), 0xF0FF);
    EXPECT_EQ(FromQString(text, FaceRole::ScriptFace), bytes);
}

TEST(TextConversionTest, LatinFacesReadWindows1252)
{
    for (FaceRole face : {FaceRole::LatinFace, FaceRole::BannerFace, FaceRole::InfoFace}) {
        const QString text = ToQString("a\x80\xE2\xEE\xFB", face);
        EXPECT_EQ(text, QString::fromUtf8("a€âîû"));
        EXPECT_EQ(FromQString(text, face), "a\x80\xE2\xEE\xFB");
    }
    // A character with no Windows-1252 byte is written as a question mark.
    EXPECT_EQ(FromQString(QString::fromUtf8("क"), FaceRole::LatinFace), "?");
}

} // namespace
} // namespace kosha
