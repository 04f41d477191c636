#pragma once

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "startup/MGlobal.h"

#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// A rectangle of picMain that drawing and hit-testing share. A point lies in it when
// X <= x < X + Width and Y <= y < Y + Height.
struct RegionRect {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// Region numbers: 0 to 9 are the inventory slots.
constexpr int RegionEquipped = 10;
constexpr int RegionCarried = 11;
constexpr int RegionPortrait = 12;
constexpr int RegionLargeItem = 13;
constexpr int RegionDescription = 14;
constexpr int RegionLogo = 15;
constexpr int RegionCount = 16;
constexpr int32_t LastInventorySlot = 9;
constexpr int32_t NoRegion = -1;

constexpr bool IsInventorySlot(int32_t region) {
    return region >= 0 && region <= LastInventorySlot;
}

// A row of ItemDefs: an item number the table can look up.
constexpr bool IsItemRow(int32_t item) {
    return item >= 0 && item < ItemTableRows;
}

// The characters whose costumes can be changed, by CharacterIndex.
constexpr int32_t CharacterLeon = 0;
constexpr int32_t CharacterClaire = 1;

constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue FrameRed = 0x0000FF;  // the frame of the region under the pointer

// Kinds of item list.
constexpr int ListInventory = 0;
constexpr int ListEquipped = 1;
constexpr int ListCarried = 2;

constexpr uint8_t InfiniteCount = 255;

// The save editor window: a drawn inventory screen (picMain) with the controls placed on it.
// Its procedures are split into files by concern; see the comment at the top of each file.
class frmMain : public QWidget {
public:
    // Loading the window creates its controls and runs Form Load.
    explicit frmMain(MGlobal& globals);
    ~frmMain() override;

    // --- Controls, in tab order --------------------------------------------------------------
    DropDownList* cboSaveFile = nullptr;
    CheckBox* chkSidePack = nullptr;
    TextBox* txtSaves = nullptr;
    std::array<TextBox*, 3> txtElapsed{};
    TextBox* txtFASprays = nullptr;
    DropDownList* cboItem = nullptr;
    std::unique_ptr<OptionButtons> optCount;  // (1) "Count:", (0) "Infinite"
    TextBox* txtCount = nullptr;
    CommandButton* cmdOK = nullptr;
    CommandButton* cmdSave = nullptr;
    PictureBox* picMain = nullptr;
    QLabel* lblItem = nullptr;
    DropDownList* cboCostume = nullptr;

    // The hidden picture sheets that item pictures and portraits are copied from.
    Picture picItems;   // 10 x 10 cells of 80 x 60
    Picture picItemsL;  // 10 x 10 cells of 216 x 136
    Picture picChars;   // 5 cells of 78 x 80

    // --- Form state --------------------------------------------------------------------------
    QString CurrentFile;
    std::vector<uint8_t> SaveData;  // the file's bytes and one spare element
    int32_t LastSlot = 0;
    int32_t HoverRegion = 0;
    int32_t FramedRegion = 0;
    int32_t SelectedRegion = 0;
    int32_t MaxCount = 0;
    QString LastCountText;
    int32_t CostumeCode = 0;
    bool CostumeEditable = false;
    QString CharacterName;
    int32_t CharacterIndex = 0;
    QString ActionVerb;
    ColorValue PanelColor = 0;
    ColorValue LabelColor = 0;
    std::array<RegionRect, RegionCount> Regions{};

    // The program-wide state this window reads and, for Slots, writes.
    MGlobal& g;
    std::array<ItemDef, ItemTableRows>& ItemDefs;
    std::array<SlotRec, SlotTableRows>& Slots;

    // --- Window, regions and captions (window.cpp) ---------------------------------------------
    void Form_Load();
    void SetRegion(int32_t region, int32_t x, int32_t y, int32_t width, int32_t height);
    void SetCanvasFont(const QString& name, float size, bool bold);
    void DrawCaption(int32_t x, int32_t y, int32_t width, const QString& text, ColorValue colour);
    Canvas& canvas() { return picMain->Drawing(); }

