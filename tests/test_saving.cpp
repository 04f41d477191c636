// Saving through a click on cmdSave: the bytes each field gets, the packing of the inventory, the
// round trip of whole files, the states that are refused before anything is written, and the
// faults, after each of which the file on disk must be byte for byte as it was and a later save
// must work.
#include "editor/SaveLayout.h"
#include "platform/RuntimeError.h"
#include "support/CaseNames.h"
#include "support/Fixtures.h"
#include "support/SaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Items of the repository's table.
constexpr int Handgun = 2;
constexpr int Shotgun = 7;
constexpr int SubMachineGun = 15;   // two slots
constexpr int RocketLauncher = 17;  // two slots
constexpr int HandgunBullets = 20;
constexpr int GreenHerb = 38;
constexpr int Lighter = 47;
constexpr int BeyondAByte = 256;  // the last row of the item table, which no file can name

// The third byte of a record: whether it stands for a whole item or for one half of a two-slot
// item.
constexpr int SingleItem = 0, FirstHalf = 1, SecondHalf = 2;
constexpr int FileLength = 8192;  // more than one block of the file layer's writing

// The first three bytes of an inventory record, in file order.
struct Record {
    int item, count, part;
};

// All ten records: these from record 0 on, the rest empty.
void SetRecords(SaveFileBytes& file, const std::vector<Record>& records) {
    // Writes all ten records, so whatever the file held there before is replaced. The fourth byte
    // is left to the builder's default.
    for (int i = 0; i < 10; ++i) {
        const Record r = i < static_cast<int>(records.size()) ? records[i] : Record{0, 0, 0};
        file.Record(i, r.item, r.count, r.part);
    }
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // Returns a text instead of failing here, so the caller's comparison fails and its output says
    // why.
    if (!file.open(QIODevice::ReadOnly)) return "(cannot be read)";
    return file.readAll();
}

bool RunningAsRoot() {
    // The effective user decides what the file system permits, so this asks for that one and not
    // for the real user.
    return ::geteuid() == 0;
}

// A window on the repository's item table whose files are saved with a click on cmdSave.
class SavingTest : public ::testing::Test, public EditorTest {
  public:
    std::vector<ShownMessage>& Messages() { return env.messages.shown; }
    QString PathOf(const QString& name) const { return SaveDir() + name + ".resident2"; }
    QByteArray OnDisk(const QString& name = "game") const { return ReadFile(PathOf(name)); }

    // Writes the file, chooses it in the window and checks that the window took it. Messages from
    // loading are dropped, so the checks that follow see just what the save shows. A failed ASSERT
    // leaves Load but not the test that called it.
    void Load(const SaveFileBytes& file, const QString& name = "game") {
        ASSERT_TRUE(WriteSaveFile(PathOf(name), file.Bytes()));
        ChooseSaveFile(form(), name);
        ASSERT_EQ(form().CurrentFile, name);
        Messages().clear();
    }

    // Goes through a real mouse click, so the button's own handler runs and not a direct call into
    // the form.
    void ClickSave() { QTest::mouseClick(form().cmdSave, Qt::LeftButton); }

    // Expects exactly one message and then clears the list, so a test can save and check several
    // times in a row. If the count is wrong, it returns before reading an element that may not
    // exist.
    void ExpectOneMessage(const QString& text, MsgIcon icon) {
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, text);
        EXPECT_EQ(Messages()[0].title, "Stashwerk 2");
        EXPECT_EQ(Messages()[0].icon, icon);
        EXPECT_EQ(Messages()[0].buttons, MsgButtons::Ok);
        Messages().clear();
    }
    void ExpectSaved() { ExpectOneMessage("Save file modified.", MsgIcon::Information); }
    // The message names the full path as well as the error, so a test that saves under another
    // name must pass that name.
    void ExpectFailure(const QString& description, const QString& name = "game") {
        ExpectOneMessage("Error '" + description + "' occurred trying to write '" + PathOf(name) +
                             "'. File source is Command line. Cannot save this file.",
                         MsgIcon::Warning);
    }

    // Every entry of a folder, hidden ones too: a temporary file left behind shows here.
    static QStringList Entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    void ExpectSaveDataHolds(const QByteArray& bytes) {
        // SaveData has one element more than the file has bytes. The file starts at element 0, and
        // the extra element at the end is not compared.
        ASSERT_EQ(form().SaveData.size(), static_cast<std::size_t>(bytes.size()) + 1);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(form().SaveData.data()), bytes.size()), bytes);
    }
};

// --- The bytes of each field ------------------------------------------------------------------

struct ByteCase {
    const char* name;
    SaveFileBytes loaded;
    // May be empty, for a case that saves the file just as it was loaded.
    std::function<void(frmMain&)> edit;
    // The loaded file with what the save changes in it.
    std::function<void(SaveFileBytes&)> written;
    std::function<void(frmMain&)> after;  // what the window shows afterwards; may be empty
    friend void PrintTo(const ByteCase& c, std::ostream* os) { *os << c.name; }
};

class SavingBytesTest : public SavingTest, public ::testing::WithParamInterface<ByteCase> {};

// The expected file is the loaded one with the case's changes applied. All bytes are compared, so
// a save that touched anything else fails as well.
TEST_P(SavingBytesTest, TheFileGetsTheseBytesAndNoOthers) {
    const ByteCase& c = GetParam();
    Load(c.loaded);
    // An empty std::function throws when called, so the optional steps are tested first.
    if (c.edit) c.edit(form());
    ClickSave();

    ExpectSaved();
    SaveFileBytes expected = c.loaded;
    if (c.written) c.written(expected);
    // Compared as hex text, so a failure prints readable bytes.
    EXPECT_EQ(OnDisk().toHex(' '), expected.Bytes().toHex(' '));
    // After a save the window's own copy must match the disk too, or the next save would start
    // from old bytes.
    ExpectSaveDataHolds(expected.Bytes());
    if (c.after) c.after(form());
}

void EmptyInventory(frmMain& f) {
    // Goes up to LastSlot, so without the side pack slots 8 and 9 keep what they hold.
    for (int slot = 0; slot <= f.LastSlot; ++slot) f.SetSlot(slot, 0, 0, false);
}

