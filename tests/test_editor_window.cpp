// The editor window as it opens: controls, regions, the canvas and the fixed captions.
#include "support/Fixtures.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr ColorValue White = 0xFFFFFF;

// GoogleTest builds a new fixture for each test, so a test may draw on the canvas, show the window
// or close it without disturbing the next one.
class EditorWindowTest : public ::testing::Test {
  protected:
    EditorTest editor;
    frmMain& form = editor.form();
};

TEST_F(EditorWindowTest, WindowIsFixedWithTheVersionInItsCaption) {
    EXPECT_EQ(form.windowTitle(), "Stashwerk 2 - V1.0.2");
    EXPECT_EQ(form.minimumSize(), QSize(524, 426));
    EXPECT_EQ(form.maximumSize(), QSize(524, 426));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(128, 128, 128));
}

// Walks a table of controls and compares parent, geometry and tooltip. Geometry is relative to the
// parent, so a control on picMain lies 32 pixels lower in the window than its row says: cboItem at
// y 220 stands at 220 + 32 = 252.
TEST_F(EditorWindowTest, ControlsStandWhereTheyBelongWithTheirTooltips) {
    struct Case {
        const char* name;
        QWidget* control;
        QWidget* parent;
        QRect geometry;
        QString tooltip;
    };
    QWidget* window = &form;
    QWidget* pic = form.picMain;
    const std::vector<Case> cases = {
        {"cboSaveFile", form.cboSaveFile, window, {88, 4, 205, 21}, " This is the File That You're Editing "},
        {"chkSidePack",
         form.chkSidePack,
         pic,
         {104, 300, 13, 17},
         " Whether or Not the Inventory Can be Extended "},
        {"txtSaves", form.txtSaves, pic, {92, 320, 25, 21}, " Number of Times You've Saved "},
        {"txtElapsed(0)", form.txtElapsed[0], pic, {44, 344, 25, 21}, " Elapsed Time (hours) "},
        {"txtElapsed(1)", form.txtElapsed[1], pic, {68, 344, 25, 21}, " Elapsed Time (minutes) "},
        {"txtElapsed(2)", form.txtElapsed[2], pic, {92, 344, 25, 21}, " Elapsed Time (seconds) "},
        {"txtFASprays", form.txtFASprays, pic, {92, 368, 25, 21}, " Number of First Aid Sprays Used "},
        {"cboItem", form.cboItem, pic, {300, 220, 221, 21}, " Select/Changes Which Item to Include "},
        {"optCount(1)",
         (*form.optCount)[1],
         pic,
         {300, 252, 53, 17},
         " Specify an Exact Number of Item Units "},
        {"txtCount", form.txtCount, pic, {352, 248, 33, 21}, " Number of Units This Item Contains "},
        {"optCount(0)",
         (*form.optCount)[0],
         pic,
         {300, 276, 57, 17},
         " Make This Item \"Infinite\" Capacity "},
        {"cmdOK", form.cmdOK, pic, {300, 304, 221, 25}, ""},
        {"cmdSave", form.cmdSave, window, {4, 4, 81, 25}, "Save the Changes"},
        {"picMain", form.picMain, window, {0, 32, 526, 396}, ""},
        {"lblItem", form.lblItem, window, {308, 8, 165, 17}, ""},
        {"cboCostume",
         form.cboCostume,
         pic,
         {4, 276, 113, 21},
         " How Your Character Will Appear in the Game "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->parentWidget(), c.parent);
        EXPECT_EQ(c.control->geometry(), c.geometry);
        EXPECT_EQ(c.control->toolTip(), c.tooltip);
    }
    // Counts the tooltip with its leading and trailing space and one character for each quote;
    // doubling both quotes would give 38.
    EXPECT_EQ((*form.optCount)[0]->toolTip().size(), 36);
}

