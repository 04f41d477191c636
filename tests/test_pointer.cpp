// The pointer over the drawn inventory screen, driven by real mouse events through the window
// system: which region is under it, the tooltip that names it, the frames that follow it and what
// a click does.
#include "about/frmAbout.h"
#include "support/CaseNames.h"
#include "support/CellSheets.h"
#include "support/Fixtures.h"
#include "support/Pointer.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Fills the canvas before each test, so an outline still in this colour was not drawn at all.
// Panel, by contrast, is what a frame leaves once it has been drawn away.
constexpr ColorValue Junk = RGB(7, 77, 7);
constexpr ColorValue Panel = RGB(33, 0, 140);
// The lowest byte is red, so 0x0000FF is pure red and not blue.
constexpr ColorValue Red = 0x0000FF;
constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Mixed = 0x01000000;  // no colour value: the outline is not of one colour

// The values are row indexes into ItemLines, so both must keep the same order.
enum Row { Nothing, Pistol, Long, Key, Herb };

const QStringList ItemLines = {
    "NNN00000NYYNW00(Nothing),",         "NYN01010YYYYR10Pistol,A pistol.", "YNN00053YYYYW21Long,A long thing.",
    "NNN00040YYYYW00Key,A key.",         "NNN00070YYYYW00Herb,A herb.",
};
constexpr int UnfilledRow = 100;  // a row the item file did not fill: its name is empty

// Points of picMain inside each region.
QPointF SlotCentre(int slot) {
    // Slots lie in two columns of 80 by 60 cells starting at (131, 89), and the centre is 40 and
    // 30 further in. Slot 3 is column 1, row 1, which gives (251, 179).
    return {171.0 + 80 * (slot % 2), 119.0 + 60 * (slot / 2)};
}
const QPointF Equipped(100, 40);
const QPointF Carried(250, 40);
const QPointF Portrait(60, 120);
const QPointF LargeItem(400, 60);
const QPointF Description(400, 180);
const QPointF Logo(400, 360);
// Just right of the slot columns, whose last pixel is x = 290. ClickCase also uses this point to
// mean that no choice is pending.
const QPointF Nowhere(295, 200);

QRect SlotRect(int slot) {
    // QRect includes its last pixel: slot 0 spans x 131 to 210 and y 89 to 148, which are the
    // edges HitCases probes.
    return QRect(131 + 80 * (slot % 2), 89 + 60 * (slot / 2), 80, 60);
}
QRect PairRect(int evenSlot) {
    // Both cells of one row as a single frame, 160 wide. For slot 2 the top is 89 + 60 = 149.
    return QRect(131, 89 + 60 * (evenSlot / 2), 160, 60);
}
const QRect EquippedRect(27, 13, 160, 60);

// Every test here starts from the same known inventory, with no region hovered, framed or
// selected, and acts through the pointer helpers. Region numbers are slot indexes or the named
// Region constants, and -1 stands for none.
class PointerTest : public ::testing::Test {
  protected:
    PointerTest() : editor(ItemLines), pointer(&form()) {
        InstallCellSheets(form());
        form().show();
        // Makes slots 0 to 9 available. Cases that set 7 instead treat slots 8 and 9 as taken away
        // with the side pack.
        form().LastSlot = 9;
        form().CharacterName = "Leon";
        form().SetSlot(0, Pistol, 5, false);
        form().SetSlot(1, Key, 0, false);
        // A two-slot item is stored in both of its cells, so slots 2 and 3 carry the same row and
        // count.
        form().SetSlot(2, Long, 1, false);
        form().SetSlot(3, Long, 1, false);
        form().SetSlot(4, Herb, 0, false);
        form().SetSlot(5, UnfilledRow, 0, false);
        form().SetSlot(RegionEquipped, Pistol, 0, false);
        form().SetSlot(RegionCarried, Key, 0, false);
        form().ActionVerb = "Select";
        form().HoverRegion = form().FramedRegion = form().SelectedRegion = -1;
        form().ResetSelection();
        // Comes last so that it wipes whatever the setup above may have drawn; from here on, a
        // colour other than Junk comes from the test's own actions.
        canvas().FilledBox(0, 0, canvas().Image().width() - 1, canvas().Image().height() - 1, Junk);
    }

