#include "platform/Font.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace kosha {

QString Font::FamilyOf(FaceRole face)
{
    switch (face) {
    case FaceRole::ScriptFace:
        return QString::fromLatin1(ScriptFamilyName);
    case FaceRole::LatinFace:
    case FaceRole::InfoFace:
        return QStringLiteral("Liberation Sans");
    case FaceRole::BannerFace:
        return QStringLiteral("Liberation Serif");
    case FaceRole::GridFace:
    case FaceRole::ChartKeyFace:
        return QStringLiteral("DejaVu Sans Mono");
    }
    return QStringLiteral("Liberation Sans");
}

QFont Font::MakeQFont(const FontDescription& described)
{
    FontDescription d = described;
    if (d.zooms) {
        d.height = TextZoom::Scaled(d.height);
        d.width = TextZoom::Scaled(d.width);
    }
    QFont font(FamilyOf(d.face));
    // The script font's characters live in the private use area: never let Qt substitute
    // another family for a glyph code, and keep whole-pixel advances so that measured and drawn
    // widths agree.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(d.weight == 0 ? 400 : d.weight, 100, 900)));
    font.setItalic(d.italic);
    font.setUnderline(d.underline);
    font.setStrikeOut(d.strikeOut);

    // The face is measured once, at 1000 pixels: a positive height is the cell height (ascent + descent), of
    // which the em is the matching part; the width is the average character width, which scales with the
    // size (it is the face's own figure, not a hinted one), and the face is stretched until it matches.
    // Measuring at the final size as well would load the face a second time for nothing.
    QFont probe = font;
    probe.setPixelSize(1000);
    const QFontMetricsF probeMetrics(probe);
    int pixelSize = 13;
    if (d.height < 0) {
        pixelSize = -d.height;
    } else if (d.height > 0) {
        const double cell = probeMetrics.ascent() + probeMetrics.descent();
        pixelSize = cell > 0 ? static_cast<int>(std::lround(d.height * 1000.0 / cell)) : d.height;
    }
    pixelSize = std::max(1, pixelSize);
    font.setPixelSize(pixelSize);

    if (d.width > 0) {
        const double average = probeMetrics.averageCharWidth() * pixelSize / 1000.0;
        if (average > 0) {
            const int stretch = static_cast<int>(std::lround(100.0 * d.width / average));
            font.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return font;
}

void Font::Create(const FontDescription& d)
{
    description = d;
    font = QFont();
    created = true;
    resolved = false;
}

} // namespace kosha
