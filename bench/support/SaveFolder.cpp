#include "support/SaveFolder.h"

#include "editor/SaveLayout.h"
#include "startup/MGlobal.h"

#include <QDir>
#include <QFile>

#include <array>
#include <vector>

namespace {

constexpr int SaveFileLength = 8192;
// A prime that divides none of the folder sizes, so that index x Stride modulo the size numbers
// the saves without repeats and out of order.
constexpr int Stride = 7919;
constexpr int NumberDigits = 5;

struct Slot {
    int32_t item;
    uint8_t count;
    bool twoSlot = false;
};

struct Game {
    const char* namePrefix;
    int inventorySize;
    uint8_t costume;
    std::vector<Slot> inventory;
    int32_t equipped;
    int32_t carried;
};

// Costume codes: 3 Claire with the side pack, 0 Leon in his original costume, 15 Sherry.
const std::array<Game, 3> Games = {{
    {"Claire", 10, 3,
     {{15, 100, true}, {15, 100, true}, {3, 13}, {9, 6}, {20, 34}, {24, 12}, {38, 1}, {42, 1}, {35, 1}, {52, 1}},
     3, 48},
    {"leon", 8, 0, {{2, 15}, {7, 5}, {20, 26}, {21, 14}, {39, 1}, {30, 3}, {40, 1}, {89, 1}}, 7, 47},
    {"SHERRY", 8, 15, {{19, 13}, {20, 45}, {38, 1}}, 19, 0},
}};

const Game& GameOf(int index) { return Games[index % Games.size()]; }

SaveLayout::Bytes Encode(const Game& game, int index) {
    using namespace SaveLayout;
    Bytes bytes(SaveFileLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 37 + 11) & 0xFF);
    SlotTable table{};
    for (std::size_t i = 0; i < game.inventory.size(); ++i)
        table[i] = SlotRec{game.inventory[i].item, game.inventory[i].count, game.inventory[i].twoSlot};
    PackInventory(bytes, table, game.inventorySize - 1);
    StoreByte(bytes, InventorySizeByte, game.inventorySize);
    StoreByte(bytes, CostumeCodeByte, game.costume);
    StoreByte(bytes, EquippedItemByte, game.equipped);
    StoreByte(bytes, CarriedItemByte, game.carried);
    StoreByte(bytes, SaveCountByte, index % 100);
    StoreByte(bytes, SpraysUsedByte, index % 7);
    StoreElapsedSeconds(bytes, (index * 37) % 32000);
    return bytes;
}

bool WriteFile(const QString& path, const SaveLayout::Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto length = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), length) == length;
}

}  // namespace

namespace SaveFolder {

QString SaveName(int index, int count) {
    const int number = static_cast<int>((static_cast<long long>(index) * Stride) % count);
    return QString("%1 %2").arg(QString::fromLatin1(GameOf(index).namePrefix)).arg(number, NumberDigits, 10, QChar('0'));
}

bool Write(const QString& folder, int count) {
    if (count % Stride == 0 || !QDir().mkpath(folder)) return false;  // the names would repeat
    for (int i = 0; i < count; ++i) {
        const QString path = folder + "/" + SaveName(i, count) + SaveFileExtension;
        if (!WriteFile(path, Encode(GameOf(i), i))) return false;
    }
    return true;
}

}  // namespace SaveFolder
