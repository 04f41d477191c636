#include "support/SaveFolder.h"

#include "GameSaves.h"
#include "editor/SaveLayout.h"
#include "startup/MGlobal.h"

#include <QDir>

#include <array>
#include <vector>

namespace {

constexpr int SaveFileLength = 8192;
// A prime that divides none of the folder sizes, so that index x Stride modulo the size numbers
// the saves without repeats and out of order.
constexpr int Stride = 7919;
constexpr int NumberDigits = 5;

using namespace GameSaves;

struct BenchGame {
    const char* namePrefix;
    Game game;  // its counters are set per save
};

// Costume codes: 3 Claire with the side pack, 0 Leon in his original costume, 15 Sherry.
const std::array<BenchGame, 3> Games = {{
    {"Claire",
     {.inventorySize = 10,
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
      .carried = Lockpick}},
    {"leon",
     {.inventorySize = 8,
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
      .carried = Lighter}},
    {"SHERRY",
     {.inventorySize = 8,
      .costume = 15,
      .inventory = {{Beretta, 13}, {HandgunBullets, 45}, {GreenHerb, Uncounted}},
      .equipped = Beretta,
      .carried = NoItem}},
}};

const BenchGame& GameOf(int index) {
    return Games[index % Games.size()];
}

// The counters differ from save to save, as a player's would.
SaveLayout::Bytes EncodeSave(int index) {
    Game game = GameOf(index).game;
    game.saves = index % 100;
    game.spraysUsed = index % 7;
    game.elapsedSeconds = (index * 37) % 32000;
    return Encode(game, SaveFileLength);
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
        if (!GameSaves::Write(path, EncodeSave(i))) return false;
    }
    return true;
}

}  // namespace SaveFolder
