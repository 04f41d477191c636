// Loading a save file through cboSaveFile, as the user chooses one: what the window shows
// afterwards, the handlers that run on the way, the files the editor refuses (which must leave
// everything as it was), random files, and the demo saves.
#include "editor/SaveLayout.h"
#include "support/Fixtures.h"
#include "support/SaveFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The caption text is drawn in this colour, so finding it among the caption's pixels shows that a
// caption was written.
constexpr ColorValue White = 0xFFFFFF;
// Both far corners of the row of slots 8 and 9 have this colour when a file with eight slots is
// loaded.
constexpr ColorValue SidePackCover = 0x808080;

// Items of the repository's table.
constexpr int Handgun = 2;
constexpr int Shotgun = 7;
constexpr int SubMachineGun = 15;  // two slots
constexpr int HandgunBullets = 20;
constexpr int GreenHerb = 38;
constexpr int Lighter = 47;
constexpr int RedKeycard = 52;

// The position in the list follows from the costume code: Leon's codes are the even ones from 0 to
// 10 and the entry is code / 2, so code 6 is entry 3, "Sidepack & Wounded". The order here is
// therefore part of what the tests check.
const QStringList LeonEntries = {"Original",           "Sidepack",    "Wounded",
                                 "Sidepack & Wounded", "Alternate 1", "Alternate 2"};
// Claire's codes are the odd ones from 1 to 9 and the entry is (code - 1) / 2, so code 5 is entry
// 2, "No Vest".
const QStringList ClaireEntries = {"Original", "Sidepack", "No Vest", "Sidepack & No Vest", "Alternate"};

QStringList Entries(const DropDownList& list) {
    QStringList entries;
    for (int i = 0; i < list.ListCount(); ++i) entries << list.List(i);
    return entries;
}

// QImage's comparison takes images of different formats as unequal, so both sides are brought to
// one format. A piece of the canvas can then be compared with a piece of a source picture by
// colour alone.
QImage Area(const QImage& image, int x, int y, int width, int height) {
    return image.copy(x, y, width, height).convertToFormat(QImage::Format_RGB32);
}

// The pixels of the costume caption's line, which the caption box covers.
std::vector<ColorValue> CaptionPixels(const Canvas& canvas) {
    std::vector<ColorValue> pixels;
    // Both bounds are included: 10 rows of 113 pixels, 1130 in all.
    for (int y = 261; y <= 270; ++y)
        for (int x = 4; x <= 116; ++x) pixels.push_back(PixelAt(canvas, x, y));
    return pixels;
}

bool Contains(const std::vector<ColorValue>& pixels, ColorValue colour) {
    return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
}

// A window on the repository's item table with save files in its save folder, chosen in
// cboSaveFile as the user would.
class LoadingTest : public ::testing::Test, public EditorTest {
  protected:
    // The messages pile up over a whole test. One that loads several files must clear them, or
    // count the earlier ones too.
    std::vector<ShownMessage>& Messages() { return env.messages.shown; }

    // The list shows names without the extension. It is added here to reach the file on disk.
    QString PathOf(const QString& name) const { return SaveDir() + name + ".resident2"; }

    // A failed ASSERT inside a helper leaves the helper only. The test itself runs on and reports
    // whatever follows from the missing file as well.
    void Write(const QString& name, const SaveFileBytes& file) {
        ASSERT_TRUE(WriteSaveFile(PathOf(name), file.Bytes())) << name.toStdString();
    }

    // The position is searched anew on each call because the list is sorted: adding a name can
    // move the others, so a position kept from earlier may point at another file. The result is -1
    // for a name not in the list.
    int EntryOf(const QString& name) {
        for (int i = 0; i < form().cboSaveFile->ListCount(); ++i)
            if (form().cboSaveFile->List(i) == name) return i;
        return -1;
    }

    // A name is added once only. Writing a file again under the same name must not give it a
    // second entry.
    void List(const QString& name) {
        if (EntryOf(name) < 0) form().cboSaveFile->AddItem(name);
    }

    // Lists the name if needed and chooses it; choosing raises Click only for another entry.
    void Choose(const QString& name) {
        List(name);
        // Looked up after List, since adding the name may have shifted the entries.
        const int entry = EntryOf(name);
        // Choosing the current entry again would raise no Click and load nothing, and the checks
        // that follow would then look at the state left by the earlier load.
        ASSERT_NE(entry, form().cboSaveFile->ListIndex()) << "choose another entry first";
        form().cboSaveFile->SetListIndex(entry);
    }

    void Load(const QString& name, const SaveFileBytes& file) {
        // The file must be on disk before the entry is chosen, because choosing reads it at once.
        Write(name, file);
        Choose(name);
    }

    void ExpectHolds(const SaveFileBytes& file) {
        // For a file of 3000 bytes SaveData has 3001 elements. This is an ASSERT because the
        // comparison below reads as many elements of SaveData as the file has bytes.
        ASSERT_EQ(form().SaveData.size(), static_cast<std::size_t>(file.Length()) + 1)
            << "the file's bytes and one spare element";
        const std::vector<uint8_t> bytes = file.Vector();
        // The range ends with the file's bytes, so the value of the spare element is left
        // unchecked.
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), form().SaveData.begin()));
    }

    // TwoSlot is expected to be what the item table says for the item, not something the caller
    // passes in. An empty slot is item 0 with count 0 and is checked against row 0 of the table.
    void ExpectSlot(int slot, int item, int count) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(Slots()[slot].Item, item);
        EXPECT_EQ(Slots()[slot].Count, count);
        EXPECT_EQ(Slots()[slot].TwoSlot, globals->ItemDefs[item].TwoSlot);
    }

    std::array<SlotRec, SlotTableRows>& Slots() { return globals->Slots; }
};

// --- What a loaded file shows ---------------------------------------------------------------

