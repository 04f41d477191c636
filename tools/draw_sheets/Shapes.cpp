/*
 * Maps each kind of picture to its design size and its drawing function. EntryFor is the single
 * lookup: ShapeSize returns the size, which Sheets.cpp uses to scale and centre the picture, and
 * DrawShape then calls the function on the painter so prepared. Size and function belong together,
 * since a drawing that outgrows its stated size is still scaled and centred by that size. Nothing
 * is stored between calls.
 */
#include "Shapes.h"

#include "ShapeParts.h"

namespace {

using DrawFunction = void (*)(QPainter&, const ItemArt&, const Detail&);

struct ShapeEntry {
    QSizeF size;
    DrawFunction draw;
};

// Takes the place of a picture where there is none, so DrawShape can call the pointer of the entry
// without a null check.
void DrawNothing(QPainter&, const ItemArt&, const Detail&) {}

// One-slot guns fill the width of a small cell; two-slot guns that of two cells.
constexpr qreal OneSlotWidth = 72;
// Both widths match the picture area of the small sheet, 80 - 2 * 4 = 72 and 160 - 2 * 4 = 152, so
// a gun is drawn there at scale 1.
constexpr qreal TwoSlotWidth = 152;

// The switch has no default, so a compiler that checks enum switches can point out a Shape added
// without an entry.
ShapeEntry EntryFor(Shape shape) {
    switch (shape) {
        case Shape::Blank:
            // The size is not zero because Picture in Sheets.cpp divides by its width and height.
            return {{1, 1}, DrawNothing};
        case Shape::Knife:
            return {{OneSlotWidth, 24}, DrawKnife};
        case Shape::Pistol:
            return {{OneSlotWidth, 40}, DrawPistol};
        case Shape::Revolver:
            return {{OneSlotWidth, 36}, DrawRevolver};
        case Shape::Shotgun:
            return {{OneSlotWidth, 26}, DrawShotgun};
        case Shape::GrenadeLauncher:
            return {{OneSlotWidth, 36}, DrawGrenadeLauncher};
        case Shape::Bowgun:
            return {{OneSlotWidth, 36}, DrawBowgun};
        case Shape::Sparkshot:
            return {{TwoSlotWidth, 38}, DrawSparkshot};
        case Shape::SubMachineGun:
            return {{TwoSlotWidth, 38}, DrawSubMachineGun};
        case Shape::Flamethrower:
            return {{TwoSlotWidth, 38}, DrawFlamethrower};
        case Shape::RocketLauncher:
            return {{TwoSlotWidth, 36}, DrawRocketLauncher};
        case Shape::GatlingGun:
            return {{TwoSlotWidth, 40}, DrawGatlingGun};
        case Shape::AmmoBox:
            // 48 units keep scale 1 beside a two-digit count, which leaves 72 - 20 = 52. Beside a
            // percentage only 36 are left, and the picture shrinks to 36 / 48 = 0.75.
            return {{48, 40}, DrawAmmoBox};
        case Shape::Rounds:
            return {{48, 40}, DrawRounds};
        case Shape::Shells:
            return {{48, 40}, DrawShells};
        case Shape::Grenades:
            return {{48, 40}, DrawGrenades};
        case Shape::FuelTank:
            return {{48, 36}, DrawFuelTank};
        case Shape::Battery:
            return {{48, 38}, DrawBattery};
        case Shape::Magazine:
            return {{48, 40}, DrawMagazine};
        case Shape::Bolts:
            return {{48, 40}, DrawBolts};
        case Shape::Ribbon:
            return {{48, 40}, DrawRibbon};
        case Shape::GunParts:
            return {{60, 34}, DrawGunParts};
        case Shape::Spray:
            return {{48, 42}, DrawSpray};
        case Shape::Canister:
            return {{48, 42}, DrawCanister};
        case Shape::Bottle:
            return {{48, 42}, DrawBottle};
        case Shape::Herb:
            return {{48, 42}, DrawHerb};
        case Shape::MixedHerb:
            return {{48, 42}, DrawMixedHerb};
        case Shape::Ampoule:
            return {{48, 42}, DrawAmpoule};
        case Shape::Flask:
            return {{48, 42}, DrawFlask};
        case Shape::VaccineCartridge:
            return {{56, 36}, DrawVaccineCartridge};
        case Shape::Key:
            return {{64, 30}, DrawKey};
        case Shape::Keycard:
            return {{50, 34}, DrawKeycard};
        case Shape::Lighter:
            return {{48, 42}, DrawLighter};
        case Shape::Lockpick:
            return {{60, 34}, DrawLockpick};
        case Shape::Photo:
            return {{54, 42}, DrawPhoto};
        case Shape::Valve:
            return {{48, 42}, DrawValve};
        case Shape::Jewel:
            return {{48, 40}, DrawJewel};
        case Shape::Relief:
            return {{48, 42}, DrawRelief};
        case Shape::ChessPlug:
            return {{48, 42}, DrawChessPlug};
        case Shape::Detonator:
            return {{48, 40}, DrawDetonator};
        case Shape::Explosive:
            return {{52, 36}, DrawExplosive};
        case Shape::Bomb:
            return {{56, 40}, DrawBomb};
        case Shape::Crank:
            return {{56, 34}, DrawCrank};
        case Shape::Film:
            return {{56, 38}, DrawFilm};
        case Shape::Medal:
            return {{48, 42}, DrawMedal};
        case Shape::Cogwheel:
            return {{48, 42}, DrawCogwheel};
        case Shape::Hook:
            return {{48, 42}, DrawHook};
        case Shape::Fuse:
            return {{56, 34}, DrawFuse};
        case Shape::FuseCase:
            return {{56, 34}, DrawFuseCase};
        case Shape::JointPlug:
            return {{52, 40}, DrawJointPlug};
        case Shape::Cord:
            return {{56, 40}, DrawCord};
        case Shape::Disk:
            return {{48, 42}, DrawDisk};
    }
    return {{1, 1}, DrawNothing};
}

}  // namespace

QSizeF ShapeSize(const ItemArt& art) {
    return EntryFor(art.shape).size;
}

// A range test on the enum, so it relies on the guns standing together in Shape, with Knife first
// and GatlingGun last.
bool ClearsCountCorner(const ItemArt& art) {
    return art.shape >= Shape::Knife && art.shape <= Shape::GatlingGun;
}

void DrawShape(QPainter& p, const ItemArt& art, const Detail& detail) {
    // Drawing functions may change the painter for good; DrawAmpoule moves and rotates it and does
    // not undo that itself.
    p.save();
    EntryFor(art.shape).draw(p, art, detail);
    p.restore();
}
