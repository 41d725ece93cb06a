// script-sample: draws build*/screenshots/script-sample.png.
//
//   script-sample FOLDER [INDEX DATA]
//
// The picture shows every code of the Kosha Devanagari font with its number, then 200
// words of the dictionary twice: encoded and drawn in our font, and shaped from Unicode by
// Qt with Noto Sans Devanagari. Both columns must read the same. Exits with 1 when the
// font or the dictionary cannot be loaded or the picture cannot be written.
#include "data/ScriptCodec.h"
#include "tools/script-report/DictionaryWords.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int Width = 1640;
constexpr int Margin = 20;
constexpr int GridColumns = 16;
// (1640 − 2 × 20) / 16 gives cells 100 pixels wide, so 16 cells fill the width between the
// margins.
constexpr int CellWidth = (Width - 2 * Margin) / GridColumns;
constexpr int CellHeight = 70;
constexpr int WordPairs = 4;
constexpr int WordCount = 200;
constexpr int WordRowHeight = 46;
constexpr std::size_t FrequentWordCount = 2000;
constexpr unsigned char DottedCircle = 0x23; // an unused code: the font draws a dotted circle

// Script codes as the platform layer passes them to Qt: byte b is U+F000+b.
QString ScriptString(const std::string& codes)
{
    QString text;
    for (unsigned char code : codes) {
        // The glyph table's codes 0x20 to 0xFF become U+F020 to U+F0FF.
        text.append(QChar(0xF000 + code));
    }
    return text;
}

bool IsZeroWidth(kosha::ScriptGlyphKind kind)
{
    using kosha::ScriptGlyphKind;
    // The glyph table draws these kinds after the dotted circle so that they have a visible base.
    return kind == ScriptGlyphKind::Mark || kind == ScriptGlyphKind::Reph || kind == ScriptGlyphKind::Rakar;
}

int DrawGlyphTable(QPainter& painter, const QFont& script, const QFont& label, int top)
{
    painter.setFont(label);
    painter.drawText(Margin, top + 16, "Every code of the Kosha Devanagari font (marks shown on a dotted circle):");
    top += 28;
    // The 224 codes from 0x20 to 0xFF fill 14 rows of 16. Code 0x41 has index 33, so it sits in
    // column 1 of row 2.
    for (int code = 0x20; code <= 0xFF; ++code) {
        const int index = code - 0x20;
        const int x = Margin + (index % GridColumns) * CellWidth;
        const int y = top + (index / GridColumns) * CellHeight;
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.drawRect(x, y, CellWidth, CellHeight);
        painter.setPen(QColor(0x30, 0x30, 0xA0));
        painter.setFont(label);
        // The label gives the code in decimal and as two upper-case hex digits, so code 65 reads
        // "65  0x41".
        painter.drawText(x + 4, y + 14,
                         QString("%1  0x%2").arg(code).arg(QString("%1").arg(code, 2, 16, QChar('0')).toUpper()));
        const kosha::ScriptGlyph& glyph = kosha::ScriptCodec::Glyph(static_cast<unsigned char>(code));
        std::string codes;
        if (IsZeroWidth(glyph.kind)) {
            codes.push_back(static_cast<char>(DottedCircle));
        }
        codes.push_back(static_cast<char>(code));
        // Codes whose glyph kind is Unused are drawn grey, so they stand apart from the real
        // glyphs.
        painter.setPen(glyph.kind == kosha::ScriptGlyphKind::Unused ? QColor(0xB0, 0xB0, 0xB0) : QColor(Qt::black));
        painter.setFont(script);
        painter.drawText(x + 24, y + 56, ScriptString(codes));
    }
    // Returns the top of the next section: with top 20 on entry, 20 + 28 + 14 × 70 + 20 = 1048.
    // main repeats this sum in gridHeight, so the two must change together.
    return top + ((0x100 - 0x20 + GridColumns - 1) / GridColumns) * CellHeight + 20;
}

