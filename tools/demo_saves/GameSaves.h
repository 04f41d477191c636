#pragma once

// Save files made by our own code, for the demo folder and the benchmarks: the fields the editor
// shows hold values a player could have, every other byte a fixed filler that the editor must pass
// through unchanged, and the inventory is packed by the editor's own code, as a save by the editor
// would leave it.
#include "editor/SaveLayout.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace GameSaves {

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

struct Slot {
    int32_t item;
    uint8_t count;
    bool twoSlot = false;
};

struct Game {
    int inventorySize;
    uint8_t costume;
    std::vector<Slot> inventory;  // slot 0 first
    int32_t equipped;
    int32_t carried;
    int32_t elapsedSeconds = 0;
    int32_t saves = 0;
    int32_t spraysUsed = 0;
};

// The bytes of a save file of the given length for the game.
SaveLayout::Bytes Encode(const Game& game, std::size_t length);

// False when the file could not be written whole.
bool Write(const QString& path, const SaveLayout::Bytes& bytes);

}  // namespace GameSaves
