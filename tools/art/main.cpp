// kosha-art: renders the main window's artwork into PNG files.
//
//   kosha-art RESOURCES_FOLDER
//
// Writes, under RESOURCES_FOLDER:
//   bitmap/165.ppm   the art sheet the banner and footer are cut from
//   bitmap/164.ppm   the header image tiled across the lists' headers
//   icon/128.png     the application icon (256 pixels) and icon/hicolor/NxN/apps/kosha.png,
//                    plus icon/hicolor/scalable/apps/kosha.svg
//   cursor/160.png   the column-resize cursor (32 x 32, hot spot at its centre 16, 16)
//
// Run by hand after changing the pictures; the outputs are committed. It needs the Debian fonts
// "Noto Sans Devanagari" (fonts-noto-core) and "DejaVu Sans"/"DejaVu Serif" (fonts-dejavu-core).
//
// The art sheet is laid out for the main window's banner code, which cuts fixed rectangles out
// of it (x, y, width, height):
//   0, 0, 48, 18      footer tile; its upper 12 rows are also the stripes under the banner.
//                     Tiles are drawn 12 rows apart, so rows 12 to 17 never show.
//   0, 15, 15, 48     the lower strip tile of the banner
//   25, 18, 22, 45    the banner background tile
//   60, 4, 150, 50    left part of the banner artwork, drawn at banner 10, 15
//   300, 4, 200, 50   right part, drawn at banner 150, 15 (over the left part's last 10 columns)
//   left + 50, top + 42, width, height - 3
//                     the highlighted image of each banner button
// At start the window copies the 200 x 64 block at 305, 58 to 206, 58 inside the sheet, before
// anything is cut from it. The highlighted images of buttons 3 and 4 lie in that destination,
// so the sheet stores their rows from 58 down 99 pixels further right, where the copy fetches them.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <QTransform>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The palette: parchment, saffron, maroon and gold.
const QColor Parchment(0xFC, 0xF6, 0xEA);
const QColor ParchmentDeep(0xF4, 0xE6, 0xCC);
const QColor Motif(0xEC, 0xDC, 0xBC);
const QColor SaffronLight(0xE0, 0x8A, 0x3C);
const QColor Saffron(0xC8, 0x6A, 0x26);
const QColor SaffronDark(0xA8, 0x52, 0x1A);
const QColor Maroon(0x7A, 0x1F, 0x2B);
const QColor Gold(0xD4, 0xA2, 0x3A);
const QColor Ink(0x3A, 0x22, 0x1A);
const QColor Teal(0x1F, 0x5E, 0x66);

constexpr int SheetWidth = 512;
constexpr int SheetHeight = 128;

