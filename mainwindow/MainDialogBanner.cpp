// MainDialog: the painted parts of the window — title, banner, footer, paint and the highlight
// of the banner buttons under the pointer.

#include "mainwindow/MainDialog.h"

#include "data/UnscrambleText.h"
#include "mainwindow/BannerTexts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kosha {
namespace {

// Areas of the art sheet (bitmap 165), as x, y, width, height.
constexpr Rect FooterTile{0, 0, 48, 18};
constexpr Rect StripeTile{0, 0, 48, 12};
constexpr Rect BackgroundTile{25, 18, 25 + 22, 18 + 45};
constexpr Rect LowerStripTile{0, 15, 15, 15 + 48};
constexpr Rect LeftArtwork{60, 4, 60 + 150, 4 + 50};
constexpr Rect RightArtwork{300, 4, 300 + 200, 4 + 50};
constexpr Point LeftArtworkAt{10, 15};
constexpr Point RightArtworkAt{150, 15};
// Where each button's highlighted image lies, relative to the button's own corner.
constexpr Point HighlightOffset{50, 42};
constexpr int HighlightRowsLess = 3;

// The banner buttons' hit and drawing areas: script search, information, Latin search,
// topics, quit.
constexpr std::array<Rect, 5> BannerButtonRects{
    {{10, 15, 55, 56}, {60, 15, 99, 56}, {113, 15, 154, 56}, {161, 15, 204, 56}, {212, 15, 260, 56}}};

// The texts right of the logo keep clear of it, and every text keeps clear of the window's right edge and of
// the controls on the lower band (the query box, the menu button and the no-match mark beside it).
constexpr int LogoRight = RightArtworkAt.x + RightArtwork.right - RightArtwork.left;
constexpr int TextGap = 12;
constexpr int EdgeGap = 10;
constexpr int NameX = 340;
constexpr int SmallNameX = 360;
constexpr int VersionOffset = 40;
constexpr int UpperRowTop = 10;
constexpr int LowerRowTop = 45;
constexpr int BandTextAbove = 23;

// Lays a tile every `tileWidth` pixels along a band of the picture, from its left edge past its right edge, as
// drawTileAt(x) draws one. Only the first is drawn: the rest are copies of what lies left of them, each copy doubling
// the band, which gives the same pixels as long as a copy lands on whole device pixels (a fractional pixel ratio
// draws every tile).
void TileBand(Surface& s, int tileWidth, int top, int bottom, const std::function<void(int x)>& drawTileAt)
{
    drawTileAt(0);
    const int width = s.Width();
    if (s.PixelRatio() != std::floor(s.PixelRatio())) {
        for (int x = tileWidth; x < width; x += tileWidth) {
            drawTileAt(x);
        }
        return;
    }
    for (int filled = tileWidth; filled < width; filled *= 2) {
        s.BlockCopy(filled, top, std::min(filled, width - filled), bottom - top, s, 0, top);
    }
}

constexpr Colour BannerText2Colour = Rgb(255, 255, 255);
constexpr Colour BannerText5Colour = Rgb(230, 100, 250);
constexpr Colour BannerTextColour = Rgb(0, 0, 0);

// The query box's rectangle, which the banner's paint leaves out (x 100 to 239, from T - 26
// to T - 5); the box is placed there at initialisation.
constexpr int QueryBoxLeft = 100;
constexpr int QueryBoxRight = 240;
constexpr int QueryBoxAbove = 26;
constexpr int QueryBoxBelow = 4;

} // namespace

void MainDialog::CreateBannerFont()
{
    FontDescription description;
    description.height = 16;
    description.width = 8;
    description.weight = smallScreen ? 100 : 400;
    description.face = smallScreen ? FaceRole::LatinFace : FaceRole::BannerFace;
    description.pitchAndFamily = 0x30;
    bannerFont.Create(description);
}

void MainDialog::SetButtonRects()
{
    buttonRects = BannerButtonRects;
    hoverActive = false;
}

void MainDialog::SetWindowTitle()
{
    unscrambler.SetBase(banner::TitleBase);
    SetTitle(unscrambler.DecodeGroups(banner::TitleText));
}

