// The canvas draws exact pixels: boxes with both corners, transparent text without smoothing,
// copies that never read outside their sheet. The picture box shows it, repainting only what
// changed.
#include "platform/Canvas.h"
#include "support/CaseNames.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <vector>

namespace {

constexpr ColorValue Background = 0x00402010;
constexpr ColorValue Ink = 0x000000FF;

ColorValue Pixel(const Canvas& canvas, int x, int y) {
    // Converts back to ColorValue so that results compare directly with the colours passed to the
    // drawing calls.
    return FromQColor(QColor(canvas.Image().pixel(x, y)));
}

Canvas Blank(int width = 60, int height = 40) {
    Canvas canvas(width, height);
    // The corners are inclusive, hence the - 1. Filling everything gives each test a known colour
    // to find untouched pixels by.
    canvas.FilledBox(0, 0, width - 1, height - 1, Background);
    return canvas;
}

// Collecting the distinct colours lets a single comparison make a statement about the whole
// picture.
std::set<ColorValue> Colours(const Canvas& canvas) {
    std::set<ColorValue> colours;
    for (int y = 0; y < canvas.Image().height(); ++y)
        for (int x = 0; x < canvas.Image().width(); ++x) colours.insert(Pixel(canvas, x, y));
    return colours;
}

TEST(CanvasTest, BoxesIncludeBothCorners) {
    Canvas canvas = Blank();
    canvas.Box(10, 5, 20, 15, Ink);
    // The four corners, then one point on the top edge and one on the left.
    for (auto [x, y] : {std::pair{10, 5}, {20, 5}, {10, 15}, {20, 15}, {15, 5}, {10, 10}})
        EXPECT_EQ(Pixel(canvas, x, y), Ink);
    EXPECT_EQ(Pixel(canvas, 15, 10), Background) << "an outline leaves the inside";
    // One pixel past the lower right corner, first across and then down.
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
    // The box covers all of the 60 x 40 canvas, so no background may be left.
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
    // Smoothing would add blends of the two colours, and an opaque text background might add a
    // third.
    EXPECT_EQ(Colours(canvas), (std::set<ColorValue>{Background, Ink})) << "only ink or untouched background";
    // The text's top-left corner is at the drawing position: nothing above or left of it.
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(Pixel(canvas, x, y), Background);
    // Column 2 lies directly left of the drawing position at x = 3.
    for (int y = 0; y < 30; ++y) EXPECT_EQ(Pixel(canvas, 2, y), Background);
    const double width = canvas.TextWidth("100%");
    const double height = canvas.TextHeight("100%");
    // Ranges rather than exact numbers, as the measures depend on the installed font.
    EXPECT_GT(width, 20);
    EXPECT_LT(width, 50);
    EXPECT_EQ(width, std::round(width)) << "whole pixels";
    EXPECT_GE(height, 12);
    EXPECT_LE(height, 18);
}

TEST(CanvasTest, FontNamesMapToInstalledFamilies) {
    // QFontInfo reports the family in actual use, not the one asked for, so this test needs both
    // families to be installed.
    EXPECT_EQ(QFontInfo(MappedFont("MS Sans Serif", 8, false)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(MappedFont("Symbol", 16, true)).family(), "DejaVu Sans");
    EXPECT_TRUE(QFontInfo(MappedFont("Symbol", 16, true)).bold());
}

TEST(CanvasTest, SymbolFontShowsA5AsTheInfinitySign) {
    EXPECT_EQ(SymbolFontText(QString(QChar(0xA5))), QString(QChar(0x221E)));
    // Draws the sign once through the Symbol mapping and once directly. Both canvases use the same
    // size, weight and starting position, so the images must match pixel for pixel.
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
    // Two canvases without any text would be equal too, so this makes sure that something was
    // drawn.
    EXPECT_GT(Colours(symbol).count(Ink), 0u);
}

TEST(CanvasTest, CellCopiesReadNothingOutsideTheSheet) {
    QImage sheet(20, 10, QImage::Format_RGB32);
    sheet.fill(ToQColor(Ink));
    Canvas canvas = Blank();
    canvas.BitBlt(5, 5, 40, 20, sheet, 10, 0);  // only 10 x 10 of the source lies inside the sheet
    EXPECT_EQ(Pixel(canvas, 5, 5), Ink);
    // Columns 10 to 19 and rows 0 to 9 of the sheet land on 5 to 14 both ways, so (14, 14) is the
    // last pixel copied.
    EXPECT_EQ(Pixel(canvas, 14, 14), Ink);
    EXPECT_EQ(Pixel(canvas, 15, 5), Background);
    EXPECT_EQ(Pixel(canvas, 5, 15), Background);
    // The source starts five pixels outside the sheet, so the target moves along with the cut:
    // sheet pixel (0, 0) belongs at (5, 5), and 0 to 4 stay untouched.
    canvas.BitBlt(0, 0, 10, 10, sheet, -5, -5);
    EXPECT_EQ(Pixel(canvas, 4, 4), Background);
    EXPECT_EQ(Pixel(canvas, 5, 5), Ink);
}

TEST(CanvasTest, PictureIsPlacedUnscaledAndCut) {
    QImage picture(80, 50, QImage::Format_RGB32);
    picture.fill(ToQColor(Ink));
    // Marks the picture's pixel under the canvas's last corner. Scaling 80 x 50 down to fit would
    // move it elsewhere.
    picture.setPixelColor(59, 39, Qt::white);
    Canvas canvas = Blank(60, 40);
    canvas.SetPicture(picture);
    EXPECT_EQ(Pixel(canvas, 0, 0), Ink);
    EXPECT_EQ(Pixel(canvas, 59, 39), 0x00FFFFFFu);
}

// ---- what a drawing changed ----------------------------------------------------------------------

// The box around every pixel where two pictures differ; empty when none does.
QRect Differences(const QImage& a, const QImage& b) {
    // Starts as a null rectangle, which uniting ignores, so the first differing pixel alone sets
    // the box.
    QRect found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) found |= QRect(x, y, 1, 1);
    return found;
}

// Sets font, colour and position each time, so the result does not depend on what was drawn before
// and a repeated call gives the same pixels.
void PrintInk(Canvas& canvas, const QString& text, double x, double y) {
    canvas.SetFontName("MS Sans Serif");
    canvas.SetFontSize(10);
    canvas.SetFontBold(true);
    canvas.SetForeColor(Ink);
    canvas.SetCurrentX(x);
    canvas.SetCurrentY(y);
    canvas.Print(text);
}

// One drawing whose reported area is checked. With exact set, the report must equal the box around
// the changed pixels; otherwise it need only contain it.
struct DrawingCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    bool exact;  // text may report a little more than its ink
};