TEST_F(LoadingTest, TheFieldsShowInTheWindow) {
    // The inventory size of 8 makes slots 0 to 7 usable, and the record for slot 8 is filled on
    // purpose to show that it is left out. Slots 4 and 6 get no record. The time is 3725 seconds,
    // which is 1 hour, 2 minutes and 5 seconds.
    const SaveFileBytes file = SaveFileBytes(3000)
                                   .InventorySize(8)
                                   .Record(0, HandgunBullets, 30)
                                   .Record(1, Handgun, 15)
                                   .Record(2, SubMachineGun, 100, 1)
                                   .Record(3, SubMachineGun, 100, 2)
                                   .Record(5, GreenHerb, 1)
                                   .Record(7, 200, 9)  // a row the item file does not fill
                                   .Record(8, Shotgun, 5)
                                   .Equipped(Handgun)
                                   .Carried(Lighter)
                                   .Saves(12)
                                   .Sprays(3)
                                   .Elapsed(3725)
                                   .Costume(0);
    Load("abc", file);

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form().CurrentFile, "abc");
    ExpectHolds(file);
    EXPECT_EQ(form().cmdSave->toolTip(), " Save Changes Made Back to abc ");
    EXPECT_EQ(form().LastSlot, 7);
    ExpectSlot(0, HandgunBullets, 30);
    ExpectSlot(1, Handgun, 15);
    ExpectSlot(2, SubMachineGun, 100);
    ExpectSlot(3, SubMachineGun, 100);
    ExpectSlot(4, 0, 0);
    ExpectSlot(5, GreenHerb, 1);
    // The item number and count are kept as the file has them, even where the item table has no
    // entry of its own for the number.
    ExpectSlot(7, 200, 9);
    ExpectSlot(8, 0, 0);  // beyond the eight usable slots
    ExpectSlot(RegionEquipped, Handgun, 0);
    ExpectSlot(RegionCarried, Lighter, 0);
    EXPECT_EQ(form().txtSaves->Text(), "12");
    EXPECT_EQ(form().txtFASprays->Text(), "3");
    EXPECT_EQ(form().CostumeCode, 0);
}

TEST_F(LoadingTest, EquippedAndCarriedComeWithoutACount) {
    Load("first", SaveFileBytes().Equipped(Handgun).Carried(Lighter));
    // Counts of 7 and 3 are put in the two regions between the loads. The second file has the same
    // items, so only a load that resets the counts brings both back to 0.
    form().SetSlot(RegionEquipped, Shotgun, 7, false);
    form().SetSlot(RegionCarried, Lighter, 3, false);
    Load("second", SaveFileBytes().Equipped(Handgun).Carried(Lighter));
    ExpectSlot(RegionEquipped, Handgun, 0);
    ExpectSlot(RegionCarried, Lighter, 0);
}

TEST_F(LoadingTest, PlayTimeShowsAsHoursMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char *hours, *minutes, *secs;
    };
    // 9 hours or more do not fit the hours box as typed, but show as they are.
    const std::vector<Case> cases = {
        {0, "0", "0", "0"}, {3725, "1", "2", "5"}, {32767, "9", "6", "7"}, {65535, "18", "12", "15"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.seconds);
        // Each case has its own name, so that choosing it is a change of entry and raises Click.
        Load("time" + QString::number(i), SaveFileBytes().Elapsed(c.seconds));
        EXPECT_EQ(form().txtElapsed[0]->Text(), c.hours);
        EXPECT_EQ(form().txtElapsed[1]->Text(), c.minutes);
        EXPECT_EQ(form().txtElapsed[2]->Text(), c.secs);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LoadingTest, ARecordsPartDoesNotMakeATwoSlotItem) {
    // Halves marked 1 and 2 on single items, none on a two-slot item: the item table decides.
    Load("parts", SaveFileBytes()
                      .Record(0, Handgun, 15, 1)
                      .Record(1, HandgunBullets, 30, 2)
                      .Record(4, SubMachineGun, 100, 0)
                      .Record(5, SubMachineGun, 100, 0));
    ExpectSlot(0, Handgun, 15);
    ExpectSlot(1, HandgunBullets, 30);
    ExpectSlot(4, SubMachineGun, 100);
    ExpectSlot(5, SubMachineGun, 100);

    // Packing works on a copy, so the window's own SaveData stays as loaded.
    std::vector<uint8_t> saved = form().SaveData;
    SaveLayout::PackInventory(saved, Slots(), form().LastSlot);
    using R = SaveLayout::InventoryRecord;
    // Packing writes the part from the item table as well: the pair from slots 4 and 5 moves to
    // the front with parts 1 and 2, and the single items follow in their old order with part 0,
    // although the file had marked them 1 and 2.
    EXPECT_EQ(SaveLayout::ReadRecord(saved, 0), (R{SubMachineGun, 100, 1, 0}));
    EXPECT_EQ(SaveLayout::ReadRecord(saved, 1), (R{SubMachineGun, 100, 2, 0}));
    EXPECT_EQ(SaveLayout::ReadRecord(saved, 2), (R{Handgun, 15, 0, 0}));
    EXPECT_EQ(SaveLayout::ReadRecord(saved, 3), (R{HandgunBullets, 30, 0, 0}));
}

TEST_F(LoadingTest, EditsAreDroppedWithoutAQuestion) {
    Load("first", SaveFileBytes().Record(0, Handgun, 15).Saves(4));
    // The slot, the saves box and the hours box are changed but not saved. The second file has
    // other values for all three, so an edit that survived would show up in the checks below.
    form().SetSlot(0, Shotgun, 5, true);
    form().txtSaves->SetText("99");
    form().txtElapsed[0]->SetText("7");
    Load("second", SaveFileBytes().Record(0, HandgunBullets, 30).Saves(5).Elapsed(60));
    EXPECT_TRUE(Messages().empty());
    ExpectSlot(0, HandgunBullets, 30);
    EXPECT_EQ(form().txtSaves->Text(), "5");
    EXPECT_EQ(form().txtElapsed[0]->Text(), "0");
    EXPECT_EQ(form().txtElapsed[1]->Text(), "1");
    EXPECT_EQ(form().CurrentFile, "second");
}

