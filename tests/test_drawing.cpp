// The drawn parts of the inventory screen: frames, slot pictures with their counts, the large
// picture and the word-wrapped description, checked pixel for pixel on cell sheets of flat colours.
#include "support/CaseNames.h"
#include "support/CellSheets.h"
#include "support/Fixtures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The colour expected wherever a drawing clears its background, and also where a two-slot picture
// finds no second cell on the sheet.
constexpr ColorValue Panel = RGB(33, 0, 140);
// Colour values hold red in the lowest byte, then green, then blue, so 0x0000FF is red and
// 0xFFFF00 is cyan.
constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Red = 0x0000FF;
constexpr ColorValue Yellow = 0x00FFFF;
constexpr ColorValue Cyan = 0xFFFF00;
// Painted over the whole canvas first, so that every pixel a drawing touches shows.
constexpr ColorValue Junk = RGB(7, 77, 7);
// A colour that differs from the junk and from the panel, so a frame can be told from both.
constexpr ColorValue FrameInk = RGB(1, 254, 3);

// Rows of the item table these tests draw.
constexpr int Pistol = 1;   // one slot, red count, small cell (1, 0)
// These numbers are positions in ItemLines, so moving a line there means changing the number here.
constexpr int Shotgun = 2;  // two slots, yellow count, small cells (2, 1) and (3, 1)
constexpr int Spray = 3;    // one slot, cyan percentage, small cell (3, 0)
constexpr int Key = 4;      // one slot, no count, small cell (4, 0), large cell (9, 9)
constexpr int Wide = 5;     // two slots, no count, small cell (9, 2): the sheet's last column
constexpr int Long = 6;     // two slots, no count, small cells (5, 3) and (6, 3), large cell (2, 1)
constexpr int Notes = 7;    // its description is set by each wrapping case

// The position of a line is the item's number. Row 0 is what an empty slot holds, which is why it
// has to stay first.
const QStringList ItemLines = {
    "NNN00000NYYNW00(Nothing),",         "NYN01010YYYYR10Pistol,A pistol.",
    "YYN01221YYYYY21Shotgun,A shotgun.", "NYY10030YYYYB30Spray,A spray.",
    "NNN00040YYYYW99Key,A key.",         "YNN00092YYYYW00Wide,A wide thing.",
    "YNN00053YYYYW21Long,A long thing.", "NNN00060YYYYW00Notes,",
};

ColorValue Small(int column, int row) {
    return SmallCellColour(column, row);
}

// Four strips one pixel thick. QRect counts both corners as inside, so a strip between two corners
// of the same row has height 1. The strips overlap at the corners of the box, which changes
// nothing as they share one colour.
std::vector<Fill> Outline(const QRect& box, ColorValue colour) {
    return {{QRect(box.topLeft(), box.topRight()), colour},
            {QRect(box.bottomLeft(), box.bottomRight()), colour},
            {QRect(box.topLeft(), box.bottomLeft()), colour},
            {QRect(box.topRight(), box.bottomRight()), colour}};
}

class DrawingFixture {
  protected:
    // The editor is built from the test's own item table before the body runs, since the form and
    // the canvas used there belong to it.
    DrawingFixture() : editor(ItemLines) {
        InstallCellSheets(form());
        canvas().FilledBox(0, 0, canvas().Image().width() - 1, canvas().Image().height() - 1, Junk);
        // A font and colour no drawing uses: each drawing must set its own.
        form().SetCanvasFont("Symbol", 20, false);
        canvas().SetForeColor(Junk);
        // Copied after the fill, as the untouched state on which each expected picture is built.
        before = canvas().Image().copy();
    }

    frmMain& form() { return editor.form(); }
    Canvas& canvas() { return form().canvas(); }
    // Refers to the live picture, unlike the saved copy, so it shows whatever has been drawn by
    // the time it is read.
    const QImage& shown() { return canvas().Image(); }

    EditorTest editor;
    QImage before;
};

// ---- frames -------------------------------------------------------------------------------------

struct FrameCase {
    const char* name;
    // Slot numbers with what they hold, put in place before the frame is drawn. An empty list
    // leaves the slots as the fixture made them.
    std::vector<std::pair<int, SlotRec>> held;
    int region;
    QRect outline;
};
void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