    frmMain& form() { return editor.form(); }
    Canvas& canvas() { return form().canvas(); }
    void MoveTo(QPointF point) { pointer.MoveTo(form().picMain, point); }
    void ClickAt(QPointF point, Qt::MouseButton button = Qt::LeftButton) {
        // The move has to precede the click, since the form acts on the region that the last move
        // found.
        MoveTo(point);
        pointer.Click(button);
    }
    // Reaches the form through globals because form() is not const and can't be called from here.
    QString Tip() const { return editor.globals->MainForm->picMain->toolTip(); }

    // The colour of the 1-pixel outline of a rectangle, or Mixed.
    ColorValue Outline(const QRect& r) {
        // The top left pixel sets the colour that all four sides must match. A red frame around
        // one half of a pair therefore gives Mixed for PairRect, not Red.
        const ColorValue first = PixelAt(canvas(), r.left(), r.top());
        for (int x = r.left(); x <= r.right(); ++x)
            if (PixelAt(canvas(), x, r.top()) != first || PixelAt(canvas(), x, r.bottom()) != first) return Mixed;
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (PixelAt(canvas(), r.left(), y) != first || PixelAt(canvas(), r.right(), y) != first) return Mixed;
        return first;
    }

    EditorTest editor;
    // Built from the form, so it must stay declared after editor.
    ScreenPointer pointer;
};

// ---- Where the pointer is ----------------------------------------------------------------------

struct HitCase {
    const char* name;
    QPointF point;
    int region;
};
void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.name;
}

// Whole-number points probe the outermost pixels of regions and their neighbours. The half points
// pin rounding to the even number: 210.5 becomes 210 and stays in slot 0, where rounding halves up
// would give 211, already slot 1.
const HitCase HitCases[] = {
    {"slot 0 top left", {131, 89}, 0},
    {"slot 0 right edge", {210, 89}, 0},
    {"slot 1 left edge", {211, 89}, 1},
    {"slot 0 bottom edge", {131, 148}, 0},
    {"slot 2 top edge", {131, 149}, 2},
    {"large picture right edge", {518, 1}, RegionLargeItem},
    {"right of the large picture", {519, 1}, -1},
    {"a half left of slot 0 rounds to even 130", {130.5, 89}, -1},
    {"a half in slot 0 rounds to even 210", {210.5, 89}, 0},
    {"a half rounds up to even 132", {131.5, 89}, 0},
    {"a half rounds up to even 212", {211.5, 89}, 1},
    {"a half above slot 0 rounds to even 88", {131, 88.5}, -1},
    {"a half rounds to even 148 in slot 0", {131, 148.5}, 0},
    {"a half rounds to even 150 in slot 2", {131, 149.5}, 2},
    {"equipped right edge", {186, 72}, RegionEquipped},
    {"right of the equipped item", {187, 72}, -1},
    {"carried", {290, 13}, RegionCarried},
    {"portrait corners", {99, 167}, RegionPortrait},
    {"right of the portrait", {100, 167}, -1},
    {"description bottom", {518, 212}, RegionDescription},
    {"below the description", {518, 213}, -1},
    {"logo", {515, 385}, RegionLogo},
    {"right of the logo", {516, 385}, -1},
};

// The parameter interface is added here rather than in PointerTest, so that plain TEST_F tests can
// share the same fixture.
class PointerHitTest : public PointerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PointerHitTest, HoverRegionIsTheRegionUnderThePointer) {
    const HitCase& c = GetParam();
    MoveTo(c.point);
    EXPECT_EQ(form().HoverRegion, c.region);
}

INSTANTIATE_TEST_SUITE_P(Pointer, PointerHitTest, ::testing::ValuesIn(HitCases), CaseName<HitCase>);

// ---- Tooltips ----------------------------------------------------------------------------------

struct TipCase {
    const char* name;
    QPointF point;
    int lastSlot;
    QString tip;
    int hover;
};
void PrintTo(const TipCase& c, std::ostream* out) {
    *out << c.name;
}