TEST_F(LoadingTest, AfterLoadingNoChoiceIsPendingAndThePointerIsBack) {
    Load("first", SaveFileBytes().Record(0, Handgun, 15));
    // A choice in progress, under a framed slot.
    form().SelectedRegion = 0;
    form().HoverRegion = 0;
    form().FramedRegion = 0;
    form().ActionVerb = "Equip";
    form().cboItem->setEnabled(true);
    // The entry and the two enabled controls give the load something to undo. Without them the
    // checks for an empty list and disabled controls could pass with nothing having been reset.
    form().cboItem->AddItem("Knife");
    form().cmdOK->setEnabled(true);

    Load("second", SaveFileBytes().Record(0, Handgun, 15));
    // -1 stands for no region. Slot 0 is a valid region, which is why the test starts from 0 in
    // all three fields.
    EXPECT_EQ(form().HoverRegion, -1);
    EXPECT_EQ(form().FramedRegion, -1);
    EXPECT_EQ(form().SelectedRegion, -1);
    EXPECT_EQ(form().ActionVerb, "Select");
    EXPECT_EQ(form().cboItem->ListCount(), 0);
    EXPECT_FALSE(form().cboItem->isEnabled());
    EXPECT_FALSE(form().cmdOK->isEnabled());
    // Loading shows the hourglass, so this checks that the pointer is put back at the end.
    EXPECT_EQ(env.application.GetMousePointer(), MousePointer::Default);
}

// --- Side pack ------------------------------------------------------------------------------

// Counts the side pack box's Click while keeping what it does.
class LoadingSidePackTest : public LoadingTest {
  protected:
    // The handler is replaced once the window exists, so a Click raised while it opened is not in
    // the count. The original is called from the wrapper because the box's own work on slots 8 and
    // 9 must still take place.
    void SetUp() override {
        original_ = form().chkSidePack->Click;
        form().chkSidePack->Click = [this] {
            ++clicks;
            // Calling an empty std::function throws, hence the check.
            if (original_) original_();
        };
    }
    int clicks = 0;

  private:
    std::function<void()> original_;
};

