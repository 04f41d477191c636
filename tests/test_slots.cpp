// The slot model: what SetSlot stores and draws, which slots IsInInventory searches, and the side
// pack, which hides slots 8 and 9 and empties an equipped item that only they held.
#include "support/CaseNames.h"
#include "support/CellSheets.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <utility>
#include <vector>

// For comparing and printing whole slot tables (global, so that lookup from std::array finds them).
static bool operator==(const SlotRec& a, const SlotRec& b) {
    // All three fields take part, so a wrong count or two-slot flag fails a table comparison even
    // when the item is right.
    return a.Item == b.Item && a.Count == b.Count && a.TwoSlot == b.TwoSlot;
}
// The count is cast to int because a stream would print a uint8_t as a character.
[[maybe_unused]] static void PrintTo(const SlotRec& s, std::ostream* out) {
    *out << "{item " << s.Item << ", count " << int(s.Count) << (s.TwoSlot ? ", two-slot}" : "}");
}

namespace {

constexpr ColorValue Panel = RGB(33, 0, 140);
// Covers the canvas before a test starts. It differs from Panel and HiddenGrey, so a pixel drawn
// in either can be told from one left alone.
constexpr ColorValue Junk = RGB(7, 77, 7);
constexpr ColorValue HiddenGrey = 0x808080;

constexpr int Pistol = 1;  // one slot, with a count
constexpr int Long = 2;    // two slots, small cells (5, 3) and (6, 3)
constexpr int Key = 3;     // one slot, small cell (4, 0)
constexpr int Herb = 4;    // one slot, small cell (7, 0)

// A line's place in this list is its item number, so the order must match the constants above:
// Pistol is 1 because its line follows the one for Nothing.
const QStringList ItemLines = {
    "NNN00000NYYNW00(Nothing),", "NYN01010YYYYR10Pistol,A pistol.", "YNN00053YYYYW21Long,A long thing.",
    "NNN00040YYYYW00Key,A key.", "NNN00070YYYYW00Herb,A herb.",
};

// Slot8 and Slot9 have the same top and bottom as this box and meet between x 210 and 211, so
// drawing both slots leaves no grey behind.
const QRect GreyBox = Span(131, 329, 290, 388);
const QRect Slot8 = Span(131, 329, 210, 388);
const QRect Slot9 = Span(211, 329, 290, 388);

ColorValue Small(int column, int row) {
    return SmallCellColour(column, row);
}

// Does not derive from testing::Test, so that plain and parameterized tests can share it.
// TestWithParam already brings its own Test base, and a second one here would make the Test
// members ambiguous.
class SlotFixture {
  protected:
    // The order matters: the junk fill comes before the copy in before, and the counting handler
    // goes in last, so that nothing drawn during set-up is counted.
    SlotFixture() : editor(ItemLines) {
        InstallCellSheets(form());
        form().LastSlot = 9;
        canvas().FilledBox(0, 0, canvas().Image().width() - 1, canvas().Image().height() - 1, Junk);
        // QImage::copy makes a deep copy, so later drawing on the canvas cannot alter this
        // reference picture.
        before = canvas().Image().copy();
        // Counts the drawing operations, so that a test can tell one drawing from two alike.
        canvas().Changed = [this, shown = canvas().Changed] {
            // The capture took the earlier handler before this lambda replaced it, so calling
            // shown runs that handler and not this one again.
            ++drawings;
            if (shown) shown();
        };
    }

    frmMain& form() { return editor.form(); }
    Canvas& canvas() { return form().canvas(); }
    const QImage& shown() { return canvas().Image(); }
    // Returns a copy, so a table kept from before an action stays as it was while the form's own
    // slots change.
    std::array<SlotRec, SlotTableRows> table() { return form().Slots; }
    // Writes the row directly instead of through SetSlot, so a test can prepare slots without
    // drawing anything. The count is 0 and the two-slot flag comes from the item table.
    void Hold(int slot, int item) { form().Slots[slot] = {item, 0, form().ItemDefs[item].TwoSlot}; }

