#include "platform/Font.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace kosha {

namespace {

// What the 1000-pixel probe of a face measures: its cell (ascent plus descent) and its average character width.
struct FaceFigures
{
    double cell = 0;
    double averageWidth = 0;
};

// The probe's figures of each face measured so far in this process, by family, weight and italic (the rest of a
// probe is the same for every font). Loading a face costs as much at 1000 pixels as at the size it is drawn at, and
// Qt drops unused faces again, so every font of a face (a later window's, or the same font at another text size)
// would otherwise load its probe anew.
//
// A face that the program has already built a font of at its natural width (a font described with no width) needs
// no probe at all: that font's face, made larger, measures exactly as the probe would (the cell and the average
// width depend only on the face and the size), and Qt makes a face larger without loading it again.
//
// A change of the application's fonts (a private font added or removed) may change the face that a family stands
// for: the figures are measured again after one.
class FaceFiguresCache final
{
public:
    using Key = std::tuple<QString, int, bool>;

    static Key KeyOf(const QFont& font) { return {font.family(), static_cast<int>(font.weight()), font.italic()}; }

    const FaceFigures& Measure(const QFont& font)
    {
        Watch();
        const Key key = KeyOf(font);
        auto it = figures.find(key);
        if (it == figures.end()) {
            it = figures.emplace(key, MeasureAnew(font, key)).first;
        }
        return it->second;
    }

    // Keeps a font of its face's natural width, built for use, as the face's stand-in for the probe.
    void Remember(const QFont& font)
    {
        Watch();
        naturalWidth.try_emplace(KeyOf(font), font);
    }

private:
    FaceFigures MeasureAnew(const QFont& font, const Key& key) const
    {
        if (const auto natural = naturalWidth.find(key); natural != naturalWidth.end()) {
            QRawFont face = QRawFont::fromFont(natural->second);
            if (face.isValid()) {
                face.setPixelSize(1000);
                return FaceFigures{face.ascent() + face.descent(), face.averageCharWidth()};
            }
        }
        QFont probe = font;
        probe.setPixelSize(1000);
        const QFontMetricsF metrics(probe);
        return FaceFigures{metrics.ascent() + metrics.descent(), metrics.averageCharWidth()};
    }

    // Figures belong to the font database of one application object (a QPointer, so that a later application
    // object at the same address is not taken for the first).
    void Watch()
    {
        if (watched == qGuiApp && !watched.isNull()) {
            return;
        }
        watched = qGuiApp;
        Forget();
        if (watched != nullptr) {
            QObject::connect(watched, &QGuiApplication::fontDatabaseChanged, watched, [this] { Forget(); });
        }
    }

    void Forget()
    {
        figures.clear();
        naturalWidth.clear();
    }

    std::map<Key, FaceFigures> figures;
    std::map<Key, QFont> naturalWidth;
    QPointer<QGuiApplication> watched;
};

FaceFiguresCache& Figures()
{
    static FaceFiguresCache& cache = *new FaceFiguresCache;
    return cache;
}

} // namespace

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

    // The face is measured at 1000 pixels, once per process (FaceFiguresCache): a positive height is the cell
    // height (ascent + descent), of which the em is the matching part; the width is the average character width,
    // which scales with the size (it is the face's own figure, not a hinted one), and the face is stretched until
    // it matches. Measuring at the final size as well would load the face a second time for nothing. A font of a
    // given em height and no width needs no measuring at all.
    const FaceFigures* face = d.height > 0 || d.width > 0 ? &Figures().Measure(font) : nullptr;
    int pixelSize = 13;
    if (d.height < 0) {
        pixelSize = -d.height;
    } else if (d.height > 0) {
        const double cell = face->cell;
        pixelSize = cell > 0 ? static_cast<int>(std::lround(d.height * 1000.0 / cell)) : d.height;
    }
    pixelSize = std::max(1, pixelSize);
    font.setPixelSize(pixelSize);

    if (d.width > 0) {
        const double average = face->averageWidth * pixelSize / 1000.0;
        if (average > 0) {
            const int stretch = static_cast<int>(std::lround(100.0 * d.width / average));
            font.setStretch(std::clamp(stretch, 1, 4000));
        }
    } else {
        Figures().Remember(font);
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