// Follows Qt's focus chain from the first control and expects the listed ones in this order. A
// control not in the list is passed over silently, so a new one with a tab stop has to be added
// here to be tested.
TEST_F(EditorWindowTest, FocusMovesInTabOrder) {
    const std::vector<QWidget*> order = {
        form.cboSaveFile,    form.chkSidePack, form.txtSaves, form.txtElapsed[0],  form.txtElapsed[1],
        form.txtElapsed[2],  form.txtFASprays, form.cboItem,  (*form.optCount)[1], form.txtCount,
        (*form.optCount)[0], form.cmdOK,       form.cmdSave,  form.cboCostume};
    QWidget* widget = order.front();
    for (size_t i = 1; i < order.size(); ++i) {
        // Steps at least once, since the current widget is itself in the list, then goes on past
        // labels, the window and other widgets not listed. The chain is a ring, so the search ends
        // at the latest when it comes back to where it began.
        do widget = widget->nextInFocusChain();
        while (std::find(order.begin(), order.end(), widget) == order.end());
        EXPECT_EQ(widget, order[i]) << "position " << i;
    }
}

TEST_F(EditorWindowTest, SettingsAsTheWindowOpens) {
    EXPECT_EQ(form.CurrentFile, "");
    EXPECT_EQ(form.MaxCount, 250);
    EXPECT_EQ(form.PanelColor, 0x008C0021u);
    EXPECT_EQ(form.LabelColor, 0x006B0010u);
    EXPECT_FALSE(form.cmdOK->isEnabled());
    EXPECT_EQ(form.cmdOK->text(), "Select Item");
    EXPECT_EQ(form.cmdSave->text(), "&Save");
    // isHidden tells that the label itself is hidden; isVisible would be false as well for a child
    // of a window not shown yet.
    EXPECT_TRUE(form.lblItem->isHidden());
    EXPECT_EQ(form.lblItem->text(), "Select Item from here:");
    EXPECT_TRUE(form.lblItem->font().bold());
    EXPECT_EQ(form.chkSidePack->Value(), 1);
    EXPECT_EQ(form.chkSidePack->text(), "");
    EXPECT_TRUE(form.optCount->Value(1));
    EXPECT_FALSE(form.optCount->Value(0));
    EXPECT_EQ((*form.optCount)[1]->text(), "Count:");
    EXPECT_EQ((*form.optCount)[0]->text(), "Infinite");
    EXPECT_TRUE(form.cboSaveFile->Sorted());
    EXPECT_TRUE(form.cboItem->Sorted());
    EXPECT_FALSE(form.cboCostume->Sorted());
    for (auto [box, length] : {std::pair{form.txtSaves, 3},
                               {form.txtElapsed[0], 1},
                               {form.txtElapsed[1], 2},
                               {form.txtElapsed[2], 2},
                               {form.txtFASprays, 3},
                               {form.txtCount, 3}}) {
        EXPECT_EQ(box->MaxLength(), length);
        EXPECT_EQ(box->Text(), "");
    }
    EXPECT_EQ(form.cboSaveFile->ListCount(), 0);
    EXPECT_FALSE(form.cboSaveFile->isEditable());
}

// The back colours as painted: grabs of the real controls, each pixel outside the box or circle and
// its caption in the back colour, and the caption lettered in white.
TEST_F(EditorWindowTest, ControlsPaintTheirBackAndForeColours) {
    struct Case {
        const char* name;
        QWidget* control;
        QColor back;
        QRect caption;  // where the caption's letters lie; empty for none
    };
    const QColor grey(128, 128, 128);
    const std::vector<Case> cases = {
        {"chkSidePack", form.chkSidePack, QColor(33, 33, 82), {}},
        {"optCount(1)", (*form.optCount)[1], grey, {18, 2, 30, 13}},
        {"optCount(0)", (*form.optCount)[0], grey, {18, 2, 30, 13}},
    };
    form.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // On a scaled display the grab would be larger than the control, and the fixed caption
        // rectangles would then point at the wrong pixels.
        ASSERT_EQ(image.size(), c.control->size());
        // The top and bottom rows hold neither the box nor the caption.
        for (const int y : {0, image.height() - 1})
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(QColor(image.pixel(x, y)), c.back) << "at " << x << ", " << y;
        // chkSidePack has no caption, so counting white letters there would fail; its check ends
        // with the two rows above.
        if (c.caption.isEmpty()) continue;
        int white = 0;
        // bottom() and right() of a QRect are the last row and column inside it, hence <=: {18, 2,
        // 30, 13} covers x 18 to 47 and y 2 to 14.
        for (int y = c.caption.top(); y <= c.caption.bottom(); ++y)
            for (int x = c.caption.left(); x <= c.caption.right(); ++x)
                if (qGray(image.pixel(x, y)) >= 240) ++white;
        EXPECT_GE(white, 3) << "the caption is lettered in white";
    }
}

