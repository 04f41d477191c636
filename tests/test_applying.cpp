// Applying a choice with cmdOK: what goes into the selected slot and its partner, the question
// before a two-slot item overwrites another item, the equipped item let go when it is no longer
// held, and the cells drawn anew.
#include "support/CaseNames.h"
#include "support/CellSheets.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// Painted over the whole canvas before cmdOK is clicked. A cell still in this colour afterwards
// was not drawn anew.
constexpr ColorValue Junk = RGB(7, 77, 7);

// The values are positions in ItemLines, so both lists must keep the same order. Rows comes last
// and equals the number of items.
enum Row { Nothing, Pistol, Long, Key, Herb, Wide, Crate, Dented, Rows };

// Small cells: Pistol (1, 0), Long (5, 3) + (6, 3), Key (4, 0), Herb (7, 0), Wide (2, 5) + (3, 5),
// Crate (8, 1), Dented (8, 2), Nothing (0, 0).
const QStringList ItemLines = {
    "NNN00000NYYNW00(Nothing),",
    "NYN01010YYYYR10Pistol,A pistol.",
    "YYN00153YYYNW21Long,A long gun.",
    "NNN00040NYYYW00Key,A key.",
    "NYN00370NYYNW00Herb,A herb.",
    "YYN00225NYYNW00Wide,A wide thing.",
    "NYN99981NYYNW00Crate,A crate with too many in it.",
    "NYN-5 82NYYNW00Dented,A count below zero.",
};

struct SlotState {
    int item = 0;
    int count = 0;
};
using SlotMap = std::map<int, SlotState>;  // slots not named are empty

// One choice applied to a prepared inventory. Slots 0 to 9 are the inventory, 10 is the equipped
// slot and 11 the carried one. A slot missing from before or after counts as empty, so after must
// name each slot that still holds something, including those the choice leaves alone.
struct ApplyCase {
    const char* name;
    SlotMap before;
    int selected;
    int item;
    QString count;  // typed into txtCount; "inf" selects "Infinite"
    std::optional<QString> question;  // the question asked, if any
    bool yes = true;                  // the answer to it
    SlotMap after;
    std::vector<int> redrawn;  // the slots whose cells are drawn anew
};
void PrintTo(const ApplyCase& c, std::ostream* out) {
    *out << c.name;
}