TEST_F(LoadingSidePackTest, AnInventorySizeOtherThanEightOrTenIsTakenAsEight) {
    // The sizes lie below, between and above the two valid ones, and include 255, the largest a
    // byte can hold.
    for (int size : {9, 0, 11, 255}) {
        SCOPED_TRACE(size);
        // A ten-slot file goes first in every round, so that the box is ticked and slot 9 is
        // filled. The fall back to eight slots is then a visible change, not the state left by the
        // round before.
        Load("ten" + QString::number(size), SaveFileBytes().InventorySize(10).Record(9, Handgun, 15));
        ASSERT_EQ(form().chkSidePack->Value(), 1);
        Messages().clear();
        MousePointer pointerDuringMessage = MousePointer::Default;
        // The callback runs while the message is up, the only time at which the pointer under the
        // message can be seen. It writes to a local of this round, so it is removed again before
        // the round ends.
        env.messages.whileShown = [&](const ShownMessage&) {
            pointerDuringMessage = env.application.GetMousePointer();
        };

        Load("odd" + QString::number(size),
             SaveFileBytes().InventorySize(size).Record(7, GreenHerb, 1).Record(8, Shotgun, 5));
        env.messages.whileShown = nullptr;

        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, "Can't determine side pack status. Expected 8 or 10, found " +
                                          QString::number(size) + " assuming 8.");
        EXPECT_EQ(Messages()[0].title, "Stashwerk 2");
        EXPECT_EQ(Messages()[0].icon, MsgIcon::Information);
        EXPECT_EQ(Messages()[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(pointerDuringMessage, MousePointer::Hourglass) << "loading is under way";
        EXPECT_EQ(form().LastSlot, 7);
        EXPECT_EQ(form().chkSidePack->Value(), 0);
        // Slot 7 is the last of the eight assumed slots and keeps its record, while the record for
        // slot 8 in the same file is dropped.
        ExpectSlot(7, GreenHerb, 1);
        ExpectSlot(8, 0, 0);
        ExpectSlot(9, 0, 0);
    }
}

TEST_F(LoadingSidePackTest, TenSlotsAfterEightTickTheBoxAndShowTheNewItems) {
    Load("eight", SaveFileBytes().InventorySize(8));
    ASSERT_EQ(form().chkSidePack->Value(), 0);
    // Loading the eight-slot file has itself cleared the box and raised a Click, so the count
    // restarts here.
    clicks = 0;
    // Stale items are put into slots 8 and 9 while they are covered. If ticking the box drew them
    // before the new file's records were in place, the old pictures would stay on the screen.
    form().SetSlot(8, Handgun, 15, false);  // what the previous file's slots held
    form().SetSlot(9, Shotgun, 5, false);

    Load("ten", SaveFileBytes().InventorySize(10).Record(8, HandgunBullets, 30).Record(9, RedKeycard, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form().chkSidePack->Value(), 1);
    EXPECT_EQ(form().LastSlot, 9);
    ExpectSlot(8, HandgunBullets, 30);
    ExpectSlot(9, RedKeycard, 1);

    // Slot 8 as the screen shows it is the new item's picture.
    const QImage shown = Area(form().canvas().Image(), 131, 329, 80, 60);
    form().DrawSlot(8);
    EXPECT_EQ(Area(form().canvas().Image(), 131, 329, 80, 60), shown);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LoadingSidePackTest, EightSlotsAfterTenCoverAndEmptySlotsEightAndNine) {
    Load("ten", SaveFileBytes().InventorySize(10).Record(8, HandgunBullets, 30).Record(9, RedKeycard, 1));
    ASSERT_EQ(form().chkSidePack->Value(), 1);
    clicks = 0;

    // The file has records for slots 8 and 9 although its size is 8. Neither these nor the items
    // of the file before may end up in the slots.
    Load("eight", SaveFileBytes().InventorySize(8).Record(8, Shotgun, 5).Record(9, Handgun, 15));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form().chkSidePack->Value(), 0);
    EXPECT_EQ(form().LastSlot, 7);
    ExpectSlot(8, 0, 0);
    ExpectSlot(9, 0, 0);
    // These are opposite corners of the row that slots 8 and 9 share: 131 + 160 - 1 = 290 and 329
    // + 60 - 1 = 388. The cover must reach both.
    EXPECT_EQ(PixelAt(form().canvas(), 131, 329), SidePackCover);
    EXPECT_EQ(PixelAt(form().canvas(), 290, 388), SidePackCover);

    form().chkSidePack->SetValue(1);  // ticking it again shows empty slots, not the first file's
    ExpectSlot(8, 0, 0);
    ExpectSlot(9, 0, 0);
}

TEST_F(LoadingSidePackTest, TheSameSizeAgainRaisesNoClick) {
    Load("first", SaveFileBytes().InventorySize(10));
    Load("second", SaveFileBytes().InventorySize(10));
    // The box starts ticked and both files have ten slots, so its value does not change, and only
    // a change raises Click.
    EXPECT_EQ(clicks, 0) << "the box is ticked when the window opens";
    EXPECT_EQ(form().LastSlot, 9);
}

// --- Drawing --------------------------------------------------------------------------------

TEST_F(LoadingTest, ATwoSlotItemIsDrawnFromItsEvenSlotOnly) {
    // Different counts in the two records: a drawing of slot 3 by itself would show 70.
    Load("pair", SaveFileBytes().Record(2, SubMachineGun, 50, 1).Record(3, SubMachineGun, 70, 2));
    ExpectSlot(2, SubMachineGun, 50);
    ExpectSlot(3, SubMachineGun, 70);

    // The area is two slots wide, 160 by 60 pixels, since the picture of the item in slots 2 and 3
    // spans both.
    const auto pair = [this] { return Area(form().canvas().Image(), 131, 149, 160, 60); };
    const QImage shown = pair();
    form().DrawSlot(2);
    EXPECT_EQ(pair(), shown) << "the pair shows as slot 2 draws it";
    // This is the counter-check: if drawing slot 3 left the same pixels, the comparison above
    // could not tell which of the two slots had been drawn.
    form().DrawSlot(3);
    EXPECT_NE(pair(), shown) << "slot 3 drawn by itself would look different";
}

// --- Costume --------------------------------------------------------------------------------

struct CostumeCase {
    // The parity of the code picks the costume list and codes up to 10 are editable. Both rules
    // hold for the codes of the other characters too, which is why they also carry a list.
    int code;
    QStringList entries;
    int selected;  // -1 for none
    bool editable;
    QString character;
    // The number of the character's cell in picChars, where the cells are 78 pixels wide. 5 has no
    // cell that the test compares.
    int portrait;
};

class LoadingCostumeTest : public LoadingTest, public ::testing::WithParamInterface<CostumeCase> {};

TEST_P(LoadingCostumeTest, TheCodeChoosesListCaptionAndPortrait) {
    const CostumeCase& c = GetParam();
    // Another character's file first, so that everything below is this file's doing.
    Load("before", SaveFileBytes().Costume(c.code % 2 == 0 ? 1 : 0));
    // The file before has a code of the other parity, 1 for an even code and 0 for an odd one.
    // List, caption and portrait therefore all have to change, and a load that left one of them
    // alone would be caught.
    Load("costume", SaveFileBytes().Costume(c.code));

    EXPECT_EQ(form().CostumeCode, c.code);
    // The list is filled even when it is then hidden: code 11 is odd and gets Claire's entries
    // with none selected.
    EXPECT_EQ(Entries(*form().cboCostume), c.entries);
    EXPECT_EQ(form().cboCostume->ListIndex(), c.selected);
    EXPECT_EQ(form().CostumeEditable, c.editable);
    // isHidden tells whether the control itself was hidden. isVisible would also be false merely
    // because the window is not on the screen.
    EXPECT_EQ(!form().cboCostume->isHidden(), c.editable);
    EXPECT_EQ(form().CharacterName, c.character);
    EXPECT_EQ(form().CharacterIndex, c.portrait);

    const std::vector<ColorValue> caption = CaptionPixels(form().canvas());
    EXPECT_EQ(Contains(caption, White), c.editable) << "a caption is written only for an editable costume";
    // The box's own colour must be found in either case, which shows that the box was painted
    // behind the text too.
    EXPECT_TRUE(Contains(caption, form().LabelColor));
    // Without a caption each pixel must have the box's colour. One that differs would be left over
    // from the caption of the file loaded before.
    if (!c.editable)
        EXPECT_TRUE(std::all_of(caption.begin(), caption.end(), [&](ColorValue p) {
            return p == form().LabelColor;
        })) << "the caption box covers what stood there";

    // The cell for portrait 4 starts at x = 4 * 78 = 312 in picChars. For 5 there is nothing to
    // compare with, so only its index is checked above.
    if (c.portrait <= 4)
        EXPECT_EQ(Area(form().canvas().Image(), 22, 88, 78, 80),
                  Area(form().picChars.ToImage(), c.portrait * 78, 0, 78, 80));
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    LoadingCostumeCodes, LoadingCostumeTest,
    ::testing::Values(CostumeCase{0, LeonEntries, 0, true, "Leon", 0},        //
                      CostumeCase{4, LeonEntries, 2, true, "Leon", 0},        // "Wounded"
                      CostumeCase{10, LeonEntries, 5, true, "Leon", 0},       //
                      CostumeCase{5, ClaireEntries, 2, true, "Claire", 1},    // "No Vest"
                      CostumeCase{9, ClaireEntries, 4, true, "Claire", 1},    //
                      CostumeCase{11, ClaireEntries, -1, false, "Chris", 2},  // odd: Claire's list
                      CostumeCase{12, LeonEntries, -1, false, "Hunk", 4},     // the blank cell
                      CostumeCase{14, LeonEntries, -1, false, "Ada", 3},      //
                      CostumeCase{255, ClaireEntries, -1, false, "<unknown>", 5}),
    [](const auto& info) { return "code" + std::to_string(info.param.code); });

TEST_F(LoadingTest, TheCostumeListsClickRunsForLeonAndClaireOnly) {
    int clicks = 0;
    const std::function<void()> original = form().cboCostume->Click;
    form().cboCostume->Click = [&] {
        ++clicks;
        if (original) original();
    };
    // Code 6 selects entry 3 of Leon's list, and that selection raises the one Click.
    Load("leon", SaveFileBytes().Costume(6));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form().cboCostume->List(form().cboCostume->ListIndex()), "Sidepack & Wounded");
    // Code 14 selects no entry, so the count stays at 1.
    Load("ada", SaveFileBytes().Costume(14));
    EXPECT_EQ(clicks, 1);
}

