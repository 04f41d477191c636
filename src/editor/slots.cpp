// The slot model: the only writer of Slots, and the side pack.
#include "editor/frmMain.h"

#include <algorithm>

namespace {

constexpr int32_t SidePackFirstSlot = 8;
constexpr int32_t SidePackSecondSlot = 9;
constexpr int32_t LastSlotWithSidePack = 9;
constexpr int32_t LastSlotWithoutSidePack = 7;
// The window's own grey, which hides the slots the side pack adds.
constexpr ColorValue HiddenSlotsGrey = 0x808080;

bool IsSidePackSlot(int32_t region) {
    return region == SidePackFirstSlot || region == SidePackSecondSlot;
}

}  // namespace

void frmMain::SetSlot(int32_t slot, int32_t item, uint8_t count, bool redraw) {
    if (slot < 0 || slot >= SlotTableRows || item < 0 || item >= ItemTableRows) return;
    SlotRec& row = Slots[slot];
    row.Item = item;
    row.TwoSlot = ItemDefs[item].TwoSlot;
    row.Count = count;
    if (redraw) DrawSlot(slot);
}

bool frmMain::IsInInventory(int32_t item) const {
    const int32_t last = std::min(LastSlot, LastInventorySlot);
    for (int32_t i = 0; i <= last; ++i) {
        if (Slots[i].Item > 0 && Slots[i].Item == item) return true;
    }
    return false;
}

void frmMain::chkSidePack_Click() {
    if (chkSidePack->Value() == 1) {
        LastSlot = LastSlotWithSidePack;
        DrawSlot(SidePackFirstSlot);
        // A two-slot item in 8 and 9 is already drawn across both cells from slot 8.
        if (!Slots[SidePackSecondSlot].TwoSlot) DrawSlot(SidePackSecondSlot);
        return;
    }
    LastSlot = LastSlotWithoutSidePack;
    const RegionRect& r = Regions[SidePackFirstSlot];
    canvas().FilledBox(r.X, r.Y, r.X + 2 * r.Width - 1, r.Y + r.Height - 1, HiddenSlotsGrey);
    EmptyEquippedSlotIfNotHeld();
    ForgetHiddenSlots();
}

void frmMain::ForgetHiddenSlots() {
    // A choice on a slot that is now hidden could only be applied over the grey box, and a choice
    // for the equipped slot may offer items that are now hidden; end it as a click outside every
    // region would.
    if (IsSidePackSlot(SelectedRegion) || SelectedRegion == RegionEquipped) {
        if (SelectedRegion == RegionEquipped) {
            // Only the equipped frame changes: FramedRegion keeps naming the hover frame on screen,
            // which the next pointer move draws away.
            const int32_t framed = FramedRegion;
            DrawRegionFrame(RegionEquipped, HoverRegion == RegionEquipped ? FrameRed : PanelColor);
            FramedRegion = framed;
        }
        SelectedRegion = -1;
        ActionVerb = "Select";
        ResetSelection();
    }
    // The grey box has covered any frame there, and a click must not select a covered slot.
    if (IsSidePackSlot(HoverRegion)) HoverRegion = -1;
    if (IsSidePackSlot(FramedRegion)) FramedRegion = -1;
}