struct ButtonRect
{
    int left;
    int top;
    int right;
    int bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The banner buttons in window coordinates, as the main window hit-tests them.
constexpr std::array<ButtonRect, 5> Buttons{
    {{10, 15, 55, 56}, {60, 15, 99, 56}, {113, 15, 154, 56}, {161, 15, 204, 56}, {212, 15, 260, 56}}};

// The artwork covers banner x 10 to 350, y 15 to 65.
constexpr int ArtLeft = 10;
constexpr int ArtTop = 15;
constexpr int ArtWidth = 340;
constexpr int ArtHeight = 50;

// Button plates are a little shorter than the buttons, so that the highlighted image (which is
// three rows shorter than the button) covers the whole plate.
constexpr int PlateHeight = 36;

QFont Font(const QString& family, double pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The background tile, 22 x 45: parchment with a small gold four-petal motif, offset every
// other tile row so that the repeat reads as a gentle lattice rather than a grid.
void PaintBackgroundTile(QPainter& p, int x0, int y0)
{
    p.save();
    p.translate(x0, y0);
    p.fillRect(0, 0, 22, 45, Parchment);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Motif);
    auto petal = [&p](double cx, double cy) {
        for (int k = 0; k < 4; ++k) {
            p.save();
            p.translate(cx, cy);
            p.rotate(45.0 + 90.0 * k);
            p.drawEllipse(QRectF(-0.9, -3.2, 1.8, 3.0));
            p.restore();
        }
    };
    petal(11.0, 11.0);
    petal(0.0, 33.5);
    petal(22.0, 33.5);
    p.restore();
}

// Any point of the banner background, so that the artwork's own background matches the tiles
// the window lays beside it.
QImage BackgroundPlane(int width, int height)
{
    QImage tile(22, 45, QImage::Format_RGB32);
    {
        QPainter p(&tile);
        PaintBackgroundTile(p, 0, 0);
    }
    QImage plane(width, height, QImage::Format_RGB32);
    QPainter p(&plane);
    for (int y = 0; y < height; y += 45)
        for (int x = 0; x < width; x += 22)
            p.drawImage(x, y, tile);
    return plane;
}

// One 12-row stripe of the saffron band (the footer and the band under the banner): a lit top
// row, a soft gradient and a darker last row, so that stacked tiles read as fine ribbing.
void PaintStripe(QPainter& p, int x0, int y0, int width)
{
    QLinearGradient g(0, y0, 0, y0 + 12);
    g.setColorAt(0.0, SaffronLight);
    g.setColorAt(0.15, Saffron.lighter(108));
    g.setColorAt(1.0, Saffron.darker(106));
    p.fillRect(x0, y0, width, 12, g);
    p.fillRect(x0, y0, width, 1, SaffronLight.lighter(112));
    p.fillRect(x0, y0 + 11, width, 1, SaffronDark);
}

// The lower strip tile, 15 x 48, laid under the buttons and above the saffron band: parchment
// that deepens, a row of small maroon arches with gold drops, and a gold and maroon rule that
// leads into the band.
void PaintLowerStrip(QPainter& p, int x0, int y0)
{
    p.save();
    p.translate(x0, y0);
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0.0, Parchment);
    g.setColorAt(1.0, ParchmentDeep);
    p.fillRect(0, 0, 15, 48, g);
    p.setRenderHint(QPainter::Antialiasing);
    // Arches: one per tile, spanning its width, so neighbouring tiles join into a scalloped edge.
    QPainterPath arch;
    arch.moveTo(0, 38);
    arch.cubicTo(0, 27, 15, 27, 15, 38);
    p.setPen(QPen(Maroon, 1.4));
    p.setBrush(QColor(0xF0, 0xC8, 0x90));
    p.drawPath(arch);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawEllipse(QRectF(5.5, 32.0, 4.0, 4.0));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 38, 15, 3, Maroon);
    p.fillRect(0, 41, 15, 2, Gold);
    p.fillRect(0, 43, 15, 1, Maroon);
    QLinearGradient lead(0, 44, 0, 48);
    lead.setColorAt(0.0, SaffronDark);
    lead.setColorAt(1.0, Saffron);
    p.fillRect(0, 44, 15, 4, lead);
    p.restore();
}