// --- Files the editor refuses ---------------------------------------------------------------

// Everything a refused file must leave as it was.
struct WindowState {
    // All values are copied, the canvas with its pixels, so that later changes to the window do
    // not reach a state taken before. Two such states can then be compared after the window has
    // moved on.
    explicit WindowState(frmMain& form)
        : saveData(form.SaveData),
          currentFile(form.CurrentFile),
          listIndex(form.cboSaveFile->ListIndex()),
          slotRows(form.Slots),
          lastSlot(form.LastSlot),
          sidePack(form.chkSidePack->Value()),
          texts({form.txtSaves->Text(), form.txtFASprays->Text(), form.txtElapsed[0]->Text(),
                 form.txtElapsed[1]->Text(), form.txtElapsed[2]->Text()}),
          saveTip(form.cmdSave->toolTip()),
          verb(form.ActionVerb),
          regions({form.HoverRegion, form.FramedRegion, form.SelectedRegion}),
          costume({form.CostumeCode, form.CostumeEditable, form.CharacterIndex, form.cboCostume->ListIndex(),
                   form.cboCostume->ListCount()}),
          costumeEntries(Entries(*form.cboCostume)),
          canvas(form.canvas().Image().copy()) {}

    // EXPECT is used throughout, so one run reports all the differences and not just the first.
    void ExpectSame(const WindowState& other) const {
        EXPECT_EQ(saveData, other.saveData);
        EXPECT_EQ(currentFile, other.currentFile);
        EXPECT_EQ(listIndex, other.listIndex);
        // The rows are compared field by field, under a trace that names the slot. The loop covers
        // the whole table and with it the rows for the equipped and carried items.
        for (int i = 0; i < SlotTableRows; ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            EXPECT_EQ(slotRows[i].Item, other.slotRows[i].Item);
            EXPECT_EQ(slotRows[i].Count, other.slotRows[i].Count);
            EXPECT_EQ(slotRows[i].TwoSlot, other.slotRows[i].TwoSlot);
        }
        EXPECT_EQ(lastSlot, other.lastSlot);
        EXPECT_EQ(sidePack, other.sidePack);
        EXPECT_EQ(texts, other.texts);
        EXPECT_EQ(saveTip, other.saveTip);
        EXPECT_EQ(verb, other.verb);
        EXPECT_EQ(regions, other.regions);
        EXPECT_EQ(costume, other.costume);
        EXPECT_EQ(costumeEntries, other.costumeEntries);
        EXPECT_TRUE(canvas == other.canvas) << "nothing is drawn";
    }

    std::vector<uint8_t> saveData;
    QString currentFile;
    int listIndex;
    std::array<SlotRec, SlotTableRows> slotRows;
    int32_t lastSlot;
    int sidePack;
    // In the order saves, sprays, hours, minutes, seconds.
    QStringList texts;
    QString saveTip;
    QString verb;
    // In the order hovered, framed, selected; -1 means none.
    std::vector<int32_t> regions;
    std::vector<int32_t> costume;
    QStringList costumeEntries;
    QImage canvas;
};

struct RefusedCase {
    // Becomes part of the test's name, for which GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    // Puts the bad entry at the path it is given. For a missing file it does nothing.
    std::function<void(const QString& path)> make;
    // It goes into the larger pattern unescaped, so literal text has to pass through Exactly
    // first. The full stops and brackets in it would otherwise act as pattern signs.
    QString reason;  // a pattern
};

class LoadingRefusedFileTest : public LoadingTest, public ::testing::WithParamInterface<RefusedCase> {
  protected:
    // The file is made inside the test because its path depends on the fixture's save folder,
    // which does not exist yet when the cases are listed.
    void MakeBadFile() { GetParam().make(PathOf("bad")); }

    void ExpectWarning() {
        ASSERT_EQ(Messages().size(), 1u);
        const ShownMessage& m = Messages()[0];
        // The pattern is tied to both ends, so text before or after the message fails too. The
        // middle part is the case's reason: for 1472 bytes it reads "It is 1472 bytes long; a save
        // file has at least 1473 bytes."
        const QString pattern =
            "^" + QRegularExpression::escape("Couldn't load the save file '" + PathOf("bad") + "'. ") +
            GetParam().reason + QRegularExpression::escape(" The file was not loaded.") + "$";
        EXPECT_TRUE(QRegularExpression(pattern).match(m.text).hasMatch()) << m.text.toStdString();
        EXPECT_EQ(m.title, "Stashwerk 2");
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
    }
};