void PrintTo(const DrawingCase& drawing, std::ostream* out) {
    *out << drawing.name;
}

const QImage InkSheet = [] {
    QImage sheet(30, 30, QImage::Format_RGB32);
    sheet.fill(ToQColor(Ink));
    // In the cell copies below, which read from (2, 2) and write to (20, 10), this pixel lands on
    // (21, 11). That is inside the copied area, so the box of changes still spans the full 12 x 8.
    sheet.setPixelColor(3, 3, ToQColor(Background));  // a pixel that copies over as it was
    return sheet;
}();

// The cut outline changes only columns 50 to 59 and rows 30 to 39, so its exact report must be
// clipped to the canvas.
const DrawingCase DrawingCases[] = {
    {"outline", [](Canvas& c) { c.Box(10, 5, 20, 15, Ink); }, true},
    {"outline cut at the edge", [](Canvas& c) { c.Box(50, 30, 70, 45, Ink); }, true},
    {"filled box", [](Canvas& c) { c.FilledBox(3, 4, 8, 30, Ink); }, true},
    {"cell copy", [](Canvas& c) { c.BitBlt(20, 10, 12, 8, InkSheet, 2, 2); }, true},
    {"cell copy of an indexed sheet",
     [](Canvas& c) { c.BitBlt(20, 10, 12, 8, InkSheet.convertToFormat(QImage::Format_Indexed8), 2, 2); }, true},
    {"text", [](Canvas& c) { PrintInk(c, "100%", 12, 9); }, false},
};

class ChangedAreaTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(ChangedAreaTest, HoldsEveryChangedPixel) {
    Canvas canvas = Blank();
    // Discards the area left by the fill in Blank, which would otherwise cover the whole canvas
    // and contain any change.
    canvas.TakeChangedArea();
    // A separate copy of the pixels, which the drawing below can't alter.
    const QImage before = canvas.Image().copy();
    GetParam().draw(canvas);
    const QRect changed = Differences(before, canvas.Image());
    ASSERT_FALSE(changed.isEmpty());
    const QRect reported = canvas.TakeChangedArea();
    EXPECT_TRUE(reported.contains(changed)) << "a changed pixel lies outside the reported area";
    if (GetParam().exact) EXPECT_EQ(reported, changed);
    EXPECT_TRUE(canvas.TakeChangedArea().isEmpty()) << "taking the area starts afresh";
}