void MainDialog::DrawFooter(bool show)
{
    const int width = footerRect.Width();
    const int height = footerRect.Height();
    // Tiles 18 rows tall laid 12 rows apart: each row of tiles covers the lower part of the one
    // above, so only the last row shows a tile's lower rows.
    TileBand(footerSurface, FooterTile.Width(), 0, height, [&](int x) {
        for (int j = 0; j <= height / 12; ++j)
            footerSurface.BlockCopy(x, 12 * j, FooterTile.Width(), FooterTile.Height(), artSurface, FooterTile.left,
                                    FooterTile.top);
    });
    if (show)
        WindowSurface().BlockCopy(footerRect.left, footerRect.top, width, height, footerSurface, 0, 0);
}

void MainDialog::DrawBanner()
{
    const int width = bannerRect.Width();
    const int t = bannerRect.Height();
    Surface& s = bannerSurface;
    // The background, the lower strip and the stripes, each laid across the whole width before the next.
    const int backgroundRows = (t - 80) / 45 + 1;
    TileBand(s, BackgroundTile.Width(), 0, 45 * backgroundRows, [&](int x) {
        for (int j = 0; j < backgroundRows; ++j)
            s.BlockCopy(x, 45 * j, BackgroundTile.Width(), BackgroundTile.Height(), artSurface, BackgroundTile.left,
                        BackgroundTile.top);
    });
    TileBand(s, LowerStripTile.Width(), t - 80, t - 80 + LowerStripTile.Height(), [&](int x) {
        s.BlockCopy(x, t - 80, LowerStripTile.Width(), LowerStripTile.Height(), artSurface, LowerStripTile.left,
                    LowerStripTile.top);
    });
    TileBand(s, StripeTile.Width(), t - 32, t - 32 + 3 * 12, [&](int x) {
        for (int k = 0; k <= 2; ++k)
            s.BlockCopy(x, t - 32 + 12 * k, StripeTile.Width(), StripeTile.Height(), artSurface, StripeTile.left,
                        StripeTile.top);
    });
    s.BlockCopy(LeftArtworkAt.x, LeftArtworkAt.y, LeftArtwork.Width(), LeftArtwork.Height(), artSurface,
                LeftArtwork.left, LeftArtwork.top);
    s.BlockCopy(RightArtworkAt.x, RightArtworkAt.y, RightArtwork.Width(), RightArtwork.Height(), artSurface,
                RightArtwork.left, RightArtwork.top);

    s.SelectFont(bannerFont);
    s.SetTransparentBackground(true);
    s.SetTextColour(BannerTextColour);
    s.TextOut(10, t - BandTextAbove, banner::BannerText1);

    // Each text stands where the design puts it when the window is wide enough, and is left out where it would
    // run into the logo, the controls of the lower band or the window's edge: a narrow window shows fewer texts,
    // never texts over each other.
    bannerTexts = BannerTextsShown{};
    const int right = width - EdgeGap;
    const std::string source = UnscrambleText(banner::BannerText2, banner::BannerKey2);
    const int sourceWidth = s.TextExtent(source).cx;
    const QWidget* menu = ControlWidget(MenuButtonId);
    const int bandControlsRight =
        std::max((menu != nullptr ? menu->geometry().right() + 1 : queryInput.geometry().right() + 1) + TextGap +
                     noMatchMark.sizeHint().width() + TextGap,
                 bandLabelsRight + TextGap);
    if (right - sourceWidth >= bandControlsRight) {
        s.SetTextColour(BannerText2Colour);
        bannerTexts.source = true;
        bannerTexts.sourceRect = Rect{right - sourceWidth, t - BandTextAbove, right, t};
        s.DrawText(source, Rect{bandControlsRight, t - BandTextAbove, right, t}, TextRight);
    }

    const int x0 = std::max(width - (smallScreen ? SmallNameX : NameX), LogoRight + TextGap);
    unscrambler.SetBase(banner::BannerBase);
    const std::string motto = unscrambler.DecodeGroups(banner::BannerText4);
    const std::string version = UnscrambleText(banner::BannerText5, banner::BannerKey5);
    const Size nameSize = s.TextExtent(banner::BannerText3);
    const Size versionSize = s.TextExtent(version);
    const Size mottoSize = s.TextExtent(motto);
    s.SetTextColour(BannerTextColour);
    if (x0 + nameSize.cx <= right) {
        bannerTexts.name = true;
        bannerTexts.nameRect = Rect{x0, UpperRowTop, x0 + nameSize.cx, UpperRowTop + nameSize.cy};
        s.TextOut(x0, UpperRowTop, banner::BannerText3);
    }
    if (x0 + mottoSize.cx <= right) {
        bannerTexts.motto = true;
        bannerTexts.mottoRect = Rect{x0, LowerRowTop, x0 + mottoSize.cx, LowerRowTop + mottoSize.cy};
        s.TextOut(x0, LowerRowTop, motto);
    }
    const int versionX = x0 + VersionOffset;
    if (bannerTexts.name && versionX + versionSize.cx <= right) {
        bannerTexts.version = true;
        bannerTexts.versionRect = Rect{versionX, UpperRowTop, versionX + versionSize.cx, UpperRowTop + versionSize.cy};
        s.SetTextColour(BannerText5Colour);
        s.TextOut(versionX, UpperRowTop, version);
    }
}

