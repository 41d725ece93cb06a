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

QFont Font::MakeQFont(const FontDescription& d)
{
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

    // A positive height is the cell height (ascent + descent); the em is the matching part of it.
    int pixelSize = 13;
    if (d.height < 0) {
        pixelSize = -d.height;
    } else if (d.height > 0) {
        QFont probe = font;
        probe.setPixelSize(1000);
        QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        pixelSize = cell > 0 ? static_cast<int>(std::lround(d.height * 1000.0 / cell)) : d.height;
    }
    font.setPixelSize(std::max(1, pixelSize));

    // The width is the average character width: stretch the face until it matches.
    if (d.width > 0) {
        QFontMetricsF metrics(font);
        const double average = metrics.averageCharWidth();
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
