// Renders the four character-chart layouts as the chart draws them, into
// <dir>/chart-layout-0.png to chart-layout-3.png, from the program's chart tables and
// its private font. A second picture of each, four times larger, makes clipped or
// crowded cells easy to see.
//
//   kosha-chart-sample DIR        draws the pictures and checks that every text lies inside its cell
//   kosha-chart-sample --offsets  prints the offset strings that centre each text in its cell
#include "chart/CharacterChart.h"
#include "chart/ChartTables.h"
#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/TextConversion.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace kosha;

namespace {

FontDescription CellFontDescription()
{
    FontDescription d;
    d.height = 24;
    d.width = 8;
    d.weight = 100;
    d.pitchAndFamily = 0x30;
    d.face = FaceRole::ScriptFace;
    return d;
}

FontDescription KeyFontDescription()
{
    FontDescription d = CellFontDescription();
    d.height = 18;
    d.width = 9;
    d.weight = 800;
    d.face = FaceRole::ChartKeyFace;
    return d;
}

// The chart image of one layout, drawn by the chart itself.
QImage RenderLayout(int layout)
{
    CharacterChart chart;
    chart.DrawLayout(layout);
    return chart.ChartImage().Image().copy(0, 0, 270, 227);
}

// The outline box of a cell's text drawn with its top-left corner at (0, 0), as TextOut
// places it.
QRectF InkBox(int layout, int cell)
{
    const Font font(layout == 3 ? KeyFontDescription() : CellFontDescription());
    const std::string text = ChartTables::CellText(layout, cell);
    if (text.empty() || text.front() == ' ')
        return {};
    const QFontMetrics metrics(font.QtFont());
    QPainterPath path;
    path.addText(QPointF(0, metrics.ascent()), font.QtFont(), ToQString(text, font.Face()));
    return path.boundingRect();
}

// The inside of a cell, between its grid lines, relative to the cell's corner (24 c, 28 r).
const QRectF CellInside(2, 2, 22, 26);

// Offsets that put the centre of the text's outline on the centre of the cell's inside.
void PrintOffsets()
{
    for (int layout = 0; layout < 4; ++layout) {
        std::string xs, ys;
        for (int cell = 0; cell < static_cast<int>(ChartTables::CellCount); ++cell) {
            const QRectF ink = InkBox(layout, cell);
            int dx = 0, dy = 0;
            if (!ink.isNull()) {
                dx = static_cast<int>(std::lround(CellInside.center().x() - 1 - ink.center().x()));
                dy = static_cast<int>(std::lround(CellInside.center().y() - 1 - ink.center().y()));
            }
            xs += static_cast<char>('0' + std::clamp(dx, 0, 9));
            ys += static_cast<char>('0' + std::clamp(dy, 0, 9));
        }
        std::printf("OffsetsX%d = \"%s\"\nOffsetsY%d = \"%s\"\n", layout, xs.c_str(), layout, ys.c_str());
    }
}

// Reports every cell whose text reaches outside the cell's inside; returns how many.
int CheckFit()
{
    int outside = 0;
    for (int layout = 0; layout < 4; ++layout) {
        for (int cell = 0; cell < static_cast<int>(ChartTables::CellCount); ++cell) {
            const QRectF ink = InkBox(layout, cell);
            if (ink.isNull())
                continue;
            const auto offset = ChartTables::CellOffset(layout, cell);
            const QRectF placed = ink.translated(1 + offset.dx, 1 + offset.dy);
            if (!CellInside.contains(placed)) {
                std::fprintf(stderr,
                             "kosha-chart-sample: layout %d cell %d reaches outside its cell (%.1f,%.1f)-(%.1f,%.1f)\n",
                             layout, cell, placed.left(), placed.top(), placed.right(), placed.bottom());
                ++outside;
            }
        }
    }
    return outside;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kosha-chart-sample OUTPUT-DIR | --offsets\n");
        return 2;
    }
    const QString fontPath = QStringLiteral(KOSHA_FONT_FILE);
    const int id = QFontDatabase::addApplicationFont(fontPath);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(ScriptFamilyName))) {
        std::fprintf(stderr, "kosha-chart-sample: cannot register the font %s\n", qPrintable(fontPath));
        return 1;
    }
    if (std::string(argv[1]) == "--offsets") {
        PrintOffsets();
        return 0;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    for (int layout = 0; layout < 4; ++layout) {
        const QImage image = RenderLayout(layout);
        const QString name = dir + QStringLiteral("/chart-layout-%1.png").arg(layout);
        const QString large = dir + QStringLiteral("/chart-layout-%1-x4.png").arg(layout);
        if (!image.save(name) ||
            !image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(large)) {
            std::fprintf(stderr, "kosha-chart-sample: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return CheckFit() == 0 ? 0 : 1;
}