TEST_F(EditorWindowTest, RegionsTableTouchesWithoutOverlap) {
    // One row for each region, in index order: the loop reads expected[i] up to RegionCount, so a
    // new region needs a row here as well. The first ten form two columns and five rows of 80 x 60
    // cells starting at 131, 89.
    const std::vector<RegionRect> expected = {
        {131, 89, 80, 60},  {211, 89, 80, 60},  {131, 149, 80, 60},  {211, 149, 80, 60},
        {131, 209, 80, 60}, {211, 209, 80, 60}, {131, 269, 80, 60},  {211, 269, 80, 60},
        {131, 329, 80, 60}, {211, 329, 80, 60}, {27, 13, 160, 60},   {211, 13, 80, 60},
        {22, 88, 78, 80},   {303, 1, 216, 136}, {303, 144, 216, 69}, {311, 346, 205, 40}};
    for (int i = 0; i < RegionCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Regions[i].X, expected[i].X);
        EXPECT_EQ(form.Regions[i].Y, expected[i].Y);
        EXPECT_EQ(form.Regions[i].Width, expected[i].Width);
        EXPECT_EQ(form.Regions[i].Height, expected[i].Height);
    }
    // Width and Height count pixels, so the neighbour begins at X + Width: 131 + 80 = 211 across
    // and 89 + 60 = 149 down.
    EXPECT_EQ(form.Regions[0].X + form.Regions[0].Width, form.Regions[1].X);
    EXPECT_EQ(form.Regions[0].Y + form.Regions[0].Height, form.Regions[2].Y);
}

// Everything Form Load draws: the background as the picture has it, plus the five white captions.
TEST_F(EditorWindowTest, CanvasShowsTheBackgroundAndFiveWhiteCaptions) {
    const QImage background(STASHWERK_SOURCE_DIR "/assets/editor_background.png");
    const Canvas& canvas = form.picMain->Drawing();
    ASSERT_EQ(canvas.Image().size(), QSize(526, 396));
    struct Caption {
        int y;
        QString text;
    };
    const std::vector<Caption> captions = {{260, "Character Costume:"},
                                           {300, "Side Pack Enabled:"},
                                           {324, "Saves:"},
                                           {348, "Time:"},
                                           {372, "First Aids Used:"}};
    Canvas measure(10, 10);
    measure.SetFontName("MS Sans Serif");
    measure.SetFontSize(8);
    auto inCaption = [&](int x, int y) {
        for (const Caption& c : captions)
            if (x >= 4 && x < 4 + measure.TextWidth(c.text) + 2 && y >= c.y &&
                y < c.y + measure.TextHeight(c.text))
                return true;
        return false;
    };
    int changed = 0;
    for (int y = 0; y < 396; ++y)
        for (int x = 0; x < 526; ++x) {
            const ColorValue pixel = PixelAt(canvas, x, y);
            // Goes by difference from the picture: what drawing left alone is skipped, and what it
            // changed must be pure white and inside a caption, so blended letter edges would fail.
            if (pixel == FromQColor(background.pixelColor(x, y))) continue;
            ++changed;
            ASSERT_EQ(pixel, White) << x << "," << y;
            ASSERT_TRUE(inCaption(x, y)) << x << "," << y;
        }
    // The loop above would pass with a caption missing, as it only refuses stray pixels; this one
    // asks for letters at each caption.
    for (const Caption& c : captions) {
        int white = 0;
        for (int y = c.y; y < c.y + 14; ++y)
            for (int x = 4; x < 120; ++x) white += PixelAt(canvas, x, y) == White;
        EXPECT_GT(white, 20) << c.text.toStdString();
    }
    // The counts by caption also take in white already in the picture, while changed holds only
    // what drawing altered.
    EXPECT_GT(changed, 100);
}

