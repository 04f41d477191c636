// Loading a save file into the window. The file is read and checked whole before anything of the
// window changes: a file the editor cannot take leaves the window, SaveData and CurrentFile as
// they were, so saving still writes the bytes of the file loaded before back to that file.
#include "editor/SaveLayout.h"
#include "editor/frmMain.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

#include <new>

namespace {

using SaveLayout::Bytes;

constexpr int32_t CostumeCaptionX = 4;
constexpr int32_t CostumeCaptionY = 260;
constexpr int32_t CostumeCaptionWidth = 113;
constexpr uint8_t SpareElement = 0;
const QString IdleVerb = "Select";
const QString OutOfMemory = "Out of memory";

QString LengthText(std::size_t length) {
    return DecimalText(static_cast<long long>(length)) + (length == 1 ? " byte" : " bytes");
}

// Why the editor does not take a file of this length, or "" when it does.
QString LengthProblem(std::size_t length) {
    if (length < SaveLayout::MinFileLength)
        return "It is " + LengthText(length) + " long; a save file has at least " +
               LengthText(SaveLayout::MinFileLength) + ".";
    if (length > SaveLayout::MaxFileLength)
        return "It is " + LengthText(length) + " long; this editor reads save files of at most " +
               LengthText(SaveLayout::MaxFileLength) + ".";
    return {};
}

// Reads the whole file into bytes. False, with the reason for the user, when it cannot be read
// or its length is not a save file's; such a file is not read at all.
bool ReadSaveFile(const FileSystem& files, const QString& path, Bytes& bytes, QString& reason) {
    FileSystem::BoundedContent content;
    try {
        content = files.ReadAllWithin(path, SaveLayout::MinFileLength, SaveLayout::MaxFileLength);
    } catch (const RuntimeError& error) {
        reason = "Error was '" + error.Description() + "'.";
        return false;
    } catch (const std::bad_alloc&) {
        reason = "Error was '" + OutOfMemory + "'.";
        return false;
    }
    reason = LengthProblem(static_cast<std::size_t>(content.length));
    if (!reason.isEmpty()) return false;
    const auto* first = reinterpret_cast<const uint8_t*>(content.bytes.constData());
    bytes.assign(first, first + content.bytes.size());
    return true;
}

// The entry of the list whose text is name; -1 for "", the name of no file.
int EntryNamed(const DropDownList& list, const QString& name) {
    if (name.isEmpty()) return -1;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name) return i;
    return -1;
}

// With no file loaded the window shows no file, with nothing to choose, as after a load.
void ShowNoFile(frmMain& form) {
    form.ActionVerb = IdleVerb;
    form.HoverRegion = NoRegion;
    form.FramedRegion = NoRegion;
    form.SelectedRegion = NoRegion;
    form.ResetSelection();
}

// The window stays on the file loaded before, and so does the list.
void RefuseSaveFile(frmMain& form, const QString& path, const QString& reason) {
    form.g.platform.application.SetMousePointer(MousePointer::Default);
    form.cboSaveFile->RestoreListIndex(EntryNamed(*form.cboSaveFile, form.CurrentFile));
    if (form.CurrentFile.isEmpty()) ShowNoFile(form);
    form.g.platform.messages.Show(
        "Couldn't load the save file '" + path + "'. " + reason + " The file was not loaded.", ProgramTitle,
        MsgIcon::Warning);
}

uint8_t Field(const frmMain& form, std::size_t offset) {
    return SaveLayout::ReadByte(form.SaveData, offset);
}

// LastSlot is set before the box: setting the value the box already holds raises no Click.
void LoadSidePack(frmMain& form) {
    const int32_t size = Field(form, SaveLayout::InventorySizeByte);
    form.LastSlot = size - 1;
    if (size == SaveLayout::SlotsWithoutSidePack) {
        form.chkSidePack->SetValue(0);
    } else if (size == SaveLayout::SlotsWithSidePack) {
        form.chkSidePack->SetValue(1);
    } else {
        form.g.platform.messages.Show(
            "Can't determine side pack status. Expected 8 or 10, found " + DecimalText(size) + " assuming 8.",
            ProgramTitle, MsgIcon::Information);
        form.LastSlot = SaveLayout::SlotsWithoutSidePack - 1;
        form.chkSidePack->SetValue(0);
    }
}

