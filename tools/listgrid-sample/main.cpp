// Renders a list grid filled with 200 real entries of the English-Hindi dictionary (FreeDict, as Debian installs
// it) into OUTPUT-DIR/listgrid.png: Latin words, Hindi meanings in the private font, a selected row and the
// header image, laid out like the main window's entry list.
#include "data/ScriptCodec.h"
#include "listgrid/ListGrid.h"
#include "platform/PrivateFonts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

// One grid row: the headword, its first meaning as glyph codes of the script encoding, and the
// category taken from the angle brackets.
struct Entry
{
    std::string word;
    std::string hindi; // glyph codes
    std::string category;
};

// Reads the whole file in 64 KiB chunks. An unopenable file gives an empty string, which makes
// ReadEntries find nothing and main report fewer than 200 entries.
std::string ReadGzip(const char* path)
{
    std::string text;
    gzFile file = gzopen(path, "rb");
    if (file == nullptr) {
        return text;
    }
    char buffer[65536];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    gzclose(file);
    return text;
}

// The first `count` entries from `firstWord` on whose first meaning the script encoding can write.
std::vector<Entry> ReadEntries(const std::string& dictionary, const std::string& firstWord, std::size_t count)
{
    // Matches a lower-case headword (spaces and hyphens allowed), a pronunciation between slashes
    // and a category in angle brackets, e.g. "water /x/ <n>" captures "water" and "n". Capitalised
    // or numbered headwords never match.
    static const QRegularExpression headword(QStringLiteral("^([a-z][a-z -]*) /[^/]*/ <([A-Za-z]+)>$"));
    std::vector<Entry> entries;
    // The leading line feed and trailing " /" make the search hit only a headword line for exactly
    // firstWord, not a longer word such as "abandoned". If it is not found, reading starts at the
    // top.
    std::size_t start = dictionary.find("\n" + firstWord + " /");
    std::size_t at = start == std::string::npos ? 0 : start + 1;
    Entry pending;
    bool expectMeaning = false;
    while (at < dictionary.size() && entries.size() < count) {
        std::size_t end = dictionary.find('\n', at);
        if (end == std::string::npos) {
            end = dictionary.size();
        }
        const std::string line = dictionary.substr(at, end - at);
        at = end + 1;
        // Only the line right after a headword is looked at as its meaning; the flag is cleared
        // whatever that line holds.
        if (expectMeaning) {
            expectMeaning = false;
            // The meaning must begin with "1. "; it is cut at its first comma and tildes become
            // spaces, e.g. "1. a~b, c" gives "a b".
            if (line.rfind("1. ", 0) == 0) {
                std::string meaning = line.substr(3);
                meaning = meaning.substr(0, meaning.find(','));
                for (char& c : meaning) {
                    if (c == '~') {
                        c = ' ';
                    }
                }
                const kosha::ScriptEncodeResult encoded = kosha::ScriptCodec::Encode(meaning);
                // A meaning the codec rejects or encodes to nothing drops the headword; pending is
                // overwritten by the next headword line.
                if (encoded.ok && !encoded.codes.empty()) {
                    pending.hindi = encoded.codes;
                    entries.push_back(pending);
                }
            }
            continue;
        }
        const QRegularExpressionMatch match = headword.match(QString::fromUtf8(line.c_str()));
        if (match.hasMatch()) {
            pending.word = match.captured(1).toStdString();
            pending.category = match.captured(2).toStdString();
            expectMeaning = true;
        }
    }
    return entries;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kosha-listgrid-sample OUTPUT-DIR\n");
        return 2;
    }
    if (kosha::AddPrivateFont(KOSHA_FONT_FILE) == 0) {
        std::fprintf(stderr, "kosha-listgrid-sample: cannot register the font %s\n", KOSHA_FONT_FILE);
        return 1;
    }
    const std::string dictionary = ReadGzip(KOSHA_DICTIONARY_FILE);
    const std::vector<Entry> entries = ReadEntries(dictionary, "abandon", 200);
    // Fewer than 200 means the file was missing or too few first meanings could be encoded.
    if (entries.size() < 200) {
        std::fprintf(stderr, "kosha-listgrid-sample: found %zu entries in %s, want 200\n", entries.size(),
                     KOSHA_DICTIONARY_FILE);
        return 1;
    }

    // The main window's entry list on a 900-pixel wide client: W = 900.
    const int width = 900;
    const int height = 460;
    kosha::Surface surface(width + 100, 800);
    kosha::Surface headerImage;
    headerImage.LoadBitmap(164);
    const kosha::Font latin(kosha::FontDescription{.height = 18, .weight = 400, .face = kosha::FaceRole::LatinFace});

    kosha::ListGrid grid;
    // A null header image is passed when bitmap 164 could not be loaded.
    grid.SetHeaderImage(headerImage.IsCreated() ? &headerImage : nullptr);
    grid.SetGridFont(21, 7, 100, 0, kosha::FaceRole::ScriptFace);
    grid.SetHeaderHeight(23);
    grid.SetRowHeight(23);
    grid.SetColumnCount(5);
    const int margins[5][2] = {{5, 3}, {15, 3}, {15, 3}, {5, 3}, {5, 3}};
    for (int c = 0; c < 5; ++c) {
        grid.SetColumnMargins(c, margins[c][0], margins[c][1]);
    }
    grid.SetSurface(&surface, width + 100, 800);
    grid.SetColumn(0, 70, "No.", 1);
    grid.SetColumn(1, 200, "Word", 0);
    // The widths come to 70 + 200 + 450 + 0 + 100 = 820 pixels for W = 900; the fourth column has
    // width 0.
    grid.SetColumn(2, width - 450, "Hindi", 0);
    grid.SetColumn(3, 0, "Hidden", 0);
    grid.SetColumn(4, 100, "POS", 0);
    // The Hindi column has no cell font of its own, so its cells keep the script face given by
    // SetGridFont, while its header uses the Latin font.
    for (const int c : {0, 1, 3, 4}) {
        grid.SetColumnFont(c, &latin);
        grid.SetColumnHeaderFont(c, &latin);
    }
    grid.SetColumnHeaderFont(2, &latin);
    grid.AllocateRows(1000 + static_cast<int>(entries.size()), 500000);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i);
        // The first cell is the 1-based entry number, "1" to "200".
        grid.InsertRow(row, std::to_string(i + 1));
        grid.SetCellText(row, 1, entries[i].word);
        grid.SetCellText(row, 2, entries[i].hindi);
        grid.SetCellText(row, 4, entries[i].category);
    }
    grid.resize(width - 2, height);
    grid.show();
    // Lets the show and resize be handled before the rows are recalculated and redrawn.
    QApplication::processEvents();
    grid.RecalcRows();
    grid.Redraw(true);
    // Row 7 is the eighth entry, numbered "8".
    grid.SelectRow(7);

    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const QString name = dir + QStringLiteral("/listgrid.png");
    // Without a format argument, Qt picks PNG from the ".png" suffix.
    if (!grid.grab().toImage().save(name)) {
        std::fprintf(stderr, "kosha-listgrid-sample: cannot write %s\n", qPrintable(name));
        return 1;
    }
    return 0;
}
