// Writes a few save files for trying the editor out: a Leon game with the side pack, a Claire game
// without it and a game of Ada, whose costume the editor leaves alone.
#include "GameSaves.h"

#include "editor/SaveLayout.h"

#include <QDir>

#include <vector>

namespace {

using namespace GameSaves;

constexpr int DemoFileLength = 8192;

int32_t Seconds(int32_t hours, int32_t minutes, int32_t seconds) {
    return SaveLayout::JoinPlayTime(hours, minutes, seconds);
}

struct DemoSave {
    const char* name;
    Game game;
};

// Costume codes: 2 Leon with the side pack, 1 Claire in her original costume, 14 Ada.
const std::vector<DemoSave> DemoSaves = {
    {"Leon A",
     {.inventorySize = 10,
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
      .elapsedSeconds = Seconds(1, 47, 23),
      .saves = 12,
      .spraysUsed = 2}},
    {"Claire B",
     {.inventorySize = 8,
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
      .elapsedSeconds = Seconds(2, 58, 10),
      .saves = 7,
      .spraysUsed = 0}},
    {"Ada",
     {.inventorySize = 8,
      .costume = 14,
      .inventory = {{Beretta, 13},
                    {HandgunBullets, 45},
                    {GreenHerb, Uncounted},
                    {RedHerb, Uncounted},
                    {SpadeKey, Uncounted}},
      .equipped = Beretta,
      .carried = NoItem,
      .elapsedSeconds = Seconds(0, 41, 5),
      .saves = 3,
      .spraysUsed = 1}},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    for (const DemoSave& save : DemoSaves)
        ok &= Write(folder + "/" + save.name + ".resident2", Encode(save.game, DemoFileLength));
    return ok ? 0 : 1;
}
