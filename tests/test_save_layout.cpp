// The save file layout: each field at its offset, the play time both ways, and the packing of the
// inventory into the ten records, which must never reach past them whatever the slots hold.
#include "editor/SaveLayout.h"
#include "platform/RuntimeError.h"
#include "support/CaseNames.h"
#include "support/SaveFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using SaveLayout::Bytes;
using SaveLayout::InventoryRecord;

// Items of the repository's table: two-slot X and Y, single A, B and C.
constexpr int32_t X = 15;  // Sub Machine Gun
constexpr int32_t Y = 17;  // Rocket Launcher
constexpr int32_t A = 2;   // Handgun
constexpr int32_t B = 20;  // Handgun Bullets
constexpr int32_t C = 38;  // Green Herb

// The ten records of four bytes fill 1432 to 1471, so the carried item at 1472 is the first byte
// after them. The numbers are written out here instead of taken from SaveLayout, so a changed
// offset there makes the tests fail.
constexpr std::size_t FirstRecordByte = 1432;
constexpr std::size_t CarriedByte = 1472;

// Runs the action and returns the description of the RuntimeError it raises, or a fixed text if it
// raises nothing, so that one EXPECT_EQ covers both outcomes. An exception that is not a
// RuntimeError passes through and fails the test.
std::string DescriptionOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.Description().toStdString();
    }
    return "(nothing raised)";
}

TEST(SaveLayoutTest, EachFieldIsReadAtItsOffset) {
    struct Field {
        const char* name;
        std::size_t offset;
        // Writes the value through the builder's own setter, so the offset in SaveLayout is
        // compared with where the builder puts that field.
        std::function<void(SaveFileBytes&, int)> place;
    };
    const std::vector<Field> fields = {
        {"InventorySize", SaveLayout::InventorySizeByte, [](SaveFileBytes& f, int v) { f.InventorySize(v); }},
        {"CostumeCode", SaveLayout::CostumeCodeByte, [](SaveFileBytes& f, int v) { f.Costume(v); }},
        {"EquippedItem", SaveLayout::EquippedItemByte, [](SaveFileBytes& f, int v) { f.Equipped(v); }},
        {"SpraysUsed", SaveLayout::SpraysUsedByte, [](SaveFileBytes& f, int v) { f.Sprays(v); }},
        {"SaveCount", SaveLayout::SaveCountByte, [](SaveFileBytes& f, int v) { f.Saves(v); }},
        {"CarriedItem", SaveLayout::CarriedItemByte, [](SaveFileBytes& f, int v) { f.Carried(v); }},
    };
    SaveFileBytes file;
    // The fields get 200 to 205, one value each. Two offsets that were swapped, or that pointed to
    // the same byte, would therefore read back a wrong number.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].place(file, static_cast<int>(200 + i));
    const Bytes data = file.Vector();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(fields[i].name);
        EXPECT_EQ(SaveLayout::ReadByte(data, fields[i].offset), 200 + i);
    }
}

TEST(SaveLayoutTest, RecordsAreReadWithAllFourBytes) {
    SaveFileBytes file;
    // The four bytes of a record differ from each other and mostly from those of its neighbours:
    // record 7 holds 17, 107, 1 and 252. A wrong stride or a wrong order of the bytes shows.
    for (int i = 0; i < 10; ++i) file.Record(i, 10 + i, 100 + i, i % 3, 250 + i % 5);
    const Bytes data = file.Vector();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const InventoryRecord expected{static_cast<uint8_t>(10 + i), static_cast<uint8_t>(100 + i),
                                       static_cast<uint8_t>(i % 3), static_cast<uint8_t>(250 + i % 5)};
        EXPECT_EQ(SaveLayout::ReadRecord(data, i), expected);
    }
}