// Record j goes into slot j. The odd slot of a two-slot item is not drawn by itself: drawing the
// even slot shows the item across both cells.
void LoadInventory(frmMain& form) {
    for (int32_t slot = 0; slot <= form.LastSlot; ++slot) {
        const SaveLayout::InventoryRecord record = SaveLayout::ReadRecord(form.SaveData, slot);
        const bool redraw = slot % 2 == 0 || !form.ItemDefs[record.Item].TwoSlot;
        form.SetSlot(slot, record.Item, record.Count, redraw);
    }
}

// Not drawn: the side pack box has covered them.
void EmptySlotsAboveLastSlot(frmMain& form) {
    for (int32_t slot = form.LastSlot + 1; slot <= SaveLayout::LastInventorySlot; ++slot)
        form.SetSlot(slot, 0, 0, false);
}

// The file keeps no count for these two.
void LoadEquippedAndCarried(frmMain& form) {
    form.SetSlot(RegionEquipped, Field(form, SaveLayout::EquippedItemByte), 0, true);
    form.SetSlot(RegionCarried, Field(form, SaveLayout::CarriedItemByte), 0, true);
}

void LoadCounters(frmMain& form) {
    form.txtSaves->SetText(DecimalText(Field(form, SaveLayout::SaveCountByte)));
    form.txtFASprays->SetText(DecimalText(Field(form, SaveLayout::SpraysUsedByte)));
}

// A time beyond the boxes' typing limit (9 hours or more) is shown as it is; saving cuts it.
void LoadPlayTime(frmMain& form) {
    const SaveLayout::PlayTime time =
        SaveLayout::SplitPlayTime(SaveLayout::ReadElapsedSeconds(form.SaveData));
    form.txtElapsed[0]->SetText(DecimalText(time.Hours));
    form.txtElapsed[1]->SetText(DecimalText(time.Minutes));
    form.txtElapsed[2]->SetText(DecimalText(time.Seconds));
}

// The list is filled for every code by its parity, but only Leon's and Claire's costumes can be
// changed; for everyone else the list is hidden and the costume byte is left alone.
void LoadCostume(frmMain& form) {
    form.CostumeCode = Field(form, SaveLayout::CostumeCodeByte);
    QString caption = form.FillCostumeList();
    form.IdentifyCharacter();
    if (form.CharacterIndex == CharacterLeon || form.CharacterIndex == CharacterClaire) {
        form.SelectCostume(form.CostumeCode);
        form.CostumeEditable = true;
    } else {
        form.CostumeEditable = false;
    }
    form.cboCostume->setVisible(form.CostumeEditable);
    if (!form.CostumeEditable) caption = "";
    form.DrawCaption(CostumeCaptionX, CostumeCaptionY, CostumeCaptionWidth, caption, form.LabelColor);
}

}  // namespace

void frmMain::cboSaveFile_Click() {
    const int entry = cboSaveFile->ListIndex();
    if (entry < 0) return;  // no entry chosen names no file
    LoadSaveFile(cboSaveFile->List(entry));
}

void frmMain::LoadSaveFile(const QString& name) {
    Application& application = g.platform.application;
    const QString path = g.SavePath + name + SaveFileExtension;
    Bytes bytes;
    QString reason;
    // The hourglass shows from the reading on, and stays while the window is filled.
    application.SetMousePointer(MousePointer::Hourglass);
    if (!ReadSaveFile(g.platform.files, path, bytes, reason)) {
        RefuseSaveFile(*this, path, reason);
        return;
    }

    ActionVerb = IdleVerb;
    cmdSave->setToolTip(" Save Changes Made Back to " + name + " ");
    SaveData = std::move(bytes);
    SaveData.push_back(SpareElement);
    LoadSidePack(*this);
    LoadInventory(*this);
    EmptySlotsAboveLastSlot(*this);
    LoadEquippedAndCarried(*this);
    LoadCounters(*this);
    LoadPlayTime(*this);
    LoadCostume(*this);
    CopyPortrait();
    CurrentFile = name;
    HoverRegion = NoRegion;
    FramedRegion = NoRegion;
    SelectedRegion = NoRegion;
    ResetSelection();
    application.SetMousePointer(MousePointer::Default);
}
