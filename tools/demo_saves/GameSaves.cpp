/*
 * Turns a Game description into the bytes of a save file and writes such bytes to disk. Encode
 * first fills the whole length with a repeating pattern, then stores the slots and single values
 * over it. Write returns false if the file cannot be opened or takes fewer bytes than given.
 */
#include "GameSaves.h"

#include <QFile>

namespace GameSaves {

namespace {

SaveLayout::Bytes Filler(std::size_t length) {
    SaveLayout::Bytes bytes(length);
    // Byte 0 is 11, byte 1 is 48, and byte 7 wraps from 270 to 14.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 37 + 11) & 0xFF);
    return bytes;
}

SaveLayout::SlotTable Inventory(const Game& game) {
    SaveLayout::SlotTable table{};
    for (std::size_t i = 0; i < game.inventory.size(); ++i) {
        const Slot& slot = game.inventory[i];
        table[i] = SlotRec{slot.item, slot.count, slot.twoSlot};
    }
    return table;
}

}  // namespace

SaveLayout::Bytes Encode(const Game& game, std::size_t length) {
    using namespace SaveLayout;
    Bytes bytes = Filler(length);
    // Takes the last slot's index, not the count: a size of 8 gives 7.
    PackInventory(bytes, Inventory(game), game.inventorySize - 1);
    StoreByte(bytes, InventorySizeByte, game.inventorySize);
    StoreByte(bytes, CostumeCodeByte, game.costume);
    StoreByte(bytes, EquippedItemByte, game.equipped);
    StoreByte(bytes, CarriedItemByte, game.carried);
    StoreByte(bytes, SaveCountByte, game.saves);
    StoreByte(bytes, SpraysUsedByte, game.spraysUsed);
    StoreElapsedSeconds(bytes, game.elapsedSeconds);
    return bytes;
}

bool Write(const QString& path, const SaveLayout::Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto length = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), length) == length;
}

}  // namespace GameSaves
