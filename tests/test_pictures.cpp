// The pictures the windows carry: their sizes, and the editor background's layout, which the program
// draws into pixel for pixel.

#include "assets/RawPictures.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A picture as drawn into assets/; the executable carries them in another form.
QImage DrawnPicture(const QString& name) {
    // A PNG that can't be read gives a null QImage and no error, so tests that compare whole
    // pictures assert isNull() before they rely on the result. STASHWERK_SOURCE_DIR has to be a
    // string literal, because it is joined to the path at compile time.
    return QImage(QString(STASHWERK_SOURCE_DIR "/assets/") + name);
}

// A picture as the executable carries it, by the name of the PNG it is made from.
QImage LoadPicture(const QString& name) {
    // The map holds function pointers, so a picture is made when it is asked for, not when the map
    // is built. A name without an entry here yields a null image, which LoadsAtItsLaidOutSize
    // reports as not carried.
    static const std::map<QString, QImage (*)()> carried = {{"about_banner.png", AboutBanner},
                                                            {"editor_icon_16.png", EditorIcon16},
                                                            {"editor_icon_32.png", EditorIcon32},
                                                            {"about_icon_16.png", AboutIcon16},
                                                            {"about_icon_32.png", AboutIcon32}};
    const auto found = carried.find(name);
    return found == carried.end() ? QImage() : found->second();
}