TEST(SaveLayoutTest, ReadingOutsideTheDataOrTheRecordsRaises) {
    // With 1472 bytes the last index is 1471, so the carried item at 1472 is just missing. One
    // byte more and it can be read.
    const Bytes shortFile = SaveFileBytes(1472).Vector();
    const Bytes file = SaveFileBytes(1473).Carried(47).Vector();
    EXPECT_EQ(SaveLayout::ReadByte(file, CarriedByte), 47) << "the last byte of the shortest file";
    EXPECT_EQ(DescriptionOf([&] { SaveLayout::ReadByte(shortFile, CarriedByte); }), "Subscript out of range");
    // The index itself has to be checked, not just the end of the data: record -1 would start at
    // byte 1428, well inside the file.
    EXPECT_EQ(DescriptionOf([&] { SaveLayout::ReadRecord(file, 10); }), "Subscript out of range");
    EXPECT_EQ(DescriptionOf([&] { SaveLayout::ReadRecord(file, -1); }), "Subscript out of range");
    // Record 9 takes bytes 1468 to 1471, and 1471 bytes of data end at 1470, so just its last byte
    // is missing.
    EXPECT_EQ(DescriptionOf([&] { SaveLayout::ReadRecord(Bytes(1471), 9); }), "Subscript out of range");
    // The play time needs bytes 512 and 513, and 513 bytes of data end at 512.
    EXPECT_EQ(DescriptionOf([&] { SaveLayout::ReadElapsedSeconds(Bytes(513)); }), "Subscript out of range");
}

TEST(SaveLayoutTest, LengthLimits) {
    EXPECT_EQ(SaveLayout::MinFileLength, 1473u) << "the carried item at 1472 is the last field";
    EXPECT_EQ(SaveLayout::MaxFileLength, 32766u);
}

TEST(SaveLayoutTest, StoringAByteOutsideItsRangeChangesNothing) {
    Bytes data = SaveFileBytes().Vector();
    const Bytes before = data;
    // A byte holds 0 to 255, so -1 and 256 are the nearest values on either side that must be
    // refused.
    for (int32_t value : {-1, 256, 1000}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(DescriptionOf([&] { SaveLayout::StoreByte(data, SaveLayout::SaveCountByte, value); }),
                  "Overflow");
        // The range has to be checked before the store. A value cut to its low byte would leave
        // 255 for -1 and 0 for 256.
        EXPECT_EQ(data, before);
    }
    SaveLayout::StoreByte(data, SaveLayout::SaveCountByte, 255);
    // The plain number pins the offset of the save counter, which the calls above take from
    // SaveLayout.
    EXPECT_EQ(data[544], 255);
}

// --- Play time --------------------------------------------------------------------------------

struct PlayTimeCase {
    // The play time in total seconds, which equals low + 256 * high: 3725 is 141 + 256 * 14.
    int32_t seconds;
    // The bytes at 512 and 513, in that order.
    uint8_t low, high;
    SaveLayout::PlayTime time;
};

class SaveLayoutPlayTimeTest : public ::testing::TestWithParam<PlayTimeCase> {};

// Checks one play time in each direction: from bytes to seconds, from seconds to hours, minutes
// and seconds, back to seconds, and from seconds to bytes.
TEST_P(SaveLayoutPlayTimeTest, BytesSecondsAndClockAgree) {
    const PlayTimeCase& c = GetParam();
    const Bytes data = SaveFileBytes().Byte(512, c.low).Byte(513, c.high).Vector();
    EXPECT_EQ(SaveLayout::ReadElapsedSeconds(data), c.seconds);
    EXPECT_EQ(SaveLayout::SplitPlayTime(c.seconds), c.time);
    EXPECT_EQ(SaveLayout::JoinPlayTime(c.time.Hours, c.time.Minutes, c.time.Seconds), c.seconds);

    Bytes stored = SaveFileBytes().Vector();
    const Bytes before = stored;
    SaveLayout::StoreElapsedSeconds(stored, c.seconds);
    EXPECT_EQ(stored[512], c.low);
    EXPECT_EQ(stored[513], c.high);
    // Puts the two time bytes back, so that comparing the whole vector shows a change to any other
    // byte.
    stored[512] = before[512];
    stored[513] = before[513];
    EXPECT_EQ(stored, before) << "only bytes 512 and 513 change";
}

