// The costume list, the character a costume code stands for, and the portrait.
#include "editor/frmMain.h"

#include <iterator>
#include <span>

namespace {

struct Costume {
    const char* text;
    int32_t code;
};

// Leon's costumes carry the even codes, Claire's the odd ones.
constexpr Costume LeonCostumes[] = {
    {"Original", 0},           {"Sidepack", 2},    {"Wounded", 4},
    {"Sidepack & Wounded", 6}, {"Alternate 1", 8}, {"Alternate 2", 10},
};
constexpr Costume ClaireCostumes[] = {
    {"Original", 1}, {"Sidepack", 3}, {"No Vest", 5}, {"Sidepack & No Vest", 7}, {"Alternate", 9},
};

struct Character {
    const char* name;
    int32_t portrait;  // column in picChars
};

constexpr Character Leon{"Leon", 0};
constexpr Character Claire{"Claire", 1};
constexpr Character Unknown{"<unknown>", 5};

// Codes 0 to 15; the costumes of Leon and Claire alternate up to 10.
constexpr Character Characters[] = {
    Leon, Claire, Leon, Claire,       Leon,        Claire,       Leon,       Claire,
    Leon, Claire, Leon, {"Chris", 2}, {"Hunk", 4}, {"To-Fu", 4}, {"Ada", 3}, {"Sherry", 4},
};

constexpr int32_t PortraitWidth = 78;
constexpr int32_t PortraitHeight = 80;
// The plain cell shown for a character the sheet has no portrait of.
constexpr int32_t BlankPortrait = 4;

const Character& CharacterFor(int32_t code) {
    if (code < 0 || code >= static_cast<int32_t>(std::size(Characters))) return Unknown;
    return Characters[code];
}

}  // namespace

QString frmMain::FillCostumeList() {
    cboCostume->Clear();
    const bool leon = CostumeCode % 2 == 0;
    const std::span<const Costume> table = leon ? std::span<const Costume>(LeonCostumes) : ClaireCostumes;
    for (const Costume& costume : table) AddCostume(costume.text, costume.code);
    return leon ? "Leon Costume:" : "Claire Costume:";
}

void frmMain::AddCostume(const QString& text, int32_t code) {
    cboCostume->AddItem(text);
    cboCostume->SetItemData(cboCostume->NewIndex(), code);
}

void frmMain::IdentifyCharacter() {
    const Character& character = CharacterFor(CostumeCode);
    CharacterName = character.name;
    CharacterIndex = character.portrait;
}

void frmMain::SelectCostume(int32_t code) {
    cboCostume->SetListIndex(-1);
    for (int i = 0; i < cboCostume->ListCount(); ++i) {
        if (cboCostume->ItemData(i) == code) {
            cboCostume->SetListIndex(i);  // raises cboCostume_Click
            return;
        }
    }
}

void frmMain::cboCostume_Click() {
    const int index = cboCostume->ListIndex();
    if (index < 0) return;
    CostumeCode = cboCostume->ItemData(index);
    IdentifyCharacter();
    CopyPortrait();
}

void frmMain::CopyPortrait() {
    const int32_t column =
        CharacterIndex >= 0 && CharacterIndex < BlankPortrait ? CharacterIndex : BlankPortrait;
    const RegionRect& r = Regions[RegionPortrait];
    canvas().BitBlt(r.X, r.Y, PortraitWidth, PortraitHeight, picChars, column * PortraitWidth, 0);
}