TEST_P(ChangedAreaTest, IsEmptyWhenTheDrawingIsDoneAgain) {
    Canvas canvas = Blank();
    GetParam().draw(canvas);
    canvas.TakeChangedArea();
    // Same drawing, same pixels: the area must follow from pixels that differ, not from the extent
    // of the call.
    GetParam().draw(canvas);
    EXPECT_TRUE(canvas.TakeChangedArea().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Canvas, ChangedAreaTest, ::testing::ValuesIn(DrawingCases), CaseName<DrawingCase>);

TEST(ChangedAreaTest, CollectsSeveralDrawingsAndSkipsThoseOffTheCanvas) {
    Canvas canvas = Blank();
    canvas.TakeChangedArea();
    canvas.FilledBox(2, 2, 4, 4, Ink);
    canvas.FilledBox(-20, -20, -10, -10, Ink);
    canvas.BitBlt(100, 100, 10, 10, InkSheet, 0, 0);
    canvas.Box(30, 20, 31, 21, Ink);
    // One rectangle around both visible drawings, from (2, 2) to (31, 21) inclusive. Had the two
    // drawings off the canvas counted, it would reach beyond these corners.
    EXPECT_EQ(canvas.TakeChangedArea(), QRect(QPoint(2, 2), QPoint(31, 21)));
}

// ---- the picture box --------------------------------------------------------------------------------

// Counts the paint events of a widget and collects the areas they painted.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // False passes the event on, so the widget still paints as usual while being counted.
        return false;
    }
    int paints = 0;
    QRegion painted;
};

// A picture box in a window of its own, shown and painted once.
class PictureBoxTest : public ::testing::Test {
  protected:
    // The box is a child of window and is deleted with it. window is declared first because the
    // box needs it as parent.
    PictureBoxTest() : box(new PictureBox(&window, 60, 40)) {
        window.resize(80, 60);
        box->move(10, 10);
        box->Drawing().FilledBox(0, 0, 59, 39, Background);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Works off the first paints here, so a counter made in a test starts at zero with nothing
        // pending.
        Settle();
    }
    // Delivers posted events and then the remaining ones, so that paints asked for so far have
    // happened when it returns.
    static void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    Canvas& canvas() { return box->Drawing(); }
    // The box as the window shows it on the screen.
    QImage OnScreen() const {
        // Grabs from the screen because grabbing the widget would render it afresh, hiding a
        // missed repaint and adding to the paint count.
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        return shot.copy(QRect(box->pos(), box->size())).convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    PictureBox* box;
};

TEST_F(PictureBoxTest, ShowsEachChangeWhereItWasMadeWithThePaintThatFollows) {
    // Screen and canvas must agree at the start, or the later comparison would say nothing about
    // the changes.
    ASSERT_EQ(OnScreen(), canvas().Image());
    PaintCounter counter(box);
    canvas().Box(5, 5, 9, 9, Ink);
    canvas().BitBlt(40, 20, 6, 6, InkSheet, 0, 0);
    PrintInk(canvas(), "7", 20, 3);
    EXPECT_EQ(counter.paints, 0) << "nothing is painted before the events run";
    Settle();
    // Three drawings in different places share a single paint.
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(OnScreen(), canvas().Image());
}

TEST_F(PictureBoxTest, RepaintsOnlyAroundASmallChange) {
    PaintCounter counter(box);
    canvas().Box(5, 5, 9, 9, Ink);
    Settle();
    EXPECT_EQ(counter.paints, 1);
    // Written as position and size: the box drawn from 5 to 9 is 5 pixels wide and high.
    EXPECT_TRUE(counter.painted.contains(QRect(5, 5, 5, 5)));
    EXPECT_FALSE(counter.painted.intersects(QRect(30, 20, 30, 20))) << "the far corner is not repainted";
    EXPECT_EQ(OnScreen(), canvas().Image());
}

TEST_F(PictureBoxTest, DrawingThatChangesNoPixelAsksForNoPaint) {
    PaintCounter counter(box);
    canvas().FilledBox(0, 0, 59, 39, Background);
    // Copies a background pixel onto background, so here too the canvas is written to without
    // changing.
    canvas().BitBlt(0, 0, 1, 1, InkSheet, 3, 3);  // the one background pixel of the sheet
    Settle();
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(PictureBoxTest, ShowCanvasNowPaintsAtOnceAndLeavesNoPaintQueued) {
    PaintCounter counter(box);
    canvas().FilledBox(1, 1, 10, 10, Ink);
    box->ShowCanvasNow();
    EXPECT_EQ(counter.paints, 1) << "painted before ShowCanvasNow returned";
    EXPECT_EQ(OnScreen(), canvas().Image());
    // Gives a paint still in the queue the chance to arrive, which would raise the count to 2.
    Settle();
    EXPECT_EQ(counter.paints, 1) << "the queued paint falls away";
    box->ShowCanvasNow();
    EXPECT_EQ(counter.paints, 1) << "nothing changed since, nothing to paint";
}

}  // namespace
