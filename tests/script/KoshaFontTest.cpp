/*
 * Checks the font file named by KOSHA_FONT_FILE against the script codec. It must register under
 * its own family name, and each code from 0x20 through 0xFF, placed at U+F000 plus the code, must
 * map to a real glyph. That glyph's advance must be zero for the codec's marks, rephs and rakars
 * and positive for every other kind. One QGuiApplication is made for the whole suite before either
 * test, so Qt's font classes have a GUI application to work in.
 */
#include "data/ScriptCodec.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QString>
#include <QVector>

#include <gtest/gtest.h>

namespace kosha {
namespace {

// The committed font: its family, a glyph for every code at U+F000+b, and zero-width marks.
class KoshaFontTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // These are static because QGuiApplication keeps the argc and argv it is given for its
        // whole life; the program name is the only argument.
        static int argc = 1;
        static char name[] = "test_script_tools";
        static char* argv[] = {name, nullptr};
        // Another suite or the test main may already have made an application, and a second one is
        // not made.
        if (QGuiApplication::instance() == nullptr) {
            app = new QGuiApplication(argc, argv);
        }
    }

    static inline QGuiApplication* app = nullptr;
};

TEST_F(KoshaFontTest, RegistersUnderItsOwnFamilyName)
{
    const int id = QFontDatabase::addApplicationFont(KOSHA_FONT_FILE);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains("Kosha Devanagari"));
    QFontDatabase::removeApplicationFont(id);
}

TEST_F(KoshaFontTest, EveryCodeHasAGlyphAndMarksHaveNoAdvance)
{
    const QRawFont font(QString(KOSHA_FONT_FILE), 1000);
    ASSERT_TRUE(font.isValid());
    for (int code = 0x20; code <= 0xFF; ++code) {
        const QString text(QChar(0xF000 + code));
        ASSERT_TRUE(font.supportsCharacter(QChar(0xF000 + code))) << code;
        const QVector<quint32> glyphs = font.glyphIndexesForString(text);
        ASSERT_EQ(glyphs.size(), 1);
        // Glyph index 0 is the font's .notdef, so a code that falls back to it has no drawing of
        // its own.
        EXPECT_NE(glyphs[0], 0u) << "code " << code << " maps to .notdef";
        const qreal advance = font.advancesForGlyphIndexes(glyphs).at(0).x();
        const ScriptGlyphKind kind = ScriptCodec::Glyph(static_cast<unsigned char>(code)).kind;
        // These three kinds must take no width, so the pen stays where it was. With the font
        // loaded at size 1000, an advance of exactly 0.0 is what is expected.
        if (kind == ScriptGlyphKind::Mark || kind == ScriptGlyphKind::Reph || kind == ScriptGlyphKind::Rakar) {
            EXPECT_EQ(advance, 0.0) << code;
        } else {
            EXPECT_GT(advance, 0.0) << code;
        }
    }
}

} // namespace
} // namespace kosha