// The three time boxes are hours, minutes and seconds at index 0, 1 and 2.
void SetBoxes(frmMain& f, const QString& saves, const QString& sprays, const QString& hours,
              const QString& minutes, const QString& seconds) {
    f.txtSaves->SetText(saves);
    f.txtFASprays->SetText(sprays);
    f.txtElapsed[0]->SetText(hours);
    f.txtElapsed[1]->SetText(minutes);
    f.txtElapsed[2]->SetText(seconds);
}

// Looks the entry up by its text. If the list has no such entry, the choice stays as it was and
// the byte comparison of the case shows it.
void ChooseCostume(frmMain& f, const QString& entry) {
    for (int i = 0; i < f.cboCostume->ListCount(); ++i)
        if (f.cboCostume->List(i) == entry) f.cboCostume->SetListIndex(i);
}

// Takes the texts in the same order as SetBoxes. They are compared as text, so "007" and "7" count
// as different.
void ExpectBoxes(frmMain& f, const QStringList& texts) {
    EXPECT_EQ((QStringList{f.txtSaves->Text(), f.txtFASprays->Text(), f.txtElapsed[0]->Text(),
                           f.txtElapsed[1]->Text(), f.txtElapsed[2]->Text()}),
              texts);
}

// The usual starting file. Its time, 3725 seconds, is 1:02:05, so cases that type 1, 2 and 5 into
// the time boxes leave the time bytes alone and test the other fields.
SaveFileBytes Stocked(int inventorySize) {
    SaveFileBytes file(FileLength);
    file.InventorySize(inventorySize).Saves(12).Sprays(3).Elapsed(3725).Equipped(Handgun).Carried(Lighter);
    SetRecords(file, {{Handgun, 15, 0}, {HandgunBullets, 30, 0}, {GreenHerb, 1, 0}});
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Saving, SavingBytesTest,
    ::testing::Values(
        ByteCase{"empty inventory without the side pack: ten empty records, size 8",
                 // Records 8 and 9 lie beyond the eight slots and are cleared as well.
                 Stocked(8).Record(8, Shotgun, 5).Record(9, 99, 99, 2, 7), EmptyInventory,
                 [](SaveFileBytes& f) { SetRecords(f, {}); }},
        ByteCase{"empty inventory with the side pack: size 10",
                 SaveFileBytes(FileLength).InventorySize(10).Record(0, 0, 9).Record(3, 0, 0, 1, 4),
                 {},
                 [](SaveFileBytes& f) { SetRecords(f, {}); }},
        ByteCase{"single items in slots 1, 4 and 7 become records 0, 1 and 2", Stocked(8),
                 [](frmMain& f) {
                     // The loaded file has items in slots 0 to 2. Without clearing them first they
                     // would be saved along with the new ones.
                     EmptyInventory(f);
                     f.SetSlot(1, Handgun, 15, false);
                     f.SetSlot(4, HandgunBullets, 30, false);
                     f.SetSlot(7, GreenHerb, 1, false);
                 },
                 [](SaveFileBytes& f) {
                     // These are the records Stocked already holds, so packing the three scattered
                     // slots must bring back the inventory bytes just as they were.
                     SetRecords(f, {{Handgun, 15, 0}, {HandgunBullets, 30, 0}, {GreenHerb, 1, 0}});
                 }},
        ByteCase{"two-slot items come first",
                 SaveFileBytes(FileLength)
                     .Record(0, Handgun, 5)
                     .Record(2, SubMachineGun, 80, 1)
                     .Record(3, SubMachineGun, 80, 2)
                     .Record(5, HandgunBullets, 255),
                 {},
                 [](SaveFileBytes& f) {
                     // The pair from slots 2 and 3 moves ahead of the item in slot 0. The single
                     // items follow in slot order with no gaps.
                     SetRecords(f, {{SubMachineGun, 80, FirstHalf},
                                    {SubMachineGun, 80, SecondHalf},
                                    {Handgun, 5, SingleItem},
                                    {HandgunBullets, 255, SingleItem}});
                 }},
        ByteCase{"both halves carry the count of the even slot",
                 SaveFileBytes(FileLength).Record(2, SubMachineGun, 40).Record(3, SubMachineGun, 70),
                 {},
                 [](SaveFileBytes& f) {
                     // Slot 2 is the even one, so its 40 goes into both halves and the 70 of slot
                     // 3 is dropped.
                     SetRecords(f, {{SubMachineGun, 40, 1}, {SubMachineGun, 40, 2}});
                 }},
        ByteCase{"a two-slot item with an empty odd neighbour is a whole pair",
                 SaveFileBytes(FileLength).Record(4, RocketLauncher, 1),
                 {},
                 [](SaveFileBytes& f) {
                     // The file had just one record of this item. Saving adds the missing second
                     // half.
                     SetRecords(f, {{RocketLauncher, 1, 1}, {RocketLauncher, 1, 2}});
                 }},
        ByteCase{"a two-slot item in slots 1 and 2 is written once, from slot 2",
                 SaveFileBytes(FileLength)
                     .Record(0, Handgun, 5)
                     .Record(1, SubMachineGun, 60)
                     .Record(2, SubMachineGun, 90)
                     .Record(3, HandgunBullets, 20),
                 {},
                 [](SaveFileBytes& f) {
                     // Slots 1 and 2 belong to different pairs. The even slot 2 gives the count
                     // 90; slot 1 adds no second pair, and its 60 is lost.
                     SetRecords(f, {{SubMachineGun, 90, 1},
                                    {SubMachineGun, 90, 2},
                                    {Handgun, 5, 0},
                                    {HandgunBullets, 20, 0}});
                 }},
        ByteCase{"a lone two-slot item in an odd slot is kept as a pair",
                 SaveFileBytes(FileLength).Record(0, Handgun, 5).Record(3, RocketLauncher, 1),
                 {},
                 [](SaveFileBytes& f) {
                     // Slot 3 is odd and has no matching neighbour, so it must supply the pair
                     // itself or the item would be lost.
                     SetRecords(f, {{RocketLauncher, 1, 1}, {RocketLauncher, 1, 2}, {Handgun, 5, 0}});
                 }},
        ByteCase{"side pack removed with items in 8 and 9: they stay in the slots, not in the file",
                 Stocked(10).Record(8, SubMachineGun, 100).Record(9, SubMachineGun, 100),
                 [](frmMain& f) { f.chkSidePack->SetValue(0); },
                 [](SaveFileBytes& f) {
                     // Without the side pack the size byte is 8, and the pair from slots 8 and 9
                     // is left out of the records.
                     f.InventorySize(8);
                     SetRecords(f, {{Handgun, 15, 0}, {HandgunBullets, 30, 0}, {GreenHerb, 1, 0}});
                 },
                 [](frmMain& f) {
                     // Saving must not empty the slots it leaves out: the window goes on holding
                     // both halves.
                     EXPECT_EQ(f.Slots[8].Item, SubMachineGun);
                     EXPECT_EQ(f.Slots[9].Item, SubMachineGun);
                 }},
        ByteCase{"side pack added: a two-slot item in 8 and 9 is a pair", Stocked(8),
                 [](frmMain& f) {
                     // Ticking the box brings slots 8 and 9 into the range that is packed, and the
                     // size byte becomes 10.
                     f.chkSidePack->SetValue(1);
                     f.SetSlot(8, SubMachineGun, 100, false);
                     f.SetSlot(9, SubMachineGun, 100, false);
                 },
                 [](SaveFileBytes& f) {
                     f.InventorySize(10);
                     SetRecords(f, {{SubMachineGun, 100, 1},
                                    {SubMachineGun, 100, 2},
                                    {Handgun, 15, 0},
                                    {HandgunBullets, 30, 0},
                                    {GreenHerb, 1, 0}});
                 }},
        ByteCase{"equipped and carried items, without counts", Stocked(8),
                 [](frmMain& f) {
                     f.SetSlot(RegionEquipped, HandgunBullets, 0, true);
                     f.SetSlot(RegionCarried, 0, 0, true);
                 },
                 [](SaveFileBytes& f) { f.Equipped(HandgunBullets).Carried(0); }},
        ByteCase{"saves 300 store 255 and still show 300; empty sprays store 0", Stocked(8),
                 [](frmMain& f) { SetBoxes(f, "300", "", "1", "2", "5"); },
                 [](SaveFileBytes& f) { f.Saves(255).Sprays(0); },
                 [](frmMain& f) {
                     // The limit of 255 applies to the stored byte and not to the box, unlike the
                     // time boxes, which are rewritten when they are cut.
                     ExpectBoxes(f, {"300", "", "1", "2", "5"});
                 }},
        ByteCase{"007 stores 7", Stocked(8), [](frmMain& f) { SetBoxes(f, "007", "255", "1", "2", "5"); },
                 [](SaveFileBytes& f) { f.Saves(7).Sprays(255); },
                 [](frmMain& f) {
                     // The text is stored as a number, but the box keeps the zeros the user typed.
                     ExpectBoxes(f, {"007", "255", "1", "2", "5"});
                 }},
        ByteCase{"time boxes above 8, 59 and 59 are cut and show the cut", Stocked(8),
                 [](frmMain& f) { SetBoxes(f, "12", "3", "9", "75", "60"); },
                 [](SaveFileBytes& f) { f.Elapsed(8 * 3600 + 59 * 60 + 59); },
                 [](frmMain& f) {
                     // Each box is cut on its own, with no carry: 75 minutes become 59 and not an
                     // hour and a quarter. The stored total is 8 * 3600 + 59 * 60 + 59 = 32399.
                     ExpectBoxes(f, {"12", "3", "8", "59", "59"});
                 }},
        ByteCase{"8 hours and 59 stay as typed", Stocked(8),
                 [](frmMain& f) { SetBoxes(f, "12", "3", "8", "59", "59"); },
                 [](SaveFileBytes& f) { f.Elapsed(32399); },
                 [](frmMain& f) {
                     // The largest time that is not cut. It gives the same bytes as the case
                     // above, so here the unchanged boxes are the point.
                     ExpectBoxes(f, {"12", "3", "8", "59", "59"});
                 }},
        ByteCase{"empty boxes count as 0 and stay empty; 4 minutes 20 seconds are 260", Stocked(8),
                 [](frmMain& f) { SetBoxes(f, "12", "3", "", "4", "20"); },
                 [](SaveFileBytes& f) { f.Byte(512, 4).Byte(513, 1); },
                 [](frmMain& f) {
                     // The empty hours box is read as 0 but not filled in. 260 seconds are 1 * 256
                     // + 4, hence 4 in byte 512 and 1 in byte 513.
                     ExpectBoxes(f, {"12", "3", "", "4", "20"});
                 }},
        ByteCase{"all time boxes empty", Stocked(8), [](frmMain& f) { SetBoxes(f, "12", "3", "", "", ""); },
                 [](SaveFileBytes& f) { f.Elapsed(0); }},
        ByteCase{"Leon in Alternate 1 is costume 8", Stocked(8).Costume(0),
                 [](frmMain& f) { ChooseCostume(f, "Alternate 1"); }, [](SaveFileBytes& f) { f.Costume(8); }},
        ByteCase{"Claire without her vest is costume 5", Stocked(8).Costume(9),
                 [](frmMain& f) { ChooseCostume(f, "No Vest"); }, [](SaveFileBytes& f) { f.Costume(5); }},
        // Ada's code is even, so the hidden list holds Leon's costumes and none is chosen.
        ByteCase{"a costume that is not editable keeps its byte", Stocked(8).Costume(14), {}, {}},
        ByteCase{"a code above the table keeps its byte too", Stocked(8).Costume(201), {}, {}},
        ByteCase{"the shortest file keeps its length",
                 SaveFileBytes(1473).Record(0, Handgun, 5).Carried(Lighter),
                 [](frmMain& f) { f.txtSaves->SetText("9"); }, [](SaveFileBytes& f) { f.Saves(9); }},
        ByteCase{"the longest file keeps its length", SaveFileBytes(32766).Record(0, Handgun, 5),
                 [](frmMain& f) { f.txtSaves->SetText("9"); }, [](SaveFileBytes& f) { f.Saves(9); }}),
    CaseName<ByteCase>);

