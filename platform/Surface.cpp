/*
 * Keeps an off-screen QImage of device pixels together with the state of a drawing context, and
 * paints on it in logical coordinates. Create, Resize and LoadImage set the device pixel ratio and
 * logical size, with Reset restoring the drawing state. Each drawing call opens its own QPainter
 * on the image and applies the optional clip region, then reports the area it changed to the
 * attached window for a repaint. Text calls convert the bytes with the font's face, using a
 * default font while none has been created. DeviceRect maps logical rectangles onto device pixels
 * for block copies and pixel reads.
 */
#include "platform/Surface.h"

#include "platform/Resources.h"
#include "platform/TextConversion.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kosha {

namespace {

const Font& DefaultFont()
{
    // Used by TextOut, DrawText and TextExtent whenever the selected font has not been created:
    // height 16, weight 400, Latin face.
    static const Font font(FontDescription{.height = 16, .weight = 400, .face = FaceRole::LatinFace});
    return font;
}

// Splits a text into the lines that DrawText lays out: line feeds end lines (a carriage return
// before them is dropped) and, with word breaking, words move to the next line when the line
// would grow wider than the rectangle.
std::vector<QString> LayOutLines(const QString& text, unsigned format, const QFontMetrics& metrics, int width)
{
    std::vector<QString> lines;
    // Line breaks become spaces, so "a\r\nb" is drawn as one line "a  b" with two spaces.
    if (format & TextSingleLine) {
        QString single = text;
        single.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines.push_back(single);
        return lines;
    }
    QString source = text;
    // Every carriage return is removed, including lone ones that end no line.
    source.remove(QLatin1Char('\r'));
    const QStringList paragraphs = source.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        // Without word breaking, a paragraph stays one line even when it is wider than the
        // rectangle.
        if (!(format & TextWordBreak) || metrics.horizontalAdvance(paragraph) <= width) {
            lines.push_back(paragraph);
            continue;
        }
        QString line;
        const QStringList words = paragraph.split(QLatin1Char(' '));
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word that starts a line is kept even when it alone is wider, so an overlong word
            // overflows rather than leaving an empty line. Example: words 20 wide, a space 5,
            // width 50: "aa bb" is 45 and fits, "aa bb cc" is 70, so "aa bb" is pushed and "cc"
            // starts the next line.
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // An empty paragraph still yields an empty line, so blank lines take their height.
        lines.push_back(line);
    }
    return lines;
}

} // namespace

double Surface::CurrentPixelRatio()
{
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // A ratio below 1 is raised to 1.
    return application != nullptr ? std::max(1.0, application->devicePixelRatio()) : 1.0;
}

QRect Surface::DeviceRect(const QRect& logical) const
{
    if (ratio == 1.0) {
        return logical;
    }
    // Starts are floored and ends ceiled so that the result covers every device pixel the logical
    // one touches. Example: ratio 1.5, x 1, width 1: left floor(1.5) = 1, right ceil(3) = 3, width
    // 2.
    const int left = static_cast<int>(std::floor(logical.left() * ratio));
    const int top = static_cast<int>(std::floor(logical.top() * ratio));
    const int right = static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio));
    const int bottom = static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

void Surface::Create(int width, int height)
{
    Create(width, height, CurrentPixelRatio());
}