void DrawMagnifier(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF handleStart = centre + QPointF(radius * 0.72, radius * 0.72);
    const QPointF handleEnd = centre + QPointF(radius * 1.75, radius * 1.75);
    p.setPen(QPen(colour, radius * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleStart, handleEnd);
    p.setPen(QPen(colour, radius * 0.32));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Draws the picture of one button into its plate. lit: drawn for the highlighted image, in
// light colours on the saffron plate.
void DrawButtonPicture(QPainter& p, int index, const QRectF& plate, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor letter = lit ? QColor(0xFF, 0xFB, 0xF0) : Maroon;
    const QColor tool = lit ? QColor(0xFF, 0xF0, 0xC8) : Teal;
    const QPointF c = plate.center();
    switch (index) {
    case 0: {
        // Hindi search: the Devanagari letter a under a magnifying glass.
        p.setFont(Font("Noto Sans Devanagari", 25, true));
        p.setPen(letter);
        p.drawText(QRectF(plate.left() + 2, plate.top() - 3, plate.width() - 12, plate.height()), Qt::AlignCenter,
                   QString::fromUtf8("अ"));
        DrawMagnifier(p, QPointF(c.x() + 8.5, c.y() + 4.0), 5.5, tool);
        break;
    }
    case 1: {
        // Information: a lower-case i in a ring.
        p.setPen(QPen(letter, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 12.5, 12.5);
        p.setFont(Font("DejaVu Serif", 19, true));
        p.drawText(QRectF(c.x() - 12, c.y() - 12.5, 24, 25), Qt::AlignCenter, "i");
        break;
    }
    case 2: {
        // English search: a Latin A under a magnifying glass.
        p.setFont(Font("DejaVu Serif", 23, true));
        p.setPen(letter);
        p.drawText(QRectF(plate.left() + 1, plate.top() - 1, plate.width() - 12, plate.height()), Qt::AlignCenter, "A");
        DrawMagnifier(p, QPointF(c.x() + 8.5, c.y() + 4.0), 5.5, tool);
        break;
    }
    case 3: {
        // Topics: an open book with lines of text and a ribbon.
        const double w = 13.0;
        const double top = c.y() - 9.0;
        const double bottom = c.y() + 10.0;
        QPainterPath leftPage;
        leftPage.moveTo(c.x(), top + 3);
        leftPage.cubicTo(c.x() - 4, top, c.x() - w + 2, top, c.x() - w, top + 1.5);
        leftPage.lineTo(c.x() - w, bottom - 1.5);
        leftPage.cubicTo(c.x() - w + 2, bottom - 3, c.x() - 4, bottom - 3, c.x(), bottom);
        leftPage.closeSubpath();
        QPainterPath rightPage;
        rightPage.moveTo(c.x(), top + 3);
        rightPage.cubicTo(c.x() + 4, top, c.x() + w - 2, top, c.x() + w, top + 1.5);
        rightPage.lineTo(c.x() + w, bottom - 1.5);
        rightPage.cubicTo(c.x() + w - 2, bottom - 3, c.x() + 4, bottom - 3, c.x(), bottom);
        rightPage.closeSubpath();
        const QColor paper = lit ? QColor(0xFF, 0xF6, 0xE4) : QColor(0xFF, 0xFD, 0xF6);
        p.setPen(QPen(lit ? Maroon : Ink, 1.5));
        p.setBrush(paper);
        p.drawPath(leftPage);
        p.drawPath(rightPage);
        p.setPen(QPen(lit ? Saffron : Teal, 1.1));
        for (int k = 0; k < 4; ++k) {
            const double y = top + 5.5 + 3.0 * k;
            p.drawLine(QPointF(c.x() - w + 3, y), QPointF(c.x() - 2.5, y + 0.8));
            p.drawLine(QPointF(c.x() + 2.5, y + 0.8), QPointF(c.x() + w - 3, y));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? Maroon : QColor(0xC0, 0x30, 0x30));
        QPainterPath ribbon;
        ribbon.moveTo(c.x() + 6, top + 1);
        ribbon.lineTo(c.x() + 9, top + 1);
        ribbon.lineTo(c.x() + 9, top + 10);
        ribbon.lineTo(c.x() + 7.5, top + 8.5);
        ribbon.lineTo(c.x() + 6, top + 10);
        ribbon.closeSubpath();
        p.drawPath(ribbon);
        break;
    }
    case 4: {
        // Quit: the power symbol.
        const QColor red = lit ? QColor(0xFF, 0xFB, 0xF0) : QColor(0xB0, 0x20, 0x20);
        p.setPen(QPen(red, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const double r = 10.5;
        p.drawArc(QRectF(c.x() - r, c.y() - r + 1.5, 2 * r, 2 * r), 125 * 16, -290 * 16);
        p.drawLine(QPointF(c.x(), c.y() - 12.0), QPointF(c.x(), c.y() + 0.5));
        break;
    }
    default:
        break;
    }
    p.restore();
}

QRectF PlateRect(const ButtonRect& b, const QPointF& origin)
{
    return QRectF(b.left - origin.x() + 1.0, b.top - origin.y() + 1.0, b.Width() - 2.0, PlateHeight - 1.0);
}

void DrawPlate(QPainter& p, const QRectF& plate, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 6.0, 6.0);
    if (lit) {
        // A soft outer glow, then the saffron plate with a lit upper half.
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0.0, QColor(0xF2, 0xA9, 0x55));
        g.setColorAt(0.5, QColor(0xDF, 0x80, 0x30));
        g.setColorAt(1.0, QColor(0xB8, 0x5A, 0x1E));
        p.fillPath(path, g);
        p.setPen(QPen(Maroon, 1.2));
        p.drawPath(path);
        QPainterPath sheen;
        sheen.addRoundedRect(plate.adjusted(2.0, 2.0, -2.0, -plate.height() * 0.55), 4.0, 4.0);
        p.fillPath(sheen, QColor(255, 255, 255, 55));
    } else {
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0.0, QColor(0xFF, 0xFD, 0xF7));
        g.setColorAt(1.0, QColor(0xF3, 0xE4, 0xC8));
        p.fillPath(path, g);
        p.setPen(QPen(QColor(0xD8, 0xB4, 0x78), 1.0));
        p.drawPath(path);
    }
    p.restore();
}

// The whole artwork, banner x 10 to 350 and y 15 to 65, in one picture: the five buttons on
// their plates and the name of the program. lit: the button index drawn highlighted, or -1.
QImage Artwork(int lit)
{
    QImage art = BackgroundPlane(ArtLeft + ArtWidth, ArtTop + ArtHeight).copy(ArtLeft, ArtTop, ArtWidth, ArtHeight);
    QPainter p(&art);
    const QPointF origin(ArtLeft, ArtTop);
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        const QRectF plate = PlateRect(Buttons[static_cast<std::size_t>(i)], origin);
        DrawPlate(p, plate, i == lit);
        DrawButtonPicture(p, i, plate, i == lit);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // A small gold lozenge between the two pairs of search buttons, and between them and quit.
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    for (double x : {106.0 - ArtLeft, 208.0 - ArtLeft}) {
        QPainterPath lozenge;
        lozenge.moveTo(x, 14);
        lozenge.lineTo(x + 2.5, 18.5);
        lozenge.lineTo(x, 23);
        lozenge.lineTo(x - 2.5, 18.5);
        lozenge.closeSubpath();
        p.drawPath(lozenge);
    }
    // The name in Devanagari, kosha, with a gold rule under it.
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont nameFont = Font("Noto Sans Devanagari", 30, true);
    p.setFont(nameFont);
    const QRectF nameBox(258, -4, 78, 44);
    p.setPen(QColor(0, 0, 0, 40));
    p.drawText(nameBox.translated(1.0, 1.0), Qt::AlignCenter, QString::fromUtf8("कोश"));
    p.setPen(Maroon);
    p.drawText(nameBox, Qt::AlignCenter, QString::fromUtf8("कोश"));
    QLinearGradient rule(262, 0, 334, 0);
    rule.setColorAt(0.0, QColor(0xD4, 0xA2, 0x3A, 0));
    rule.setColorAt(0.5, Gold);
    rule.setColorAt(1.0, QColor(0xD4, 0xA2, 0x3A, 0));
    p.fillRect(QRectF(262, 38, 72, 1.6), rule);
    p.setBrush(Gold);
    p.drawEllipse(QPointF(298, 39), 2.2, 2.2);
    p.end();
    return art;
}

// The sheet as the banner code sees it after its one copy inside the sheet.
QImage SheetAsUsed()
{
    QImage sheet(SheetWidth, SheetHeight, QImage::Format_RGB32);
    sheet.fill(Parchment);
    QPainter p(&sheet);
    // Footer tile and stripes; rows 12 to 17 repeat the stripe's first rows, though no tile
    // ever shows them.
    PaintStripe(p, 0, 0, 48);
    PaintStripe(p, 0, 12, 48);
    PaintLowerStrip(p, 0, 15);
    PaintBackgroundTile(p, 25, 18);

    const QImage normal = Artwork(-1);
    p.drawImage(60, 4, normal, 0, 0, 150, 50);
    p.drawImage(300, 4, normal, 140, 0, 200, 50);
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        const ButtonRect& b = Buttons[static_cast<std::size_t>(i)];
        const QImage lit = Artwork(i);
        p.drawImage(b.left + 50, b.top + 42, lit, b.left - ArtLeft, b.top - ArtTop, b.Width(), b.Height() - 3);
    }
    p.end();
    return sheet;
}

// The sheet as stored: the window copies the block at 305, 58 (200 x 64) to 206, 58, so
// whatever must be found at 206..405 after the copy is stored 99 pixels further right.
QImage SheetAsStored(const QImage& used)
{
    QImage stored = used.copy();
    for (int y = 58; y < 58 + 64; ++y)
        for (int x = 305; x < 305 + 200; ++x)
            stored.setPixel(x, y, used.pixel(x - 99, y));
    return stored;
}

QImage SimulateCopy(const QImage& stored)
{
    QImage sheet = stored.copy();
    const QImage block = stored.copy(305, 58, 200, 64);
    QPainter p(&sheet);
    p.drawImage(206, 58, block);
    return sheet;
}

// The header image: a parchment gradient with a gold base line; its pattern repeats every 90
// pixels, and it is wide enough for a list on a 4K screen because the list's last header tile
// runs on to the right edge.
QImage HeaderImage()
{
    QImage image(90 * 48, 24, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0.0, QColor(0xFF, 0xFB, 0xF2));
    g.setColorAt(0.55, QColor(0xF8, 0xEB, 0xD2));
    g.setColorAt(1.0, QColor(0xEE, 0xD8, 0xB0));
    p.fillRect(image.rect(), g);
    p.fillRect(0, 0, image.width(), 1, Qt::white);
    p.fillRect(0, 22, image.width(), 1, QColor(0xD9, 0xB0, 0x6A));
    p.fillRect(0, 23, image.width(), 1, QColor(0xC0, 0x8C, 0x40));
    return image;
}

// The application icon: a maroon-to-saffron rounded square with the letter ka in parchment
// white and a gold rim. Drawn as a path so that the SVG and every PNG size agree.
QPainterPath IconLetter(double size)
{
    QFont font = Font("Noto Sans Devanagari", 100, true);
    QPainterPath letter;
    letter.addText(0, 0, font, QString::fromUtf8("क"));
    const QRectF bounds = letter.boundingRect();
    const double scale = size * 0.56 / std::max(bounds.width(), bounds.height());
    QTransform t;
    t.translate(size / 2.0, size / 2.0);
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(letter);
}

void PaintIcon(QPainter& p, double size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double m = size * 0.06;
    const QRectF box(m, m, size - 2 * m, size - 2 * m);
    QPainterPath body;
    body.addRoundedRect(box, size * 0.2, size * 0.2);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0.0, QColor(0xE8, 0x8A, 0x30));
    g.setColorAt(1.0, QColor(0x8A, 0x22, 0x2A));
    p.fillPath(body, g);
    p.setPen(QPen(Gold, std::max(1.0, size * 0.035)));
    p.drawPath(body);
    p.fillPath(IconLetter(size), QColor(0xFF, 0xF8, 0xE8));
}