// --- ByteFromText -----------------------------------------------------------------------------

struct TextCase {
    const char* name;
    QString text;
    int expected;  // -1: "Overflow"
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class SavingByteFromTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SavingByteFromTextTest, RoundsHalfToEvenThenHoldsToAByte) {
    const TextCase& c = GetParam();
    // A negative expectation marks the cases that must raise. The others compare the returned byte
    // and end here.
    if (c.expected >= 0) {
        EXPECT_EQ(frmMain::ByteFromText(c.text), c.expected);
        return;
    }
    try {
        frmMain::ByteFromText(c.text);
        ADD_FAILURE() << "nothing raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Description(), "Overflow");
    }
}

// The number is rounded first, then checked against 32 bits, and last held to 0 to 255. So
// 2147483647 gives 255 while 2147483648 raises "Overflow", and 255.5 becomes 256 and then 255.
// Reading skips leading blanks and stops at the first character that is not part of a number, so "
// 12ab" is 12, but "1e10" is read with its exponent and is too large.
INSTANTIATE_TEST_SUITE_P(
    Saving, SavingByteFromTextTest,
    ::testing::Values(TextCase{"300", "300", 255}, TextCase{"empty", "", 0}, TextCase{"007", "007", 7},
                      TextCase{"255", "255", 255}, TextCase{"negative", "-5", 0},
                      TextCase{"half to even down", "2.5", 2}, TextCase{"half to even up", "3.5", 4},
                      TextCase{"255.5 rounds to 256", "255.5", 255},
                      TextCase{"digits then text", " 12ab", 12},
                      TextCase{"smallest 32-bit number", "-2147483648", 0},
                      TextCase{"largest 32-bit number", "2147483647", 255},
                      TextCase{"one beyond 32 bits", "2147483648", -1},
                      TextCase{"one below 32 bits", "-2147483649", -1}, TextCase{"exponent", "1e10", -1}),
    CaseName<TextCase>);