void Surface::Create(int width, int height, double pixelRatio)
{
    Reset(width, height, pixelRatio);
    // Device size is the logical size times the ratio, rounded up: 101 wide at 1.25 gives
    // ceil(126.25) = 127 pixels.
    image = QImage(static_cast<int>(std::ceil(logicalWidth * ratio)),
                   static_cast<int>(std::ceil(logicalHeight * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
}

void Surface::Reset(int width, int height, double pixelRatio)
{
    // A ratio of zero or below falls back to 1, and sizes below 1 become 1, so the picture is
    // never empty.
    ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    logicalWidth = std::max(1, width);
    logicalHeight = std::max(1, height);
    // The window binding and suppressUpdates are not reset, and neither is the picture.
    font = Font();
    textColour = Rgb(0, 0, 0);
    backgroundColour = Rgb(255, 255, 255);
    transparentBackground = false;
    clip = QRegion();
    clipped = false;
    pen = Pen();
    brush = Brush();
    position = Point{};
}

bool Surface::LoadBitmap(int id)
{
    return LoadImage(QStringLiteral(":/bitmap/%1.ppm").arg(id));
}

bool Surface::LoadImage(const QString& path)
{
    QImage loaded = ReadResourceImage(path);
    if (loaded.isNull()) {
        return false;
    }
    // At ratio 1, each loaded pixel is one logical pixel.
    Reset(loaded.width(), loaded.height(), 1.0);
    image = std::move(loaded).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return true;
}

void Surface::SetClip(const QRegion& region)
{
    clip = region;
    clipped = true;
}

void Surface::ClearClip()
{
    clip = QRegion();
    clipped = false;
}

void Surface::ApplyClip(QPainter& painter) const
{
    if (clipped) {
        painter.setClipRegion(clip, Qt::IntersectClip);
    }
}

void Surface::Release()
{
    image = QImage();
}

void Surface::Resize(int width, int height, Colour fill)
{
    // A surface without a picture takes the application's ratio; one with a picture keeps its own.
    if (image.isNull()) {
        ratio = CurrentPixelRatio();
    }
    logicalWidth = std::max(1, width);
    logicalHeight = std::max(1, height);
    QImage resized(static_cast<int>(std::ceil(logicalWidth * ratio)),
                   static_cast<int>(std::ceil(logicalHeight * ratio)), QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(ToQColor(fill));
    if (!image.isNull()) {
        QPainter painter(&resized);
        // Source mode copies the old pixels as they are, with no blending; whatever lies outside
        // the new size is dropped.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image);
    }
    image = std::move(resized);
}

void Surface::SelectFont(const Font& newFont)
{
    font = newFont;
}

void Surface::Touched(const QRect& area)
{
    // Without a window, or while updates are suppressed, drawing changes only the picture.
    if (window != nullptr && !suppressUpdates) {
        window->update(area);
    }
}

void Surface::FillRect(const Rect& rect, const Brush& fillBrush)
{
    if (image.isNull() || fillBrush.hollow || rect.IsEmpty()) {
        return;
    }
    QPainter painter(&image);
    ApplyClip(painter);
    painter.fillRect(rect.ToQRect(), ToQColor(fillBrush.colour));
    Touched(rect.ToQRect());
}

void Surface::DrawFocusRect(const Rect& rect, Colour colour)
{
    if (image.isNull() || rect.Width() < 2 || rect.Height() < 2) {
        return;
    }
    QPainter painter(&image);
    ApplyClip(painter);
    PaintFocusRect(painter, rect.ToQRect(), colour);
    Touched(rect.ToQRect());
}

void Surface::PaintFocusRect(QPainter& painter, const QRect& r, Colour colour)
{
    if (r.width() < 2 || r.height() < 2) {
        return;
    }
    // Every other pixel of the frame, as the platform's focus frames are drawn.
    const QColor c = ToQColor(colour);
    // Dots fall on every second pixel counted from the corner: for a frame from x 0 to 4, at 0, 2
    // and 4.
    for (int x = r.left(); x <= r.right(); x += 2) {
        painter.fillRect(QRect(x, r.top(), 1, 1), c);
        painter.fillRect(QRect(x, r.bottom(), 1, 1), c);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        painter.fillRect(QRect(r.left(), y, 1, 1), c);
        painter.fillRect(QRect(r.right(), y, 1, 1), c);
    }
}

void Surface::DrawFrame3D(int x, int y, int cx, int cy, Colour topLeft, Colour bottomRight)
{
    if (image.isNull() || cx <= 0 || cy <= 0) {
        return;
    }
    QPainter painter(&image);
    ApplyClip(painter);
    const QColor light = ToQColor(topLeft);
    const QColor dark = ToQColor(bottomRight);
    painter.fillRect(QRect(x, y, cx - 1, 1), light);     // top, without its right end
    painter.fillRect(QRect(x, y, 1, cy - 1), light);     // left, without its bottom end
    painter.fillRect(QRect(x + cx - 1, y, 1, cy), dark); // right, full height
    painter.fillRect(QRect(x, y + cy - 1, cx, 1), dark); // bottom, full width
    Touched(QRect(x, y, cx, cy));
}

void Surface::PutPixelSpan(int x0, int y0, int x1, int y1)
{
    // Bresenham from (x0, y0) towards (x1, y1); the end point is left out.
    if (pen.null || image.isNull()) {
        return;
    }
    QPainter painter(&image);
    ApplyClip(painter);
    const QColor colour = ToQColor(pen.colour);
    const int w = std::max(1, pen.width);
    // Each step paints a square dot of the pen width, centred for odd widths: width 3 gives offset
    // 1 and covers x-1 to x+1, while width 2 gives offset 0 and extends right and down.
    const int offset = (w - 1) / 2;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term for both axes. Example from (0,0) to (3,1): dx 3, dy -1, error 2; the
    // dots are (0,0), (1,0) and (2,1), and the walk stops at (3,1).
    int error = dx + dy;
    int x = x0;
    int y = y0;
    QRect touched;
    while (x != x1 || y != y1) {
        const QRect dot(x - offset, y - offset, w, w);
        painter.fillRect(dot, colour);
        touched = touched.united(dot);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
    Touched(touched);
}

void Surface::LineTo(int x, int y)
{
    PutPixelSpan(position.x, position.y, x, y);
    position = Point{x, y};
}

void Surface::DrawRectangle(const Rect& rect)
{
    if (image.isNull() || rect.IsEmpty()) {
        return;
    }
    if (!brush.hollow) {
        // With a pen, the fill is inset by one on every side and the outline covers the border.
        // Without a pen, the fill leaves out the last column and row.
        const Rect inside = pen.null ? Rect{rect.left, rect.top, rect.right - 1, rect.bottom - 1}
                                     : Rect{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
        FillRect(inside, brush);
    }
    if (!pen.null) {
        // Right and bottom are exclusive, so the outline runs on the last column and row. Each
        // span leaves out its end point, where the next span starts, so every corner is drawn
        // once.
        const int r = rect.right - 1;
        const int b = rect.bottom - 1;
        PutPixelSpan(rect.left, rect.top, r, rect.top);
        PutPixelSpan(r, rect.top, r, b);
        PutPixelSpan(r, b, rect.left, b);
        PutPixelSpan(rect.left, b, rect.left, rect.top);
    }
}

void Surface::TextOut(int x, int y, std::string_view text)
{
    if (image.isNull()) {
        return;
    }
    const Font& f = font.IsCreated() ? font : DefaultFont();
    const QString s = ToQString(text, f.Face());
    QPainter painter(&image);
    ApplyClip(painter);
    painter.setFont(f.QtFont());
    const QFontMetrics metrics(f.QtFont());
    // The cell height is ascent plus descent, the same height that TextExtent reports.
    const QRect box(x, y, metrics.horizontalAdvance(s), metrics.ascent() + metrics.descent());
    if (!transparentBackground) {
        painter.fillRect(box, ToQColor(backgroundColour));
    }
    painter.setPen(ToQColor(textColour));
    painter.drawText(QPoint(x, y + metrics.ascent()), s);
    // Glyphs may paint beyond their advance width, so the repainted area is wider than the
    // measured box.
    Touched(box.adjusted(-2, 0, 4, 0));
}

void Surface::DrawText(std::string_view text, const Rect& rect, unsigned format)
{
    if (image.isNull()) {
        return;
    }
    const Font& f = font.IsCreated() ? font : DefaultFont();
    const QFontMetrics metrics(f.QtFont());
    const std::vector<QString> lines = LayOutLines(ToQString(text, f.Face()), format, metrics, rect.Width());
    const int lineHeight = metrics.ascent() + metrics.descent();

    int y = rect.top;
    if (format & TextSingleLine) {
        if (format & TextBottom) {
            y = rect.bottom - lineHeight;
        } else if (format & TextVCentre) {
            y = rect.top + (rect.Height() - lineHeight) / 2;
        }
    }

    QPainter painter(&image);
    // The rectangle clip is set first, and ApplyClip then intersects the surface's region with it.
    if (!(format & TextNoClip)) {
        painter.setClipRect(rect.ToQRect());
    }
    ApplyClip(painter);
    painter.setFont(f.QtFont());
    // Measuring a line shapes it a second time: only centred or right-aligned text, or text on its own
    // background, needs the width.
    const bool needsWidth = (format & (TextCentre | TextRight)) != 0 || !transparentBackground;
    for (const QString& line : lines) {
        // A width of 0 is used only when the text is left-aligned and has no background to fill.
        const int width = needsWidth ? metrics.horizontalAdvance(line) : 0;
        int x = rect.left;
        if (format & TextCentre) {
            // Width 100 and text 60 give left + 20. Text wider than the rectangle gets a negative
            // offset and starts left of it.
            x = rect.left + (rect.Width() - width) / 2;
        } else if (format & TextRight) {
            x = rect.right - width;
        }
        if (!transparentBackground) {
            painter.fillRect(QRect(x, y, width, lineHeight), ToQColor(backgroundColour));
        }
        painter.setPen(ToQColor(textColour));
        painter.drawText(QPoint(x, y + metrics.ascent()), line);
        y += lineHeight;
    }
    // Unclipped text may spill outside the rectangle, so the whole picture is repainted.
    Touched((format & TextNoClip) ? QRect(0, 0, logicalWidth, logicalHeight) : rect.ToQRect());
}

Size Surface::TextExtent(std::string_view text) const
{
    const Font& f = font.IsCreated() ? font : DefaultFont();
    const QFontMetrics metrics(f.QtFont());
    return Size{metrics.horizontalAdvance(ToQString(text, f.Face())), metrics.ascent() + metrics.descent()};
}

void Surface::BlockCopy(int x, int y, int width, int height, const Surface& source, int sx, int sy)
{
    if (image.isNull() || source.image.isNull() || width <= 0 || height <= 0) {
        return;
    }
    // Only the part of the block that lies inside the source picture is copied.
    QRect from(sx, sy, width, height);
    // The source is clamped to its logical size.
    const QRect inside = from.intersected(QRect(0, 0, source.Width(), source.Height()));
    if (inside.isEmpty()) {
        return;
    }
    // The destination moves by the amount cut off the source's top and left: sx -5 and x 10 give
    // inside.left 0 and a destination left of 15.
    const QRect to(QPoint(x + inside.left() - sx, y + inside.top() - sy), inside.size());
    // The source's own ratio is used, which may differ from this surface's. drawImage scales
    // between the two.
    const QRect sourcePixels = source.DeviceRect(inside);
    QPainter painter(&image);
    ApplyClip(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // When source and destination are the same surface, the block is copied first, so an
    // overlapping destination cannot overwrite source pixels before they are read.
    if (&source == this) {
        painter.drawImage(to, image.copy(sourcePixels));
    } else {
        painter.drawImage(to, source.image, sourcePixels);
    }
    Touched(to);
}

QRect Surface::PaintBlock(QPainter& painter, const QRect& area, int x, int y, int width, int height, int sx,
                          int sy) const
{
    if (image.isNull() || width <= 0 || height <= 0) {
        return {};
    }
    // As in BlockCopy, only the part of the block inside this picture counts.
    const QRect inside = QRect(sx, sy, width, height).intersected(QRect(0, 0, Width(), Height()));
    // The block is limited to the area as well. `from` is then worked out from the final `to`, so
    // the source and destination stay aligned.
    const QRect to = QRect(QPoint(x + inside.left() - sx, y + inside.top() - sy), inside.size()).intersected(area);
    if (to.isEmpty()) {
        return {};
    }
    const QRect from(QPoint(to.left() - x + sx, to.top() - y + sy), to.size());
    painter.drawImage(QRectF(to), image, QRectF(DeviceRect(from)));
    return to;
}

void Surface::DrawIcon(int x, int y, const QPixmap& icon)
{
    if (image.isNull() || icon.isNull()) {
        return;
    }
    QPainter painter(&image);
    ApplyClip(painter);
    painter.drawPixmap(x, y, icon);
    Touched(QRect(QPoint(x, y), icon.size()));
}

Colour Surface::PixelAt(int x, int y) const
{
    // Coordinates are checked against the logical size. Outside the picture, or with no picture,
    // the result is black.
    if (image.isNull() || x < 0 || y < 0 || x >= logicalWidth || y >= logicalHeight) {
        return Rgb(0, 0, 0);
    }
    const QPoint device = DeviceRect(QRect(x, y, 1, 1)).topLeft();
    if (!image.valid(device)) {
        return Rgb(0, 0, 0);
    }
    return FromQColor(QColor(image.pixel(device)));
}

} // namespace kosha