std::array<MainDialog::Block, 5> MainDialog::PaintedBlocks() const
{
    // The footer, then the banner in four pieces around the query box, so that the box is never painted
    // over: above it, left of it, right of it, and the thin band below it.
    const int width = bannerRect.Width();
    const int t = bannerRect.Height();
    const int boxTop = t - QueryBoxAbove;
    const int boxBottom = t - QueryBoxBelow;
    return {{
        {footerRect.left, footerRect.top, footerRect.Width(), footerRect.Height(), &footerSurface, 0, 0},
        {0, 0, width, boxTop, &bannerSurface, 0, 0},
        {0, boxTop, QueryBoxLeft, t - boxTop, &bannerSurface, 0, boxTop},
        {QueryBoxRight, boxTop, width - QueryBoxRight, t - boxTop, &bannerSurface, QueryBoxRight, boxTop},
        {QueryBoxLeft, boxBottom, QueryBoxRight - QueryBoxLeft, t - boxBottom, &bannerSurface, QueryBoxLeft, boxBottom},
    }};
}

void MainDialog::OnPaint(Surface& window)
{
    for (const Block& b : PaintedBlocks()) {
        window.BlockCopy(b.x, b.y, b.width, b.height, *b.source, b.sx, b.sy);
    }
}

bool MainDialog::PaintDirect(QPainter& painter, const QRect& area)
{
    // The window's picture would hold nothing but these blocks on the background: until something draws
    // onto the window (a highlighted button, the footer's redraw), they are painted straight from the banner
    // and footer pictures.
    QRegion rest(area);
    for (const Block& b : PaintedBlocks()) {
        rest -= b.source->PaintBlock(painter, area, b.x, b.y, b.width, b.height, b.sx, b.sy);
    }
    for (const QRect& r : rest) {
        painter.fillRect(r, ToQColor(BackgroundColour()));
    }
    return true;
}

void MainDialog::OnPointerMove(Point p)
{
    int found = -1;
    for (int i = 0; i < static_cast<int>(buttonRects.size()); ++i) {
        if (buttonRects[static_cast<std::size_t>(i)].Contains(p)) {
            found = i;
            break;
        }
    }
    if (found >= 0) {
        if (hoverActive && hoverButton != found)
            Invalidate(buttonRects[static_cast<std::size_t>(hoverButton)]);
        // Drawn on every move inside the button, not only on entering it: a repaint in
        // between shows the normal image again.
        const Rect& button = buttonRects[static_cast<std::size_t>(found)];
        WindowSurface().BlockCopy(button.left, button.top, button.Width(), button.Height() - HighlightRowsLess,
                                  artSurface, button.left + HighlightOffset.x, button.top + HighlightOffset.y);
        hoverActive = true;
        hoverButton = found;
    } else if (hoverActive) {
        Invalidate(buttonRects[static_cast<std::size_t>(hoverButton)]);
        hoverActive = false;
    }
}

void MainDialog::mouseMoveEvent(QMouseEvent* event)
{
    OnPointerMove(Point{event->position().toPoint().x(), event->position().toPoint().y()});
    Dialog::mouseMoveEvent(event);
}

} // namespace kosha