QString Exactly(const QString& text) {
    return QRegularExpression::escape(text);
}

// The result of writing is not checked here. If it failed, the warning would give another reason
// than the expected length, and the test would fail there.
void WriteBytes(const QString& path, int length) {
    WriteSaveFile(path, SaveFileBytes(length).Bytes());
}

TEST_P(LoadingRefusedFileTest, TheWindowStaysOnTheFileLoadedBefore) {
    // Listed before the good file is loaded: adding an entry to the sorted list moves the others.
    List("bad");
    MakeBadFile();
    // The good file has ten slots, a two-slot item, an equipped item and a costume other than the
    // first, so that a reset to plain values by the refused load would be noticed.
    Load("good", SaveFileBytes(5000)
                     .InventorySize(10)
                     .Record(0, SubMachineGun, 100)
                     .Record(1, SubMachineGun, 100)
                     .Record(9, Handgun, 15)
                     .Equipped(Handgun)
                     .Saves(8)
                     .Elapsed(3725)
                     .Costume(4));
    form().txtSaves->SetText("42");  // an edit not saved yet survives too
    ASSERT_TRUE(Messages().empty());
    // Taken after the edit, so the state to be kept includes the changed text.
    const WindowState before(form());

    // Both start with values that the checks below reject. If the callback did not run, the test
    // would fail instead of passing on the starting values.
    MousePointer pointerDuringMessage = MousePointer::Hourglass;
    int listIndexDuringMessage = -2;
    env.messages.whileShown = [&](const ShownMessage&) {
        pointerDuringMessage = env.application.GetMousePointer();
        listIndexDuringMessage = form().cboSaveFile->ListIndex();
    };
    Choose("bad");

    ExpectWarning();
    WindowState(form()).ExpectSame(before);
    EXPECT_EQ(form().cboSaveFile->ListIndex(), EntryOf("good"));
    // The list already points back at the good file while the message is up, so the user does not
    // see the refused name as the current choice.
    EXPECT_EQ(listIndexDuringMessage, EntryOf("good"));
    // Unlike the side pack message, which appears in the middle of a load under the hourglass,
    // this one comes when the attempt is over.
    EXPECT_EQ(pointerDuringMessage, MousePointer::Default);
    EXPECT_EQ(env.application.GetMousePointer(), MousePointer::Default);
}

TEST_P(LoadingRefusedFileTest, AtStartUpTheWindowOpensWithNoFile) {
    MakeBadFile();
    Write("good", SaveFileBytes());
    List("good");
    // Taken before any file is loaded. The texts and costume entries of this state are what must
    // still be there after the refusal.
    const WindowState opened(form());
    ASSERT_EQ(opened.currentFile, "");
    ASSERT_TRUE(opened.saveData.empty());

    Choose("bad");
    ExpectWarning();
    const WindowState shown(form());
    EXPECT_EQ(shown.currentFile, "");
    EXPECT_TRUE(shown.saveData.empty());
    EXPECT_EQ(shown.texts, opened.texts);
    EXPECT_EQ(shown.costumeEntries, opened.costumeEntries);
    // With no earlier file to return to, the list goes back to having no choice.
    EXPECT_EQ(form().cboSaveFile->ListIndex(), -1);
    EXPECT_EQ(env.application.GetMousePointer(), MousePointer::Default);
    // Nothing to choose: the item controls rest, nothing is selected or framed.
    EXPECT_EQ(shown.regions, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(shown.verb, "Select");
    EXPECT_FALSE(form().cboItem->isEnabled());
    EXPECT_TRUE((*form().optCount)[1]->isHidden());
    EXPECT_TRUE(form().txtCount->isHidden());
    EXPECT_FALSE(form().cmdOK->isEnabled());

    // Cleared so that the next check sees only messages from loading the good file.
    Messages().clear();
    Choose("good");  // the user can still pick a file that loads
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form().CurrentFile, "good");
}

