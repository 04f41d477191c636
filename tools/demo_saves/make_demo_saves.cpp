// Writes a few save files for trying the editor out: a Leon game with the side pack, a Claire game
// without it and a game of Ada, whose costume the editor leaves alone. The fields the editor shows
// hold values a player could have; every other byte is a fixed filler, which the editor must pass
// through unchanged. The inventories are packed by the editor's own code, as a save by the editor
// would leave them.
#include "editor/SaveLayout.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <vector>

namespace {

constexpr int DemoFileLength = 8192;

// Item numbers of the game (data/SWXData.dat row n is item n).
enum Item : int32_t {
    NoItem = 0,
    HandgunLeon = 2,
    HandgunClaire = 3,
    Shotgun = 7,
    GrenadeLauncher = 9,
    Bowgun = 12,
    SubMachineGun = 15,
    Beretta = 19,
    HandgunBullets = 20,
    ShotgunShells = 21,
    GrenadeRounds = 24,
    BowgunBolts = 29,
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

struct DemoSlot {
    int32_t item;
    uint8_t count;
    bool twoSlot = false;
};

struct PlayTime {
    int32_t hours, minutes, seconds;
};

struct DemoSave {
    const char* name;
    int inventorySize;
    uint8_t costume;
    std::vector<DemoSlot> inventory;
    int32_t equipped;
    int32_t carried;
    PlayTime time;
    int32_t saves;
    int32_t spraysUsed;
};

// Costume codes: 2 Leon with the side pack, 1 Claire in her original costume, 14 Ada.
const std::vector<DemoSave> DemoSaves = {
    {.name = "Leon A",
     .inventorySize = 10,
     .costume = 2,
     .inventory = {{SubMachineGun, 100, true},
                   {SubMachineGun, 100, true},
                   {HandgunLeon, 15},
                   {Shotgun, 5},
                   {HandgunBullets, 34},
                   {ShotgunShells, 14},
                   {GreenHerb, Uncounted},
                   {MixedHerbGreenRed, Uncounted},
                   {FirstAidSpray, Uncounted},
                   {RedKeycard, Uncounted}},
     .equipped = HandgunLeon,
     .carried = Lighter,
     .time = {1, 47, 23},
     .saves = 12,
     .spraysUsed = 2},
    {.name = "Claire B",
     .inventorySize = 8,
     .costume = 1,
     .inventory = {{HandgunClaire, 13},
                   {GrenadeLauncher, 6},
                   {Bowgun, 18},
                   {HandgunBullets, 26},
                   {GrenadeRounds, 12},
                   {BowgunBolts, 30},
                   {BlueHerb, Uncounted},
                   {InkRibbon, 3}},
     .equipped = GrenadeLauncher,
     .carried = Lockpick,
     .time = {2, 58, 10},
     .saves = 7,
     .spraysUsed = 0},
    {.name = "Ada",
     .inventorySize = 8,
     .costume = 14,
     .inventory = {{Beretta, 13},
                   {HandgunBullets, 45},
                   {GreenHerb, Uncounted},
                   {RedHerb, Uncounted},
                   {SpadeKey, Uncounted}},
     .equipped = Beretta,
     .carried = NoItem,
     .time = {0, 41, 5},
     .saves = 3,
     .spraysUsed = 1},
};

SaveLayout::Bytes Filler() {
    SaveLayout::Bytes bytes(DemoFileLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 37 + 11) & 0xFF);
    return bytes;
}

SaveLayout::SlotTable Inventory(const DemoSave& save) {
    SaveLayout::SlotTable table{};
    for (std::size_t i = 0; i < save.inventory.size(); ++i) {
        const DemoSlot& slot = save.inventory[i];
        table[i] = SlotRec{slot.item, slot.count, slot.twoSlot};
    }
    return table;
}

SaveLayout::Bytes Encode(const DemoSave& save) {
    using namespace SaveLayout;
    Bytes bytes = Filler();
    PackInventory(bytes, Inventory(save), save.inventorySize - 1);
    StoreByte(bytes, InventorySizeByte, save.inventorySize);
    StoreByte(bytes, CostumeCodeByte, save.costume);
    StoreByte(bytes, EquippedItemByte, save.equipped);
    StoreByte(bytes, CarriedItemByte, save.carried);
    StoreByte(bytes, SaveCountByte, save.saves);
    StoreByte(bytes, SpraysUsedByte, save.spraysUsed);
    StoreElapsedSeconds(bytes, JoinPlayTime(save.time.hours, save.time.minutes, save.time.seconds));
    return bytes;
}

bool Write(const QString& path, const SaveLayout::Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    for (const DemoSave& save : DemoSaves) ok &= Write(folder + "/" + save.name + ".resident2", Encode(save));
    return ok ? 0 : 1;
}
