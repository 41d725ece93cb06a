// The program on a high-density screen: this test program runs with QT_SCALE_FACTOR=2, set below before the
// shared test main makes the application object.
#include "mainwindow/MainDialog.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "platform/Surface.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <memory>

namespace kosha {
namespace {

// Two device pixels to the logical pixel for the whole run: set while the program loads, before main.
const bool scaleFactorSet = qputenv("QT_SCALE_FACTOR", "2");

// The share of 2 x 2 blocks of device pixels, on even coordinates, inside the rectangle (logical pixels)
// whose four pixels are not all the same. A picture drawn at one pixel per logical pixel and enlarged
// afterwards has none: all its detail comes in whole blocks.
double FineDetail(const QImage& picture, const QRect& logical)
{
    const double ratio = picture.devicePixelRatio();
    int blocks = 0;
    int fine = 0;
    for (int y = static_cast<int>(logical.top() * ratio); y + 1 < static_cast<int>(logical.bottom() * ratio); y += 2) {
        for (int x = static_cast<int>(logical.left() * ratio); x + 1 < static_cast<int>(logical.right() * ratio);
             x += 2) {
            if (!picture.valid(x + 1, y + 1)) {
                continue;
            }
            const QRgb p = picture.pixel(x, y);
            const bool same =
                picture.pixel(x + 1, y) == p && picture.pixel(x, y + 1) == p && picture.pixel(x + 1, y + 1) == p;
            ++blocks;
            fine += same ? 0 : 1;
        }
    }
    return blocks == 0 ? 0.0 : static_cast<double>(fine) / blocks;
}

TEST(HiDpiSurface, TakesTheApplicationsRatioAndKeepsLogicalCoordinates)
{
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
    Surface surface(100, 50);
    EXPECT_DOUBLE_EQ(surface.PixelRatio(), 2.0);
    EXPECT_EQ(surface.Width(), 100);
    EXPECT_EQ(surface.Height(), 50);
    EXPECT_EQ(surface.Image().size(), QSize(200, 100));
    surface.FillSolidRect(Rect{10, 10, 20, 15}, Rgb(200, 0, 0));
    EXPECT_EQ(surface.PixelAt(10, 10), Rgb(200, 0, 0));
    EXPECT_EQ(surface.PixelAt(19, 14), Rgb(200, 0, 0));
    EXPECT_EQ(surface.PixelAt(20, 14), Rgb(255, 255, 255));
    EXPECT_EQ(surface.Image().pixel(39, 29), qRgb(200, 0, 0));
    EXPECT_EQ(surface.Image().pixel(40, 29), qRgb(255, 255, 255));
}

TEST(HiDpiSurface, BlockCopyMovesDevicePixelsUnchanged)
{
    Surface source(120, 40);
    const Font font(FontDescription{.height = 21, .width = 7, .weight = 400, .face = FaceRole::LatinFace});
    source.SelectFont(font);
    source.TextOut(2, 2, "Kosha dictionary");
    ASSERT_GT(FineDetail(source.Image(), QRect(0, 0, 120, 40)), 0.01);
    Surface target(200, 100);
    target.BlockCopy(30, 20, 120, 40, source, 0, 0);
    EXPECT_EQ(target.Image().copy(60, 40, 240, 80), source.Image().copy(0, 0, 240, 80));
}

TEST(HiDpiSurface, TheDetailMeasureSeesNothingFineInAnEnlargedPicture)
{
    // The same text drawn at one pixel per logical pixel and enlarged: what a surface without the
    // device pixel ratio would show.
    Surface plain;
    plain.Create(120, 40, 1.0);
    const Font font(FontDescription{.height = 21, .width = 7, .weight = 400, .face = FaceRole::LatinFace});
    plain.SelectFont(font);
    plain.TextOut(2, 2, "Kosha dictionary");
    QImage enlarged = plain.Image().scaled(240, 80);
    enlarged.setDevicePixelRatio(2.0);
    EXPECT_EQ(FineDetail(enlarged, QRect(0, 0, 120, 40)), 0.0);
}

TEST(HiDpiSurface, ALoadedBitmapKeepsItsOwnPixels)
{
    Surface bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(164));
    EXPECT_DOUBLE_EQ(bitmap.PixelRatio(), 1.0);
    EXPECT_EQ(bitmap.Image().width(), bitmap.Width());
}

class HiDpiMainWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetMessageHandler([](const MessageRecord&) { return IdOk; });
        main = std::make_unique<MainDialog>();
        main->ShowModeless();
        // Wide enough for every text of the banner (the offscreen screen is 400 logical pixels wide at this ratio).
        main->setWindowState(Qt::WindowNoState);
        main->resize(1000, 700);
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }
    static void TearDownTestSuite()
    {
        main.reset();
        SetMessageHandler(nullptr);
    }
    static std::unique_ptr<MainDialog> main;
};

std::unique_ptr<MainDialog> HiDpiMainWindow::main;

TEST_F(HiDpiMainWindow, ListsBannerAndHindiAreDrawnAtDeviceResolution)
{
    const QImage picture = main->grab().toImage();
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.width(), main->width() * 2);

    // The entry list: its Hindi meaning column and its Latin key column.
    const QRect list = main->GetEntryList().geometry();
    const QRect rows(list.left(), list.top() + 30, list.width(), list.height() - 40);
    EXPECT_GT(FineDetail(picture, rows), 0.02);
    // The banner's texts.
    const MainDialog::BannerTextsShown& texts = main->GetBannerTexts();
    ASSERT_TRUE(texts.name && texts.motto && texts.source);
    for (const Rect& text : {texts.mottoRect, texts.sourceRect}) {
        EXPECT_GT(FineDetail(picture, text.ToQRect()), 0.02);
    }
}

} // namespace
} // namespace kosha