// --- The rest of a save -----------------------------------------------------------------------

TEST_F(SavingTest, APendingChoiceStaysPendingAndNothingIsRedrawn) {
    Load(Stocked(8));
    // Opens slot 1 for a choice and picks another item in the list without confirming it, so the
    // list and the slot disagree while the save runs.
    form().SelectedRegion = 1;
    form().ActionVerb = "Select";
    form().BeginChoice();
    for (int i = 0; i < form().cboItem->ListCount(); ++i)
        if (form().cboItem->ItemData(i) == Shotgun) form().cboItem->SetListIndex(i);
    // copy() makes a snapshot with pixels of its own, so drawing during the save cannot change it.
    const QImage canvas = form().canvas().Image().copy();
    const QString okCaption = form().cmdOK->text();
    // Starts with a value that the check below does not accept, so that check also proves that the
    // callback ran.
    MousePointer pointerDuringMessage = MousePointer::Hourglass;
    env.messages.whileShown = [&](const ShownMessage&) {
        // Runs while the message is up. The pointer must already be back to normal by then, not
        // only after the click has ended.
        pointerDuringMessage = env.application.GetMousePointer();
    };

    ClickSave();

    ExpectSaved();
    // Byte 1436 is the item of record 1, 1432 + 4. The cast is needed because QByteArray holds
    // plain chars, which may be signed.
    EXPECT_EQ(static_cast<uint8_t>(OnDisk()[1436]), HandgunBullets) << "the slot as it holds, not the choice";
    EXPECT_EQ(form().SelectedRegion, 1);
    EXPECT_EQ(form().Slots[1].Item, HandgunBullets);
    EXPECT_EQ(form().cboItem->ItemData(form().cboItem->ListIndex()), Shotgun);
    EXPECT_TRUE(form().cmdOK->isEnabled());
    EXPECT_EQ(form().cmdOK->text(), okCaption);
    // The pixels must be the same as before: saving does not redraw the canvas or drop the
    // highlighted choice.
    EXPECT_TRUE(form().canvas().Image() == canvas);
    EXPECT_EQ(pointerDuringMessage, MousePointer::Default);
    EXPECT_EQ(env.application.GetMousePointer(), MousePointer::Default);
}

TEST_F(SavingTest, ASavedFileLoadsAgainPacked) {
    Load(SaveFileBytes(FileLength).InventorySize(10).Costume(2));
    // The items leave gaps in slots 1 and 4, so the reloaded window has to differ from the one
    // that was saved.
    form().SetSlot(0, Handgun, 5, true);
    form().SetSlot(2, SubMachineGun, 1, true);
    form().SetSlot(3, SubMachineGun, 1, true);
    form().SetSlot(5, Lighter, 255, true);
    ClickSave();
    ExpectSaved();
    ClickSave();
    ExpectSaved();  // saving twice writes the same file

    ChooseSaveFile(form(), "game");
    // Loading puts record j into slot j, so the pair lands in slots 0 and 1 and the two single
    // items follow in 2 and 3.
    const std::vector<std::pair<int, int>> packed = {
        {SubMachineGun, 1}, {SubMachineGun, 1}, {Handgun, 5}, {Lighter, 255}};
    for (int slot = 0; slot <= 9; ++slot) {
        SCOPED_TRACE(slot);
        // Slots 4 to 9 must be empty, including those that held items before the save.
        const auto [item, count] = slot < 4 ? packed[slot] : std::pair{0, 0};
        EXPECT_EQ(form().Slots[slot].Item, item);
        EXPECT_EQ(form().Slots[slot].Count, count);
    }
}

// --- Round trips ------------------------------------------------------------------------------

TEST_F(SavingTest, EachDemoSaveComesBackByteForByte) {
    const QString demo = STASHWERK_BINARY_DIR "/demo-saves/";
    const QStringList files = QDir(demo).entryList({"*.resident2"}, QDir::Files, QDir::Name);
    // Without this an empty folder would let the test pass with no file checked.
    ASSERT_GE(files.size(), 3) << "the build writes the demo saves";
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray original = ReadFile(demo + file);
        // PathOf adds the extension again, so it is taken off here.
        const QString name = file.chopped(QString(".resident2").size());
        ASSERT_TRUE(WriteSaveFile(PathOf(name), original));  // a copy: the demo saves stay as built
        ChooseSaveFile(form(), name);
        // Looked at before the save, so a complaint from loading is not mistaken for a message
        // from saving.
        ASSERT_TRUE(Messages().empty());
        ClickSave();
        ExpectSaved();
        EXPECT_EQ(OnDisk(name), original);
    }
}

