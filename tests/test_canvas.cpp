// The canvas draws exact pixels: boxes with both corners, transparent text without smoothing,
// copies that never read outside their sheet.
#include "platform/Canvas.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr ColorValue Background = 0x00402010;
constexpr ColorValue Ink = 0x000000FF;

ColorValue Pixel(const Canvas& canvas, int x, int y) {
    return FromQColor(QColor(canvas.Image().pixel(x, y)));
}

Canvas Blank(int width = 60, int height = 40) {
    Canvas canvas(width, height);
    canvas.FilledBox(0, 0, width - 1, height - 1, Background);
    return canvas;
}

std::set<ColorValue> Colours(const Canvas& canvas) {
    std::set<ColorValue> colours;
    for (int y = 0; y < canvas.Image().height(); ++y)
        for (int x = 0; x < canvas.Image().width(); ++x) colours.insert(Pixel(canvas, x, y));
    return colours;
}

TEST(CanvasTest, BoxesIncludeBothCorners) {
    Canvas canvas = Blank();
    canvas.Box(10, 5, 20, 15, Ink);
    for (auto [x, y] : {std::pair{10, 5}, {20, 5}, {10, 15}, {20, 15}, {15, 5}, {10, 10}})
        EXPECT_EQ(Pixel(canvas, x, y), Ink);
    EXPECT_EQ(Pixel(canvas, 15, 10), Background) << "an outline leaves the inside";
    EXPECT_EQ(Pixel(canvas, 21, 15), Background);
    EXPECT_EQ(Pixel(canvas, 20, 16), Background);

    canvas.FilledBox(30, 20, 32, 22, Ink);
    EXPECT_EQ(Pixel(canvas, 31, 21), Ink);
    EXPECT_EQ(Pixel(canvas, 32, 22), Ink);
    EXPECT_EQ(Pixel(canvas, 33, 22), Background);
    EXPECT_EQ(Pixel(canvas, 29, 20), Background);
}

TEST(CanvasTest, BoxesReachingBeyondTheEdgeAreCut) {
    Canvas canvas = Blank();
    canvas.FilledBox(-5, -5, 100, 100, Ink);
    EXPECT_EQ(Colours(canvas), std::set<ColorValue>{Ink});
}

TEST(CanvasTest, TextIsTransparentAndUnsmoothed) {
    Canvas canvas = Blank(120, 30);
    canvas.SetFontName("MS Sans Serif");
    canvas.SetFontSize(10);
    canvas.SetFontBold(true);
    canvas.SetForeColor(Ink);
    canvas.SetCurrentX(3);
    canvas.SetCurrentY(2);
    canvas.Print("100%");
    EXPECT_EQ(Colours(canvas), (std::set<ColorValue>{Background, Ink})) << "only ink or untouched background";
    // The text's top-left corner is at the drawing position: nothing above or left of it.
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(Pixel(canvas, x, y), Background);
    for (int y = 0; y < 30; ++y) EXPECT_EQ(Pixel(canvas, 2, y), Background);
    const double width = canvas.TextWidth("100%");
    const double height = canvas.TextHeight("100%");
    EXPECT_GT(width, 20);
    EXPECT_LT(width, 50);
    EXPECT_EQ(width, std::round(width)) << "whole pixels";
    EXPECT_GE(height, 12);
    EXPECT_LE(height, 18);
}

TEST(CanvasTest, FontNamesMapToInstalledFamilies) {
    EXPECT_EQ(QFontInfo(MappedFont("MS Sans Serif", 8, false)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(MappedFont("Symbol", 16, true)).family(), "DejaVu Sans");
    EXPECT_TRUE(QFontInfo(MappedFont("Symbol", 16, true)).bold());
}

TEST(CanvasTest, SymbolFontShowsA5AsTheInfinitySign) {
    EXPECT_EQ(SymbolFontText(QString(QChar(0xA5))), QString(QChar(0x221E)));
    Canvas symbol = Blank(60, 40);
    symbol.SetFontName("Symbol");
    symbol.SetFontSize(16);
    symbol.SetFontBold(true);
    symbol.SetForeColor(Ink);
    symbol.Print(QString(QChar(0xA5)));
    Canvas infinity = Blank(60, 40);
    infinity.SetFontName("DejaVu Sans");
    infinity.SetFontSize(16);
    infinity.SetFontBold(true);
    infinity.SetForeColor(Ink);
    infinity.Print(QString(QChar(0x221E)));
    EXPECT_EQ(symbol.Image(), infinity.Image());
    EXPECT_GT(Colours(symbol).count(Ink), 0u);
}

TEST(CanvasTest, CellCopiesReadNothingOutsideTheSheet) {
    QImage sheet(20, 10, QImage::Format_RGB32);
    sheet.fill(ToQColor(Ink));
    Canvas canvas = Blank();
    canvas.BitBlt(5, 5, 40, 20, sheet, 10, 0);  // only 10 x 10 of the source lies inside the sheet
    EXPECT_EQ(Pixel(canvas, 5, 5), Ink);
    EXPECT_EQ(Pixel(canvas, 14, 14), Ink);
    EXPECT_EQ(Pixel(canvas, 15, 5), Background);
    EXPECT_EQ(Pixel(canvas, 5, 15), Background);
    canvas.BitBlt(0, 0, 10, 10, sheet, -5, -5);
    EXPECT_EQ(Pixel(canvas, 4, 4), Background);
    EXPECT_EQ(Pixel(canvas, 5, 5), Ink);
}

TEST(CanvasTest, PictureIsPlacedUnscaledAndCut) {
    QImage picture(80, 50, QImage::Format_RGB32);
    picture.fill(ToQColor(Ink));
    picture.setPixelColor(59, 39, Qt::white);
    Canvas canvas = Blank(60, 40);
    canvas.SetPicture(picture);
    EXPECT_EQ(Pixel(canvas, 0, 0), Ink);
    EXPECT_EQ(Pixel(canvas, 59, 39), 0x00FFFFFFu);
}

}  // namespace