INSTANTIATE_TEST_SUITE_P(
    LoadingRefusedFiles, LoadingRefusedFileTest,
    ::testing::Values(
        RefusedCase{"Missing", [](const QString&) {}, Exactly("Error was 'File not found'.")},
        RefusedCase{"Directory", [](const QString& path) { QDir().mkpath(path); },
                    Exactly("Error was 'Path/File access error'.")},
        // Refused at once: a named pipe is not waited on, a device not read.
        RefusedCase{"NamedPipe",
                    [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
                    Exactly("Error was 'Path/File access error'.")},
        RefusedCase{"Device", [](const QString& path) { QFile::link("/dev/zero", path); },
                    Exactly("Error was 'Path/File access error'.")},
        RefusedCase{"Empty", [](const QString& path) { WriteBytes(path, 0); },
                    Exactly("It is 0 bytes long; a save file has at least 1473 bytes.")},
        RefusedCase{"OneByteShort", [](const QString& path) { WriteBytes(path, 1472); },
                    Exactly("It is 1472 bytes long; a save file has at least 1473 bytes.")},
        RefusedCase{"OneByteLong", [](const QString& path) { WriteBytes(path, 32767); },
                    Exactly("It is 32767 bytes long; this editor reads save files of at most 32766 bytes.")},
        RefusedCase{"Large", [](const QString& path) { WriteBytes(path, 100000); },
                    Exactly("It is 100000 bytes long; this editor reads save files of at most 32766 bytes.")},
        RefusedCase{
            "SparseGigabyte",
            [](const QString& path) {
                QFile file(path);
                // Extending the file sets its length to 2^30 = 1073741824 bytes without writing
                // them. The size can thus be tested without a gigabyte of data being written.
                if (file.open(QIODevice::WriteOnly)) file.resize(qint64{1} << 30);
            },
            Exactly("It is 1073741824 bytes long; this editor reads save files of at most 32766 bytes.")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingTest, TheShortestAndLongestFilesLoad) {
    // The carried item is the byte at offset 1472, the last one in a file of 1473 bytes, so the
    // shortest file just holds every field. The longest gives a SaveData of 32766 + 1 = 32767
    // elements.
    for (int length : {1473, 32766}) {
        SCOPED_TRACE(length);
        const SaveFileBytes file =
            SaveFileBytes(length).Carried(Lighter).Record(9, Handgun, 15).InventorySize(10);
        Load("len" + QString::number(length), file);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(form().CurrentFile, "len" + QString::number(length));
        ExpectHolds(file);
        ExpectSlot(RegionCarried, Lighter, 0);
        ExpectSlot(9, Handgun, 15);
    }
}

TEST_F(LoadingTest, AFileThatVanishedSinceListingIsRefused) {
    Load("kept", SaveFileBytes().Saves(3));
    Write("gone", SaveFileBytes().Saves(4));
    List("gone");
    // The file exists when its name is listed and goes only before the choice, so the load cannot
    // rely on the list to tell which files are there.
    QFile::remove(PathOf("gone"));
    Choose("gone");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Couldn't load the save file '" + PathOf("gone") +
                                      "'. Error was 'File not found'. The file was not loaded.");
    EXPECT_EQ(form().CurrentFile, "kept");
    EXPECT_EQ(form().txtSaves->Text(), "3");
    EXPECT_EQ(form().cboSaveFile->List(form().cboSaveFile->ListIndex()), "kept");
}

// --- Random files ---------------------------------------------------------------------------

// Whatever a file of the extension holds, loading ends with SaveData and CurrentFile of the same
// file and the window showing that file's fields.
TEST_F(LoadingTest, RandomFilesLoadOrAreRefusedWhole) {
    // The seed is fixed, so a failing round comes up again in the next run. The distribution's
    // results may still differ between standard libraries.
    std::mt19937 random(20240615);
    // Both ends are included.
    const auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Lengths on both sides of the two limits. Of the twelve only 1473, 1474, 32765 and 32766 can
    // be loaded.
    const std::vector<int> nearLimits = {0,    1,     1000,  1471,  1472,  1473,
                                         1474, 32765, 32766, 32767, 32768, 40000};
    const QStringList names = {"r0", "r1", "r2"};
    // All the names are listed beforehand, so their positions in the sorted list stay the same
    // during the rounds.
    for (const QString& name : names) List(name);

    int loads = 0;
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // About one round in ten takes a length near the limits. The others are long enough to
        // load and mostly at most 2100 bytes, which keeps 1500 rounds quick; about one in 21 of
        // them may go up to 32766.
        const int length = uniform(0, 9) == 0
                               ? nearLimits[uniform(0, static_cast<int>(nearLimits.size()) - 1)]
                               : uniform(1473, uniform(0, 20) == 0 ? 32766 : 2100);
        SaveFileBytes file(length);
        for (int i = 0; i < length; ++i) file.Byte(i, uniform(0, 255));
        // A random byte is 8 or 10 in only 2 of 256 cases, so about half the rounds set a valid
        // size. The rest mainly test the assumed size of eight.
        if (uniform(0, 1) == 0) file.InventorySize(uniform(0, 1) == 0 ? 8 : 10);

        // Another entry than the chosen one, so that choosing raises Click.
        const int chosen = form().cboSaveFile->ListIndex();
        QString name = names[uniform(0, 2)];
        // If the name is the current choice, the next one is taken, going round from r2 to r0.
        if (EntryOf(name) == chosen) name = names[(names.indexOf(name) + 1) % names.size()];
        const QString previousFile = form().CurrentFile;
        // A copy, since a refused file must leave the same bytes behind, not just the same file
        // name.
        const std::vector<uint8_t> previousData = form().SaveData;
        Messages().clear();
        Load(name, file);

        const bool loadable = length >= 1473 && length <= 32766;
        if (!loadable) {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].icon, MsgIcon::Warning);
            ASSERT_EQ(form().CurrentFile, previousFile);
            ASSERT_EQ(form().SaveData, previousData);
            // Until a first file has loaded there is no entry to go back to, so -1 is expected.
            EXPECT_EQ(form().cboSaveFile->ListIndex(), previousFile.isEmpty() ? -1 : EntryOf(previousFile));
            continue;
        }
        ++loads;
        const std::vector<uint8_t> bytes = file.Vector();
        // Offsets up to 1472 can be read from here on, because refused lengths have left the round
        // and the shortest loadable file has 1473 bytes.
        const int size = bytes[520];
        // A size other than 8 or 10 gives the side pack message, but the file is loaded all the
        // same.
        EXPECT_EQ(Messages().size(), size == 8 || size == 10 ? 0u : 1u);
        ASSERT_EQ(form().CurrentFile, name);
        ASSERT_EQ(form().SaveData.size(), bytes.size() + 1);
        ASSERT_TRUE(std::equal(bytes.begin(), bytes.end(), form().SaveData.begin()));
        EXPECT_EQ(form().LastSlot, size == 10 ? 9 : 7);
        for (int slot = 0; slot <= 9; ++slot) {
            const bool usable = slot <= form().LastSlot;
            // Records are 4 bytes each from offset 1432, the item first and then the count. Slot 9
            // has its item at 1468 and its record ends at 1471, just before the carried item.
            // Slots 8 and 9 must be empty when the size is not 10, whatever their bytes hold.
            EXPECT_EQ(Slots()[slot].Item, usable ? bytes[1432 + 4 * slot] : 0);
            EXPECT_EQ(Slots()[slot].Count, usable ? bytes[1433 + 4 * slot] : 0);
            EXPECT_EQ(Slots()[slot].TwoSlot, globals->ItemDefs[Slots()[slot].Item].TwoSlot);
        }
        EXPECT_EQ(Slots()[RegionEquipped].Item, bytes[536]);
        EXPECT_EQ(Slots()[RegionCarried].Item, bytes[1472]);
        EXPECT_EQ(form().txtSaves->Text(), QString::number(bytes[544]));
        EXPECT_EQ(form().txtFASprays->Text(), QString::number(bytes[542]));
        // The low byte comes first: 3725 is stored as 141 and 14, since 14 * 256 + 141 = 3725.
        const int seconds = bytes[513] * 256 + bytes[512];
        // The three boxes are put together again and compared as a total. How the time is split
        // among them is left to the play time test.
        EXPECT_EQ(form().txtElapsed[0]->Text().toInt() * 3600 + form().txtElapsed[1]->Text().toInt() * 60 +
                      form().txtElapsed[2]->Text().toInt(),
                  seconds);
        EXPECT_EQ(form().CostumeCode, bytes[522]);
        EXPECT_EQ(form().CostumeEditable, bytes[522] <= 10);
    }
    // About 1 round in 10 uses a length near the limits and 8 of those 12 are refused, so some 100
    // of 1500 rounds do not load. The bound of 1200 leaves room for chance, but fails if loading
    // is refused on a larger scale.
    EXPECT_GT(loads, 1200) << "most rounds load";
}