// 32399 is 126 * 256 + 143 and stands for 8:59:59. 65535 has a high byte of 255 and must come out
// as 18:12:15, that is 64800 + 720 + 15, which works only if byte 513 is read as unsigned.
INSTANTIATE_TEST_SUITE_P(SaveLayoutWorkedValues, SaveLayoutPlayTimeTest,
                         ::testing::Values(PlayTimeCase{0, 0, 0, {0, 0, 0}},            //
                                           PlayTimeCase{3725, 141, 14, {1, 2, 5}},      //
                                           PlayTimeCase{32399, 143, 126, {8, 59, 59}},  // most saving writes
                                           PlayTimeCase{32767, 255, 127, {9, 6, 7}},    //
                                           PlayTimeCase{
                                               65535, 255, 255, {18, 12, 15}}),  // byte 513 above 127
                         [](const auto& info) { return "s" + std::to_string(info.param.seconds); });

TEST(SaveLayoutTest, JoiningCountsMinutesAndRoundsHalfToEven) {
    // Four minutes and twenty seconds are 4 * 60 + 20 = 260, stored as 260 - 256 = 4 in the low
    // byte and 1 in the high byte.
    const int32_t total = SaveLayout::JoinPlayTime(0, 4, 20);
    EXPECT_EQ(total, 260);
    Bytes data = SaveFileBytes().Vector();
    SaveLayout::StoreElapsedSeconds(data, total);
    EXPECT_EQ(data[512], 4);
    EXPECT_EQ(data[513], 1);

    // A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Rounding halves up would
    // give 3 for the first.
    EXPECT_EQ(SaveLayout::JoinPlayTime(0, 0, 2.5), 2);
    EXPECT_EQ(SaveLayout::JoinPlayTime(0, 0, 3.5), 4);
    // The half minute counts as 30 seconds, 3600 + 30, so the parts must not be rounded before
    // they are added.
    EXPECT_EQ(SaveLayout::JoinPlayTime(1, 0.5, 0), 3630);
    // A million hours are 3,600,000,000 seconds, more than an int32_t holds. This must be reported
    // and not wrapped.
    EXPECT_EQ(DescriptionOf([] { SaveLayout::JoinPlayTime(1e6, 0, 0); }), "Overflow");
}

TEST(SaveLayoutTest, APlayTimeTwoBytesCannotHoldChangesNothing) {
    // 65536 is the first total that needs a third byte. Cut to two bytes it would be stored as 0.
    for (int32_t total : {-1, 65536, 1000000}) {
        SCOPED_TRACE(total);
        // The data starts with a real play time, so a store that wrote one of the two bytes before
        // refusing would show.
        Bytes data = SaveFileBytes().Elapsed(3725).Vector();
        const Bytes before = data;
        EXPECT_EQ(DescriptionOf([&] { SaveLayout::StoreElapsedSeconds(data, total); }), "Overflow");
        EXPECT_EQ(data, before);
    }
}

// --- Inventory packing ------------------------------------------------------------------------

SlotRec Single(int32_t item, uint8_t count) {
    // The last member is the two-slot flag. Single and Two differ in nothing else.
    return {item, count, false};
}
SlotRec Two(int32_t item, uint8_t count) {
    return {item, count, true};
}

// One, First and Second build the records expected from the packing. The third byte is 0 for a
// single item, 1 for the first half and 2 for the second half of a two-slot item; the fourth is 0.
InventoryRecord One(int32_t item, uint8_t count) {
    return {static_cast<uint8_t>(item), count, 0, 0};
}
InventoryRecord First(int32_t item, uint8_t count) {
    return {static_cast<uint8_t>(item), count, 1, 0};
}
InventoryRecord Second(int32_t item, uint8_t count) {
    return {static_cast<uint8_t>(item), count, 2, 0};
}

struct PackCase {
    const char* name;
    // The last slot to pack: 7 without the side pack, 9 with it. Slots beyond it must be ignored,
    // even when they hold something.
    int32_t lastSlot;
    std::vector<std::pair<int, SlotRec>> filled;  // slot and contents; the other slots are empty
    std::vector<InventoryRecord> records;         // the rest are empty
};

