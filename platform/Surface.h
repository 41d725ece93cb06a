#pragma once

#include "platform/Colour.h"
#include "platform/DrawingTools.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>

class QPainter;
#include <string_view>

class QWidget;

namespace kosha {

// Format flags of DrawText, with their classic values (a column's 8-bit format uses them).
enum TextFormat : unsigned
{
    TextLeft = 0x000,
    TextCentre = 0x001,
    TextRight = 0x002,
    TextVCentre = 0x004,
    TextBottom = 0x008,
    TextWordBreak = 0x010,
    TextSingleLine = 0x020,
    TextNoClip = 0x100,
    TextNoPrefix = 0x800,
};

// A drawing surface: an off-screen picture with the state of a drawing context (selected font,
// text colour, text background mode, pen, brush, current position). Every operation is one call.
//
// A surface may also stand for a window (Window::WindowSurface, Dialog::WindowSurface): then it is
// the window's retained picture, and whatever is drawn on it shows on the screen at once.
//
// Coordinates are pixels; rectangles exclude their right and bottom edges. Drawing outside the
// picture is clipped, never an error.
//
// On a high-density screen the picture holds device pixels: a surface created for a width by
// height area has width x ratio by height x ratio pixels, where ratio is the application's device
// pixel ratio at creation, and every operation still takes the logical coordinates above, so that
// text and lines are drawn at the screen's full resolution rather than enlarged afterwards. At a
// ratio of 1 the two are the same. Bitmaps loaded from resources keep their own pixels (ratio 1).
class Surface final
{
public:
    Surface() = default;
    Surface(int width, int height) { Create(width, height); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // (Re)creates the picture, filled white, and resets the drawing state.
    void Create(int width, int height);
    // The same with an explicit device pixel ratio (1 for a picture of plain pixels).
    void Create(int width, int height, double pixelRatio);
    // Loads bitmap resource :/bitmap/<id>.ppm into a picture of its size. False when missing.
    bool LoadBitmap(int id);
    // Loads an image file or resource path, read as the format its name ends in. False when it cannot be read.
    bool LoadImage(const QString& path);
    void Release();

    bool IsCreated() const { return !image.isNull(); }
    // The size in logical pixels.
    int Width() const { return image.isNull() ? 0 : logicalWidth; }
    int Height() const { return image.isNull() ? 0 : logicalHeight; }
    // Device pixels per logical pixel.
    double PixelRatio() const { return ratio; }
    // The picture in device pixels, with its device pixel ratio set.
    const QImage& Image() const { return image; }
    // The application's device pixel ratio, which new surfaces take (1 without an application).
    static double CurrentPixelRatio();

    // Drawing state.
    void SelectFont(const Font& font);
    const Font& CurrentFont() const { return font; }
    void SetTextColour(Colour colour) { textColour = colour; }
    Colour TextColour() const { return textColour; }
    void SetTransparentBackground(bool transparent) { transparentBackground = transparent; }
    void SetBackgroundColour(Colour colour) { backgroundColour = colour; }
    void SelectPen(const Pen& pen) { this->pen = pen; }
    void SelectBrush(const Brush& brush) { this->brush = brush; }
    void MoveTo(int x, int y) { position = Point{x, y}; }
    Point CurrentPosition() const { return position; }

    // Fills the rectangle with the brush (a hollow brush fills nothing).
    void FillRect(const Rect& rect, const Brush& brush);
    void FillSolidRect(const Rect& rect, Colour colour) { FillRect(rect, Brush::Solid(colour)); }
    // One-pixel frame of the cx by cy box at (x, y): top and left edges in topLeft, bottom and
    // right edges in bottomRight; the two corners at the ends of the bottom and right edges take
    // bottomRight.
    void DrawFrame3D(int x, int y, int cx, int cy, Colour topLeft, Colour bottomRight);
    // The dotted one-pixel frame that marks the control with the keyboard focus, just inside the rectangle.
    void DrawFocusRect(const Rect& rect, Colour colour);
    // The same frame painted straight onto a window's painter.
    static void PaintFocusRect(QPainter& painter, const QRect& rect, Colour colour);
    // A line with the selected pen from the current position to (x, y); the end point itself is
    // not drawn. The current position becomes (x, y).
    void LineTo(int x, int y);
    // Outline of the rectangle with the selected pen, its inside filled with the selected brush
    // (nothing when the brush is hollow).
    void DrawRectangle(const Rect& rect);
    // Text with its top-left corner at (x, y), in the current font and text colour.
    void TextOut(int x, int y, std::string_view text);
    // Text laid out in the rectangle by the format flags and clipped to it (unless TextNoClip).
    // Ampersands are drawn as they are: no mnemonic prefixes (a glyph code may be '&').
    void DrawText(std::string_view text, const Rect& rect, unsigned format);
    // Width and cell height of a single-line text in the current font.
    Size TextExtent(std::string_view text) const;
    // Copies a width by height block from (sx, sy) of source to (x, y) here, unchanged.
    // Source and destination may be the same surface, with overlapping blocks.
    void BlockCopy(int x, int y, int width, int height, const Surface& source, int sx, int sy);
    // The same block of this surface painted onto a window's painter instead, limited to `area`: what
    // BlockCopy would put into the window's picture at (x, y). Returns the part of the window it covered.
    QRect PaintBlock(QPainter& painter, const QRect& area, int x, int y, int width, int height, int sx, int sy) const;
    void DrawIcon(int x, int y, const QPixmap& icon);

    // Colour of one logical pixel (its top-left device pixel; for tests and pictures); black outside the
    // picture.
    Colour PixelAt(int x, int y) const;

    // Used by the window classes: binds the surface to the window that shows it, so that
    // drawing on it schedules a repaint of the touched area.
    void AttachWindow(QWidget* window) { this->window = window; }
    void SetSuppressUpdates(bool suppress) { suppressUpdates = suppress; }
    // Limits every drawing operation to a region (logical pixels) until ClearClip: what lies outside it keeps
    // its pixels. A window that repaints only its invalid part draws its whole picture through this.
    void SetClip(const QRegion& region);
    void ClearClip();
    // Resizes the picture keeping its content at the top-left, new parts filled with fill.
    void Resize(int width, int height, Colour fill);

private:
    // The state of a fresh surface of that size, leaving the picture to the caller.
    void Reset(int width, int height, double pixelRatio);
    void Touched(const QRect& area);
    void ApplyClip(QPainter& painter) const;
    void PutPixelSpan(int x0, int y0, int x1, int y1);

    // The picture's rectangle of device pixels that covers a rectangle of logical pixels.
    QRect DeviceRect(const QRect& logical) const;

    QImage image;
    double ratio = 1.0;
    int logicalWidth = 0;
    int logicalHeight = 0;
    Font font;
    Colour textColour = Rgb(0, 0, 0);
    Colour backgroundColour = Rgb(255, 255, 255);
    QRegion clip;
    bool clipped = false;
    bool transparentBackground = false;
    Pen pen;
    Brush brush;
    Point position;
    QWidget* window = nullptr;
    bool suppressUpdates = false;
};

} // namespace kosha
