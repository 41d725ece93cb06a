/*
 * Exercises registering and removing a private font file with the font database: missing paths, a
 * font of another family, damaged copies, and the program's own font by full path and by bare
 * name. AddPrivateFont returns the number of fonts it registered, 0 on any failure, and
 * RemovePrivateFont reports whether a registration was undone.
 */
#include "platform/PrivateFonts.h"
#include "platform/FontDescription.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kosha {
namespace {

// KOSHA_SOURCE_DIR is a string macro joined to the literal at compile time, so the path points
// into the source tree.
const QString ProgramFont = QStringLiteral(KOSHA_SOURCE_DIR "/resources/kosha.ttf");
const QString OtherFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

TEST(PrivateFontsTest, MissingFileFailsByNameAndByPath)
{
    EXPECT_EQ(AddPrivateFont("no-such.ttf"), 0);
    EXPECT_EQ(AddPrivateFont("/nowhere/kosha.ttf"), 0);
    EXPECT_EQ(AddPrivateFont(""), 0);
    EXPECT_FALSE(RemovePrivateFont("no-such.ttf"));
}

TEST(PrivateFontsTest, AFontOfAnotherFamilyFails)
{
    ASSERT_TRUE(QFile::exists(OtherFont));
    EXPECT_EQ(AddPrivateFont(OtherFont.toStdString()), 0);
    EXPECT_FALSE(RemovePrivateFont(OtherFont.toStdString()));
}

// Both contents are written under the program font's own file name, so the name alone never makes
// a file acceptable: first a third of the real bytes, then 5000 copies of one letter.
TEST(PrivateFontsTest, ATruncatedOrRandomFileFails)
{
    QTemporaryDir dir;
    QFile source(ProgramFont);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    for (const QByteArray& content : {bytes.left(bytes.size() / 3), QByteArray(5000, 'k')}) {
        const QString path = dir.filePath("kosha.ttf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_EQ(AddPrivateFont(path.toStdString()), 0);
    }
}

TEST(PrivateFontsTest, TheProgramFontRegistersByPathAndByBareNameAndIsRemovedAgain)
{
    // The font is committed; tools/font rebuilds it.
    ASSERT_TRUE(QFile::exists(ProgramFont)) << "resources/kosha.ttf is missing from the checkout";
    EXPECT_EQ(AddPrivateFont(ProgramFont.toStdString()), 1);
    EXPECT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(ScriptFamilyName)));

    // A bare name is looked up beside the executable.
    const QString beside = QString::fromStdString(ExecutableFolder() + "/kosha.ttf");
    // QFile::copy does not overwrite, so a copy left by an earlier run is removed first.
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(ProgramFont, beside));
    EXPECT_EQ(ResolvePrivateFontPath("kosha.ttf"), beside.toStdString());
    EXPECT_EQ(AddPrivateFont("kosha.ttf"), 1);
    EXPECT_TRUE(RemovePrivateFont("kosha.ttf"));
    // The second removal fails because the bare-name registration was already undone.
    EXPECT_FALSE(RemovePrivateFont("kosha.ttf"));
    QFile::remove(beside);

    EXPECT_TRUE(RemovePrivateFont(ProgramFont.toStdString()));
    EXPECT_FALSE(QFontDatabase::families().contains(QString::fromLatin1(ScriptFamilyName)));
}

} // namespace
} // namespace kosha