    // --- Slot and picture drawing (drawing.cpp) ------------------------------------------------
    void DrawRegionFrame(int32_t region, ColorValue colour);
    void DrawSlot(int32_t region);
    void DrawLargeItem(int32_t item);
    void DrawDescription(int32_t item);
    // Helpers of the drawing above.
    void CopySmallPicture(int32_t x, int32_t y, int32_t width, int32_t sourceX, int32_t sourceY);
    void DrawCount(int32_t x, int32_t y, uint8_t count, const ItemDef& def);
    void PrintDescriptionLine(int32_t x, int32_t y, const QString& line);

    // --- Slot model and side pack (slots.cpp) --------------------------------------------------
    void SetSlot(int32_t slot, int32_t item, uint8_t count, bool redraw);
    bool IsInInventory(int32_t item) const;
    void chkSidePack_Click();
    // Ends a choice, hover or frame on slot 8 or 9 once they are hidden.
    void ForgetHiddenSlots();

    // --- Costume and character (costume.cpp) ---------------------------------------------------
    // Empties cboCostume and fills it with the costume table that the parity of CostumeCode
    // names; returns that table's caption ("Leon Costume:" or "Claire Costume:").
    QString FillCostumeList();
    void AddCostume(const QString& text, int32_t code);
    void IdentifyCharacter();
    void SelectCostume(int32_t code);
    void cboCostume_Click();
    void CopyPortrait();

    // --- Item choice (choice.cpp) --------------------------------------------------------------
    void BeginChoice();
    void FillItemList(int kind);
    bool IsForCharacter(int32_t row) const;
    void SelectListItem(int32_t item, int32_t count);
    void ShowItemDetails(int32_t item);
    void SetItemTip(int32_t item);
    void ShowCountControls(bool visible);
    int32_t SelectedListItem() const;
    int32_t CountFromControls() const;
    void ResetSelection();
    void cboItem_Click();
    void optCount_Click(int16_t index);
    void txtCount_Change();

    // --- Loading a save file (loading.cpp) -----------------------------------------------------
    void cboSaveFile_Click();
    void LoadSaveFile(const QString& name);

    // --- Pointer interaction (pointer.cpp) -----------------------------------------------------
    int32_t HitTest(int32_t x, int32_t y) const;
    void picMain_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    void picMain_MouseUp(int16_t button, Qt::KeyboardModifiers shift, float x, float y);

    // --- Applying a choice (applying.cpp) ------------------------------------------------------
    // False when the choice could not be applied and stays pending (a count that is no byte).
    bool ApplyChoice();
    void cmdOK_Click();

    // --- Saving changes (saving.cpp) -----------------------------------------------------------
    void cmdSave_Click();
    // One whole save, with its own message; no failure reaches the caller.
    void SaveChanges();
    // The number from text, rounded half to even into 32 bits ("Overflow" beyond), then held to
    // 0 to 255.
    static uint8_t ByteFromText(const QString& text);

    // --- Number boxes (number_boxes.cpp) -------------------------------------------------------
    static int16_t DigitsOnly(int16_t keyAscii);
    void txtCount_KeyPress(int16_t& keyAscii);
    void txtElapsed_KeyPress(int16_t index, int16_t& keyAscii);
    void txtFASprays_KeyPress(int16_t& keyAscii);
    void txtSaves_KeyPress(int16_t& keyAscii);

private:
    void CreateControls();
    void ConnectHandlers();
    void LoadSheets();
    void SetCountControls(int32_t count);
    void SetCountVisibility(int32_t item);
    void SetHoverTip(int32_t region);
    void SelectRegion();
    void ApplyToInventorySlot(int32_t slot, int32_t item, int32_t count);
    void EmptyEquippedSlotIfNotHeld();
};