// Slots lie two to a row, 80 pixels wide and 60 high: slot n starts at x 131 + 80 * (n % 2) and y
// 89 + 60 * (n / 2), so slot 9 starts at 211, 329. A pair starts at its even slot and is 160 wide,
// which is why regions 2 and 3 give the same outline. The equipped panel keeps one width whatever
// it holds.
const FrameCase FrameCases[] = {
    {"slot 0", {}, 0, Span(131, 89, 210, 148)},
    {"slot 0 holding an item", {{0, {Pistol, 3, false}}}, 0, Span(131, 89, 210, 148)},
    {"two-slot pair from its left half",
     {{2, {Long, 0, true}}, {3, {Long, 0, true}}},
     2,
     Span(131, 149, 290, 208)},
    {"two-slot pair from its right half",
     {{2, {Long, 0, true}}, {3, {Long, 0, true}}},
     3,
     Span(131, 149, 290, 208)},
    {"slot 9", {}, 9, Span(211, 329, 290, 388)},
    {"two-slot pair in the side pack",
     {{8, {Long, 0, true}}, {9, {Long, 0, true}}},
     9,
     Span(131, 329, 290, 388)},
    // The width follows the slot's own flag, not the item table.
    {"slot flagged two-slot", {{5, {Pistol, 0, true}}}, 5, Span(131, 209, 290, 268)},
    {"slot not flagged two-slot", {{4, {Long, 0, false}}}, 4, Span(131, 209, 210, 268)},
    {"equipped, empty", {}, RegionEquipped, Span(27, 13, 186, 72)},
    {"equipped one-slot item", {{RegionEquipped, {Pistol, 0, false}}}, RegionEquipped, Span(27, 13, 186, 72)},
    {"equipped two-slot item", {{RegionEquipped, {Long, 0, true}}}, RegionEquipped, Span(27, 13, 186, 72)},
    {"carried one-slot item", {{RegionCarried, {Pistol, 0, false}}}, RegionCarried, Span(211, 13, 290, 72)},
    {"carried two-slot item", {{RegionCarried, {Long, 0, true}}}, RegionCarried, Span(211, 13, 290, 72)},
};

class DrawFrameTest : public DrawingFixture, public ::testing::TestWithParam<FrameCase> {};

TEST_P(DrawFrameTest, OutlinesTheRectangleAndRecordsTheRegion) {
    const FrameCase& c = GetParam();
    for (const auto& [slot, rec] : c.held) form().Slots[slot] = rec;
    // Not the number of a region in the table, so finding the case's region there afterwards means
    // that this call recorded it.
    form().FramedRegion = -1;

    form().DrawRegionFrame(c.region, FrameInk);

    EXPECT_TRUE(SamePicture(shown(), Filled(before, Outline(c.outline, FrameInk))));
    EXPECT_EQ(form().FramedRegion, c.region);
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawFrameTest, ::testing::ValuesIn(FrameCases), CaseName<FrameCase>);

class DrawingTest : public DrawingFixture, public ::testing::Test {};

TEST_F(DrawingTest, FramesOutsideTheSlotsDrawNothingButAreRecorded) {
    // Named regions that are not slots, followed by numbers that belong to no region at all.
    for (const int region : {-1, RegionPortrait, RegionLargeItem, RegionDescription, RegionLogo, 16, -7}) {
        SCOPED_TRACE(region);
        // Starts from a valid slot, so that a call which draws nothing and also forgets to record
        // its region is noticed.
        form().FramedRegion = 3;
        form().DrawRegionFrame(region, FrameInk);
        EXPECT_TRUE(SamePicture(shown(), before));
        EXPECT_EQ(form().FramedRegion, region);
    }
}

// ---- slot pictures ------------------------------------------------------------------------------

struct PictureCase {
    const char* name;
    int region;
    SlotRec slot;
    // The areas are laid on in this order, so a cleared panel has to come before the cell that
    // covers part of it.
    std::vector<Fill> expected;
};
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