// A random file whose inventory is packed as a save packs it: two-slot items first, then single
// items, then empty records, every field within what saving writes.
class RandomSave {
  public:
    // Fills the file with random bytes first and then writes the known fields over them. Bytes
    // that belong to no field stay random, so a save that altered one of them shows in the
    // comparison.
    RandomSave(std::mt19937& random, const std::vector<int>& twoSlotItems,
               const std::vector<int>& singleItems)
        : random_(random) {
        // About one file in 21 may have any length up to the limit. The others stay short, which
        // keeps 2000 rounds quick.
        const int length = Uniform(0, 20) == 0 ? Uniform(1473, 32766) : Uniform(1473, 2100);
        file = SaveFileBytes(length);
        for (int i = 0; i < length; ++i) file.Byte(i, Uniform(0, 255));
        const int size = Uniform(0, 1) == 0 ? 8 : 10;
        const int pairs = Uniform(0, size / 2);
        // Singles take at most the slots the pairs leave over: with size 10 and three pairs, up to
        // four. The inventory thus fits its slots and the ten records.
        const int singles = Uniform(0, size - 2 * pairs);
        std::vector<Record> records;
        for (int i = 0; i < pairs; ++i) {
            const int item = twoSlotItems[Uniform(0, static_cast<int>(twoSlotItems.size()) - 1)];
            // Both halves share one count, because a save writes the even slot's count to both and
            // the file would otherwise not come back unchanged.
            const int count = Uniform(0, 255);
            records.push_back({item, count, FirstHalf});
            records.push_back({item, count, SecondHalf});
        }
        for (int i = 0; i < singles; ++i)
            records.push_back({singleItems[Uniform(0, static_cast<int>(singleItems.size()) - 1)],
                               Uniform(0, 255), SingleItem});
        // Has to come after the random fill, since it also sets the unused records to the empty
        // ones a save writes.
        SetRecords(file, records);
        // A time above 32399 seconds would be cut to 8:59:59 on saving, so the file would not come
        // back byte for byte.
        file.InventorySize(size).Elapsed(Uniform(0, 32399)).Costume(Uniform(0, 255));
        file.Equipped(Uniform(0, 255))
            .Carried(Uniform(0, 255))
            .Saves(Uniform(0, 255))
            .Sprays(Uniform(0, 255));
    }

    // Both bounds can be returned, so a choice from a list must pass its size minus one.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    SaveFileBytes file;

  private:
    // A reference, so all the rounds draw from one sequence. The generator must outlive this
    // object, since Edit goes on drawing from it.
    std::mt19937& random_;
};

class SavingRoundTripTest : public SavingTest {
  protected:
    void SetUp() override {
        // Sorts the item rows a file byte can name by whether they take two slots. Row 0 means
        // empty and row 256 does not fit in a byte, so both stay out.
        for (int row = 1; row <= 255; ++row)
            (globals->ItemDefs[row].TwoSlot ? twoSlot : single).push_back(row);
        // An empty list would make the random choice ask for a number between 0 and -1.
        ASSERT_FALSE(twoSlot.empty());
    }

    // An edit as the user could make it: items (two-slot ones across a pair), the side pack, the
    // counters, the time and the costume.
    void Edit(RandomSave& r) {
        frmMain& f = form();
        // Flips the side pack in about one edit out of four, which changes how many slots the save
        // packs.
        if (r.Uniform(0, 3) == 0) f.chkSidePack->SetValue(1 - f.chkSidePack->Value());
        for (int pair = 0; pair < 10; pair += 2) {
            // Of the four equally likely results, 0 puts a two-slot item across the pair, 1 puts a
            // single item into one of its slots, and the other two leave the pair as it is.
            switch (r.Uniform(0, 3)) {
                case 0: {
                    const int item = twoSlot[r.Uniform(0, static_cast<int>(twoSlot.size()) - 1)];
                    const auto count = static_cast<uint8_t>(r.Uniform(0, 255));
                    f.SetSlot(pair, item, count, false);
                    f.SetSlot(pair + 1, item, count, false);
                    break;
                }
                case 1:
                    // May overwrite one half of a two-slot item and leave the other half behind.
                    // The clean-up after the switch deals with that.
                    f.SetSlot(pair + r.Uniform(0, 1),
                              single[r.Uniform(0, static_cast<int>(single.size()) - 1)],
                              static_cast<uint8_t>(r.Uniform(0, 255)), false);
                    break;
                default:
                    break;
            }
            // A half of a two-slot item left alone by the edit above goes, as the window would have it.
            if (f.Slots[pair].TwoSlot != f.Slots[pair + 1].TwoSlot ||
                f.Slots[pair].Item != f.Slots[pair + 1].Item) {
                // If slot 0 still holds half of a two-slot item after a single item went into slot
                // 1, slot 0 is emptied. Expected depends on this: it takes whole pairs from the
                // even slots and would miss a lone half in an odd one.
                for (int slot : {pair, pair + 1})
                    if (f.Slots[slot].TwoSlot) f.SetSlot(slot, 0, 0, false);
            }
        }
        f.SetSlot(RegionEquipped, r.Uniform(0, 255), 0, false);
        f.SetSlot(RegionCarried, r.Uniform(0, 255), 0, false);
        // Goes up to 999, so many edits need the limit of 255.
        f.txtSaves->SetText(QString::number(r.Uniform(0, 999)));
        f.txtFASprays->SetText(r.Uniform(0, 9) == 0 ? QString() : QString::number(r.Uniform(0, 999)));
        // The three time boxes can go past 8, 59 and 59, so the cutting is tried here as well.
        f.txtElapsed[0]->SetText(QString::number(r.Uniform(0, 9)));
        f.txtElapsed[1]->SetText(QString::number(r.Uniform(0, 99)));
        f.txtElapsed[2]->SetText(QString::number(r.Uniform(0, 99)));
        // If the costume cannot be edited, the list does not stand for the file's code and the
        // byte must stay.
        if (f.CostumeEditable) f.cboCostume->SetListIndex(r.Uniform(0, f.cboCostume->ListCount() - 1));
    }

