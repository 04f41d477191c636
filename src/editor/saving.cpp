// Saving the window's state back into the file that was loaded. The fields are encoded into
// SaveData step by step; the file is then replaced whole, so a failure never leaves half a save.
// Two states are refused before anything changes: no file loaded, and slots that need more than
// the file's ten inventory records.
#include "editor/SaveLayout.h"
#include "editor/frmMain.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <new>

namespace {

constexpr int32_t LargestByte = 255;
constexpr double MostHours = 8;
constexpr double MostMinutes = 59;
constexpr double MostSeconds = 59;
const QString OutOfMemory = "Out of memory";

// Slots are numbered from 0, as the item choice names them ("into slot 4").
QString ItemInSlot(const frmMain& form, int32_t slot) {
    const int32_t item = form.Slots[slot].Item;
    const QString& name = form.ItemDefs[item].Name;
    return (name.isEmpty() ? "item " + DecimalText(item) : name) + " in slot " + DecimalText(slot);
}

void RefuseNoFile(frmMain& form) {
    form.g.platform.messages.Show(
        "No save file is loaded, so there is nothing to save. Choose a save file first.", ProgramTitle,
        MsgIcon::Warning);
}

void RefuseInventory(frmMain& form, const QString& path, const std::vector<int32_t>& leftOut) {
    QStringList items;
    for (const int32_t slot : leftOut) items << ItemInSlot(form, slot);
    form.g.platform.messages.Show("Couldn't save the file '" + path +
                                      "'. A save file has room for ten inventory records, and these items " +
                                      "do not fit: " + items.join(", ") +
                                      ". Make room for them and save again. The file was not changed.",
                                  ProgramTitle, MsgIcon::Warning);
}

void ShowFailure(frmMain& form, const QString& path, const QString& description) {
    form.g.platform.messages.Show("Error '" + description + "' occurred trying to write '" + path +
                                      "'. File source is " + form.g.SavePathSource +
                                      ". Cannot save this file.",
                                  ProgramTitle, MsgIcon::Warning);
}

// Judged on the number the box holds, not rounded.
void CutBox(TextBox& box, double most) {
    if (NumberFromText(box.Text()) > most) box.SetText(DecimalText(static_cast<long long>(most)));
}

// Elements 0 to N - 1: every byte loaded, without the spare element.
QByteArray FileBytes(const std::vector<uint8_t>& saveData) {
    return QByteArray(reinterpret_cast<const char*>(saveData.data()),
                      static_cast<qsizetype>(saveData.size()) - 1);
}

}  // namespace

void frmMain::cmdSave_Click() {
    SaveChanges();
}

uint8_t frmMain::ByteFromText(const QString& text) {
    const int32_t number = ToInt32(NumberFromText(text));
    return static_cast<uint8_t>(std::clamp(number, 0, LargestByte));
}

void frmMain::SaveChanges() {
    using namespace SaveLayout;
    const QString path = g.SavePath + CurrentFile + SaveFileExtension;
    if (CurrentFile.isEmpty() || SaveData.size() <= MinFileLength) {
        RefuseNoFile(*this);
        return;
    }
    try {
        // Packing refuses before it changes a byte, so it goes ahead of the side pack's byte.
        PackInventory(SaveData, Slots, LastSlot);
        StoreByte(SaveData, InventorySizeByte, LastSlot + 1);
        StoreByte(SaveData, EquippedItemByte, Slots[RegionEquipped].Item);
        StoreByte(SaveData, CarriedItemByte, Slots[RegionCarried].Item);
        StoreByte(SaveData, SaveCountByte, ByteFromText(txtSaves->Text()));
        StoreByte(SaveData, SpraysUsedByte, ByteFromText(txtFASprays->Text()));
        if (CostumeEditable)
            StoreByte(SaveData, CostumeCodeByte, cboCostume->ItemData(cboCostume->ListIndex()));
        CutBox(*txtElapsed[0], MostHours);
        CutBox(*txtElapsed[1], MostMinutes);
        CutBox(*txtElapsed[2], MostSeconds);
        const int32_t total =
            JoinPlayTime(NumberFromText(txtElapsed[0]->Text()), NumberFromText(txtElapsed[1]->Text()),
                         NumberFromText(txtElapsed[2]->Text()));
        StoreElapsedSeconds(SaveData, total);
        g.platform.files.WriteOver(path, FileBytes(SaveData));
    } catch (const InventoryDoesNotFit& refused) {
        RefuseInventory(*this, path, refused.Slots);
        return;
    } catch (const RuntimeError& error) {
        ShowFailure(*this, path, error.Description());
        return;
    } catch (const std::bad_alloc&) {
        ShowFailure(*this, path, OutOfMemory);
        return;
    }
    g.platform.messages.Show("Save file modified.", ProgramTitle, MsgIcon::Information);
}
