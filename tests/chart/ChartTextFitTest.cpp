// Every chart text, drawn in the chart's fonts at its cell's offsets (a sign on its dotted circle, centred),
// lies inside the cell between its grid lines: nothing is clipped and nothing spills into a neighbour.
#include "chart/ChartTables.h"
#include "platform/Font.h"
#include "platform/TextConversion.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <algorithm>

namespace kosha {
namespace {

FontDescription ChartFont(int layout)
{
    FontDescription d;
    d.height = layout == 3 ? 18 : 24;
    d.width = layout == 3 ? 9 : 8;
    d.weight = layout == 3 ? 800 : 100;
    d.pitchAndFamily = 0x30;
    d.face = layout == 3 ? FaceRole::ChartKeyFace : FaceRole::ScriptFace;
    return d;
}

class ChartTextFit : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(KOSHA_FONT_FILE));
        ASSERT_GE(id, 0);
        ASSERT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(ScriptFamilyName)));
    }
};

TEST_F(ChartTextFit, EveryTextLiesInsideItsCell)
{
    const QRectF inside(2, 2, 22, 26); // relative to the cell's corner (24 c, 28 r)
    for (int layout = 0; layout < 4; ++layout) {
        const Font font(ChartFont(layout));
        const QFontMetrics metrics(font.QtFont());
        for (int cell = 0; cell < 88; ++cell) {
            const std::string text = ChartTables::CellText(layout, cell);
            if (text.empty() || text.front() == ' ')
                continue;
            // A sign is drawn on a dotted circle, centred across the cell.
            const std::string sign = ChartTables::SignOnCircle(layout, cell);
            const QString drawn = ToQString(sign.empty() ? text : sign, font.Face());
            QPainterPath path;
            path.addText(QPointF(0, metrics.ascent()), font.QtFont(), drawn);
            const auto offset = ChartTables::CellOffset(layout, cell);
            const int x = sign.empty() ? offset.dx : std::max(0, (23 - metrics.horizontalAdvance(drawn)) / 2);
            const QRectF ink = path.boundingRect().translated(1 + x, 1 + offset.dy);
            EXPECT_FALSE(ink.isEmpty()) << "layout " << layout << " cell " << cell << " draws nothing";
            EXPECT_TRUE(inside.contains(ink))
                << "layout " << layout << " cell " << cell << " reaches (" << ink.left() << ", " << ink.top() << ")-("
                << ink.right() << ", " << ink.bottom() << ")";
        }
    }
}

} // namespace
} // namespace kosha