    // The fields the edit should have given, worked out from the window afresh.
    SaveFileBytes Expected(const SaveFileBytes& loaded) {
        // Works the result out with simple code of its own instead of calling SaveLayout, so the
        // test does not compare the packing with itself.
        frmMain& f = form();
        SaveFileBytes expected = loaded;
        std::vector<Record> records;
        for (int slot = 0; slot <= f.LastSlot; slot += 2)
            if (f.Slots[slot].TwoSlot) {
                // Both halves are written from the even slot, which is enough because Edit leaves
                // no lone halves.
                records.push_back({f.Slots[slot].Item, f.Slots[slot].Count, FirstHalf});
                records.push_back({f.Slots[slot].Item, f.Slots[slot].Count, SecondHalf});
            }
        // Single items come in a second pass, since they must follow all the pairs whatever slots
        // they are in.
        for (int slot = 0; slot <= f.LastSlot; ++slot)
            if (f.Slots[slot].Item > 0 && !f.Slots[slot].TwoSlot)
                records.push_back({f.Slots[slot].Item, f.Slots[slot].Count, SingleItem});
        SetRecords(expected, records);
        // LastSlot is 7 or 9, so the size is 8 or 10.
        expected.InventorySize(f.LastSlot + 1)
            .Equipped(f.Slots[RegionEquipped].Item)
            .Carried(f.Slots[RegionCarried].Item)
            .Saves(std::min(f.txtSaves->Text().toInt(), 255))
            .Sprays(std::min(f.txtFASprays->Text().toInt(), 255))
            .Elapsed(std::min(f.txtElapsed[0]->Text().toInt(), 8) * 3600 +
                     std::min(f.txtElapsed[1]->Text().toInt(), 59) * 60 +
                     std::min(f.txtElapsed[2]->Text().toInt(), 59));
        // The item data of the chosen entry is the costume code. Without an editable costume the
        // loaded byte stands.
        if (f.CostumeEditable) expected.Costume(f.cboCostume->ItemData(f.cboCostume->ListIndex()));
        return expected;
    }

    std::vector<int> twoSlot, single;
};

TEST_F(SavingRoundTripTest, PackedFilesComeBackByteForByteAndAnEditChangesOnlyItsFields) {
    // A fixed seed, so a failing round comes up again under the same number when the test is run
    // again.
    std::mt19937 random(20240701);
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RandomSave r(random, twoSlot, single);
        // Two names take turns, so each round chooses a file other than the one that is loaded.
        const QString name = round % 2 == 0 ? "even" : "odd";
        Load(r.file, name);
        ClickSave();
        ExpectSaved();
        // The random file is already packed, so saving it without an edit must change nothing. An
        // ASSERT stops at the first bad round instead of printing thousands.
        ASSERT_EQ(OnDisk(name), r.file.Bytes());

        // One round in four also tries an edit, 500 in all. It starts from the file that was just
        // saved and found unchanged.
        if (round % 4 != 0) continue;
        Edit(r);
        const SaveFileBytes expected = Expected(r.file);
        ClickSave();
        ExpectSaved();
        ASSERT_EQ(OnDisk(name).toHex(' '), expected.Bytes().toHex(' '));
    }
}

// --- Refused before anything is written ---------------------------------------------------------

TEST_F(SavingTest, WithNoFileLoadedNothingIsWritten) {
    ChooseSaveFile(form(), "missing");  // a first load that fails leaves the window with no file
    ASSERT_EQ(form().CurrentFile, "");
    // Drops what the failed load reported, so the next check counts the save's message alone.
    Messages().clear();
    ClickSave();
    ExpectOneMessage("No save file is loaded, so there is nothing to save. Choose a save file first.",
                     MsgIcon::Warning);
    // Neither a save file nor a temporary one may appear.
    EXPECT_EQ(Entries(SaveDir()), QStringList{});
}

// A file can give slots that ask for more than the ten records; the player is told which items
// do not fit, and nothing is touched until there is room.
TEST_F(SavingTest, ItemsThatDoNotFitAreNamedAndNothingIsTouched) {
    SaveFileBytes file = SaveFileBytes(FileLength).InventorySize(10);
    // Slots 0, 2, 4 and 6 each give a whole pair, which takes eight of the ten records. The first
    // two of the single items in 1, 3, 7 and 9 fill the rest, so those in 7 and 9 are left over.
    for (int pair = 0; pair < 8; pair += 2) file.Record(pair, SubMachineGun, 100);  // odd halves missing
    file.Record(1, Handgun, 15)
        .Record(3, GreenHerb, 1)
        .Record(7, Lighter, 1)
        .Record(9, 200, 1);  // 200: no name
    Load(file);
    // Nine hours would be cut to 8 by a save that went ahead, so this box shows whether the
    // refusal comes before the cutting.
    form().txtElapsed[0]->SetText("9");
    const QByteArray original = OnDisk();

    ClickSave();
    ExpectOneMessage(
        "Couldn't save the file '" + PathOf("game") +
            "'. A save file has room for ten inventory records, and these items do not fit: Lighter "
            "in slot 7, item 200 in slot 9. Make room for them and save again. The file was not "
            "changed.",
        MsgIcon::Warning);
    EXPECT_EQ(OnDisk(), original);
    ExpectSaveDataHolds(file.Bytes());
    EXPECT_EQ(form().txtElapsed[0]->Text(), "9") << "not even the time is cut";

    // Without these two the inventory needs exactly ten records, and the same window can be saved
    // with no reload.
    form().SetSlot(7, 0, 0, true);
    form().SetSlot(9, 0, 0, true);
    ClickSave();
    ExpectSaved();
    // Cuts out the forty bytes of the ten records from both files. The rest of the file is left
    // out, because the cut play time changes there too.
    EXPECT_EQ(OnDisk().mid(1432, 40).toHex(' '), SaveFileBytes()
                                                     .Record(0, SubMachineGun, 100, 1)
                                                     .Record(1, SubMachineGun, 100, 2)
                                                     .Record(2, SubMachineGun, 100, 1)
                                                     .Record(3, SubMachineGun, 100, 2)
                                                     .Record(4, SubMachineGun, 100, 1)
                                                     .Record(5, SubMachineGun, 100, 2)
                                                     .Record(6, SubMachineGun, 100, 1)
                                                     .Record(7, SubMachineGun, 100, 2)
                                                     .Record(8, Handgun, 15)
                                                     .Record(9, GreenHerb, 1)
                                                     .Bytes()
                                                     .mid(1432, 40)
                                                     .toHex(' '));
}

// --- An item the file cannot name, and a negative time ------------------------------------------

struct OverflowCase {
    const char* name;
    // Puts into the window something that a save file has no room for.
    std::function<void(frmMain&)> edit;
    friend void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }
};

class SavingOverflowTest : public SavingTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(SavingOverflowTest, EndsTheSaveBeforeTheFileIsOpened) {
    Load(Stocked(10));
    int steps = 0;
    // Used as a counter: returning 0 lets each step go ahead, and the count shows whether the
    // writing was ever begun.
    env.files.SetWriteFault([&](FileSystem::WriteStep, qint64) {
        ++steps;
        return 0;
    });
    const QByteArray original = OnDisk();
    GetParam().edit(form());
    ClickSave();
    ExpectFailure("Overflow");
    EXPECT_EQ(OnDisk(), original);
    // An unchanged file alone would not prove this, since a write could have started and been
    // undone.
    EXPECT_EQ(steps, 0) << "no file was written";
    EXPECT_EQ(Entries(SaveDir()), QStringList{"game.resident2"});
}