// Rectangles given by their first and last pixel, as the layout is measured.
QRect Span(int left, int right, int top, int bottom) {
    // QRect built from two points includes both corners, so Span(27, 187, 13, 72) is 161 pixels
    // wide and 60 high. Mind the argument order: both columns first, then both rows.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// qRgb sets alpha to 255, and so does pixel() on a Format_RGB32 image, which is why these
// constants can be compared with == against the converted background.
const QRgb WindowGrey = qRgb(132, 132, 132);
const QRgb PanelColor = qRgb(33, 0, 140);
const QRgb LabelColor = qRgb(16, 0, 107);
const QRgb PortraitNavy = qRgb(0, 0, 66);

// The frame is 98 by 92 pixels and the window inside it 78 by 80, which leaves a ring 10 pixels
// wide at the left and right and 6 above and below.
const QRect PortraitFrame = Span(12, 109, 82, 173);
const QRect PortraitWindow = Span(22, 99, 88, 167);
const QRect LogoBox = Span(311, 515, 345, 386);
const QRect EquipLabelBox = Span(8, 24, 5, 70);

std::string Describe(QRgb colour) {
    return "(" + std::to_string(qRed(colour)) + ", " + std::to_string(qGreen(colour)) + ", " +
           std::to_string(qBlue(colour)) + ")";
}

bool IsGreyShade(QRgb colour) {
    return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
}
// The limits leave room for shaded reds: (128, 64, 64) still counts, (127, 0, 0) does not.
bool IsRed(QRgb colour) {
    return qRed(colour) >= 128 && qGreen(colour) <= 64 && qBlue(colour) <= 64;
}
// The mask drops the alpha byte. Opaque black is 0xFF000000, so a plain comparison with 0 would
// miss it.
bool IsBlack(QRgb colour) {
    return (colour & 0xFFFFFF) == 0;
}

// The box around every pixel in area that fails the test; empty when none does.
template <typename Test>
QRect Where(const QImage& image, const QRect& area, Test test) {
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. Each pixel
    // for which test returns true widens the box: hits at (5, 7) and (9, 3) give columns 5 to 9
    // and rows 3 to 7. The box can therefore also enclose pixels that were no hits.
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y))) found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The first pixel in area that is not the colour, scanning row by row.
std::optional<QPoint> FirstPixelNot(const QImage& image, const QRect& area, QRgb colour) {
    // The area must lie inside the image, since pixel() has no defined result outside it. The
    // spans used here reach column 529 and row 398, so the background needs at least 530 by 399
    // pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Reports one stray pixel per area, so a wholly wrong area gives one message instead of thousands.
// The failure is not fatal: a caller that checks several areas goes on to the next one.
void ExpectFlat(const QImage& image, const QRect& area, QRgb colour) {
    const std::optional<QPoint> stray = FirstPixelNot(image, area, colour);
    if (stray) {
        ADD_FAILURE() << "pixel (" << stray->x() << ", " << stray->y() << ") is "
                      << Describe(image.pixel(*stray)) << ", not " << Describe(colour);
    }
}

// The editor background, read once and compared as plain RGB.
class EditorBackground : public ::testing::Test {
  protected:
    // GoogleTest runs this once before the first test of a suite. The fixtures derived from this
    // class form suites of their own and inherit it, so each of them loads the picture again into
    // the same two static images.
    static void SetUpTestSuite() {
        indexed = DrawnPicture("editor_background.png");
        image = indexed.convertToFormat(QImage::Format_RGB32);
    }
    // Keeps the format the PNG was read in, because the conversion to RGB32 discards the palette
    // that the colour count test looks at.
    static QImage indexed;
    static QImage image;
};
QImage EditorBackground::indexed;
QImage EditorBackground::image;

// ---- sizes -----------------------------------------------------------------------------------------

struct PictureSize {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds PrintTo through the parameter's namespace and shows the name in its output
// instead of the bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const PictureSize& picture, std::ostream* out) {
    *out << picture.name;
}

class PictureSizes : public ::testing::TestWithParam<PictureSize> {};

TEST_P(PictureSizes, LoadsAtItsLaidOutSize) {
    const QImage picture = LoadPicture(GetParam().name);
    // A fatal check, so a picture that isn't there gives this one message and no second one about
    // a size of 0 by 0.
    ASSERT_FALSE(picture.isNull()) << GetParam().name << " is not carried";
    EXPECT_EQ(picture.size(), QSize(GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureSizes,
                         ::testing::Values(PictureSize{"about_banner.png", 400, 98},
                                           PictureSize{"editor_icon_16.png", 16, 16},
                                           PictureSize{"editor_icon_32.png", 32, 32},
                                           PictureSize{"about_icon_16.png", 16, 16},
                                           PictureSize{"about_icon_32.png", 32, 32}));

// ---- the pictures the executable carries as raw pixels ---------------------------------------------

// The pictures the editor copies from, as the executable carries them.
struct CarriedSheet {
    const char* name;
    // Held as a function, so registering the test parameters unpacks nothing; the picture is made
    // inside the test that calls it.
    Picture (*carried)();
};

void PrintTo(const CarriedSheet& sheet, std::ostream* out) {
    *out << sheet.name;
}

class CarriedSheets : public ::testing::TestWithParam<CarriedSheet> {};

// Unpacked from the PNGs when building: every pixel the same, at the laid-out size, and no more
// than three bytes a pixel.
TEST_P(CarriedSheets, ShowExactlyThePixelsOfTheirPng) {
    // QImage's == also compares the pixel format, so the PNG is brought to RGB32 for the
    // comparison with ToImage() below.
    const QImage drawn = DrawnPicture(GetParam().name).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawn.isNull());
    const Picture carried = GetParam().carried();
    ASSERT_EQ(QSize(carried.width(), carried.height()), drawn.size());
    EXPECT_LE(carried.Bytes(), 3u * drawn.width() * drawn.height());
    EXPECT_EQ(carried.ToImage(), drawn);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CarriedSheets,
                         ::testing::Values(CarriedSheet{"editor_background.png", BackgroundPicture},
                                           CarriedSheet{"items_small.png", SmallItemSheet},
                                           CarriedSheet{"items_large.png", LargeItemSheet},
                                           CarriedSheet{"portraits.png", PortraitSheet}));

// A copy of a stretch of a row reads the same colours from a picture of runs as from its pixels:
// stretches that start and end inside runs, at their edges, and a whole row.
TEST(CarriedSheets, GiveEveryStretchOfARowAsThePixelsHaveIt) {
    const Picture carried = LargeItemSheet();
    const QImage drawn = DrawnPicture("items_large.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(carried.isNull());
    // As long as a whole row, the longest stretch asked for below.
    std::vector<QRgb> buffer(static_cast<std::size_t>(drawn.width()));
    for (const int y : {0, 70, 1000, drawn.height() - 1}) {
        // Reading a scan line as QRgb works because RGB32 stores 32 bits a pixel; on the palette
        // form of a picture it would misread the bytes.
        const auto* pixels = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        // The first entry spells out std::pair, which settles the type of the list; the others can
        // then be bare braces. Each is a start column and a count: {215, 2} reads columns 215 and
        // 216, {432, 216} reads 432 to 647. {2159, 1} needs a sheet at least 2160 pixels wide.
        for (const auto& [x, count] :
             {std::pair{0, drawn.width()}, {0, 1}, {215, 2}, {432, 216}, {2159, 1}, {1000, 37}, {1, 2158}}) {
            // The colours are read through the returned pointer, not from the buffer, so the test
            // doesn't depend on Row having filled the buffer.
            const QRgb* row = carried.Row(x, y, count, buffer.data());
            // Whole 32-bit values are compared, so Row must deliver an alpha of 255 as RGB32 does.
            EXPECT_TRUE(std::equal(row, row + count, pixels + x))
                << "row " << y << " from " << x << ", " << count;
        }
    }
}

// The other pictures keep their pixels, transparency included, and no more than three bytes a
// pixel where the picture is opaque.
struct CarriedImage {
    const char* name;
    QImage (*carried)();
};

void PrintTo(const CarriedImage& image, std::ostream* out) {
    *out << image.name;
}

class CarriedImages : public ::testing::TestWithParam<CarriedImage> {};

TEST_P(CarriedImages, ShowExactlyThePixelsOfTheirPng) {
    // Kept unconverted for the depth check below: after the conversion to ARGB32,
    // hasAlphaChannel() would be true for an opaque picture too.
    const QImage png = DrawnPicture(GetParam().name);
    ASSERT_FALSE(png.isNull());
    const QImage drawn = png.convertToFormat(QImage::Format_ARGB32);
    const QImage carried = GetParam().carried();
    ASSERT_EQ(carried.size(), drawn.size());
    // An upper bound, not an exact depth: a palette picture of 8 bits passes in both cases, while
    // 32 bits pass only if the PNG has an alpha channel.
    EXPECT_LE(carried.depth(), png.hasAlphaChannel() ? 32 : 24);
    // Both sides are ARGB32 here, so transparency is compared along with the colours and a
    // different storage format doesn't count as a difference.
    EXPECT_EQ(carried.convertToFormat(QImage::Format_ARGB32), drawn);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CarriedImages,
                         ::testing::Values(CarriedImage{"about_banner.png", AboutBanner},
                                           CarriedImage{"editor_icon_16.png", EditorIcon16},
                                           CarriedImage{"editor_icon_32.png", EditorIcon32},
                                           CarriedImage{"about_icon_16.png", AboutIcon16},
                                           CarriedImage{"about_icon_32.png", AboutIcon32}));

// ---- the background's colours ----------------------------------------------------------------------

TEST_F(EditorBackground, UsesAPaletteOfAtMostSixteenColours) {
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_LE(indexed.colorCount(), 16);
    // Counts the colours the pixels really show, whereas colorCount() also includes palette
    // entries that no pixel uses.
    QSet<QRgb> used;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) used.insert(image.pixel(x, y));
    }
    EXPECT_LE(used.size(), 16);
}

// ---- flat areas ------------------------------------------------------------------------------------

struct Area {
    const char* name;
    QRect rect;
    QRgb colour;
};

void PrintTo(const Area& area, std::ostream* out) {
    *out << area.name;
}

// The panels the program draws items, portraits and pictures into: flat, and ending exactly at their
// edges.
const Area Panels[] = {
    {"equipped panel", Span(27, 187, 13, 72), PanelColor},
    {"carried panel", Span(211, 290, 13, 72), PanelColor},
    {"inventory panel", Span(131, 290, 89, 328), PanelColor},
    {"portrait window", PortraitWindow, PortraitNavy},
    {"large picture panel", Span(303, 518, 1, 136), LabelColor},
};

// The caption column's parts around the portrait frame, and the grey the program draws on at run time.
const Area FlatBackdrops[] = {
    {"caption column left of the frame", Span(3, 11, 77, 396), LabelColor},
    {"caption column right of the frame", Span(110, 120, 77, 396), LabelColor},
    {"caption column below the frame", Span(3, 120, 174, 396), LabelColor},
    {"caption band", Span(3, 200, 77, 81), LabelColor},
    {"caption strip", Span(196, 200, 1, 76), LabelColor},
    {"description area", Span(303, 518, 144, 212), WindowGrey},
    {"slots 8 and 9", Span(131, 290, 329, 388), WindowGrey},
    {"gutter left of the large picture", Span(291, 302, 0, 398), WindowGrey},
    {"gutter right of the caption column", Span(121, 130, 82, 398), WindowGrey},
    {"top row", Span(0, 529, 0, 0), WindowGrey},
    {"bottom rows", Span(0, 529, 397, 398), WindowGrey},
    {"right margin", Span(519, 529, 0, 398), WindowGrey},
};

// EditorBackground already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base and make the fixture ambiguous.
class BackgroundPanel : public EditorBackground, public ::testing::WithParamInterface<Area> {};

TEST_P(BackgroundPanel, IsFlat) {
    ExpectFlat(image, GetParam().rect, GetParam().colour);
}

TEST_P(BackgroundPanel, EndsAtItsEdges) {
    // For the equipped panel, columns 27 to 187 and rows 13 to 72, the points at the top left
    // corner are (26, 13) and (27, 12). They must merely differ from the panel's colour, not be
    // window grey, because the portrait window borders on its frame. A panel needs a pixel of room
    // on every side; the large picture panel starts at row 1, which leaves row 0 for this.
    const QRect r = GetParam().rect;
    // Beside each corner, one step out across each edge.
    const QPoint outside[] = {
        r.topLeft() + QPoint(-1, 0),    r.topLeft() + QPoint(0, -1),    r.topRight() + QPoint(1, 0),
        r.topRight() + QPoint(0, -1),   r.bottomLeft() + QPoint(-1, 0), r.bottomLeft() + QPoint(0, 1),
        r.bottomRight() + QPoint(1, 0), r.bottomRight() + QPoint(0, 1),
    };
    for (const QPoint& p : outside) {
        EXPECT_NE(image.pixel(p), GetParam().colour)
            << "the colour runs over the edge at (" << p.x() << ", " << p.y() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, BackgroundPanel, ::testing::ValuesIn(Panels));

// A separate fixture without an edge test: these areas adjoin or overlap others of the same
// colour, such as the caption band and the column left of the frame, so their own edges are not
// where the colour ends.
class BackgroundBackdrop : public EditorBackground, public ::testing::WithParamInterface<Area> {};

TEST_P(BackgroundBackdrop, IsFlat) {
    ExpectFlat(image, GetParam().rect, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Layout, BackgroundBackdrop, ::testing::ValuesIn(FlatBackdrops));

// The caption column is one joined shape, so its edges are checked where it meets the grey.
TEST_F(EditorBackground, CaptionColumnEndsAtItsEdges) {
    // The shape is columns 3 to 120 over rows 77 to 396, with a band along rows 77 to 81 out to
    // column 200 and a strip up columns 196 to 200 to row 1. The points lie one step outside its
    // corners; (121, 82) and (195, 76) sit in the two inner corners where band, column and strip
    // meet.
    const QPoint outside[] = {
        {2, 77},   {2, 396}, {3, 397}, {120, 397}, {121, 396}, {121, 82}, {200, 82},
        {201, 81}, {201, 1}, {200, 0}, {196, 0},   {195, 1},   {195, 76}, {3, 76},
    };
    for (const QPoint& p : outside) {
        EXPECT_NE(image.pixel(p), LabelColor) << "caption colour at (" << p.x() << ", " << p.y() << ")";
    }
}

TEST_F(EditorBackground, PortraitFrameIsAGreyRingFlushWithItsOuterEdge) {
    QSet<QRgb> shades;
    for (int y = PortraitFrame.top(); y <= PortraitFrame.bottom(); ++y) {
        for (int x = PortraitFrame.left(); x <= PortraitFrame.right(); ++x) {
            // Skipping the window leaves just the ring of the frame.
            if (PortraitWindow.contains(x, y)) continue;
            const QRgb colour = image.pixel(x, y);
            EXPECT_TRUE(IsGreyShade(colour)) << "(" << x << ", " << y << ") is " << Describe(colour);
            shades.insert(colour);
        }
    }
    // Needed beside the grey check, since WindowGrey is itself a grey shade and a ring drawn in it
    // would pass that check.
    EXPECT_FALSE(shades.contains(WindowGrey)) << "the frame does not stand out from the window grey";
    // The caption column shows right up to the frame on every side.
    const QRect around = PortraitFrame.adjusted(-1, -1, 1, 1);
    // The rectangle one pixel outside the frame covers columns 11 to 110 and rows 81 to 174.
    for (int x = around.left(); x <= around.right(); ++x) {
        EXPECT_EQ(image.pixel(x, around.top()), LabelColor) << "above the frame at x " << x;
        EXPECT_EQ(image.pixel(x, around.bottom()), LabelColor) << "below the frame at x " << x;
    }
    for (int y = around.top(); y <= around.bottom(); ++y) {
        EXPECT_EQ(image.pixel(around.left(), y), LabelColor) << "left of the frame at y " << y;
        EXPECT_EQ(image.pixel(around.right(), y), LabelColor) << "right of the frame at y " << y;
    }
}

// ---- decorations -----------------------------------------------------------------------------------

struct Bar {
    const char* name;
    QRect rect;
};

void PrintTo(const Bar& bar, std::ostream* out) {
    *out << bar.name;
}

class BackgroundBar : public EditorBackground, public ::testing::WithParamInterface<Bar> {};

TEST_P(BackgroundBar, IsGreenAndBrownOverItsWholeSpan) {
    const QRect r = GetParam().rect;
    // The comparisons are strict, so a grey such as (132, 132, 132), with three equal channels, is
    // neither green nor brown.
    const auto isGreen = [](QRgb c) { return qGreen(c) > qRed(c) && qGreen(c) > qBlue(c); };
    const auto isBrown = [](QRgb c) { return qRed(c) > qGreen(c) && qGreen(c) > qBlue(c); };
    // First no pixel may be of another kind, then both colours must occur; without the two checks
    // after this one, a bar in a single colour would pass.
    EXPECT_TRUE(Where(image, r, [&](QRgb c) { return !isGreen(c) && !isBrown(c); }).isEmpty());
    EXPECT_FALSE(Where(image, r, isGreen).isEmpty()) << "no green";
    EXPECT_FALSE(Where(image, r, isBrown).isEmpty()) << "no brown";
    // Grey shows all round it.
    ExpectFlat(image, Span(r.left(), r.right(), r.top() - 1, r.top() - 1), WindowGrey);
    // The strips beside the bar are one pixel thick and exactly as long as its sides, so the four
    // diagonal corner pixels are not looked at.
    ExpectFlat(image, Span(r.left(), r.right(), r.bottom() + 1, r.bottom() + 1), WindowGrey);
    ExpectFlat(image, Span(r.left() - 1, r.left() - 1, r.top(), r.bottom()), WindowGrey);
    ExpectFlat(image, Span(r.right() + 1, r.right() + 1, r.top(), r.bottom()), WindowGrey);
}

INSTANTIATE_TEST_SUITE_P(Layout, BackgroundBar,
                         ::testing::Values(Bar{"over the equipped panel", Span(27, 187, 5, 8)},
                                           Bar{"over the carried panel", Span(211, 290, 5, 8)},
                                           Bar{"under the carried panel", Span(211, 290, 77, 80)}));

TEST_F(EditorBackground, EquipLabelRunsUpTheBoxLeftOfTheEquippedPanel) {
    // The limit of 180 lies well above the 132 of the window grey, so the background does not
    // count as lettering.
    const auto isLight = [](QRgb c) { return qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) > 180; };
    const QRect letters = Where(image, EquipLabelBox, isLight);
    ASSERT_FALSE(letters.isEmpty()) << "no light lettering";
    EXPECT_GT(letters.height(), 3 * letters.width()) << "the lettering does not run up the box";
    // The box is 66 rows high, and 66 * 3 / 4 in whole numbers is 49, so the lettering must span
    // at least 49 rows.
    EXPECT_GE(letters.height(), EquipLabelBox.height() * 3 / 4) << "the lettering is too short for its box";
    // Nothing of it spills out of its box.
    const QRect corner = Span(0, 26, 0, 76);
    // The corner stops at column 26 and row 76, just short of the equipped panel at column 27 and
    // the caption column at row 77. Whatever isn't grey in it is therefore ink of the label.
    const QRect inked = Where(image, corner, [](QRgb c) { return c != WindowGrey; });
    EXPECT_TRUE(EquipLabelBox.contains(inked)) << "ink reaches " << inked.left() << ".." << inked.right()
                                               << ", " << inked.top() << ".." << inked.bottom();
}

TEST_F(EditorBackground, LogoIsRedOutlinedInBlackAndFillsItsBox) {
    EXPECT_FALSE(Where(image, LogoBox, IsRed).isEmpty()) << "no red lettering";
    EXPECT_FALSE(Where(image, LogoBox, IsBlack).isEmpty()) << "no black outline";
    const QRect inked = Where(image, LogoBox, [](QRgb c) { return c != WindowGrey; });
    // The box is 205 by 42 pixels, so in whole numbers the ink must be at least 164 wide and 25
    // high. Any colour but the window grey counts as ink, including blends at the edges of the
    // letters.
    EXPECT_GE(inked.width(), LogoBox.width() * 4 / 5);
    EXPECT_GE(inked.height(), LogoBox.height() * 3 / 5);
}

TEST_F(EditorBackground, NothingOfTheLogoLiesOutsideItsBox) {
    // The grey around the logo, up to the description area and the inventory.
    const QRect surroundings = Span(291, 529, 213, 398);
    // Begins one column right of the inventory panel and one row below the description area, so
    // neither of them counts as ink. The logo's box lies inside the searched area; contains() is
    // false for a null rectangle, so a picture without any logo fails as well.
    const QRect inked = Where(image, surroundings, [](QRgb c) { return c != WindowGrey; });
    EXPECT_TRUE(LogoBox.contains(inked)) << "ink reaches " << inked.left() << ".." << inked.right() << ", "
                                         << inked.top() << ".." << inked.bottom();
}

// ---- the About window ------------------------------------------------------------------------------

TEST(AboutBanner, IsAnEightBitPalettePictureOnADarkGround) {
    // Left in the format it is carried in, since the format and the palette size are what is
    // checked. pixel() still returns colours, looked up in the palette.
    const QImage banner = LoadPicture("about_banner.png");
    EXPECT_EQ(banner.format(), QImage::Format_Indexed8);
    EXPECT_LE(banner.colorCount(), 256);
    EXPECT_FALSE(Where(banner, banner.rect(), IsRed).isEmpty()) << "no red title";
    // The corners are written out for a banner of 400 by 98 pixels, the size LoadsAtItsLaidOutSize
    // expects, and have to change with it.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 97), QPoint(399, 97)}) {
        // lightness() runs from 0 to 255 and is the mean of the largest and smallest channel: (60,
        // 20, 20) gives 40 and passes.
        const QColor ground(banner.pixel(corner));
        EXPECT_LT(ground.lightness(), 64) << "light ground at (" << corner.x() << ", " << corner.y() << ")";
    }
}

// The parameter is the icon's edge length in pixels and becomes part of the picture names.
class WindowIcons : public ::testing::TestWithParam<int> {};

TEST_P(WindowIcons, AboutIconDiffersFromTheEditorIcon) {
    const QString size = QString::number(GetParam());
    // Both icons are brought to one format, as otherwise two equal pictures stored differently
    // would count as different.
    const QImage editor = LoadPicture("editor_icon_" + size + ".png").convertToFormat(QImage::Format_ARGB32);
    const QImage about = LoadPicture("about_icon_" + size + ".png").convertToFormat(QImage::Format_ARGB32);
    // These checks keep the last one meaningful: a null image differs from any real icon, so a
    // name LoadPicture doesn't know would otherwise pass.
    ASSERT_FALSE(editor.isNull());
    ASSERT_FALSE(about.isNull());
    EXPECT_NE(editor, about);
}

// A size added here needs both icons in LoadPicture's map.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowIcons, ::testing::Values(16, 32));

}  // namespace