TEST_F(EditorWindowTest, CanvasStartsWithTheBackgroundPanels) {
    const Canvas& canvas = form.picMain->Drawing();
    struct Point {
        int x, y;
        ColorValue colour;
    };
    // Several points are corners from the region table. {99, 167} is the last pixel of
    // Regions[12]: 22 + 78 - 1 and 88 + 80 - 1. {131, 329}, the first of Regions[8], is grey,
    // while {290, 328}, the last of Regions[7], has the panel colour.
    for (const Point& p :
         {Point{27, 13, form.PanelColor}, Point{187, 72, form.PanelColor}, Point{290, 328, form.PanelColor},
          Point{22, 88, RGB(0, 0, 66)}, Point{99, 167, RGB(0, 0, 66)}, Point{303, 1, form.LabelColor},
          Point{518, 136, form.LabelColor}, Point{3, 396 - 1, form.LabelColor},
          Point{200, 1, form.LabelColor}, Point{300, 200, RGB(132, 132, 132)},
          Point{131, 329, RGB(132, 132, 132)}}) {
        EXPECT_EQ(PixelAt(canvas, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(EditorWindowTest, DrawCaptionWithAndWithoutItsBox) {
    Canvas& canvas = form.canvas();
    constexpr ColorValue Red = 0x0000FF;
    // The third argument is the box's width and its right edge is included: 130 + 113 = 243 is
    // still red and 244 is not.
    form.DrawCaption(130, 100, 113, "", Red);
    // The box covers the caption's place, one text line high, both corners included; an empty
    // text draws nothing on it.
    const int bottom = 100 + static_cast<int>(canvas.TextHeight(""));
    for (int y = 100; y <= bottom; ++y)
        for (int x = 130; x <= 243; ++x) ASSERT_EQ(PixelAt(canvas, x, y), Red) << x << "," << y;
    EXPECT_NE(PixelAt(canvas, 244, 100), Red);
    EXPECT_NE(PixelAt(canvas, 130, bottom + 1), Red);

    // Red is passed again though no box is expected, so that a single red pixel below would give
    // the box away.
    form.DrawCaption(300, 160, 0, "Saves:", Red);
    EXPECT_EQ(canvas.ForeColor(), White) << "the canvas keeps the caption's colour";
    EXPECT_EQ(canvas.FontName(), "MS Sans Serif");
    EXPECT_EQ(canvas.FontSize(), 8);
    EXPECT_FALSE(canvas.FontBold());
    int red = 0, white = 0;
    for (int y = 160; y < 175; ++y)
        for (int x = 300; x < 340; ++x) {
            red += PixelAt(canvas, x, y) == Red;
            white += PixelAt(canvas, x, y) == White;
        }
    EXPECT_EQ(red, 0) << "width 0 draws no box";
    EXPECT_GT(white, 10);
}

TEST_F(EditorWindowTest, ClosingTheWindowEndsTheProgram) {
    form.show();
    // Runs once exec has started handling events; a close before that would not end a loop that is
    // not running yet.
    QTimer::singleShot(0, &form, [this] { form.close(); });
    // Turns a hang into a failure: if the close does not end the loop, it exits with 1 after five
    // seconds instead of 0.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
