#pragma once

#include "platform/Platform.h"
#include "startup/ItemDefs.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class frmMain;
class frmAbout;

inline const QString ProgramTitle = "Stashwerk 2";
inline const QString SaveFileExtension = ".resident2";

struct ProgramVersion {
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Revision = 2;
};
// "1.0.2"
QString ProgramVersionText();

constexpr int ItemTableRows = 257;  // rows 0 to 256
constexpr int SlotTableRows = 14;   // rows 0 to 13; 12 and 13 are never used

// One edited slot: the item's row (0 for empty), its count (255 for infinite) and the item's
// two-slot flag.
struct SlotRec {
    int32_t Item = 0;
    uint8_t Count = 0;
    bool TwoSlot = false;
};

// The program-wide module: its state lives for the whole run, and Main starts the program.
class MGlobal {
public:
    explicit MGlobal(Platform& platform);
    ~MGlobal();
    MGlobal(const MGlobal&) = delete;
    MGlobal& operator=(const MGlobal&) = delete;

    // Finds the save directory, checks the item definitions file and the save files, shows the
    // splash, reads the item table, opens the editor window on the first save file. When it
    // returns without an editor window, the program ends.
    void Main();

    // The item table step of Main: fills ItemDefs and ItemCount from the item definitions file.
    // Raises RuntimeError when the file cannot be read, a count does not fit ("Overflow") or the file
    // holds more lines than the table has rows ("Subscript out of range").
    void ReadItemTable();

    // Program-wide state.
    std::array<ItemDef, ItemTableRows> ItemDefs{};
    int32_t ItemCount = 0;
    QString SavePath;
    QString SavePathSource;
    std::array<SlotRec, SlotTableRows> Slots{};

    Platform& platform;

    // The two windows: the editor exists from start-up on; the About window only while loaded.
    std::unique_ptr<frmMain> MainForm;
    QPointer<frmAbout> AboutForm;

private:
    bool FindSavePath();
    bool RegistryHasSavePath();
    void LoadItemRow(const QString& line);
    void StartupFailed(const QString& description);

    std::unique_ptr<RegistryReader> registry_;
};