QImage IconImage(int size)
{
    // Small sizes are drawn at four times the size and scaled down, which keeps the letter crisp.
    const int drawSize = size < 64 ? size * 4 : size;
    QImage big(drawSize, drawSize, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        PaintIcon(p, drawSize);
    }
    if (drawSize == size)
        return big;
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString SvgPathData(const QPainterPath& path)
{
    QString d;
    QTextStream s(&d);
    s.setRealNumberPrecision(2);
    s.setRealNumberNotation(QTextStream::FixedNotation);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            s << "M" << e.x << " " << e.y;
        } else if (e.isLineTo()) {
            s << "L" << e.x << " " << e.y;
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            s << "C" << e.x << " " << e.y << " " << c2.x << " " << c2.y << " " << to.x << " " << to.y;
            i += 2;
        }
    }
    s << "Z";
    return d;
}

QString IconSvg()
{
    const double size = 256;
    const double m = size * 0.06;
    QString svg;
    QTextStream s(&svg);
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      << "  <defs>\n"
      << "    <linearGradient id=\"body\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
      << "      <stop offset=\"0\" stop-color=\"#e88a30\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"#8a222a\"/>\n"
      << "    </linearGradient>\n"
      << "  </defs>\n"
      << "  <rect x=\"" << m << "\" y=\"" << m << "\" width=\"" << size - 2 * m << "\" height=\"" << size - 2 * m
      << "\" rx=\"" << size * 0.2 << "\" fill=\"url(#body)\" stroke=\"#d4a23a\" stroke-width=\"" << size * 0.035
      << "\"/>\n"
      << "  <path fill=\"#fff8e8\" fill-rule=\"nonzero\" d=\"" << SvgPathData(IconLetter(size)) << "\"/>\n"
      << "</svg>\n";
    return svg;
}