INSTANTIATE_TEST_SUITE_P(
    Saving, SavingOverflowTest,
    ::testing::Values(OverflowCase{"item 256 in an inventory slot",
                                   [](frmMain& f) { f.SetSlot(9, BeyondAByte, 1, false); }},
                      OverflowCase{"item 256 in the equipped slot",
                                   [](frmMain& f) { f.SetSlot(RegionEquipped, BeyondAByte, 0, false); }},
                      OverflowCase{"item 256 in the carried slot",
                                   [](frmMain& f) { f.SetSlot(RegionCarried, BeyondAByte, 0, false); }},
                      OverflowCase{"a negative play time",
                                   [](frmMain& f) {
                                       // Hours and seconds cannot make up for the minutes: 0 - 540
                                       // + 5 gives -535. The limits cut large values only, so the
                                       // negative total reaches the check that raises.
                                       f.txtElapsed[0]->SetText("0");
                                       f.txtElapsed[1]->SetText("-9");
                                   }}),
    CaseName<OverflowCase>);

TEST_F(SavingTest, Item256BeyondTheSidePackDoesNotStopTheSave) {
    Load(Stocked(10));
    // Put in while slot 8 still counts. Removing the side pack then takes the slot out of what is
    // saved, and its number with it.
    form().SetSlot(8, BeyondAByte, 1, false);
    form().chkSidePack->SetValue(0);
    ClickSave();
    ExpectSaved();
    // Byte 520 is the inventory size, which shows that the save went through without the side
    // pack.
    EXPECT_EQ(OnDisk()[520], 8);
}

// --- The file on disk: faults and changes since loading -----------------------------------------

class SavingFileTest : public SavingTest {
  public:
    // A loaded file with one edit: the saves counter goes from 12 to 42.
    void LoadAndEdit() {
        Load(Stocked(8));
        // Read back from the disk, so later comparisons are with what was really there before the
        // save.
        original = OnDisk();
        form().txtSaves->SetText("42");
        // Built from a fresh Stocked file, so it does not depend on anything the window did.
        edited = Stocked(8).Saves(42).Bytes();
    }

    QByteArray original;
    QByteArray edited;
};

struct FaultCase {
    const char* name;
    // Brings the fault about once the file is loaded and edited. It gets the whole fixture, so it
    // can reach the paths and the write hook.
    std::function<void(SavingFileTest&)> cause;
    QString description;
    // Takes the fault away again. It must undo all that cause did, because the checks after it
    // read the folder and save once more.
    std::function<void(SavingFileTest&)> remove;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class SavingFaultTest : public SavingFileTest, public ::testing::WithParamInterface<FaultCase> {
  public:
    // Public and static, so the lambdas in the case tables outside the class can call it.
    static void SetMode(const QString& path, mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(path), mode), 0);
    }

  protected:
    void ExpectTheFileAsItWasAndALaterSaveWorking() {
        LoadAndEdit();
        // Comes after loading, since several of these faults would already stop the file from
        // being written or found.
        GetParam().cause(*this);
        ClickSave();
        ExpectFailure(GetParam().description);
        // The window must still count the file as loaded, or the second click would have nothing
        // to save.
        EXPECT_EQ(form().CurrentFile, "game");

        // Has to come before the disk is looked at: while the folder is moved away, the file
        // cannot be read at its path.
        GetParam().remove(*this);
        EXPECT_EQ(OnDisk(), original) << "byte for byte as it was";
        EXPECT_EQ(Entries(SaveDir()), QStringList{"game.resident2"}) << "no temporary file is left";

        // Saves again with no new load or edit, so the failed attempt must have left the edit in
        // the window.
        ClickSave();
        ExpectSaved();
        EXPECT_EQ(OnDisk(), edited);
    }
};

TEST_P(SavingFaultTest, TheFileStaysAsItWasAndALaterSaveWorks) {
    ExpectTheFileAsItWasAndALaterSaveWorking();
}

// Fails each block of the writing once half the content is written.
void FailPartWay(SavingFileTest& t) {
    // The hook returns the errno to fail with, or 0 to go on. With 8192 bytes to write it starts
    // to fail at 4096, so part of the content is already out when ENOSPC comes.
    t.env.files.SetWriteFault([](FileSystem::WriteStep step, qint64 written) {
        return step == FileSystem::WriteStep::Write && written >= FileLength / 2 ? ENOSPC : 0;
    });
}

void FailAt(SavingFileTest& t, FileSystem::WriteStep failing, int error) {
    t.env.files.SetWriteFault(
        [=](FileSystem::WriteStep step, qint64) { return step == failing ? error : 0; });
}

void NoFault(SavingFileTest& t) {
    // An empty function takes the hook out, so later saves write normally.
    t.env.files.SetWriteFault(nullptr);
}

QString MovedAway(const SavingFileTest& t) {
    return t.env.Root() + "/moved";
}

// The injected faults do not depend on the user, so these run as root too. ENOSPC must be shown as
// "Disk full" and EIO as "Device I/O error". The last case uses no hook: it really moves the
// folder away and back.
INSTANTIATE_TEST_SUITE_P(
    Saving, SavingFaultTest,
    ::testing::Values(
        FaultCase{"the disk fills up part-way", FailPartWay, "Disk full", NoFault},
        FaultCase{"the flush fails", [](SavingFileTest& t) { FailAt(t, FileSystem::WriteStep::Flush, EIO); },
                  "Device I/O error", NoFault},
        FaultCase{"the rename fails",
                  [](SavingFileTest& t) { FailAt(t, FileSystem::WriteStep::Rename, EIO); },
                  "Device I/O error", NoFault},
        FaultCase{"the folder vanished",
                  [](SavingFileTest& t) { ASSERT_TRUE(QDir().rename(t.SaveDir(), MovedAway(t))); },
                  "Path not found",
                  [](SavingFileTest& t) { ASSERT_TRUE(QDir().rename(MovedAway(t), t.SaveDir())); }}),
    CaseName<FaultCase>);

// Root may write any file and into any folder, so as root these skip here and run again as an
// unprivileged user (see tests/CMakeLists.txt).
class SavingPermissionTest : public SavingFaultTest {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no permission is changed as
        // root.
        if (RunningAsRoot())
            GTEST_SKIP() << "root ignores permissions; these run again as an unprivileged user";
    }
};

