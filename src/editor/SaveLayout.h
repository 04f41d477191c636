#pragma once

// The save file as the editor understands it: a block of bytes with a handful of fields at fixed
// offsets between 512 and 1472. Every other byte is the game's own and passes through untouched.
// Nothing here knows the window: loading and saving turn these fields into controls and back.

#include "startup/MGlobal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace SaveLayout {

using Bytes = std::vector<uint8_t>;
using SlotTable = std::array<SlotRec, SlotTableRows>;

// --- Field offsets ---------------------------------------------------------------------------
// The play time in seconds is the one two-byte field, low byte first.
constexpr std::size_t ElapsedSecondsLowByte = 512;
constexpr std::size_t ElapsedSecondsHighByte = 513;
constexpr std::size_t InventorySizeByte = 520;
constexpr std::size_t CostumeCodeByte = 522;
constexpr std::size_t EquippedItemByte = 536;
constexpr std::size_t SpraysUsedByte = 542;
constexpr std::size_t SaveCountByte = 544;
constexpr std::size_t InventoryRecordsStart = 1432;
constexpr std::size_t RecordSize = 4;
constexpr int RecordCount = 10;
constexpr std::size_t InventoryRecordsEnd = InventoryRecordsStart + RecordCount * RecordSize;  // 1472
// The carried item lies right after the last record, so a record written one too far lands on it.
constexpr std::size_t CarriedItemByte = InventoryRecordsEnd;

// --- Lengths ---------------------------------------------------------------------------------
// The last field ends at 1472. The upper limit is that of the editor's read position: a longer
// file is refused rather than read in part.
constexpr std::size_t MinFileLength = CarriedItemByte + 1;  // 1473
constexpr std::size_t MaxFileLength = 32766;

// --- Inventory sizes -------------------------------------------------------------------------
constexpr int SlotsWithoutSidePack = 8;
constexpr int SlotsWithSidePack = 10;
constexpr int32_t LastInventorySlot = SlotsWithSidePack - 1;

// --- Inventory records -----------------------------------------------------------------------
// Part marks the halves of a two-slot item. Loading never trusts it: the item table says which
// items take two slots.
enum RecordPart : uint8_t { SingleItem = 0, FirstHalf = 1, SecondHalf = 2 };

struct InventoryRecord {
    uint8_t Item = 0;
    uint8_t Count = 0;
    uint8_t Part = SingleItem;
    uint8_t Reserved = 0;
    friend bool operator==(const InventoryRecord&, const InventoryRecord&) = default;
};

constexpr std::size_t RecordOffset(int index) {
    return InventoryRecordsStart + RecordSize * index;
}

// Record index 0 to 9. Raises "Subscript out of range" for another index or a short buffer.
InventoryRecord ReadRecord(const Bytes& data, int index);
void WriteRecord(Bytes& data, int index, const InventoryRecord& record);

// --- Single bytes ----------------------------------------------------------------------------
// Raises "Subscript out of range" past the end of the data.
uint8_t ReadByte(const Bytes& data, std::size_t offset);
// Stores a number as one byte; a number outside 0 to 255 is not stored and raises "Overflow".
void StoreByte(Bytes& data, std::size_t offset, int32_t value);

// --- Play time -------------------------------------------------------------------------------
constexpr int32_t SecondsPerMinute = 60;
constexpr int32_t SecondsPerHour = 3600;

struct PlayTime {
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    friend bool operator==(const PlayTime&, const PlayTime&) = default;
};

// Byte 513 x 256 + byte 512.
int32_t ReadElapsedSeconds(const Bytes& data);
// Hours, minutes and seconds, each division rounded down: 3725 is 1:02:05.
PlayTime SplitPlayTime(int32_t totalSeconds);
// hours x 3600 + minutes x 60, then + seconds, in floating point, rounded half to even; a total
// outside 32 bits raises "Overflow".
int32_t JoinPlayTime(double hours, double minutes, double seconds);
// Low byte to 512, high byte to 513. A total that two bytes cannot hold (below 0 or above 65535)
// raises "Overflow" and leaves both bytes as they were.
void StoreElapsedSeconds(Bytes& data, int32_t totalSeconds);

// --- Inventory packing -----------------------------------------------------------------------
// Raised when the slots ask for more than the ten records: a loaded file can leave a single item
// beside a two-slot item in the even slot, or a two-slot item alone in an odd slot, and each such
// slot needs records of its own. Slots holds the slots whose records do not fit, in slot order.
class InventoryDoesNotFit : public std::runtime_error {
  public:
    explicit InventoryDoesNotFit(std::vector<int32_t> leftOut)
        : std::runtime_error("the inventory needs more than ten records"), Slots(std::move(leftOut)) {}
    std::vector<int32_t> Slots;
};

// Rewrites the forty record bytes from inventory slots 0 to lastSlot and touches nothing else: all records
// are cleared, then the two-slot items of the even slots are written in slot order as two records
// each, then the single items in slot order, one record each, from record 0 without gaps.
// Before any byte changes, an item number above 255 anywhere in slots 0 to lastSlot raises
// "Overflow", and slots whose records do not fit into the ten raise InventoryDoesNotFit: nothing
// is ever left out, and nothing is written past the tenth record. Two-slot items that a loaded
// file left outside a proper pair are kept (see SaveLayout.cpp).
void PackInventory(Bytes& data, const SlotTable& inventory, int32_t lastSlot);

}  // namespace SaveLayout
