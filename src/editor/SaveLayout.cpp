#include "editor/SaveLayout.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <utility>

namespace SaveLayout {

namespace {

constexpr int32_t LargestByte = 255;
constexpr int32_t ByteRange = 256;
constexpr std::size_t PartByte = 2;
constexpr std::size_t ReservedByte = 3;

void RequireLength(const Bytes& data, std::size_t length) {
    if (data.size() < length) throw RuntimeError::SubscriptOutOfRange();
}

void RequireRecordIndex(int index) {
    if (index < 0 || index >= RecordCount) throw RuntimeError::SubscriptOutOfRange();
}

void RequireByteValue(int32_t value) {
    if (value < 0 || value > LargestByte) throw RuntimeError::Overflow();
}

bool HoldsItem(const SlotRec& slot) {
    return slot.Item > 0;
}
bool HoldsTwoSlotItem(const SlotRec& slot) {
    return HoldsItem(slot) && slot.TwoSlot;
}
bool HoldsSingleItem(const SlotRec& slot) {
    return HoldsItem(slot) && !slot.TwoSlot;
}
bool HoldSameTwoSlotItem(const SlotRec& a, const SlotRec& b) {
    return HoldsTwoSlotItem(a) && HoldsTwoSlotItem(b) && a.Item == b.Item;
}

// The records of one save, in the order they go into the file. There is room for ten and no
// more: the byte after the tenth is the carried item's. A slot whose records do not fit whole is
// noted rather than written, so no half of a two-slot item is ever written alone.
class RecordList {
  public:
    void AddPair(const SlotRec& slot, int32_t from) {
        if (records_.size() + 2 > RecordCount) {
            left_.push_back(from);
            return;
        }
        records_.push_back(Record(slot, FirstHalf));
        records_.push_back(Record(slot, SecondHalf));
    }
    void AddSingle(const SlotRec& slot, int32_t from) {
        if (records_.size() + 1 > RecordCount) {
            left_.push_back(from);
            return;
        }
        records_.push_back(Record(slot, SingleItem));
    }
    const std::vector<InventoryRecord>& Records() const { return records_; }
    // The slots whose records did not fit, in slot order.
    std::vector<int32_t> LeftOut() const {
        std::vector<int32_t> leftOut = left_;
        std::sort(leftOut.begin(), leftOut.end());
        return leftOut;
    }