// The column-resize cursor: a vertical bar with arrows to both sides, black with a white rim so
// that it shows on light and dark headers alike. Hot spot at 16, 16.
QImage ResizeCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Bar.
    shape.addRect(QRectF(14.5, 7.5, 3, 17));
    // The left arrow, and the right one as its mirror image about the bar's middle line x = 16.
    QPainterPath left;
    left.addPolygon(QPolygonF({{3.5, 16}, {9.5, 10}, {9.5, 14}, {13.5, 14}, {13.5, 18}, {9.5, 18}, {9.5, 22}}));
    left.closeSubpath();
    const QPainterPath right = QTransform(-1, 0, 0, 1, 32, 0).map(left);
    shape.addPath(left);
    shape.addPath(right);
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(shape);
    return image;
}

// PNG, or binary PPM for a path ending in .ppm (the bitmaps, which the program decodes at start-up).
bool Save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const char* format = path.endsWith(QLatin1String(".ppm")) ? "PPM" : "PNG";
    if (!image.save(path, format)) {
        std::fprintf(stderr, "kosha-art: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool HasFamily(const QString& family)
{
    return QFontDatabase::families().contains(family);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kosha-art RESOURCES_FOLDER\n");
        return 2;
    }
    for (const char* family : {"Noto Sans Devanagari", "DejaVu Serif", "DejaVu Sans"}) {
        if (!HasFamily(family)) {
            std::fprintf(stderr, "kosha-art: the font \"%s\" is not installed\n", family);
            return 1;
        }
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    const QImage used = SheetAsUsed();
    const QImage stored = SheetAsStored(used);
    // The stored sheet must give the wanted picture after the window's copy, everywhere the
    // banner cuts from.
    const QImage check = SimulateCopy(stored);
    if (check.copy(0, 0, 406, SheetHeight) != used.copy(0, 0, 406, SheetHeight)) {
        std::fprintf(stderr, "kosha-art: the stored art sheet does not survive the copy\n");
        return 1;
    }
    bool ok = Save(stored, out + "/bitmap/165.ppm");
    ok = Save(HeaderImage(), out + "/bitmap/164.ppm") && ok;
    ok = Save(IconImage(256), out + "/icon/128.png") && ok;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = Save(IconImage(size), QString("%1/icon/hicolor/%2x%2/apps/kosha.png").arg(out).arg(size)) && ok;
    const QString svgPath = out + "/icon/hicolor/scalable/apps/kosha.svg";
    QDir().mkpath(QFileInfo(svgPath).absolutePath());
    QFile svg(svgPath);
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        svg.write(IconSvg().toUtf8());
    } else {
        std::fprintf(stderr, "kosha-art: cannot write %s\n", qPrintable(svgPath));
        ok = false;
    }
    ok = Save(ResizeCursor(), out + "/cursor/160.png") && ok;
    return ok ? 0 : 1;
}