// Slot 8 appears twice to show what LastSlot decides: with 7 it is unavailable and hovers as -1
// yet still has a tip, with 9 it names row 0. The second half of a two-slot item reports its own
// number, 3, under the shared name.
const TipCase TipCases[] = {
    {"inventory slot", SlotCentre(0), 9, " Pistol ", 0},
    {"second half of a two-slot item", SlotCentre(3), 9, " Long ", 3},
    {"row with an empty name", SlotCentre(5), 9, "  ", 5},
    {"slot the side pack took away", SlotCentre(8), 7, " Unavailable Inventory Slot ", -1},
    {"slot of the side pack", SlotCentre(8), 9, " (Nothing) ", 8},
    {"equipped", Equipped, 9, " Equipped: Pistol ", RegionEquipped},
    {"carried", Carried, 9, " Carrying: Key ", RegionCarried},
    {"portrait", Portrait, 9, " Loaded Character: Leon ", RegionPortrait},
    {"large picture without a choice", LargeItem, 9, " Click on an inventory slot to select an item with this ",
     RegionLargeItem},
    {"description", Description, 9, " In-game Long Item Description ", RegionDescription},
    {"logo", Logo, 9, " Stashwerk 2 (click for About box) ", RegionLogo},
    {"no region", Nowhere, 9, "", -1},
};

class PointerTipTest : public PointerTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(PointerTipTest, TooltipNamesWhatLiesUnderThePointer) {
    const TipCase& c = GetParam();
    form().LastSlot = c.lastSlot;
    MoveTo({295, 20});  // no region first, so that the move below enters a new one
    // A marker that each case must replace. Even the case over no region has to clear it to an
    // empty string.
    form().picMain->setToolTip("stale");
    MoveTo(c.point);
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(form().HoverRegion, c.hover);
}

INSTANTIATE_TEST_SUITE_P(Pointer, PointerTipTest, ::testing::ValuesIn(TipCases), CaseName<TipCase>);

TEST_F(PointerTest, TooltipIsSetOnlyWhenTheRegionChanges) {
    MoveTo(SlotCentre(0));
    form().picMain->setToolTip("set meanwhile");
    // Lands on (176, 124), still inside slot 0, so the region is the same and the marker must
    // survive.
    MoveTo(SlotCentre(0) + QPointF(5, 5));
    EXPECT_EQ(Tip(), "set meanwhile") << "a move within one region sets nothing";
    MoveTo(SlotCentre(1));
    EXPECT_EQ(Tip(), " Key ");

    MoveTo(Nowhere);
    form().picMain->setToolTip("set meanwhile");
    MoveTo(Nowhere + QPointF(1, 1));
    EXPECT_EQ(Tip(), "") << "over no region the empty tooltip is set at every move";
}

TEST_F(PointerTest, LargePictureTooltipNamesThePendingChoice) {
    // The click leaves a choice pending on slot 0. The large picture's tip then names the offered
    // item and the target slot, in place of the advice to click on a slot.
    ClickAt(SlotCentre(0));
    MoveTo(LargeItem);
    EXPECT_EQ(Tip(), " Click to Select Pistol into slot 0 ");
    EXPECT_EQ(form().cmdOK->text(), "Select Pistol");
}

TEST_F(PointerTest, ShownTooltipFollowsTheRegionThePointerEnters) {
    MoveTo(SlotCentre(0));
    // Puts the tooltip up directly instead of waiting for Qt's hover delay. The moves below must
    // then update or remove a tip that is already on screen.
    QToolTip::showText(form().picMain->mapToGlobal(SlotCentre(0).toPoint()), Tip(), form().picMain);
    ASSERT_TRUE(QToolTip::isVisible());
    MoveTo(SlotCentre(1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), " Key ");
    MoveTo(Nowhere);
    // Qt takes a tooltip down on a short timer, so its disappearance is polled for up to two
    // seconds instead of being checked at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        << "over no region there is nothing to name";
}

// ---- Frames ------------------------------------------------------------------------------------

struct FrameStep {
    QPointF moveTo;
    bool click = false;
    // Rectangles checked after the step, each with the single colour its whole outline must have.
    std::vector<std::pair<QRect, ColorValue>> outlines;
};
struct FrameCase {
    const char* name;
    int lastSlot;
    std::vector<FrameStep> steps;
};
void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

