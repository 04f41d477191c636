/*
 * Builds save file bytes in memory and writes them to disk. The constructor covers the buffer with
 * filler and then sets the known fields over it; the setters all end in Byte, which ignores
 * offsets outside the buffer, so a shorter file can be built with the same calls.
 */
#include "support/SaveFiles.h"

#include <QFile>

namespace {

constexpr int InventoryRecordsAt = 1432;
constexpr int RecordBytes = 4;
constexpr int InventoryRecords = 10;

}  // namespace

SaveFileBytes::SaveFileBytes(int length) : bytes_(length, '\0') {
    for (int i = 0; i < length; ++i) bytes_[i] = static_cast<char>(Filler(i));
    Elapsed(0).InventorySize(8).Costume(0).Equipped(0).Sprays(0).Saves(0).Carried(0);
    for (int i = 0; i < InventoryRecords; ++i) Record(i, 0, 0);
}

uint8_t SaveFileBytes::Filler(int offset) {
    // Offsets 0, 1 and 2 give 7, 138 and 13 (269 & 0xFF). The factor is odd, so values repeat only
    // every 256 bytes.
    return static_cast<uint8_t>((offset * 131 + 7) & 0xFF);
}

SaveFileBytes& SaveFileBytes::Byte(int offset, int value) {
    if (offset >= 0 && offset < bytes_.size()) bytes_[offset] = static_cast<char>(value & 0xFF);
    return *this;
}

SaveFileBytes& SaveFileBytes::Elapsed(int seconds) {
    // 300 seconds is stored as 44 and 1.
    return Byte(512, seconds % 256).Byte(513, seconds / 256);
}
SaveFileBytes& SaveFileBytes::InventorySize(int size) {
    return Byte(520, size);
}
SaveFileBytes& SaveFileBytes::Costume(int code) {
    return Byte(522, code);
}
SaveFileBytes& SaveFileBytes::Equipped(int item) {
    return Byte(536, item);
}
SaveFileBytes& SaveFileBytes::Sprays(int used) {
    return Byte(542, used);
}
SaveFileBytes& SaveFileBytes::Saves(int count) {
    return Byte(544, count);
}
SaveFileBytes& SaveFileBytes::Carried(int item) {
    return Byte(1472, item);
}

SaveFileBytes& SaveFileBytes::Record(int index, int item, int count, int part, int reserved) {
    // Record 9 starts at 1468 and ends at 1471, right before the carried item.
    const int at = InventoryRecordsAt + RecordBytes * index;
    return Byte(at, item).Byte(at + 1, count).Byte(at + 2, part).Byte(at + 3, reserved);
}

std::vector<uint8_t> SaveFileBytes::Vector() const {
    return {bytes_.begin(), bytes_.end()};
}

bool WriteSaveFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}
