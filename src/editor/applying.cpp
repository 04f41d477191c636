// Applying a choice: the item chosen in the list, with the count of the count controls, goes into
// the selected slot. Two-slot items stay in whole pairs, and the equipped item is let go when the
// inventory no longer holds it.
#include "editor/frmMain.h"

#include "platform/Conversions.h"

namespace {

constexpr int32_t LargestCount = 255;

int32_t PartnerOf(int32_t slot) {
    return slot % 2 == 0 ? slot + 1 : slot - 1;
}

bool IsEven(int32_t slot) {
    return slot % 2 == 0;
}

QString CountRefusedMessage(int32_t count) {
    return "A count of " + DecimalText(count) +
           " can't be stored. Counts go from 0 to 255 (255 is infinite): correct the count, then apply the "
           "item again.";
}

}  // namespace

bool frmMain::ApplyChoice() {
    const int32_t slot = SelectedRegion;
    // No entry chosen (the slot's item was not in the list): there is nothing to store.
    const int32_t item = SelectedListItem();
    const bool chosen = IsItemRow(item);
    if (chosen && IsInventorySlot(slot)) {
        const int32_t count = CountFromControls();
        if (count < 0 || count > LargestCount) {
            // A slot holds its count in a byte; the choice stays open so the player can correct it.
            g.platform.messages.Show(CountRefusedMessage(count), ProgramTitle, MsgIcon::Warning);
            return false;
        }
        ApplyToInventorySlot(slot, item, count);
        EmptyEquippedSlotIfNotHeld();
    } else if (chosen && (slot == RegionEquipped || slot == RegionCarried)) {
        // The equipped and carried items have no count.
        SetSlot(slot, item, 0, true);
    }
    DrawSlot(slot);
    SelectedRegion = NoRegion;
    cmdOK->setEnabled(false);
    return true;
}

void frmMain::ApplyToInventorySlot(int32_t slot, int32_t item, int32_t count) {
    const int32_t partner = PartnerOf(slot);
    const auto byteCount = static_cast<uint8_t>(count);
    if (ItemDefs[item].TwoSlot) {
        // Asked only when the partner holds something the pair would lose: not the chosen item,
        // not nothing, and not the other half (or a twin stack) of what the slot holds now.
        const int32_t held = Slots[partner].Item;
        const bool ask = held != item && held != 0 && held != Slots[slot].Item;
        if (ask) {
            const QString question = "The " + ItemDefs[item].Name + " requires two slots. Is it okay to overwrite the " +
                                     ItemDefs[held].Name + "?";
            if (g.platform.messages.Show(question, ProgramTitle, MsgIcon::Question, MsgButtons::YesNo) !=
                MsgAnswer::Yes)
                return;
        }
        // Only the even slot's store draws, and it draws the item across both cells.
        SetSlot(partner, item, byteCount, IsEven(partner));
        SetSlot(slot, item, byteCount, IsEven(slot));
        return;
    }
    // The other half of a two-slot item never stays alone.
    if (ItemDefs[Slots[partner].Item].TwoSlot) SetSlot(partner, 0, 0, true);
    SetSlot(slot, item, byteCount, true);
}

void frmMain::EmptyEquippedSlotIfNotHeld() {
    const int32_t equipped = Slots[RegionEquipped].Item;
    if (equipped != 0 && !IsInInventory(equipped)) SetSlot(RegionEquipped, 0, 0, true);
}

void frmMain::cmdOK_Click() {
    if (ApplyChoice()) ResetSelection();
}