// The record area starts full of stale bytes, so a record left out or not cleared shows.
Bytes StaleSave() {
    SaveFileBytes file;
    for (int i = 0; i < 10; ++i) file.Record(i, 0xEE, 0xDD, 0xCC, 0xBB);
    // The carried item comes straight after the tenth record, so a packing that ran one byte too
    // far would change this 0xAA.
    return file.Carried(0xAA).Vector();
}

// Packs the case's slots over stale data, then checks the ten records one by one and after them
// each byte outside the record area.
void ExpectPacked(const PackCase& c) {
    SCOPED_TRACE(c.name);
    SaveLayout::SlotTable table{};
    // The table was zeroed by its initialiser, so the slots the case does not name are empty.
    for (const auto& [slot, rec] : c.filled) table[slot] = rec;
    Bytes data = StaleSave();
    const Bytes before = data;
    SaveLayout::PackInventory(data, table, c.lastSlot);

    std::vector<InventoryRecord> expected = c.records;
    // The added records are all zero, so the stale bytes must have been cleared in each record the
    // case does not list.
    expected.resize(10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(SaveLayout::ReadRecord(data, i), expected[i]);
    }
    for (std::size_t k = 0; k < data.size(); ++k) {
        if (k >= FirstRecordByte && k < CarriedByte) continue;
        // Reports and goes on instead of stopping, so one run names all the bytes that changed.
        if (data[k] != before[k]) ADD_FAILURE() << "byte " << k << " outside the records changed";
    }
}

TEST(SaveLayoutPackTest, TwoSlotItemsFirstThenSingleItemsInSlotOrder) {
    // Two-slot items come first as pairs, then the single items in slot order. An even slot
    // supplies its pair with the count, so counts of 40 in slot 2 and 70 in slot 3 give 40 twice.
    // The same two-slot item in slots 1 and 2 is not two items: slot 2 writes the pair, and slot
    // 1, whose neighbour holds its item, writes nothing.
    const std::vector<PackCase> cases = {
        {"no items, no side pack", 7, {}, {}},
        {"no items, side pack", 9, {}, {}},
        {"single items in slots 1, 4 and 7",
         7,
         {{1, Single(A, 5)}, {4, Single(B, 30)}, {7, Single(C, 1)}},
         {One(A, 5), One(B, 30), One(C, 1)}},
        {"A in 0, X in 2 and 3, B in 5",
         7,
         {{0, Single(A, 5)}, {2, Two(X, 80)}, {3, Two(X, 80)}, {5, Single(B, 255)}},
         {First(X, 80), Second(X, 80), One(A, 5), One(B, 255)}},
        {"both halves carry the even slot's count",
         7,
         {{2, Two(X, 40)}, {3, Two(X, 70)}},
         {First(X, 40), Second(X, 40)}},
        {"a two-slot item with an empty partner is a whole pair",
         7,
         {{4, Two(Y, 1)}},
         {First(Y, 1), Second(Y, 1)}},
        {"two-slot items of several pairs in slot order",
         9,
         {{6, Two(Y, 1)}, {7, Two(Y, 1)}, {0, Two(X, 100)}, {1, Two(X, 100)}, {9, Single(A, 3)}},
         {First(X, 100), Second(X, 100), First(Y, 1), Second(Y, 1), One(A, 3)}},
        {"a two-slot item a file put into slots 1 and 2 is written once, from slot 2",
         7,
         {{0, Single(A, 5)}, {1, Two(X, 60)}, {2, Two(X, 90)}, {3, Single(B, 20)}},
         {First(X, 90), Second(X, 90), One(A, 5), One(B, 20)}},
        {"an item with count 0 is written, an empty slot with a count is not",
         7,
         {{0, Single(0, 9)}, {1, Single(B, 0)}},
         {One(B, 0)}},
        {"without the side pack, slots 8 and 9 are left out",
         7,
         {{0, Single(A, 5)}, {8, Two(X, 100)}, {9, Two(X, 100)}},
         {One(A, 5)}},
        {"with the side pack, slots 8 and 9 are packed too",
         9,
         {{0, Single(A, 5)}, {8, Two(X, 100)}, {9, Two(X, 100)}},
         {First(X, 100), Second(X, 100), One(A, 5)}},
        {"ten single items fill all ten records",
         9,
         {{0, Single(1, 0)},
          {1, Single(2, 1)},
          {2, Single(3, 2)},
          {3, Single(4, 3)},
          {4, Single(5, 4)},
          {5, Single(6, 5)},
          {6, Single(7, 6)},
          {7, Single(8, 7)},
          {8, Single(9, 8)},
          {9, Single(10, 9)}},
         {One(1, 0), One(2, 1), One(3, 2), One(4, 3), One(5, 4), One(6, 5), One(7, 6), One(8, 7), One(9, 8),
          One(10, 9)}},
    };
    for (const PackCase& c : cases) ExpectPacked(c);
}