// The equipped panel is 160 wide, so a cell of 80 starts 40 further in, at 27 + 40 = 67. The
// clearing reaches one pixel beyond the two-slot picture, to 187 and 73. Item Wide sits in the
// sheet's last column, so there is no cell for its right half and the panel colour is expected
// there.
const PictureCase PictureCases[] = {
    {"one-slot item in its cell", 5, {Key, 0, false}, {{Span(211, 209, 290, 268), Small(4, 0)}}},
    {"empty slot shows row 0's cell", 1, {0, 0, false}, {{Span(211, 89, 290, 148), Small(0, 0)}}},
    {"two-slot item from the left half",
     2,
     {Long, 0, true},
     {{Span(131, 149, 210, 208), Small(5, 3)}, {Span(211, 149, 290, 208), Small(6, 3)}}},
    {"two-slot item from the right half",
     3,
     {Long, 0, true},
     {{Span(131, 149, 210, 208), Small(5, 3)}, {Span(211, 149, 290, 208), Small(6, 3)}}},
    {"two-slot item from slot 9",
     9,
     {Long, 0, true},
     {{Span(131, 329, 210, 388), Small(5, 3)}, {Span(211, 329, 290, 388), Small(6, 3)}}},
    // The picture's width follows the item table, whatever the slot's flag says.
    {"two-slot width from the item table",
     4,
     {Long, 0, false},
     {{Span(131, 209, 210, 268), Small(5, 3)}, {Span(211, 209, 290, 268), Small(6, 3)}}},
    {"equipped one-slot item centred on a cleared panel",
     RegionEquipped,
     {Key, 0, false},
     {{Span(27, 13, 187, 73), Panel}, {Span(67, 13, 146, 72), Small(4, 0)}}},
    {"equipped two-slot item fills the panel without clearing",
     RegionEquipped,
     {Long, 0, true},
     {{Span(27, 13, 106, 72), Small(5, 3)}, {Span(107, 13, 186, 72), Small(6, 3)}}},
    {"carried one-slot item", RegionCarried, {Key, 0, false}, {{Span(211, 13, 290, 72), Small(4, 0)}}},
    {"carried two-slot item shows its left half only",
     RegionCarried,
     {Long, 0, true},
     {{Span(211, 13, 290, 72), Small(5, 3)}}},
    {"two-slot item in the sheet's last column",
     0,
     {Wide, 0, true},
     {{Span(131, 89, 210, 148), Small(9, 2)}, {Span(211, 89, 290, 148), Panel}}},
    {"equipped two-slot item in the sheet's last column",
     RegionEquipped,
     {Wide, 0, true},
     {{Span(27, 13, 106, 72), Small(9, 2)}, {Span(107, 13, 186, 72), Panel}}},
};

class DrawSlotPictureTest : public DrawingFixture, public ::testing::TestWithParam<PictureCase> {};