// Leaving a region must restore its outline: Panel normally, White if it is the selected one.
// White also wins over red when the pointer returns to the selected slot. With slot 2 selected,
// hovering slot 3 turns the shared frame red, because the selection is region 2 and not the pair.
const FrameCase FrameCases[] = {
    {"red follows the pointer",
     9,
     {{SlotCentre(0), false, {{SlotRect(0), Red}}},
      {SlotCentre(1), false, {{SlotRect(0), Panel}, {SlotRect(1), Red}}},
      {Nowhere, false, {{SlotRect(1), Panel}}},
      {Equipped, false, {{EquippedRect, Red}}},
      {Carried, false, {{EquippedRect, Panel}, {QRect(211, 13, 80, 60), Red}}}}},
    {"both halves of a two-slot item share one frame",
     9,
     {{SlotCentre(2), false, {{PairRect(2), Red}}},
      {SlotCentre(3), false, {{PairRect(2), Red}}},
      {SlotCentre(4), false, {{PairRect(2), Panel}, {SlotRect(4), Red}}}}},
    {"the selected slot keeps its white frame",
     9,
     {{SlotCentre(0), true, {{SlotRect(0), White}}},
      {SlotCentre(1), false, {{SlotRect(0), White}, {SlotRect(1), Red}}},
      {SlotCentre(0), false, {{SlotRect(0), White}, {SlotRect(1), Panel}}}}},
    {"white only on the half that is selected",
     9,
     {{SlotCentre(2), true, {{PairRect(2), White}}},
      // The old frame is drawn back white first, then the new one red over it.
      {SlotCentre(3), false, {{PairRect(2), Red}}},
      {SlotCentre(2), false, {{PairRect(2), White}}}}},
    {"an unavailable slot frames nothing",
     7,
     {{SlotCentre(6), false, {{SlotRect(6), Red}}},
      {SlotCentre(8), false, {{SlotRect(6), Panel}, {SlotRect(8), Junk}}}}},
};

class PointerFrameTest : public PointerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PointerFrameTest, FramesFollowThePointer) {
    const FrameCase& c = GetParam();
    form().LastSlot = c.lastSlot;
    // The steps run on one form without a reset, so each one also checks that the frame left by
    // the step before was drawn away.
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const FrameStep& step = c.steps[i];
        if (step.click)
            ClickAt(step.moveTo);
        else
            MoveTo(step.moveTo);
        for (const auto& [rect, colour] : step.outlines) EXPECT_EQ(Outline(rect), colour);
        // Holds for -1 too: over an unavailable slot neither a hover nor a frame is recorded.
        EXPECT_EQ(form().FramedRegion, form().HoverRegion) << "the frame follows the hover region";
    }
}

INSTANTIATE_TEST_SUITE_P(Pointer, PointerFrameTest, ::testing::ValuesIn(FrameCases), CaseName<FrameCase>);

// ---- Clicks ------------------------------------------------------------------------------------

struct ClickCase {
    const char* name;
    QPointF pending;  // clicked first to leave a choice pending; Nowhere for none
    QPointF target;
    Qt::MouseButton button;
    int lastSlot;
    int selected;
    QString verb;
    QString caption;
};
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

// Besides choosing, the cases separate clicks that end a choice (no region, or a slot beyond
// LastSlot) from those that leave it alone (portrait, description, other buttons). An ended choice
// brings back the verb "Select" and the caption "Select Item".
const ClickCase ClickCases[] = {
    {"slot begins a choice", Nowhere, SlotCentre(0), Qt::LeftButton, 9, 0, "Select", "Select Pistol"},
    {"equipped after a slot", SlotCentre(0), Equipped, Qt::LeftButton, 9, RegionEquipped, "Equip",
     "Equip Pistol"},
    {"carried after the equipped item", Equipped, Carried, Qt::LeftButton, 9, RegionCarried, "Carry", "Carry Key"},
    {"slot after the carried item", Carried, SlotCentre(4), Qt::LeftButton, 9, 4, "Select", "Select Herb"},
    {"no region ends the choice", SlotCentre(0), Nowhere, Qt::LeftButton, 9, -1, "Select", "Select Item"},
    {"unavailable slot ends the choice", SlotCentre(0), SlotCentre(9), Qt::LeftButton, 7, -1, "Select",
     "Select Item"},
    {"no region without a choice", Nowhere, Nowhere, Qt::LeftButton, 9, -1, "Select", "Select Item"},
    {"large picture without a choice", Nowhere, LargeItem, Qt::LeftButton, 9, -1, "Select", "Select Item"},
    {"portrait leaves the choice", Equipped, Portrait, Qt::LeftButton, 9, RegionEquipped, "Equip", "Equip Pistol"},
    {"description leaves the choice", SlotCentre(1), Description, Qt::LeftButton, 9, 1, "Select", "Select Key"},
    {"right button does nothing", SlotCentre(0), SlotCentre(1), Qt::RightButton, 9, 0, "Select", "Select Pistol"},
    {"middle button does nothing", Nowhere, SlotCentre(1), Qt::MiddleButton, 9, -1, "Select", "Select Item"},
};