// --- The demo saves -------------------------------------------------------------------------

class LoadingDemoSavesTest : public LoadingTest {
  protected:
    // The folder is joined to the macro by the compiler, so STASHWERK_BINARY_DIR has to be a
    // string literal.
    static QString Folder() { return STASHWERK_BINARY_DIR "/demo-saves/"; }
    void SetUp() override { globals->SavePath = Folder(); }

    // Where the two halves of each two-slot item lie.
    void ExpectTwoSlotItemsInPairs() {
        for (int slot = 0; slot <= form().LastSlot; ++slot) {
            if (!Slots()[slot].TwoSlot) continue;
            // Pairs start at an even slot: the partner of 4 is 5 and that of 5 is 4. The last
            // usable slot is 7 or 9, both odd, so the partner is itself a usable slot.
            const int partner = slot % 2 == 0 ? slot + 1 : slot - 1;
            EXPECT_EQ(Slots()[partner].Item, Slots()[slot].Item) << "slot " << slot;
        }
    }

    // Only the usable slots are searched, so an item in the equipped or carried region does not
    // count as being in the inventory.
    bool InInventory(int item) {
        for (int slot = 0; slot <= form().LastSlot; ++slot)
            if (Slots()[slot].Item == item) return true;
        return false;
    }
};

TEST_F(LoadingDemoSavesTest, EachLoadsWithoutAMessageAndHoldsAPlayableGame) {
    const QStringList files = QDir(Folder()).entryList({"*.resident2"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3) << "the build writes the demo saves";
    // The extension with its dot has 10 characters, and the list holds names without it.
    for (const QString& file : files) List(file.chopped(10));

    // Each flag is set by any one save that fits and checked after the loop, so the demo saves
    // together must cover the three kinds, in whatever order they are listed.
    bool leonWithSidePack = false, claireWithoutSidePack = false, otherCharacter = false;
    for (int entry = 0; entry < form().cboSaveFile->ListCount(); ++entry) {
        const QString name = form().cboSaveFile->List(entry);
        SCOPED_TRACE(name.toStdString());
        // Each step goes to another entry, so each raises Click and loads its file. The check of
        // CurrentFile below would stop the test if one did not.
        form().cboSaveFile->SetListIndex(entry);
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(form().CurrentFile, name);

        ExpectTwoSlotItemsInPairs();
        const int equipped = Slots()[RegionEquipped].Item;
        EXPECT_TRUE(globals->ItemDefs[equipped].Equippable);
        EXPECT_TRUE(InInventory(equipped));
        const int carried = Slots()[RegionCarried].Item;
        // A game may have no carried item, which is 0. An equipped item, in contrast, is required
        // above.
        EXPECT_TRUE(carried == 0 || globals->ItemDefs[carried].Carryable);
        for (int slot = 0; slot <= form().LastSlot; ++slot) {
            const ItemDef& item = globals->ItemDefs[Slots()[slot].Item];
            if (form().CharacterIndex == 0) EXPECT_TRUE(item.ForLeon) << "slot " << slot;
            if (form().CharacterIndex == 1) EXPECT_TRUE(item.ForClaire) << "slot " << slot;
            if (item.IsPercent) EXPECT_LE(Slots()[slot].Count, 100);
        }
        // The hours box does not take 9 hours or more as typed, so a demo save with such a time
        // could be shown but not saved again as it stands.
        EXPECT_LE(form().txtElapsed[0]->Text().toInt(), 8) << "a time saving would write";

        int filled = 0;
        bool twoSlot = false;
        for (int slot = 0; slot <= form().LastSlot; ++slot) {
            // The comparison adds 1 for a filled slot and 0 for an empty one. Both halves of a
            // two-slot item count, so ten full slots give 10.
            filled += Slots()[slot].Item > 0;
            twoSlot |= Slots()[slot].TwoSlot;
        }
        if (form().CharacterIndex == 0 && form().LastSlot == 9 && filled == 10 && twoSlot)
            leonWithSidePack = true;
        if (form().CharacterIndex == 1 && form().LastSlot == 7 && filled == 8) claireWithoutSidePack = true;
        // Codes from 11 up are those whose costume cannot be edited.
        if (form().CostumeCode >= 11) otherCharacter = true;
    }
    EXPECT_TRUE(leonWithSidePack) << "a Leon game with ten slots full, one item of two slots";
    EXPECT_TRUE(claireWithoutSidePack) << "a Claire game with eight slots full";
    EXPECT_TRUE(otherCharacter) << "a game of another character";
}

}  // namespace