  private:
    // The caller has checked that the item fits a byte.
    static InventoryRecord Record(const SlotRec& slot, RecordPart part) {
        return {static_cast<uint8_t>(slot.Item), slot.Count, part, 0};
    }
    std::vector<InventoryRecord> records_;
    std::vector<int32_t> left_;
};

void RequireStorableItems(const SlotTable& inventory, int32_t lastSlot) {
    for (int32_t slot = 0; slot <= lastSlot; ++slot)
        if (inventory[slot].Item > LargestByte) throw RuntimeError::Overflow();
}

// The editor's own choices keep a two-slot item in an even slot and its partner. A loaded file
// can put one anywhere, since loading reads record j into slot j. A two-slot item in an odd slot
// that shares it with neither the even slot before it nor, within the even slots written as
// pairs, the even slot after it would otherwise be dropped by both passes; it is written as a
// whole pair of its own instead, so the player's item survives the save.
bool IsLoneOddTwoSlotItem(const SlotTable& inventory, int32_t odd, int32_t lastSlot) {
    const SlotRec& slot = inventory[odd];
    if (!HoldsTwoSlotItem(slot)) return false;
    if (HoldSameTwoSlotItem(slot, inventory[odd - 1])) return false;
    const int32_t nextEven = odd + 1;
    const bool nextEvenWritesPairs = nextEven < lastSlot;
    return !(nextEvenWritesPairs && HoldSameTwoSlotItem(slot, inventory[nextEven]));
}

// First the two-slot items, then the single items, each in slot order. A loaded file can also
// put a single item beside a two-slot item in the even slot; both are kept, so five such pairs
// ask for fifteen records.
RecordList PlanRecords(const SlotTable& inventory, int32_t lastSlot) {
    RecordList list;
    for (int32_t even = 0; even < lastSlot; even += 2) {
        if (HoldsTwoSlotItem(inventory[even])) list.AddPair(inventory[even], even);
        if (IsLoneOddTwoSlotItem(inventory, even + 1, lastSlot)) list.AddPair(inventory[even + 1], even + 1);
    }
    for (int32_t slot = 0; slot <= lastSlot; ++slot)
        if (HoldsSingleItem(inventory[slot])) list.AddSingle(inventory[slot], slot);
    return list;
}

void ClearInventory(Bytes& data) {
    std::fill(data.begin() + InventoryRecordsStart, data.begin() + InventoryRecordsEnd, 0);
}

}  // namespace

InventoryRecord ReadRecord(const Bytes& data, int index) {
    RequireRecordIndex(index);
    const std::size_t at = RecordOffset(index);
    RequireLength(data, at + RecordSize);
    return {data[at], data[at + 1], data[at + PartByte], data[at + ReservedByte]};
}

void WriteRecord(Bytes& data, int index, const InventoryRecord& record) {
    RequireRecordIndex(index);
    const std::size_t at = RecordOffset(index);
    RequireLength(data, at + RecordSize);
    data[at] = record.Item;
    data[at + 1] = record.Count;
    data[at + PartByte] = record.Part;
    data[at + ReservedByte] = record.Reserved;
}

uint8_t ReadByte(const Bytes& data, std::size_t offset) {
    RequireLength(data, offset + 1);
    return data[offset];
}

void StoreByte(Bytes& data, std::size_t offset, int32_t value) {
    RequireByteValue(value);
    RequireLength(data, offset + 1);
    data[offset] = static_cast<uint8_t>(value);
}

int32_t ReadElapsedSeconds(const Bytes& data) {
    return ReadByte(data, ElapsedSecondsHighByte) * ByteRange + ReadByte(data, ElapsedSecondsLowByte);
}

PlayTime SplitPlayTime(int32_t totalSeconds) {
    const int32_t hours = totalSeconds / SecondsPerHour;
    const int32_t minutes = (totalSeconds - hours * SecondsPerHour) / SecondsPerMinute;
    const int32_t seconds = totalSeconds - hours * SecondsPerHour - minutes * SecondsPerMinute;
    return {hours, minutes, seconds};
}

int32_t JoinPlayTime(double hours, double minutes, double seconds) {
    const double total = hours * SecondsPerHour + minutes * SecondsPerMinute;
    return ToInt32(total + seconds);
}

void StoreElapsedSeconds(Bytes& data, int32_t totalSeconds) {
    if (totalSeconds < 0) throw RuntimeError::Overflow();
    const int32_t low = totalSeconds % ByteRange;
    const int32_t high = totalSeconds / ByteRange;
    RequireByteValue(high);
    RequireLength(data, ElapsedSecondsHighByte + 1);
    StoreByte(data, ElapsedSecondsLowByte, low);
    StoreByte(data, ElapsedSecondsHighByte, high);
}

void PackInventory(Bytes& data, const SlotTable& inventory, int32_t lastSlot) {
    RequireLength(data, InventoryRecordsEnd);
    // Only inventory slots are packed, whatever the caller passes.
    lastSlot = std::min(lastSlot, LastInventorySlot);
    RequireStorableItems(inventory, lastSlot);
    const RecordList plan = PlanRecords(inventory, lastSlot);
    if (std::vector<int32_t> leftOut = plan.LeftOut(); !leftOut.empty()) throw InventoryDoesNotFit(std::move(leftOut));
    const std::vector<InventoryRecord>& records = plan.Records();
    ClearInventory(data);
    for (std::size_t i = 0; i < records.size(); ++i) WriteRecord(data, static_cast<int>(i), records[i]);
}

}  // namespace SaveLayout