// Loading puts record j into slot j, so a file can leave two-slot items where the editor never
// would. The writer keeps every item, each two-slot item as a whole pair.
TEST(SaveLayoutPackTest, SlotStatesOnlyALoadedFileGivesStayInsideTheRecords) {
    // A two-slot item in an odd slot is lone when neither neighbour within the packed slots holds
    // the same item; it then gets a pair of its own, placed in slot order among the other pairs.
    // In the last case slot 8 holds the same item as slot 7, but packing stops at 7, so slot 7
    // counts as lone.
    const std::vector<PackCase> cases = {
        {"a single item beside a two-slot item in the even slot: both kept",
         7,
         {{0, Two(X, 100)}, {1, Single(A, 5)}},
         {First(X, 100), Second(X, 100), One(A, 5)}},
        {"a lone two-slot item in an odd slot is written as a pair at its place",
         7,
         {{0, Single(A, 5)}, {1, Two(X, 70)}, {3, Two(Y, 1)}, {4, Single(B, 9)}},
         {First(X, 70), Second(X, 70), First(Y, 1), Second(Y, 1), One(A, 5), One(B, 9)}},
        {"a lone odd two-slot item beside another two-slot item",
         7,
         {{2, Two(Y, 1)}, {3, Two(X, 70)}},
         {First(Y, 1), Second(Y, 1), First(X, 70), Second(X, 70)}},
        {"slot 7 is lone when slot 8 lies beyond the side pack",
         7,
         {{7, Two(X, 70)}, {8, Two(X, 70)}, {9, Two(X, 70)}},
         {First(X, 70), Second(X, 70)}},
    };
    for (const PackCase& c : cases) ExpectPacked(c);
}

// Such slots can ask for more than the ten records. Nothing is left out and nothing written past
// the tenth record: the packing refuses, naming the slots whose records do not fit, before any
// byte changes.
struct UnfitCase {
    const char* name;
    std::vector<std::pair<int, SlotRec>> filled;
    // The slots the exception must name, in ascending order. The comparison is exact, so a missing
    // or an extra slot fails.
    std::vector<int32_t> leftOut;
    friend void PrintTo(const UnfitCase& c, std::ostream* os) { *os << c.name; }
};

class SaveLayoutUnfitTest : public ::testing::TestWithParam<UnfitCase> {};

TEST_P(SaveLayoutUnfitTest, SlotsBeyondTheTenRecordsAreRefusedWhole) {
    SaveLayout::SlotTable table{};
    for (const auto& [slot, rec] : GetParam().filled) table[slot] = rec;
    Bytes data = StaleSave();
    const Bytes before = data;
    try {
        SaveLayout::PackInventory(data, table, 9);
        // Reached only if the packing raised nothing.
        ADD_FAILURE() << "packed";
    } catch (const SaveLayout::InventoryDoesNotFit& refused) {
        EXPECT_EQ(refused.Slots, GetParam().leftOut);
    }
    // Stands after the try block, so the bytes are compared whether or not the packing refused.
    EXPECT_EQ(data, before);
}