// GoogleTest ties a TEST_P to its own class and does not inherit it, so the derived suite needs
// this test of its own.
TEST_P(SavingPermissionTest, TheFileStaysAsItWasAndALaterSaveWorks) {
    ExpectTheFileAsItWasAndALaterSaveWorking();
}

// A rename into a writable folder can replace a read-only file, so the first case passes only if
// the save respects the file's own mode. In the second the file is writable but the folder accepts
// no new entry. Both modes are put back for the second save.
INSTANTIATE_TEST_SUITE_P(
    SavingPermissionFaults, SavingPermissionTest,
    ::testing::Values(FaultCase{"a read-only file",
                                [](SavingFileTest& t) { SavingFaultTest::SetMode(t.PathOf("game"), 0444); },
                                "Permission denied",
                                [](SavingFileTest& t) { SavingFaultTest::SetMode(t.PathOf("game"), 0644); }},
                      FaultCase{"a folder that refuses writing",
                                [](SavingFileTest& t) { SavingFaultTest::SetMode(t.SaveDir(), 0555); },
                                "Permission denied",
                                [](SavingFileTest& t) { SavingFaultTest::SetMode(t.SaveDir(), 0755); }}),
    CaseName<FaultCase>);

TEST_F(SavingFileTest, ACutTimeStaysWhenTheWriteFails) {
    LoadAndEdit();
    form().txtElapsed[0]->SetText("9");
    // Fails at the rename, by which time the content has been prepared from the cut time.
    FailAt(*this, FileSystem::WriteStep::Rename, EIO);
    ClickSave();
    ExpectFailure("Device I/O error");
    // The cut from 9 to 8 is made before the writing and is not taken back when the writing fails.
    EXPECT_EQ(form().txtElapsed[0]->Text(), "8");
}

TEST_F(SavingFileTest, AFileRemovedSinceLoadingIsCreatedAgain) {
    LoadAndEdit();
    // The window still has the whole content in memory, so a save needs no file to start from.
    ASSERT_TRUE(QFile::remove(PathOf("game")));
    ClickSave();
    ExpectSaved();
    EXPECT_EQ(OnDisk(), edited);
    // The mask can be read only by setting a new one, so the next line puts the old one back at
    // once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(PathOf("game")), &status), 0);
    // With a mask of 022 this gives 0644. A temporary file's narrower mode must not be left on the
    // new file.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "as a newly created file";
    EXPECT_EQ(Entries(SaveDir()), QStringList{"game.resident2"});
}

TEST_F(SavingFileTest, BytesAddedSinceLoadingStay) {
    LoadAndEdit();
    const QByteArray added(5000, '\x5A');
    {
        // The inner block closes the file, so the added bytes are on the disk before the save
        // reads or replaces it.
        QFile file(PathOf("game"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write(added), added.size());
    }
    ClickSave();
    ExpectSaved();
    // The save replaces as many bytes as were loaded and keeps what follows them, here 5000 bytes.
    EXPECT_EQ(OnDisk(), edited + added);
}

TEST_F(SavingFileTest, AFileShortenedSinceLoadingGetsAllItsBytesBack) {
    LoadAndEdit();
    // Shorter than the loaded 8192 bytes. The save must write the full length from memory and not
    // stop at the file's new end.
    ASSERT_TRUE(QFile::resize(PathOf("game"), 1500));
    ClickSave();
    ExpectSaved();
    EXPECT_EQ(OnDisk(), edited);
}

TEST_F(SavingFileTest, ThePermissionBitsStay) {
    LoadAndEdit();
    // Each mode lets the owner write, so the saves succeed. They differ in the group, other and
    // execute bits, which a newly made file would not get by itself.
    for (mode_t mode : {0600, 0640, 0664, 0755}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(QFile::encodeName(PathOf("game")), mode), 0);
        ClickSave();
        ExpectSaved();
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(PathOf("game")), &status), 0);
        // The mask 07777 takes in the set-id and sticky bits, so a save that added one of them
        // would fail too.
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
    EXPECT_EQ(OnDisk(), edited);
}

TEST_F(SavingFileTest, AnotherOwnerStaysWhereTheUserMayKeepIt) {
    LoadAndEdit();
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(PathOf("game")), &before), 0);
    uid_t owner = before.st_uid;
    gid_t group = before.st_gid;
    // Only root can give a file to another user. For anyone else the test checks that the present
    // owner and group stay.
    if (RunningAsRoot()) {
        owner = 65534;  // root may give the file to anyone
        group = 65534;
        ASSERT_EQ(::chown(QFile::encodeName(PathOf("game")), owner, group), 0);
    }
    ClickSave();
    ExpectSaved();
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(PathOf("game")), &after), 0);
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(after.st_gid, group);
}

// A save folder that links its files elsewhere: the link stays and the file it leads to changes.
TEST_F(SavingFileTest, ALinkStaysALinkAndItsTargetGetsTheContent) {
    const QString elsewhere = env.Root() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(WriteSaveFile(elsewhere + "/real.resident2", Stocked(8).Bytes()));
    // A relative link is resolved from the folder that holds it, so this leads from the save
    // folder up to its neighbour.
    const QByteArray linkText = "../elsewhere/real.resident2";
    ASSERT_EQ(::symlink(linkText.constData(), QFile::encodeName(PathOf("game")).constData()), 0);
    // Chosen directly and not through Load, which would first write a file at the link's path.
    ChooseSaveFile(form(), "game");
    Messages().clear();
    form().txtSaves->SetText("42");

    ClickSave();
    ExpectSaved();
    // readlink adds no terminating zero and returns the length, so the buffer is cut to that
    // length before it is compared.
    QByteArray stillLinked(256, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(PathOf("game")).constData(), stillLinked.data(), 256);
    // On an ordinary file readlink returns -1, so this fails if the save put a file in the link's
    // place.
    ASSERT_GT(length, 0) << "still a link";
    EXPECT_EQ(stillLinked.left(length), linkText);
    EXPECT_EQ(ReadFile(elsewhere + "/real.resident2"), Stocked(8).Saves(42).Bytes());
    EXPECT_EQ(Entries(SaveDir()), QStringList{"game.resident2"});
    // Both folders are checked, because a temporary file could be left beside the link or beside
    // its target.
    EXPECT_EQ(Entries(elsewhere), QStringList{"real.resident2"});
}

}  // namespace