class PointerClickTest : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PointerClickTest, LeftClickSelectsOrEndsTheChoice) {
    const ClickCase& c = GetParam();
    form().LastSlot = c.lastSlot;
    if (c.pending != Nowhere) ClickAt(c.pending);
    // Taken after the pending click and before the tested one, so that the slot or item that loses
    // its selection can be checked for a leftover frame.
    const int before = form().SelectedRegion;

    ClickAt(c.target, c.button);

    EXPECT_EQ(form().SelectedRegion, c.selected);
    EXPECT_EQ(form().ActionVerb, c.verb);
    EXPECT_EQ(form().cmdOK->text(), c.caption);
    // The OK button, the item list and its contents go together: usable and filled while a region
    // is selected, disabled and empty otherwise.
    const bool choosing = c.selected != -1;
    EXPECT_EQ(form().cmdOK->isEnabled(), choosing);
    EXPECT_EQ(form().cboItem->isEnabled(), choosing);
    EXPECT_EQ(form().cboItem->ListCount() > 0, choosing);
    // Applies where the click moved or ended a selection. With slot 0 pending and the equipped
    // item clicked, before is 0 and the outline of SlotRect(0) must be back to Panel.
    if (before >= 0 && before != c.selected) {
        const QRect old = before == RegionEquipped ? EquippedRect : before == RegionCarried ? QRect(211, 13, 80, 60)
                                                                                           : SlotRect(before);
        EXPECT_EQ(Outline(old), c.target == Portrait || c.target == Description ? White : Panel);
    }
}

INSTANTIATE_TEST_SUITE_P(Pointer, PointerClickTest, ::testing::ValuesIn(ClickCases), CaseName<ClickCase>);

TEST_F(PointerTest, ClickOnTheLargePictureAppliesThePendingChoice) {
    ClickAt(SlotCentre(4));
    // Changes what is offered; the slot itself takes the key when the large picture is clicked,
    // just as it would with the OK button.
    form().cboItem->SetListIndex(form().cboItem->findText("Key"));
    ClickAt(LargeItem);
    EXPECT_EQ(form().Slots[4].Item, Key);
    EXPECT_EQ(form().SelectedRegion, -1);
    EXPECT_FALSE(form().cboItem->isEnabled()) << "the controls are back at rest";
    EXPECT_EQ(form().cboItem->ListCount(), 0);
    // Slot 4 covers x 131 to 210 and y 209 to 268, so this point lies inside the cell and clear of
    // its outline. It reads the picture, whatever frame is drawn.
    EXPECT_EQ(PixelAt(canvas(), 200, 215), SmallCellColour(4, 0)) << "slot 4 shows the key";
}

TEST_F(PointerTest, ReleaseActsOnTheRegionTheLastMoveFound) {
    // Press and release fall on different slots on purpose. Slot 1 ends up selected, so the action
    // belongs to the release and uses the current hover region, not the place of the press.
    MoveTo(SlotCentre(0));
    pointer.Press(Qt::LeftButton);
    MoveTo(SlotCentre(1));
    pointer.Release(Qt::LeftButton);
    EXPECT_EQ(form().SelectedRegion, 1);
    EXPECT_EQ(form().cmdOK->text(), "Select Key");
}