    EditorTest editor;
    QImage before;
    int drawings = 0;
};

class SlotModelTest : public SlotFixture, public ::testing::Test {};

// ---- SetSlot ------------------------------------------------------------------------------------

TEST_F(SlotModelTest, StoresTheItemAndCountWithTheTablesTwoSlotFlag) {
    const struct {
        int slot;
        SlotRec earlier;
        int item;
        uint8_t count;
        // Item 0 does not clear the count: 0 and 9 put in slot 5 are stored as {0, 9, false}. The
        // last case uses 255, the largest count a uint8_t can hold.
        SlotRec stored;
    } cases[] = {
        {0, {}, Pistol, 7, {Pistol, 7, false}},
        {3, {}, Long, 0, {Long, 0, true}},
        {4, {Long, 9, true}, Pistol, 3, {Pistol, 3, false}},  // the flag follows the new item
        {5, {Pistol, 4, false}, 0, 9, {0, 9, false}},
        {RegionEquipped, {}, Long, 0, {Long, 0, true}},
        {RegionCarried, {Key, 0, false}, Herb, 0, {Herb, 0, false}},
        {13, {}, Pistol, 255, {Pistol, 255, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        form().Slots[c.slot] = c.earlier;
        // Taken afresh for each case, because rows written by earlier cases stay in the table.
        // Comparing whole tables also catches a write to the wrong row.
        auto expected = table();
        expected[c.slot] = c.stored;

        form().SetSlot(c.slot, c.item, c.count, false);

        EXPECT_EQ(table(), expected);
        EXPECT_TRUE(SamePicture(shown(), before)) << "nothing is drawn without redraw";
    }
}

TEST_F(SlotModelTest, RedrawDrawsTheSlot) {
    form().SetSlot(5, Key, 0, true);
    // Slots lie two to a row with the odd one on the right, and rows are 60 pixels apart: slot 2
    // starts at y 149, slot 5 at 209 and slot 8 at 329.
    EXPECT_TRUE(SamePicture(shown(), Filled(before, {{Span(211, 209, 290, 268), Small(4, 0)}})));

    // Rows 12 and 13 belong to no slot on the screen.
    form().SetSlot(12, Key, 0, true);
    EXPECT_TRUE(SamePicture(shown(), Filled(before, {{Span(211, 209, 290, 268), Small(4, 0)}})));
}

TEST_F(SlotModelTest, OddHalfOfATwoSlotItemShowsWhenTheEvenHalfIsDrawn) {
    form().SetSlot(3, Long, 0, false);
    EXPECT_TRUE(SamePicture(shown(), before));
    EXPECT_EQ(drawings, 0);

    // Drawing slot 2 paints slot 3 as well, with the small cell to the right of the item's own:
    // (5, 3) goes on the left and (6, 3) on the right.
    form().SetSlot(2, Long, 0, true);
    EXPECT_TRUE(SamePicture(shown(), Filled(before, {{Span(131, 149, 210, 208), Small(5, 3)},
                                                     {Span(211, 149, 290, 208), Small(6, 3)}})));
}

TEST_F(SlotModelTest, ArgumentsOutsideTheTablesAreIgnored) {
    // Slot 13 is the last row and the item table has 257 rows counted from 0, so 14 and 257 are
    // the first values past the ends. Each pair has just one bad value.
    const std::pair<int, int> cases[] = {{-1, Key}, {14, Key}, {1000, Key}, {0, -1}, {0, 257}, {10, 5000}};
    // Filled rows make an unwanted clearing visible, which an empty table would hide.
    for (int slot = 0; slot < SlotTableRows; ++slot) form().Slots[slot] = {Herb, 2, false};
    const auto earlier = table();
    for (const auto& [slot, item] : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << slot << ", item " << item);
        form().SetSlot(slot, item, 5, true);
        EXPECT_EQ(table(), earlier);
        EXPECT_TRUE(SamePicture(shown(), before));
    }
}

// ---- IsInInventory ------------------------------------------------------------------------------

TEST_F(SlotModelTest, SearchesTheUsableInventoryOnly) {
    // The search stops at lastSlot, but a lastSlot of 11 must not carry it into the equipped row.
    // Item 0 counts as not held, even though empty rows store 0.
    const struct {
        const char* name;
        std::vector<int> holders;  // the slots that hold Key
        int lastSlot;
        int item;
        bool held;
    } cases[] = {
        {"in slot 0", {0}, 7, Key, true},
        {"in the last usable slot", {7}, 7, Key, true},
        {"only in slot 8 without the side pack", {8}, 7, Key, false},
        {"only in slot 9 without the side pack", {9}, 7, Key, false},
        {"only in slot 8 with the side pack", {8}, 9, Key, true},
        {"only in slot 9 with the side pack", {9}, 9, Key, true},
        {"only equipped", {RegionEquipped}, 9, Key, false},
        {"only carried", {RegionCarried}, 9, Key, false},
        {"equipped, with a last slot beyond the inventory", {RegionEquipped}, 11, Key, false},
        {"held nowhere", {}, 9, Key, false},
        {"another item", {0, 1, 2}, 9, Herb, false},
        {"the empty item among empty slots", {}, 9, 0, false},
        {"the empty item among full slots", {0, 1, 2}, 9, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holders from the case before would otherwise still be found.
        form().Slots = {};
        for (const int slot : c.holders) Hold(slot, Key);
        // Set directly rather than through the check box, whose handling also draws and may empty
        // the equipped slot.
        form().LastSlot = c.lastSlot;
        EXPECT_EQ(form().IsInInventory(c.item), c.held);
    }
}

// ---- side pack ----------------------------------------------------------------------------------

struct UntickCase {
    const char* name;
    std::vector<std::pair<int, int>> held;  // slot, item
    int equipped;
    // True when an item is equipped and none of slots 0 to 7 holds it. Key in slots 3 and 8 gives
    // false; Key held nowhere at all gives true.
    bool emptiesEquipped;
    std::vector<Fill> slots8And9;  // what ticking the box again shows
};
// GoogleTest prints a parameter through this; without it, a failure would show the raw bytes of
// the struct.
void PrintTo(const UntickCase& c, std::ostream* out) {
    *out << c.name;
}

// A two-slot item fills two rows, so Long stands in both 8 and 9. An empty slot shows cell (0, 0),
// which has to replace the grey as well.
const UntickCase UntickCases[] = {
    {"equipped item only in slot 8",
     {{8, Key}, {9, Herb}},
     Key,
     true,
     {{Slot8, Small(4, 0)}, {Slot9, Small(7, 0)}}},
    {"equipped item only in slot 9",
     {{8, Herb}, {9, Key}},
     Key,
     true,
     {{Slot8, Small(7, 0)}, {Slot9, Small(4, 0)}}},
    {"equipped two-slot item only in slots 8 and 9",
     {{8, Long}, {9, Long}},
     Long,
     true,
     {{Slot8, Small(5, 3)}, {Slot9, Small(6, 3)}}},
    {"equipped item held nowhere", {}, Key, true, {{Slot8, Small(0, 0)}, {Slot9, Small(0, 0)}}},
    {"equipped item also in slot 3",
     {{3, Key}, {8, Key}},
     Key,
     false,
     {{Slot8, Small(4, 0)}, {Slot9, Small(0, 0)}}},
    {"equipped item also in slot 0",
     {{0, Key}, {9, Key}},
     Key,
     false,
     {{Slot8, Small(0, 0)}, {Slot9, Small(4, 0)}}},
    {"nothing equipped", {{8, Key}}, 0, false, {{Slot8, Small(4, 0)}, {Slot9, Small(0, 0)}}},
};

class SlotSidePackTest : public SlotFixture, public ::testing::TestWithParam<UntickCase> {};

TEST_P(SlotSidePackTest, RemovingHidesSlots8And9AndKeepsThem) {
    const UntickCase& c = GetParam();
    for (const auto& [slot, item] : c.held) Hold(slot, item);
    Hold(RegionEquipped, c.equipped);
    // A carried item that no slot holds must survive the removal; the table comparison below
    // checks this.
    Hold(RegionCarried, Herb);
    const auto earlier = table();

    form().chkSidePack->SetValue(0);

    auto expected = earlier;
    // The fills are painted in list order, later ones over earlier ones, so the panel colour must
    // come before the empty cell that lies on it.
    std::vector<Fill> drawn = {{GreyBox, HiddenGrey}};
    if (c.emptiesEquipped) {
        expected[RegionEquipped] = {};
        drawn.push_back({Span(27, 13, 187, 73), Panel});
        // The empty cell is centred in the equipped area, which is two slots wide: 40 pixels lie
        // between x 27 and 67, and 40 between 146 and 186.
        drawn.push_back({Span(67, 13, 146, 72), Small(0, 0)});
    }
    EXPECT_EQ(form().LastSlot, 7);
    EXPECT_EQ(table(), expected);
    EXPECT_TRUE(SamePicture(shown(), Filled(before, drawn)));

    form().chkSidePack->SetValue(1);

    EXPECT_EQ(form().LastSlot, 9);
    EXPECT_EQ(table(), expected) << "slots 8 and 9 come back as they were; the equipped slot stays";
    drawn.insert(drawn.end(), c.slots8And9.begin(), c.slots8And9.end());
    EXPECT_TRUE(SamePicture(shown(), Filled(before, drawn)));
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotSidePackTest, ::testing::ValuesIn(UntickCases), CaseName<UntickCase>);

TEST_F(SlotModelTest, TickingDrawsATwoSlotItemOnceFromSlot8) {
    const struct {
        const char* name;
        int slot8, slot9;
        int drawings;
        std::vector<Fill> shown;
    } cases[] = {
        {"one two-slot item", Long, Long, 1, {{Slot8, Small(5, 3)}, {Slot9, Small(6, 3)}}},
        {"two one-slot items", Key, Herb, 2, {{Slot8, Small(4, 0)}, {Slot9, Small(7, 0)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form().chkSidePack->SetValue(0);
        Hold(8, c.slot8);
        Hold(9, c.slot9);
        // Restoring the picture removes the grey box, and the counter is cleared after it, so that
        // what is measured comes from the tick alone.
        canvas().SetPicture(before);
        drawings = 0;

        form().chkSidePack->SetValue(1);

        EXPECT_EQ(drawings, c.drawings);
        EXPECT_TRUE(SamePicture(shown(), Filled(before, c.shown)));
    }
}

struct PendingCase {
    const char* name;
    int selected, hover, framed;
    bool ends;
    // Hover and frame are judged apart from the choice: on slot 8 or 9 they become -1 even if the
    // choice stays, and elsewhere they keep their value even if it ends.
    int hoverAfter, framedAfter;
};
void PrintTo(const PendingCase& c, std::ostream* out) {
    *out << c.name;
}

const PendingCase PendingCases[] = {
    {"choice on slot 8 ends", 8, 8, 8, true, -1, -1},
    {"choice on slot 9 ends", 9, 3, 3, true, 3, 3},
    {"choice on slot 3 stays", 3, 9, 9, false, -1, -1},
    {"choice on the equipped slot ends", RegionEquipped, RegionEquipped, RegionEquipped, true, RegionEquipped,
     RegionEquipped},
    {"choice on the carried slot stays", RegionCarried, -1, -1, false, -1, -1},
    {"no choice", -1, 8, 8, false, -1, -1},
};

class SlotPendingChoiceTest : public SlotFixture, public ::testing::TestWithParam<PendingCase> {};

// The equipped slot's list may offer items that only the hidden slots hold.
TEST_P(SlotPendingChoiceTest, RemovingTheSidePackEndsAChoiceOnAHiddenSlotOrTheEquippedSlot) {
    const PendingCase& c = GetParam();
    form().SelectedRegion = c.selected;
    form().HoverRegion = c.hover;
    form().FramedRegion = c.framed;
    form().ActionVerb = "Equip";  // a verb the ended choice must replace
    // Enabled by hand, so that finding it disabled afterwards proves the reset.
    form().cmdOK->setEnabled(true);

    form().chkSidePack->SetValue(0);

    EXPECT_EQ(form().SelectedRegion, c.ends ? -1 : c.selected);
    EXPECT_EQ(form().ActionVerb, c.ends ? "Select" : "Equip");
    EXPECT_EQ(form().cmdOK->isEnabled(), !c.ends) << "an ended choice is reset on screen";
    EXPECT_EQ(form().HoverRegion, c.hoverAfter);
    EXPECT_EQ(form().FramedRegion, c.framedAfter);
    // The assertion inside ends the test at the first wrong pixel instead of reporting thousands.
    for (int y = GreyBox.top(); y <= GreyBox.bottom(); ++y)
        for (int x = GreyBox.left(); x <= GreyBox.right(); ++x)
            ASSERT_EQ(PixelAt(canvas(), x, y), HiddenGrey)
                << "no frame over the grey box at " << x << ", " << y;

    form().chkSidePack->SetValue(1);
    EXPECT_EQ(form().SelectedRegion, c.ends ? -1 : c.selected) << "ticking selects nothing";
}

TEST_F(SlotModelTest, EndingAnEquippedChoiceDrawsItsWhiteFrameAway) {
    form().SelectedRegion = RegionEquipped;
    // With no region hovered, no hover frame is due on the equipped slot after the choice ends.
    form().HoverRegion = -1;
    form().DrawRegionFrame(RegionEquipped, 0xFFFFFF);
    form().chkSidePack->SetValue(0);
    // These two points are opposite corners of the frame, so between them they touch all four of
    // its sides.
    EXPECT_EQ(PixelAt(canvas(), 27, 13), form().PanelColor);
    EXPECT_EQ(PixelAt(canvas(), 186, 72), form().PanelColor);
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotPendingChoiceTest, ::testing::ValuesIn(PendingCases),
                         CaseName<PendingCase>);

}  // namespace