int DrawWords(QPainter& painter, const std::vector<std::string>& words, const QFont& script, const QFont& unicode,
              const QFont& label, int top)
{
    const int pairWidth = (Width - 2 * Margin) / WordPairs;
    const int half = pairWidth / 2;
    painter.setFont(label);
    painter.setPen(Qt::black);
    painter.drawText(Margin, top + 16,
                     "200 dictionary words: left, glyph codes drawn in Kosha Devanagari; right, the Unicode text "
                     "shaped by Qt with Noto Sans Devanagari.");
    top += 30;
    // Words fill the four pairs column by column. With 200 words, rows is 50 and word 57 goes to
    // column 1, row 7. With no words, rows is 0 and the loop below never runs, so nothing divides
    // by it.
    const int rows = (static_cast<int>(words.size()) + WordPairs - 1) / WordPairs;
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        const int x = Margin + (i / rows) * pairWidth;
        const int y = top + (i % rows) * WordRowHeight;
        // Every other row of each column gets a light band.
        if (i % rows % 2 == 0) {
            painter.fillRect(x, y, pairWidth - 8, WordRowHeight, QColor(0xF2, 0xF2, 0xF8));
        }
        const kosha::ScriptEncodeResult encoded = kosha::ScriptCodec::Encode(words[i]);
        painter.setPen(encoded.ok ? QColor(Qt::black) : QColor(Qt::red));
        painter.setFont(script);
        // A word the codec cannot encode shows as a red question mark beside its Unicode form, so
        // the failure is visible in the picture instead of stopping the run.
        painter.drawText(x + 6, y + 32, encoded.ok ? ScriptString(encoded.codes) : QString("?"));
        painter.setPen(QColor(0x00, 0x50, 0x00));
        painter.setFont(unicode);
        painter.drawText(x + half, y + 32, QString::fromStdString(words[i]));
    }
    return top + rows * WordRowHeight + Margin;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // One argument names the output folder. Three arguments add the dictd index and data files in
    // place of the defaults.
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: script-sample FOLDER [INDEX DATA]\n";
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(KOSHA_FONT_FILE);
    // The font must register the family name used below; otherwise every script column would draw
    // in some other font.
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains("Kosha Devanagari")) {
        std::cerr << "script-sample: cannot load the font " << KOSHA_FONT_FILE << "\n";
        return 1;
    }

    std::vector<std::string> words;
    try {
        const auto meanings =
            kosha::DictionaryWords::ReadMeanings(argc == 4 ? argv[2] : kosha::DictionaryWords::DefaultIndex,
                                                 argc == 4 ? argv[3] : kosha::DictionaryWords::DefaultData);
        // Every tenth of the most frequent words: common words, with a spread of conjuncts.
        const auto frequent = kosha::DictionaryWords::MostFrequentWords(meanings, FrequentWordCount);
        // Indices 0, 10, … 1990 of up to 2000 words give at most 200 samples, and a shorter
        // frequency list gives fewer.
        for (std::size_t i = 0; i < frequent.size() && words.size() < WordCount; i += 10) {
            words.push_back(frequent[i]);
        }
    } catch (const std::exception& error) {
        std::cerr << "script-sample: " << error.what() << "\n";
        return 1;
    }

    QFont script("Kosha Devanagari");
    script.setPixelSize(28);
    // Without font merging Qt cannot borrow missing glyphs from other fonts, so a gap in the Kosha
    // font shows instead of being hidden.
    script.setStyleStrategy(QFont::NoFontMerging);
    script.setHintingPreference(QFont::PreferFullHinting);
    QFont unicode("Noto Sans Devanagari");
    unicode.setPixelSize(28);
    QFont label("DejaVu Sans");
    label.setPixelSize(12);

    const int gridHeight = 28 + ((0x100 - 0x20 + GridColumns - 1) / GridColumns) * CellHeight + 20;
    const int wordRows = (WordCount + WordPairs - 1) / WordPairs;
    // 20 + 1028 + 30 + 50 × 46 + 20 = 3398 pixels. This covers the grid, the word heading and 50
    // rows of four pairs, between the two margins.
    const int height = Margin + gridHeight + 30 + wordRows * WordRowHeight + Margin;
    QImage image(Width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that painting has ended before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        int top = DrawGlyphTable(painter, script, label, Margin);
        DrawWords(painter, words, script, unicode, label, top);
    }

    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const QString path = folder + "/script-sample.png";
    if (!image.save(path)) {
        std::cerr << "script-sample: cannot write " << path.toStdString() << "\n";
        return 1;
    }
    std::cout << "script-sample: " << path.toStdString() << "\n";
    return 0;
}