TEST_F(PointerTest, SecondClickOnTheSelectedSlotOffersItsStoredItemAgain) {
    ClickAt(SlotCentre(0));
    form().cboItem->SetListIndex(form().cboItem->findText("Herb"));
    form().txtCount->SetText("7");
    // Starts the choice over from what slot 0 stores, a pistol with count 5, and so discards the
    // herb and the 7 entered above.
    ClickAt(SlotCentre(0));
    EXPECT_EQ(form().cboItem->currentText(), "Pistol");
    EXPECT_EQ(form().txtCount->Text(), "5");
    EXPECT_EQ(form().Slots[0].Item, Pistol) << "nothing was applied";
}

// The About window runs its own event loop; this looks at it and closes it from inside that loop,
// once it is up (a few tries, so that a window that never opens fails the test instead of hanging).
void CloseAboutWhenShown(std::function<void(frmAbout&)> look) {
    // On the heap because this function returns before the first tick; the timer deletes itself
    // once it has done its work. The counter is shared so that it outlives this call as well.
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, look] {
        auto* about = dynamic_cast<frmAbout*>(QApplication::activeModalWidget());
        // A tick without the window counts as one try. At 10 ms each, the wait gives up after
        // about two seconds and goes on to the failing assertion.
        if (!about && ++*tries < 200) return;
        // Deletion is deferred, so stop() on the next line still has a live object. Both come
        // before the assertion, which leaves the lambda on failure and would otherwise keep the
        // timer ticking.
        timer->deleteLater();
        timer->stop();
        ASSERT_NE(about, nullptr) << "the About window is shown modal";
        look(*about);
        // Ends the window's event loop, which lets the click that opened it return to the test.
        about->cmdOK->click();
    });
    timer->start(10);
}

TEST_F(PointerTest, LogoOpensAFreshAboutWindowAndThePendingChoiceSurvives) {
    ClickAt(SlotCentre(4));
    form().cboItem->SetListIndex(form().cboItem->findText("Key"));
    const QString tip = Tip();
    std::vector<frmAbout*> shown;
    for (int i = 0; i < 2; ++i) {
        // Must be set up before the click on the logo, because that click doesn't return until the
        // window has been closed.
        CloseAboutWhenShown([&](frmAbout& about) {
            shown.push_back(&about);
            EXPECT_TRUE(about.isModal());
            EXPECT_TRUE(about.cmdOK->isVisibleTo(&about));
            EXPECT_EQ(about.lblVersion->text(), "Version 1.0.2");
        });
        ClickAt(Logo);
    }
    // One entry per round proves that the window really opened and was inspected both times. The
    // stored pointers are counted, not followed, since their windows are gone by now.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closing unloads it";

    EXPECT_EQ(form().SelectedRegion, 4);
    EXPECT_EQ(form().ActionVerb, "Select");
    EXPECT_EQ(form().cmdOK->text(), "Select Key");
    EXPECT_EQ(Outline(SlotRect(4)), White);
    // Applying the choice is the real proof that it survived: the key picked before the two About
    // windows must now reach slot 4.
    form().cmdOK->click();
    EXPECT_EQ(form().Slots[4].Item, Key) << "the choice is still there to apply";
}

// Removing the side pack ends a choice on the equipped slot; the hover frame elsewhere must still
// be the one the next move draws away.
TEST_F(PointerTest, EndingAnEquippedChoiceLeavesNoStrayHoverFrame) {
    ClickAt(Equipped);
    // Separates the two frames: the selection stays on the equipped item while the red hover frame
    // sits on slot 4.
    MoveTo(SlotCentre(4));
    ASSERT_EQ(Outline(SlotRect(4)), Red);
    form().chkSidePack->SetValue(0);  // as the keyboard would, with the pointer resting on slot 4
    EXPECT_EQ(form().SelectedRegion, -1);
    EXPECT_EQ(Outline(EquippedRect), Panel);
    // Ending the choice must not clear this. With -1 here, the move to slot 0 would have no old
    // frame to draw away, and slot 4 would stay red.
    EXPECT_EQ(form().FramedRegion, 4);
    MoveTo(SlotCentre(0));
    EXPECT_EQ(Outline(SlotRect(4)), Panel) << "no red frame stays behind";
    EXPECT_EQ(Outline(SlotRect(0)), Red);
}

}  // namespace
