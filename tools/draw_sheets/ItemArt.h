#pragma once

#include <QColor>

// What an item's picture shows: the kind of shape, its colours and, for shapes with several forms, which one.
enum class Shape {
    Blank,
    // weapons
    Knife,
    Pistol,
    Revolver,
    Shotgun,
    GrenadeLauncher,
    Bowgun,
    Sparkshot,
    SubMachineGun,
    Flamethrower,
    RocketLauncher,
    GatlingGun,
    // ammunition
    AmmoBox,
    Rounds,
    Shells,
    Grenades,
    FuelTank,
    Battery,
    Magazine,
    Bolts,
    // supplies
    Ribbon,
    GunParts,
    Spray,
    Canister,
    Bottle,
    Herb,
    MixedHerb,
    Ampoule,
    Flask,
    VaccineCartridge,
    // tools and key items
    Key,
    Keycard,
    Lighter,
    Lockpick,
    Photo,
    Valve,
    Jewel,
    Relief,
    ChessPlug,
    Detonator,
    Explosive,
    Bomb,
    Crank,
    Film,
    Medal,
    Cogwheel,
    Hook,
    Fuse,
    FuseCase,
    JointPlug,
    Cord,
    Disk,
};

// Variants of the shapes that come in several forms.
enum PistolKind { PlainPistol, CustomPistol };
enum RevolverKind { MagnumRevolver, LongMagnum, SingleAction };
enum ShotgunKind { PumpShotgun, CutDownShotgun };
enum KeyHead {
    RingHead,
    SpadeHead,
    DiamondHead,
    HeartHead,
    ClubHead,
    ArrowDownHead,
    ArrowUpHead,
    StarHead,
    BoltHead,
    SquareHead,
    TagHead,
    OrnateHead,
    GunHead
};
enum KeycardKind { PlainCard, CompanyCard };
enum GunPartKind { HandgunPart, MagnumPart, ShotgunPart };
enum PhotoKind { ChildPhoto, CouplePhoto };
enum Emblem { Serpent, Jaguar, JaguarLeft, JaguarRight, Eagle, Unicorn, Wolf };
enum ChessFigure { Bishop, Rook, Knight, King };

struct ItemArt {
    Shape shape = Shape::Blank;
    QColor main;    // body colour
    QColor accent;  // second colour: grip, band, label, second leaf
    QColor third;   // third leaf of a mixed herb
    int variant = 0;
    int amount = 0;               // leaves of a herb, rounds in a handful
    const char* letter = "";      // a letter drawn on the item (films)
    const char* label = nullptr;  // small-cell lettering where the item's name is too long for it
};

// The picture of item number n (0 to 99); any other number gets a blank picture.
const ItemArt& ArtFor(int item);
