// Choosing what goes into a slot: the item list, the count controls and the button texts.
#include "editor/frmMain.h"

#include "platform/Conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t CountLimit = 250;
constexpr int32_t PercentLimit = 100;
// Below this a count cannot be stored in a slot; pasted text can carry a minus sign.
constexpr double SmallestCount = 0;
constexpr int16_t OptionInfinite = 0;
constexpr int16_t OptionCount = 1;
constexpr int32_t NoItem = -1;

const QString DefaultPictureTip = " Click on an inventory slot to select an item with this ";
const QString DefaultButtonCaption = "Select Item";

QString UnavailableItemMessage(int32_t item) {
    return "Troubled times ahead...requested item (" + DecimalText(item) +
           ") is not available for user selection. You shouldn't see this dialog, but since you have, "
           "cancel the item selection and don't save the file.";
}

}  // namespace

void frmMain::BeginChoice() {
    const int32_t region = SelectedRegion;
    if (IsInventorySlot(region)) {
        FillItemList(ListInventory);
        ShowCountControls(true);
    } else if (region == RegionEquipped) {
        FillItemList(ListEquipped);
        ShowCountControls(false);
    } else if (region == RegionCarried) {
        FillItemList(ListCarried);
        ShowCountControls(false);
    } else {
        return;  // no slot region: there is nothing to choose for
    }
    SelectListItem(Slots[region].Item, Slots[region].Count);
    // Enabled even when the slot's item was not offered: the warning has told the user to cancel.
    cmdOK->setEnabled(true);
}

void frmMain::FillItemList(int kind) {
    cboItem->setEnabled(true);
    cboItem->Clear();
    lblItem->setVisible(true);
    const int32_t rows = std::min<int32_t>(g.ItemCount, ItemTableRows);
    const auto add = [this](int32_t row) {
        cboItem->AddItem(ItemDefs[row].Name);
        // A sorted list puts the entry at its alphabetical place, not necessarily at the end.
        cboItem->SetItemData(cboItem->NewIndex(), row);
    };
    switch (kind) {
        case ListInventory:
            for (int32_t row = 0; row < rows; ++row)
                if (IsForCharacter(row)) add(row);
            break;
        case ListEquipped:
            // Row 0 empties the slot and is always offered.
            add(0);
            for (int32_t row = 1; row < rows; ++row)
                if (IsInInventory(row) && ItemDefs[row].Equippable) add(row);
            break;
        case ListCarried:
            add(0);
            for (int32_t row = 1; row < rows; ++row)
                if (ItemDefs[row].Carryable) add(row);
            break;
        default:
            break;
    }
}

bool frmMain::IsForCharacter(int32_t row) const {
    if (!IsItemRow(row)) return false;
    switch (CharacterIndex) {
        case CharacterLeon:
            return ItemDefs[row].ForLeon;
        case CharacterClaire:
            return ItemDefs[row].ForClaire;
        default:
            return true;  // other characters may hold anything
    }
}

void frmMain::SelectListItem(int32_t item, int32_t count) {
    int found = -1;
    for (int i = 0; i < cboItem->ListCount() && found < 0; ++i)
        if (cboItem->ItemData(i) == item) found = i;
    if (found < 0) {
        g.platform.messages.Show(UnavailableItemMessage(item), ProgramTitle, MsgIcon::Warning,
                                 MsgButtons::Ok);
        return;
    }
    // Raises cboItem Click, which shows the item with its default count before we go on.
    cboItem->SetListIndex(found);
    SetItemTip(item);
    MaxCount = ItemDefs[item].IsPercent ? PercentLimit : CountLimit;
    SetCountControls(count);  // the slot's count replaces the default count just shown
    SetCountVisibility(item);
}

void frmMain::ShowItemDetails(int32_t item) {
    if (!IsItemRow(item)) return;
    DrawLargeItem(item);
    SetItemTip(item);
    DrawDescription(item);
    MaxCount = ItemDefs[item].IsPercent ? PercentLimit : CountLimit;
    SetCountControls(ItemDefs[item].DefaultCount);
    SetCountVisibility(item);
}

void frmMain::SetItemTip(int32_t item) {
    if (!IsItemRow(item)) {
        picMain->setToolTip(DefaultPictureTip);
        cmdOK->setText(DefaultButtonCaption);
    } else {
        const QString& name = ItemDefs[item].Name;
        const QString tail =
            IsInventorySlot(SelectedRegion) ? " into slot " + DecimalText(SelectedRegion) : "";
        picMain->setToolTip(" Click to " + ActionVerb + " " + name + tail + " ");
        cmdOK->setText(ActionVerb + " " + name);
    }
    cmdOK->setToolTip(picMain->toolTip());
}

void frmMain::ShowCountControls(bool visible) {
    (*optCount)[OptionInfinite]->setVisible(visible);
    (*optCount)[OptionCount]->setVisible(visible);
    txtCount->setVisible(visible);
}

int32_t frmMain::SelectedListItem() const {
    const int index = cboItem->ListIndex();
    return index == -1 ? NoItem : cboItem->ItemData(index);
}

int32_t frmMain::CountFromControls() const {
    if (optCount->Value(OptionInfinite)) return InfiniteCount;
    const double number = NumberFromText(txtCount->Text());
    if (std::isnan(number)) return 0;
    // Text set by code may be longer than the box takes from typing: keep the number in range
    // rather than overflow; applying refuses anything that is no byte.
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(RoundHalfEven(std::clamp(number, lowest, highest)));
}

void frmMain::ResetSelection() {
    DrawLargeItem(0);
    SetItemTip(NoItem);
    ShowCountControls(false);
    DrawDescription(NoItem);
    cboItem->Clear();
    cboItem->setEnabled(false);
    lblItem->setVisible(false);
    cmdOK->setEnabled(false);
}

void frmMain::cboItem_Click() {
    ShowItemDetails(SelectedListItem());
}

void frmMain::optCount_Click(int16_t index) {
    const bool counting = index == OptionCount;
    txtCount->setEnabled(counting);
    // A user who picks "Count:" on an infinite item expects a box to type the count into.
    if (counting && !(*optCount)[OptionCount]->isHidden()) txtCount->setVisible(true);
}

void frmMain::txtCount_Change() {
    const double number = NumberFromText(txtCount->Text());
    if (number > MaxCount || number < SmallestCount) {
        // Raises Change again, which accepts the restored text (or finds it already standing).
        txtCount->SetText(LastCountText);
        return;
    }
    LastCountText = txtCount->Text();
}

void frmMain::SetCountControls(int32_t count) {
    if (count == InfiniteCount) {
        optCount->Select(OptionInfinite);
        LastCountText = "";
        txtCount->SetText("");
        return;
    }
    optCount->Select(OptionCount);
    // Set before the text, so that Change keeps a count above MaxCount that a choice puts there.
    LastCountText = DecimalText(count);
    txtCount->SetText(LastCountText);
}

void frmMain::SetCountVisibility(int32_t item) {
    if (!IsInventorySlot(SelectedRegion)) {
        ShowCountControls(false);  // the equipped and carried items have no count
        return;
    }
    const bool hasCount = ItemDefs[item].HasCount;
    (*optCount)[OptionInfinite]->setVisible(hasCount);
    (*optCount)[OptionCount]->setVisible(hasCount);
    txtCount->setVisible(hasCount && optCount->Value(OptionCount));
}