// Pairs start at an even slot: choosing a two-slot item in 5 fills 4 and 5. The question is about
// the partner, not the selected slot, so with Key in the selected 5 and Herb in 4 it names the
// Herb. No question comes when the partner is empty, holds the same item as the selected slot, or
// already holds the chosen item. After No, the slots stay as they were and the selected cell is
// still redrawn, to take away its selection.
const ApplyCase ApplyCases[] = {
    {"two-slot item beside an empty slot", {}, 4, Long, "3", std::nullopt, true,
     {{4, {Long, 3}}, {5, {Long, 3}}}, {4, 5}},
    {"two-slot item over a different single item asks, Yes",
     {{4, {Herb, 2}}, {5, {Key, 0}}}, 5, Long, "1",
     "The Long requires two slots. Is it okay to overwrite the Herb?", true,
     {{4, {Long, 1}}, {5, {Long, 1}}}, {4, 5}},
    {"two-slot item over a different single item asks, No",
     {{4, {Herb, 2}}, {5, {Key, 0}}}, 5, Long, "1",
     "The Long requires two slots. Is it okay to overwrite the Herb?", false,
     {{4, {Herb, 2}}, {5, {Key, 0}}}, {5}},
    {"two-slot item over two stacks of one item", {{2, {Herb, 2}}, {3, {Herb, 9}}}, 2, Long, "4", std::nullopt,
     true, {{2, {Long, 4}}, {3, {Long, 4}}}, {2, 3}},
    {"two-slot item again with a new count", {{6, {Long, 1}}, {7, {Long, 1}}}, 7, Long, "2", std::nullopt, true,
     {{6, {Long, 2}}, {7, {Long, 2}}}, {6, 7}},
    {"two-slot item over another two-slot item", {{0, {Wide, 1}}, {1, {Wide, 1}}}, 0, Long, "1", std::nullopt,
     true, {{0, {Long, 1}}, {1, {Long, 1}}}, {0, 1}},
    {"two-slot item where the partner holds the chosen item", {{8, {Herb, 1}}, {9, {Long, 1}}}, 8, Long, "1",
     std::nullopt, true, {{8, {Long, 1}}, {9, {Long, 1}}}, {8, 9}},
    {"single item over the left half empties the right half", {{6, {Long, 1}}, {7, {Long, 1}}}, 6, Herb, "5",
     std::nullopt, true, {{6, {Herb, 5}}}, {6, 7}},
    {"single item over the right half empties the left half", {{6, {Long, 1}}, {7, {Long, 1}}}, 7, Key, "0",
     std::nullopt, true, {{7, {Key, 0}}}, {6, 7}},
    {"single item beside a single item leaves it", {{0, {Herb, 1}}, {1, {Key, 0}}}, 0, Pistol, "12", std::nullopt,
     true, {{0, {Pistol, 12}}, {1, {Key, 0}}}, {0}},
    {"Infinite stores 255", {}, 3, Pistol, "inf", std::nullopt, true, {{3, {Pistol, 255}}}, {3}},
    {"an empty count box stores 0", {}, 3, Herb, "", std::nullopt, true, {{3, {Herb, 0}}}, {3}},
    {"the equipped item overwritten goes", {{0, {Pistol, 5}}, {10, {Pistol, 0}}}, 0, Herb, "1", std::nullopt,
     true, {{0, {Herb, 1}}}, {0, 10}},
    {"the equipped item held elsewhere stays", {{0, {Pistol, 5}}, {2, {Pistol, 1}}, {10, {Pistol, 0}}}, 0, Herb,
     "1", std::nullopt, true, {{0, {Herb, 1}}, {2, {Pistol, 1}}, {10, {Pistol, 0}}}, {0}},
    {"an equipped item never held goes, even after No",
     {{4, {Herb, 2}}, {5, {Key, 0}}, {10, {Pistol, 0}}}, 5, Long, "1",
     "The Long requires two slots. Is it okay to overwrite the Herb?", false,
     {{4, {Herb, 2}}, {5, {Key, 0}}}, {5, 10}},
    {"equipped slot stores count 0", {{0, {Pistol, 5}}}, 10, Pistol, "9", std::nullopt, true,
     {{0, {Pistol, 5}}, {10, {Pistol, 0}}}, {10}},
    {"row 0 empties the equipped slot", {{0, {Pistol, 5}}, {10, {Pistol, 0}}}, 10, Nothing, "", std::nullopt,
     true, {{0, {Pistol, 5}}}, {10}},
    {"carried slot stores count 0", {}, 11, Key, "7", std::nullopt, true, {{11, {Key, 0}}}, {11}},
    {"row 0 empties the carried slot", {{11, {Key, 0}}}, 11, Nothing, "", std::nullopt, true, {}, {11}},
};

class ApplyTest : public ::testing::TestWithParam<ApplyCase> {
  protected:
    // LastSlot 9 gives ten inventory slots, and -1 in the three region fields means that no region
    // is hovered, framed or selected.
    ApplyTest() : editor(ItemLines) {
        InstallCellSheets(form());
        form().LastSlot = 9;
        form().ActionVerb = "Select";
        form().HoverRegion = form().FramedRegion = form().SelectedRegion = -1;
    }

    frmMain& form() { return editor.form(); }
    Canvas& canvas() { return form().canvas(); }

    void Store(const SlotMap& wanted) {
        // Slots left out of the map are not touched, so a test that stores twice must name each
        // slot it wants reset.
        for (const auto& [slot, state] : wanted)
            form().SetSlot(slot, state.item, static_cast<uint8_t>(state.count), false);
    }

    // Begins a choice on the region as a click would, then picks the item and the count.
    void Choose(int region, int item, const QString& count) {
        // Region and verb are set before BeginChoice because the entries offered depend on them:
        // the list for the equipped slot, for one, leaves out items that can't be equipped.
        form().SelectedRegion = region;
        form().ActionVerb = region == RegionEquipped ? "Equip" : region == RegionCarried ? "Carry" : "Select";
        form().BeginChoice();
        // Looks the entry up by its item number, since list positions differ from table rows when
        // items are left out. If no entry carries the item, the selection stays as BeginChoice
        // left it.
        for (int i = 0; i < form().cboItem->ListCount(); ++i)
            if (form().cboItem->ItemData(i) == item) form().cboItem->SetListIndex(i);
        // Option 0 is "Infinite" and option 1 the typed count, which is clicked before the text is
        // set.
        if (count == "inf") {
            (*form().optCount)[0]->click();
        } else {
            (*form().optCount)[1]->click();
            form().txtCount->SetText(count);
        }
    }

