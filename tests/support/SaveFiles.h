#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The bytes of a save file for a test. The fields are placed at their offsets as written out here,
// not through the editor's own layout module, so that a wrong offset there shows in the tests.
// Every other byte holds a filler that depends on its offset, so that a byte moved, lost or
// changed shows too. Fields start as an eight-slot Leon game with nothing in it.
class SaveFileBytes {
  public:
    static constexpr int DefaultLength = 2048;

    explicit SaveFileBytes(int length = DefaultLength);

    SaveFileBytes& Elapsed(int seconds);     // 512 low, 513 high
    SaveFileBytes& InventorySize(int size);  // 520
    SaveFileBytes& Costume(int code);        // 522
    SaveFileBytes& Equipped(int item);       // 536
    SaveFileBytes& Sprays(int used);         // 542
    SaveFileBytes& Saves(int count);         // 544
    SaveFileBytes& Record(int index, int item, int count, int part = 0, int reserved = 0);  // 1432 + 4i
    SaveFileBytes& Carried(int item);                                                       // 1472
    SaveFileBytes& Byte(int offset, int value);

    int Length() const { return static_cast<int>(bytes_.size()); }
    const QByteArray& Bytes() const { return bytes_; }
    std::vector<uint8_t> Vector() const;

    // The filler of an opaque byte.
    static uint8_t Filler(int offset);

  private:
    QByteArray bytes_;
};

// Writes a file of these bytes; returns false when it could not be written.
bool WriteSaveFile(const QString& path, const QByteArray& bytes);