TEST_P(DrawSlotPictureTest, CopiesTheCellsAndNothingElse) {
    const PictureCase& c = GetParam();
    // Just the one slot is filled, even for a pair. Drawing from slot 3 must therefore find the
    // left half's place by itself, without reading the item from slot 2.
    form().Slots[c.region] = c.slot;
    form().DrawSlot(c.region);
    EXPECT_TRUE(SamePicture(shown(), Filled(before, c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawSlotPictureTest, ::testing::ValuesIn(PictureCases),
                         CaseName<PictureCase>);

TEST_F(DrawingTest, RegionsWithoutASlotDrawNothing) {
    for (const int region : {-1, RegionPortrait, RegionLargeItem, 14, 100}) {
        SCOPED_TRACE(region);
        // Puts a drawable item with a count into the rows that exist, so a drawing by mistake
        // would be seen. The range check keeps -1 and 100 from being used as an index here.
        if (region >= 0 && region < SlotTableRows) form().Slots[region] = {Key, 5, false};
        form().DrawSlot(region);
        EXPECT_TRUE(SamePicture(shown(), before));
    }
}

// ---- counts -------------------------------------------------------------------------------------

struct CountCase {
    const char* name;
    int region;
    SlotRec slot;
    std::vector<Fill> picture;
    // The left half's corner for a pair, even when the drawing starts from the right half, because
    // the count is written there.
    QPoint pictureCorner;
    QString text;  // empty: no count is drawn
    const char* font;
    double points;
    ColorValue colour;
};
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.name;
}

// In the Symbol font the character 0xA5 is the infinity sign. In ordinary fonts it is a different
// character, so the text and the font have to change together.
const QString Infinity = QString(QChar(0xA5));

// 255 is the infinite count and 254 the largest that is written as a number. An infinite count
// switches to the larger Symbol font and drops the percent sign. Slot 7 is the right half of the
// pair that starts at slot 6, so its count appears at 131, 269.
const CountCase CountCases[] = {
    {"count in the item's colour",
     4,
     {Pistol, 7, false},
     {{Span(131, 209, 210, 268), Small(1, 0)}},
     {131, 209},
     "7",
     "MS Sans Serif",
     10,
     Red},
    {"count 0 shows the digit",
     4,
     {Pistol, 0, false},
     {{Span(131, 209, 210, 268), Small(1, 0)}},
     {131, 209},
     "0",
     "MS Sans Serif",
     10,
     Red},
    {"largest finite count",
     1,
     {Pistol, 254, false},
     {{Span(211, 89, 290, 148), Small(1, 0)}},
     {211, 89},
     "254",
     "MS Sans Serif",
     10,
     Red},
    {"percentage",
     6,
     {Spray, 100, false},
     {{Span(131, 269, 210, 328), Small(3, 0)}},
     {131, 269},
     "100%",
     "MS Sans Serif",
     10,
     Cyan},
    {"infinite",
     5,
     {Pistol, 255, false},
     {{Span(211, 209, 290, 268), Small(1, 0)}},
     {211, 209},
     Infinity,
     "Symbol",
     16,
     Red},
    {"infinite percentage has no sign",
     5,
     {Spray, 255, false},
     {{Span(211, 209, 290, 268), Small(3, 0)}},
     {211, 209},
     Infinity,
     "Symbol",
     16,
     Cyan},
    {"two-slot count at the pair's bottom left from the right half",
     7,
     {Shotgun, 12, true},
     {{Span(131, 269, 210, 328), Small(2, 1)}, {Span(211, 269, 290, 328), Small(3, 1)}},
     {131, 269},
     "12",
     "MS Sans Serif",
     10,
     Yellow},
    {"two-slot infinite from the left half",
     8,
     {Shotgun, 255, true},
     {{Span(131, 329, 210, 388), Small(2, 1)}, {Span(211, 329, 290, 388), Small(3, 1)}},
     {131, 329},
     Infinity,
     "Symbol",
     16,
     Yellow},
    {"item without a count",
     4,
     {Key, 5, false},
     {{Span(131, 209, 210, 268), Small(4, 0)}},
     {131, 209},
     "",
     "",
     0,
     0},
    {"equipped never shows a count",
     RegionEquipped,
     {Pistol, 9, false},
     {{Span(27, 13, 187, 73), Panel}, {Span(67, 13, 146, 72), Small(1, 0)}},
     {67, 13},
     "",
     "",
     0,
     0},
    {"carried never shows a count",
     RegionCarried,
     {Pistol, 9, false},
     {{Span(211, 13, 290, 72), Small(1, 0)}},
     {211, 13},
     "",
     "",
     0,
     0},
};

class DrawSlotCountTest : public DrawingFixture, public ::testing::TestWithParam<CountCase> {};

TEST_P(DrawSlotCountTest, WritesTheCountAtThePicturesBottomLeft) {
    const CountCase& c = GetParam();
    form().Slots[c.region] = c.slot;
    form().DrawSlot(c.region);

    // The expected count is printed with the same Canvas calls on a canvas of its own. Both
    // pictures then share the same glyphs, and no pixel pattern of a font has to be stored here.
    Canvas expected = CanvasLike(Filled(before, c.picture));
    if (!c.text.isEmpty()) {
        expected.SetFontName(c.font);
        expected.SetFontSize(c.points);
        expected.SetFontBold(true);
        expected.SetForeColor(c.colour);
        // Measured after the font, size and weight are set, because the height depends on all
        // three.
        const double h = expected.TextHeight(c.text);
        expected.SetCurrentX(c.pictureCorner.x() + 2);
        // The text ends 2 pixels above the bottom of the 60 pixel high cell. With a text 16 high
        // in the cell at y 209 it would start at 209 + 60 - 16 - 2 = 251.
        expected.SetCurrentY(c.pictureCorner.y() + 60 - h - 2);
        expected.Print(c.text);
    }
    EXPECT_TRUE(SamePicture(shown(), expected.Image()));

    // Seen on its own: ink of the count colour only inside the picture, right of its left edge
    // and above its bottom edge.
    if (c.text.isEmpty()) return;
    // QRect includes both corners, so this spans the columns 2 to 159 and the rows 0 to 57 of the
    // picture. The width is that of a pair, and the last row is the one just above the 2 pixel
    // margin.
    const QRect area(c.pictureCorner + QPoint(2, 0), c.pictureCorner + QPoint(159, 57));
    int ink = 0;
    for (int y = 0; y < shown().height(); ++y) {
        for (int x = 0; x < shown().width(); ++x) {
            // Only pixels of exactly the count's colour are taken as ink. The flat cell colours
            // must therefore differ from the count colours, or the cell itself would be counted.
            if (PixelAt(canvas(), x, y) != c.colour) continue;
            ++ink;
            EXPECT_TRUE(area.contains(x, y)) << "ink at " << x << ", " << y;
        }
    }
    // Without this the loop would also pass when nothing had been written at all.
    EXPECT_GT(ink, 0);
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawSlotCountTest, ::testing::ValuesIn(CountCases), CaseName<CountCase>);

TEST_F(DrawingTest, PercentageSignFollowsTheCountButNotInfinity) {
    // The count colour's extent: a percentage is wider than its digits, the infinity sign stays the
    // width of the sign alone.
    auto inkWidth = [this](uint8_t count, int item) {
        // Wipes the previous drawing, so that ink left by a wider count cannot be measured again.
        canvas().FilledBox(0, 0, 525, 395, Junk);
        form().Slots[0] = {item, count, false};
        form().DrawSlot(0);
        // Stays -1 when no ink is found. The value returned is the rightmost column with ink,
        // which can stand for the width because the counts compared start at the same place.
        int right = -1;
        for (int y = 89; y <= 148; ++y)
            for (int x = 131; x <= 290; ++x)
                if (PixelAt(canvas(), x, y) == form().ItemDefs[item].CountColor) right = std::max(right, x);
        return right;
    };
    // Both write the same digits in the same font, so the reach beyond 4 more pixels has to come
    // from the percent sign.
    EXPECT_GT(inkWidth(100, Spray), inkWidth(100, Pistol) + 4);
    EXPECT_EQ(inkWidth(255, Spray), inkWidth(255, Pistol));
}

// ---- large picture ------------------------------------------------------------------------------

TEST_F(DrawingTest, LargePictureFillsItsRegion) {
    // Takes the sheet's first cell, one from the middle and the one in column 9 of row 9, so that
    // swapped rows and columns would show in the second case.
    const struct {
        int item;
        ColorValue cell;
    } cases[] = {{0, LargeCellColour(0, 0)}, {Long, LargeCellColour(2, 1)}, {Key, LargeCellColour(9, 9)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        canvas().SetPicture(before);
        form().DrawLargeItem(c.item);
        EXPECT_TRUE(SamePicture(shown(), Filled(before, {{Span(303, 1, 518, 136), c.cell}})));
    }
}

// Counts the paint events of a widget and keeps what the canvas held at each.
class PaintWatcher : public QObject {
  public:
    // Keeps a reference to the canvas and not a picture, so the canvas has to outlive the watcher.
    PaintWatcher(QWidget* widget, const Canvas& canvas) : canvas_(canvas) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // A filter sees the event before the widget does. The copy keeps the canvas as it was at
        // that paint, whatever is drawn later.
        if (event->type() == QEvent::Paint) painted.push_back(canvas_.Image().copy());
        // Lets the event go on to the widget, which must still paint itself.
        return false;
    }
    std::vector<QImage> painted;

  private:
    const Canvas& canvas_;
};

TEST_F(DrawingTest, LargePictureBringsEveryEarlierDrawingToTheScreenAtOnce) {
    form().show();
    // Gets the paints caused by showing the window out of the way before the watcher is installed,
    // so they are not taken for the result of the drawing.
    QCoreApplication::processEvents();
    PaintWatcher watcher(form().picMain, canvas());

    form().Slots[0] = {Key, 0, false};
    form().DrawSlot(0);
    // No events are processed between here and the checks, so a paint that was merely scheduled
    // would not be recorded. The slot's picture was drawn before and has to come along with this
    // one.
    form().DrawLargeItem(Long);

    // Painted before any event ran, with the slot's cell and the large picture on it.
    ASSERT_FALSE(watcher.painted.empty());
    // The last paint is the one that counts; an earlier one may have shown the slot without the
    // large picture.
    EXPECT_TRUE(SamePicture(watcher.painted.back(),
                            Filled(before, {{Span(131, 89, 210, 148), Small(4, 0)},
                                            {Span(303, 1, 518, 136), LargeCellColour(2, 1)}})));
}

TEST_F(DrawingTest, ItemsOutsideTheTableDrawNoPicture) {
    for (const int item : {-1, 257, 1000}) {
        SCOPED_TRACE(item);
        form().DrawLargeItem(item);
        EXPECT_TRUE(SamePicture(shown(), before));
        form().DrawDescription(item);
        // Unlike the large picture, the description clears its panel first, even when there is no
        // item to describe.
        EXPECT_TRUE(SamePicture(shown(), Filled(before, {{Span(303, 144, 519, 213), Panel}})));
        canvas().SetPicture(before);
    }
}

// ---- description --------------------------------------------------------------------------------

// Widths in the description's font, and words made to measure.
class Measure {
  public:
    // The size of this canvas does not matter, as it is never drawn on. The font must be the one
    // the description uses, since the wrapping cases are exact to the pixel.
    Measure() : canvas_(10, 10) {
        canvas_.SetFontName("MS Sans Serif");
        canvas_.SetFontSize(8);
        canvas_.SetFontBold(true);
    }
    int Width(const QString& text) const { return static_cast<int>(canvas_.TextWidth(text)); }

    // A word of m's and i's whose width, with a leading blank when asked, is exactly target.
    QString Word(int target, bool leadingBlank = false) const {
        // The blank is measured together with the word and not added afterwards, so the width is
        // that of the text as it will stand in the line.
        const QString blank = leadingBlank ? " " : "";
        // Tries the combinations in order, fewest m's first, and takes the first that fits. A wide
        // and a narrow letter together can reach nearly every width in the range needed here.
        for (int wide = 0; wide <= 40; ++wide) {
            for (int narrow = 0; narrow <= 80; ++narrow) {
                const QString word = QString(wide, 'm') + QString(narrow, 'i');
                // Without this a target as wide as the blank alone would be met by an empty word.
                if (word.isEmpty()) continue;
                if (Width(blank + word) == target) return word;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and an empty word handed back.
        ADD_FAILURE() << "no word of width " << target;
        return {};
    }

  private:
    Canvas canvas_;
};

struct Wrapping {
    QString description;
    // An empty string stands for a line left blank, which still takes up its height.
    QStringList lines;  // the lines expected from y 146 down, one line height apart
};

struct WrapCase {
    const char* name;
    // A function and not a finished text, because the table is built before main runs while the
    // words depend on the font measured in the test.
    std::function<Wrapping(const Measure&)> make;
};
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

const WrapCase WrapCases[] = {
    {"line below the limit takes the word",
     [](const Measure& m) {
         // The word is made so that it and " x" together come to 211, the widest line that is
         // still accepted.
         const QString first = m.Word(211 - m.Width(" x"));
         return Wrapping{first + " x", {first + " x"}};
     }},
    {"line reaching the limit exactly wraps",
     [](const Measure& m) {
         // One pixel more than the case before: at 212 the line counts as full, so the limit
         // itself is already too wide.
         const QString first = m.Word(212 - m.Width(" x"));
         return Wrapping{first + " x", {first, "x"}};
     }},
    {"first word of the full width leaves line one empty",
     [](const Measure& m) {
         // The rule holds for the first word as well. At 212 it is moved down although nothing
         // stands before it, and line one remains empty.
         const QString first = m.Word(212);
         return Wrapping{first + " x", {"", first, "x"}};
     }},
    {"first word wider than the panel stands alone on line two",
     [](const Measure& m) {
         // A word is never split, so this one runs past the panel's edge on its own line. It also
         // causes just one break, not one for each line it fails to fit.
         const QString first = m.Word(240);
         return Wrapping{first, {"", first}};
     }},
    {"runs of blanks wrap like one",
     [](const Measure& m) {
         // Uses the exact-limit word again, so a blank from the run that was kept would show as an
         // indented x on the second line.
         const QString first = m.Word(212 - m.Width(" x"));
         return Wrapping{first + "    x   ", {first, "x"}};
     }},
    {"blanks at the end change nothing",
     [](const Measure& m) {
         // The line is at its widest already, so counting even one of the closing blanks would
         // push x to a new line.
         const QString first = m.Word(211 - m.Width(" x"));
         return Wrapping{first + " x     ", {first + " x"}};
     }},
    {"blanks before the first word are dropped",
     [](const Measure&) {
         return Wrapping{"   x y", {"x y"}};
     }},
    // After a break the line's width is that of the word without its blank.
    {"new line counts its first word without the blank",
     [](const Measure& m) {
         // The word of 200 leaves no room for " ab", which starts line two. There "ab" and the
         // third word with its blank come to exactly 211. Were the blank before "ab" counted as
         // well, the sum would pass the limit and the third word would wrap.
         const QString first = m.Word(200);
         const QString third = m.Word(211 - m.Width("ab"), true);
         return Wrapping{first + " ab " + third, {first, "ab " + third}};
     }},
    {"text longer than the panel goes on below it",
     [](const Measure& m) {
         // Two words of 150 cannot share a line, so each of the six gets its own, and none may be
         // cut off for lack of height.
         const QString word = m.Word(150);
         QStringList words(6, word);
         return Wrapping{words.join(' '), words};
     }},
    {"empty description draws nothing",
     [](const Measure&) {
         return Wrapping{"", {}};
     }},
};

class DrawDescriptionTest : public DrawingFixture, public ::testing::TestWithParam<WrapCase> {};

TEST_P(DrawDescriptionTest, WrapsAtBlanksWithinThePanel) {
    const Measure measure;
    const Wrapping wrapping = GetParam().make(measure);
    // Replaces the text in the item table directly, since the words were measured only a moment
    // ago.
    form().ItemDefs[Notes].Description = wrapping.description;

    form().DrawDescription(Notes);

    Canvas expected = CanvasLike(Filled(before, {{Span(303, 144, 519, 213), Panel}}));
    expected.SetFontName("MS Sans Serif");
    expected.SetFontSize(8);
    expected.SetFontBold(true);
    expected.SetForeColor(White);
    // One height serves for all the lines, so the spacing does not depend on which letters a line
    // holds.
    const int lineHeight = static_cast<int>(expected.TextHeight("x"));
    for (qsizetype i = 0; i < wrapping.lines.size(); ++i) {
        expected.SetCurrentX(305);
        // Counted from the line's number, so an empty first line still moves the next one down:
        // the second starts at 146 plus one line height.
        expected.SetCurrentY(146 + i * lineHeight);
        expected.Print(wrapping.lines[i]);
    }
    EXPECT_TRUE(SamePicture(shown(), expected.Image())) << wrapping.description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Drawing, DrawDescriptionTest, ::testing::ValuesIn(WrapCases), CaseName<WrapCase>);

TEST_F(DrawingTest, NoDescriptionLeavesTheClearedPanel) {
    // Written out first, so that the second call has words to remove. An empty panel would pass
    // the check without being cleared.
    form().ItemDefs[Notes].Description = "Some words that would show.";
    form().DrawDescription(Notes);
    form().DrawDescription(-1);
    EXPECT_TRUE(SamePicture(shown(), Filled(before, {{Span(303, 144, 519, 213), Panel}})));
}

}  // namespace