    void JunkCanvas() {
        canvas().FilledBox(0, 0, canvas().Image().width() - 1, canvas().Image().height() - 1, Junk);
    }

    // A pixel of the slot's cell away from the frame and the count.
    ColorValue CellPixel(int slot) {
        // The probe is 60 pixels into an inventory or carried cell and 100 into the equipped one,
        // 10 below the top in each.
        const RegionRect& r = form().Regions[slot];
        const int x = slot == RegionEquipped ? r.X + 100 : r.X + 60;
        return PixelAt(canvas(), x, r.Y + 10);
    }

    EditorTest editor;
};

TEST_P(ApplyTest, StoresUnderThePairRulesAndRedrawsTheCells) {
    const ApplyCase& c = GetParam();
    Store(c.before);
    Choose(c.selected, c.item, c.count);
    ASSERT_TRUE(form().cmdOK->isEnabled());
    // An answer is set even for cases that expect no question; an unwanted question is then caught
    // by the check on shown below.
    editor.env.messages.answers = {c.yes ? MsgAnswer::Yes : MsgAnswer::No};
    // Comes after Store and Choose, so that anything they drew is covered and only the drawing
    // done by the click counts.
    JunkCanvas();

    form().cmdOK->click();

    auto& shown = editor.env.messages.shown;
    if (c.question) {
        // ASSERT, because shown[0] is read next and must exist.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, *c.question);
        EXPECT_EQ(shown[0].title, "Stashwerk 2");
        EXPECT_EQ(shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(shown[0].buttons, MsgButtons::YesNo);
    } else {
        // The message after << is evaluated only on failure, when shown has at least one entry, so
        // front() is not called on an empty list.
        EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
    }
    // Walks through the equipped and carried slots too, not just the ones the case names, so a
    // stray change to an uninvolved slot fails as well.
    for (int slot = 0; slot <= RegionCarried; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const auto it = c.after.find(slot);
        const SlotState want = it == c.after.end() ? SlotState{} : it->second;
        EXPECT_EQ(form().Slots[slot].Item, want.item);
        EXPECT_EQ(form().Slots[slot].Count, want.count);
        // The flag stored with a slot must follow its item's table row, also for a slot that was
        // emptied and is back at row 0.
        EXPECT_EQ(form().Slots[slot].TwoSlot, form().ItemDefs[want.item].TwoSlot);
        const bool redrawn = std::find(c.redrawn.begin(), c.redrawn.end(), slot) != c.redrawn.end();
        // Compares two truth values, so both a missed redraw and a needless one fail.
        EXPECT_EQ(CellPixel(slot) != Junk, redrawn);
    }
    EXPECT_EQ(form().SelectedRegion, -1);
    EXPECT_FALSE(form().cmdOK->isEnabled());
    EXPECT_FALSE(form().cboItem->isEnabled()) << "the choice controls are back at rest";
}

INSTANTIATE_TEST_SUITE_P(Applying, ApplyTest, ::testing::ValuesIn(ApplyCases), CaseName<ApplyCase>);

// Gives the tests below the helpers of ApplyTest under a suite name of their own. They run once
// through TEST_F without a parameter, so they must not call GetParam.
class ApplyPictureTest : public ApplyTest {};

TEST_F(ApplyPictureTest, TwoSlotItemIsDrawnAcrossItsPairFromTheEvenSlot) {
    // Selects the odd half on purpose: the left picture, column 5 of row 3, must still land in
    // slot 4 and the right one, column 6, in slot 5.
    Choose(5, Long, "3");
    JunkCanvas();
    form().cmdOK->click();
    EXPECT_EQ(CellPixel(4), SmallCellColour(5, 3));
    EXPECT_EQ(CellPixel(5), SmallCellColour(6, 3));
}

TEST_F(ApplyPictureTest, EmptiedHalfShowsTheEmptyCell) {
    Store({{6, {Long, 1}}, {7, {Long, 1}}});
    Choose(6, Herb, "1");
    JunkCanvas();
    form().cmdOK->click();
    EXPECT_EQ(CellPixel(6), SmallCellColour(7, 0));
    // Slot 7 lost its half of the Long, so it shows cell (0, 0), the picture of row 0.
    EXPECT_EQ(CellPixel(7), SmallCellColour(0, 0));
}

// The slot's item was not in the list: the warning told the player to cancel, but cmdOK stays
// enabled. Nothing may be stored then, and no row outside the table read.
TEST_F(ApplyPictureTest, NoEntryChosenStoresNothingAndEndsTheChoice) {
    Store({{0, {Pistol, 5}}, {3, {Key, 0}}, {10, {Herb, 0}}});
    form().SelectedRegion = RegionEquipped;  // Herb is no equippable item: not in the list
    form().ActionVerb = "Equip";
    form().BeginChoice();
    // Makes sure that the case under test has really come about: no entry selected, yet cmdOK can
    // be clicked.
    ASSERT_EQ(form().cboItem->ListIndex(), -1);
    ASSERT_TRUE(form().cmdOK->isEnabled());
    const auto stored = form().Slots;
    // Drops the warning shown when the choice began, so that the check below sees only messages
    // caused by the click.
    editor.env.messages.shown.clear();

    form().cmdOK->click();

    for (int slot = 0; slot < SlotTableRows; ++slot) {
        EXPECT_EQ(form().Slots[slot].Item, stored[slot].Item) << "slot " << slot;
        EXPECT_EQ(form().Slots[slot].Count, stored[slot].Count) << "slot " << slot;
    }
    EXPECT_TRUE(editor.env.messages.shown.empty());
    EXPECT_EQ(form().SelectedRegion, -1);
    EXPECT_FALSE(form().cmdOK->isEnabled());
    EXPECT_EQ(form().cboItem->ListCount(), 0);
}

// A count that no byte holds is refused with a message; the choice stays so it can be corrected.
TEST_F(ApplyPictureTest, CountThatIsNoByteIsRefusedAndTheChoiceStays) {
    // Selecting Crate puts 999 into the count box and Dented puts -5, one beyond each end of the
    // byte range.
    for (const int item : {Crate, Dented}) {
        SCOPED_TRACE(form().ItemDefs[item].Name.toStdString());
        // The first round ends with a Crate in slot 2, so both slots are set again for the second.
        Store({{2, {Herb, 4}}, {3, {Key, 0}}});
        form().SelectedRegion = 2;
        form().BeginChoice();
        for (int i = 0; i < form().cboItem->ListCount(); ++i)
            if (form().cboItem->ItemData(i) == item) form().cboItem->SetListIndex(i);  // shows its DefaultCount
        // Read from the box rather than written out, so the message is held to the text the player
        // sees.
        const QString count = form().txtCount->Text();
        editor.env.messages.shown.clear();

        form().cmdOK->click();

        ASSERT_EQ(editor.env.messages.shown.size(), 1u);
        const ShownMessage& message = editor.env.messages.shown[0];
        EXPECT_TRUE(message.text.contains(count)) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains("0 to 255")) << message.text.toStdString();
        EXPECT_EQ(message.icon, MsgIcon::Warning);
        EXPECT_EQ(message.title, "Stashwerk 2");
        EXPECT_EQ(form().Slots[2].Item, Herb);
        EXPECT_EQ(form().Slots[2].Count, 4);
        // Since the region stays selected, the corrected count below can be applied with a second
        // click, without beginning the choice again.
        EXPECT_EQ(form().SelectedRegion, 2);
        EXPECT_TRUE(form().cmdOK->isEnabled());
        EXPECT_EQ(form().cboItem->ItemData(form().cboItem->ListIndex()), item) << "the list still holds the choice";

        form().txtCount->SetText("");  // corrected
        form().txtCount->SetText("8");
        form().cmdOK->click();
        EXPECT_EQ(form().Slots[2].Item, item);
        EXPECT_EQ(form().Slots[2].Count, 8);
        EXPECT_EQ(form().SelectedRegion, -1);
    }
}

}  // namespace