// In the first case five pairs fill all ten records, which leaves out the five single items. In
// the second no slot has a matching neighbour, so each asks for a pair of its own: slots 0 to 4
// use up the ten records and 5 to 9 are left over. In the third four pairs take eight records,
// slots 7 and 8 take the last two, and slot 9 is one too many.
INSTANTIATE_TEST_SUITE_P(SaveLayoutUnfit, SaveLayoutUnfitTest,
                         ::testing::Values(UnfitCase{"five pairs each with a single item in the odd slot",
                                                     {{0, Two(X, 10)},
                                                      {1, Single(A, 1)},
                                                      {2, Two(X, 20)},
                                                      {3, Single(A, 2)},
                                                      {4, Two(X, 30)},
                                                      {5, Single(A, 3)},
                                                      {6, Two(X, 40)},
                                                      {7, Single(A, 4)},
                                                      {8, Two(X, 50)},
                                                      {9, Single(A, 5)}},
                                                     {1, 3, 5, 7, 9}},
                                           UnfitCase{"ten halves of ten different two-slot items",
                                                     {{0, Two(X, 1)},
                                                      {1, Two(Y, 2)},
                                                      {2, Two(X, 3)},
                                                      {3, Two(Y, 4)},
                                                      {4, Two(X, 5)},
                                                      {5, Two(Y, 6)},
                                                      {6, Two(X, 7)},
                                                      {7, Two(Y, 8)},
                                                      {8, Two(X, 9)},
                                                      {9, Two(Y, 10)}},
                                                     {5, 6, 7, 8, 9}},
                                           UnfitCase{"four pairs and three single items: one record short",
                                                     {{0, Two(X, 1)},
                                                      {1, Two(X, 1)},
                                                      {2, Two(X, 2)},
                                                      {3, Two(X, 2)},
                                                      {4, Two(X, 3)},
                                                      {5, Two(X, 3)},
                                                      {6, Two(X, 4)},
                                                      {7, Single(A, 7)},
                                                      {8, Single(B, 8)},
                                                      {9, Single(C, 9)}},
                                                     {9}}),
                         CaseName<UnfitCase>);

TEST(SaveLayoutPackTest, AnItemNumberAboveAByteChangesNothing) {
    // These place the bad item before the good one in slot 1, after it, and in the last slot. A
    // check made slot by slot during the writing would already have changed bytes in the later
    // cases.
    for (int slot : {0, 3, 9}) {
        SCOPED_TRACE(slot);
        SaveLayout::SlotTable table{};
        table[1] = Single(A, 5);
        // 256 is the first number that does not fit in a byte; cut to its low byte it would be
        // stored as 0.
        table[slot] = Single(256, 1);
        Bytes data = StaleSave();
        const Bytes before = data;
        EXPECT_EQ(DescriptionOf([&] { SaveLayout::PackInventory(data, table, 9); }), "Overflow");
        EXPECT_EQ(data, before) << "not even the clearing happens";
    }
}

TEST(SaveLayoutPackTest, AnItemNumberAboveAByteBeyondTheSidePackIsNotWritten) {
    SaveLayout::SlotTable table{};
    table[0] = Single(A, 5);
    table[8] = Single(256, 1);
    Bytes data = StaleSave();
    // Packing stops at slot 7, so the number in slot 8 must not be checked either: what is not
    // written must not stop the save.
    SaveLayout::PackInventory(data, table, 7);
    EXPECT_EQ(SaveLayout::ReadRecord(data, 0), One(A, 5));
    EXPECT_EQ(SaveLayout::ReadRecord(data, 1), InventoryRecord{});
}

TEST(SaveLayoutPackTest, NeverWritesOutsideTheDataItIsGiven) {
    SaveLayout::SlotTable table{};
    table[0] = Single(A, 5);
    // One byte short of the end of the tenth record. The single item would fit in record 0, yet
    // the call must refuse, because it clears and writes all ten records.
    Bytes data(1471, 0x77);
    EXPECT_EQ(DescriptionOf([&] { SaveLayout::PackInventory(data, table, 7); }), "Subscript out of range");
    EXPECT_EQ(data, Bytes(1471, 0x77));

    Bytes exact(1472, 0x77);  // the records end the data: the carried item is not there
    // 1472 bytes are just enough: the packing needs the whole record area and nothing after it.
    SaveLayout::PackInventory(exact, table, 9);
    EXPECT_EQ(SaveLayout::ReadRecord(exact, 0), One(A, 5));
}

}  // namespace
