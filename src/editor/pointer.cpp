// The drawn inventory screen answering the pointer: what lies under it (tooltip and frame) and what
// a left click there does.
#include "editor/frmMain.h"

#include "about/frmAbout.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int16_t LeftButton = 1;
const QString UnavailableSlotTip = " Unavailable Inventory Slot ";
const QString DescriptionTip = " In-game Long Item Description ";

bool IsSlotRegion(int32_t region) {
    return region >= 0 && region <= RegionCarried;
}

// Whole pixels, a half going to the even neighbour (130.5 is 130, 131.5 is 132).
int32_t WholePixel(float position) {
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(RoundHalfEven(position), lowest, highest));
}

QString VerbFor(int32_t region) {
    if (region == RegionEquipped) return "Equip";
    if (region == RegionCarried) return "Carry";
    return "Select";
}

}  // namespace

int32_t frmMain::HitTest(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < RegionCount; ++i) {
        const RegionRect& r = Regions[i];
        // In 64 bits, so that a region at the edge of the number range cannot wrap round.
        if (r.X <= x && int64_t{x} < int64_t{r.X} + r.Width && r.Y <= y && int64_t{y} < int64_t{r.Y} + r.Height)
            return i;
    }
    return NoRegion;
}

void frmMain::picMain_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y) {
    const int32_t region = HitTest(WholePixel(x), WholePixel(y));
    if (region == HoverRegion) {
        if (region == NoRegion) picMain->setToolTip("");
        return;
    }
    HoverRegion = region;
    SetHoverTip(region);
    picMain->RefreshShownToolTip();
    if (IsSlotRegion(FramedRegion)) DrawRegionFrame(FramedRegion, FramedRegion == SelectedRegion ? White : PanelColor);
    if (IsSlotRegion(HoverRegion)) DrawRegionFrame(HoverRegion, HoverRegion == SelectedRegion ? White : FrameRed);
    FramedRegion = HoverRegion;
}

// Names what lies under the pointer. Over a slot the side pack has taken away the pointer counts
// as over no region.
void frmMain::SetHoverTip(int32_t region) {
    const auto itemName = [this](int32_t slot) { return ItemDefs[Slots[slot].Item].Name; };
    if (IsInventorySlot(region)) {
        if (region <= LastSlot) {
            picMain->setToolTip(" " + itemName(region) + " ");
        } else {
            picMain->setToolTip(UnavailableSlotTip);
            HoverRegion = NoRegion;
        }
        return;
    }
    switch (region) {
        case RegionEquipped: picMain->setToolTip(" Equipped: " + itemName(RegionEquipped) + " "); break;
        case RegionCarried: picMain->setToolTip(" Carrying: " + itemName(RegionCarried) + " "); break;
        case RegionPortrait: picMain->setToolTip(" Loaded Character: " + CharacterName + " "); break;
        case RegionLargeItem: SetItemTip(SelectedListItem()); break;
        case RegionDescription: picMain->setToolTip(DescriptionTip); break;
        case RegionLogo: picMain->setToolTip(" " + ProgramTitle + " (click for About box) "); break;
        default: picMain->setToolTip(""); break;
    }
}

// The click acts on the region the last pointer move found, not on where the button came up.
void frmMain::picMain_MouseUp(int16_t button, Qt::KeyboardModifiers, float, float) {
    if (button != LeftButton) return;
    switch (HoverRegion) {
        case RegionPortrait:
        case RegionDescription:
            return;
        case RegionLargeItem:
            if (SelectedRegion != NoRegion && ApplyChoice()) ResetSelection();
            return;
        case RegionLogo:
            frmAbout::ShowModal(g, this);
            return;
        default:
            SelectRegion();
            return;
    }
}

// A slot, the equipped or the carried item begins a choice; anywhere else ends the pending one.
void frmMain::SelectRegion() {
    if (SelectedRegion != NoRegion) DrawRegionFrame(SelectedRegion, PanelColor);
    SelectedRegion = HoverRegion;
    // The verb comes first, so the texts BeginChoice builds carry it from the start.
    ActionVerb = VerbFor(SelectedRegion);
    if (SelectedRegion != NoRegion) {
        DrawRegionFrame(SelectedRegion, White);
        BeginChoice();
    } else {
        ResetSelection();
    }
}
