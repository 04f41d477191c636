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

// Item numbers of the game (data/SWXData.dat row n is item n).
enum Item : int32_t {
    NoItem = 0,
    HandgunLeon = 2,
    HandgunClaire = 3,
    Shotgun = 7,
    GrenadeLauncher = 9,
    SubMachineGun = 15,
    Beretta = 19,
    HandgunBullets = 20,
    ShotgunShells = 21,
    GrenadeRounds = 24,
    InkRibbon = 30,
    FirstAidSpray = 35,
    GreenHerb = 38,
    RedHerb = 39,
    BlueHerb = 40,
    MixedHerbGreenRed = 42,
    Lighter = 47,
    Lockpick = 48,
    RedKeycard = 52,
    SpadeKey = 89,
};

// Items the game shows no count for are saved with 1.
constexpr uint8_t Uncounted = 1;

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
    {.namePrefix = "Claire",
     .inventorySize = 10,
     .costume = 3,
     .inventory = {{SubMachineGun, 100, true},
                   {SubMachineGun, 100, true},
                   {HandgunClaire, 13},
                   {GrenadeLauncher, 6},
                   {HandgunBullets, 34},
                   {GrenadeRounds, 12},
                   {GreenHerb, Uncounted},
                   {MixedHerbGreenRed, Uncounted},
                   {FirstAidSpray, Uncounted},
                   {RedKeycard, Uncounted}},
     .equipped = HandgunClaire,
     .carried = Lockpick},
    {.namePrefix = "leon",
     .inventorySize = 8,
     .costume = 0,
     .inventory = {{HandgunLeon, 15},
                   {Shotgun, 5},
                   {HandgunBullets, 26},
                   {ShotgunShells, 14},
                   {RedHerb, Uncounted},
                   {InkRibbon, 3},
                   {BlueHerb, Uncounted},
                   {SpadeKey, Uncounted}},
     .equipped = Shotgun,
     .carried = Lighter},
    {.namePrefix = "SHERRY",
     .inventorySize = 8,
     .costume = 15,
     .inventory = {{Beretta, 13}, {HandgunBullets, 45}, {GreenHerb, Uncounted}},
     .equipped = Beretta,
     .carried = NoItem},
}};

const Game& GameOf(int index) {
    return Games[index % Games.size()];
}

SaveLayout::Bytes Encode(const Game& game, int index) {
    using namespace SaveLayout;
    // Every byte the editor does not read holds a filler, as in the demo saves.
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
    // The counters differ from save to save, as a player's would.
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
    return QString("%1 %2")
        .arg(QString::fromLatin1(GameOf(index).namePrefix))
        .arg(number, NumberDigits, 10, QChar('0'));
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
