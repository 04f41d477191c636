/*
 * Holds the look of each item in one constant table and hands out single entries by item number.
 * The position in the table is the item number, so the order of the rows carries meaning and no
 * row stores its own number. The rows are built from the palette of named colours above them, and
 * fields that a row leaves out keep the defaults of ItemArt. ArtFor is the way in from outside: it
 * turns numbers beyond the table into a shared blank entry, so a caller gets a usable reference
 * for any int.
 */
#include "ItemArt.h"

#include <array>

namespace {

// The palette has to stay above Art. Objects in one source file are initialised from top to
// bottom, and the rows copy these colours as the table is built, so a colour moved below the table
// might be copied before it has its value. Changing a value here recolours each row that names it.
const QColor Steel(165, 170, 182);
const QColor Gunmetal(112, 118, 132);
const QColor Blued(84, 94, 118);
const QColor Nickel(200, 204, 212);
const QColor Wood(158, 96, 50);
const QColor Grip(62, 62, 70);
const QColor Brass(214, 172, 72);
const QColor Copper(204, 122, 70);
// Reaches from shells, fuel and tools to keys and cards, so a change here shows in unrelated
// items. The red herb has its own HerbRed and can be tuned apart from it.
const QColor Red(212, 48, 48);
const QColor DarkRed(150, 30, 36);
// Olive, Orange and AcidGreen tie launchers to their grenades: rows 9, 10 and 11 use them as
// accent, and rows 24, 25 and 26 use them as body colour in the same order. Swap a colour in one
// group only and the picture of the launcher no longer matches its rounds.
const QColor Olive(116, 132, 74);
const QColor Yellow(232, 194, 46);
const QColor Orange(238, 132, 40);
const QColor AcidGreen(168, 214, 58);
// Also the accent of the spray (35) and the body of the vaccine cartridge (81), so a new green for
// the herbs changes those two as well.
const QColor HerbGreen(72, 178, 62);
const QColor HerbRed(214, 54, 54);
const QColor HerbBlue(66, 124, 228);
// Body colour of the five reliefs, 54 to 58. Their rings and emblems are darker shades worked out
// from it when they are drawn, so it needs enough brightness to leave room for two darker steps.
const QColor Stone(156, 150, 138);
const QColor Gold(228, 184, 64);
const QColor Silver(192, 198, 210);
const QColor White(236, 236, 242);
const QColor Purple(168, 86, 210);
const QColor Teal(70, 184, 170);
// Shared by the blue keycard (53), the unicorn medal's ribbon (71), an ampoule (78) and one joint
// plug (84).
const QColor CardBlue(60, 110, 220);
const QColor Khaki(226, 210, 160);
const QColor DarkGrey(78, 80, 90);

// Both the length of the table and the bound that ArtFor checks, so the two can't drift apart. Too
// many rows fail to compile, but too few compile quietly and leave default, blank entries at the
// end. A row dropped from the middle also shifts each later item down by one: without row 50, item
// 50 would show the jewel of 51.
constexpr int ItemsDrawn = 100;

// One entry per item number, in the numbering of the item table.
const std::array<ItemArt, ItemsDrawn> Art = {{
    {.shape = Shape::Blank},
    {.shape = Shape::Knife, .main = Steel, .accent = Grip},
    {.shape = Shape::Pistol, .main = Gunmetal, .accent = Grip, .variant = PlainPistol},
    {.shape = Shape::Pistol, .main = DarkGrey, .accent = Wood, .variant = PlainPistol},
    {.shape = Shape::Pistol, .main = Steel, .accent = Grip, .variant = CustomPistol},
    {.shape = Shape::Revolver, .main = Steel, .accent = Grip, .variant = MagnumRevolver},
    {.shape = Shape::Revolver, .main = Nickel, .accent = Grip, .variant = LongMagnum},
    {.shape = Shape::Shotgun, .main = Gunmetal, .accent = Wood, .variant = PumpShotgun},
    {.shape = Shape::Shotgun, .main = Blued, .accent = Wood, .variant = CutDownShotgun},
    {.shape = Shape::GrenadeLauncher, .main = Gunmetal, .accent = Olive, .label = "Gren. Launcher"},
    {.shape = Shape::GrenadeLauncher, .main = Gunmetal, .accent = Orange, .label = "Gren. Launcher"},
    {.shape = Shape::GrenadeLauncher, .main = Gunmetal, .accent = AcidGreen, .label = "Gren. Launcher"},
    {.shape = Shape::Bowgun, .main = Gunmetal, .accent = Grip},
    {.shape = Shape::Revolver, .main = Blued, .accent = Wood, .variant = SingleAction},
    {.shape = Shape::Sparkshot, .main = Yellow, .accent = DarkGrey},
    {.shape = Shape::SubMachineGun, .main = Gunmetal, .accent = Grip},
    {.shape = Shape::Flamethrower, .main = Steel, .accent = Red},
    {.shape = Shape::RocketLauncher, .main = Olive, .accent = Red},
    {.shape = Shape::GatlingGun, .main = Steel, .accent = DarkGrey},
    {.shape = Shape::Pistol, .main = Nickel, .accent = Grip, .variant = PlainPistol},
    {.shape = Shape::AmmoBox, .main = Brass, .accent = Copper, .label = "HG Bullets"},
    {.shape = Shape::Shells, .main = Red, .accent = Brass},
    {.shape = Shape::Rounds, .main = Brass, .accent = Copper, .amount = 4},
    {.shape = Shape::FuelTank, .main = Red, .accent = Steel},
    {.shape = Shape::Grenades, .main = Olive, .accent = Brass},
    {.shape = Shape::Grenades, .main = Orange, .accent = Brass},
    {.shape = Shape::Grenades, .main = AcidGreen, .accent = Brass},
    {.shape = Shape::Magazine, .main = Gunmetal, .accent = Brass, .label = "MG Bullets"},
    {.shape = Shape::Battery, .main = DarkGrey, .accent = Yellow, .label = "Spark Battery"},
    {.shape = Shape::Bolts, .main = Steel, .accent = Red},
    {.shape = Shape::Ribbon, .main = DarkGrey, .accent = White},
    {.shape = Shape::Key, .main = Brass, .accent = Brass, .variant = RingHead},
    {.shape = Shape::GunParts, .main = Gunmetal, .accent = Grip, .variant = HandgunPart},
    {.shape = Shape::GunParts, .main = Steel, .accent = Grip, .variant = MagnumPart},
    {.shape = Shape::GunParts, .main = Blued, .accent = Wood, .variant = ShotgunPart},
    {.shape = Shape::Spray, .main = White, .accent = HerbGreen},
    {.shape = Shape::Canister, .main = Silver, .accent = Yellow, .label = "Anti-virus"},
    {.shape = Shape::Bottle, .main = Teal, .accent = Yellow},
    {.shape = Shape::Herb, .main = HerbGreen},
    {.shape = Shape::Herb, .main = HerbRed},
    {.shape = Shape::Herb, .main = HerbBlue},
    {.shape = Shape::MixedHerb, .main = HerbGreen, .accent = HerbGreen, .amount = 2, .label = "Mixed Herb"},
    {.shape = Shape::MixedHerb, .main = HerbGreen, .accent = HerbRed, .amount = 2, .label = "Mixed G+R"},
    {.shape = Shape::MixedHerb, .main = HerbGreen, .accent = HerbBlue, .amount = 2, .label = "Mixed Herb"},
    {.shape = Shape::MixedHerb,
     .main = HerbGreen,
     .accent = HerbGreen,
     .third = HerbGreen,
     .amount = 3,
     .label = "Mixed Herb"},
    {.shape = Shape::MixedHerb,
     .main = HerbGreen,
     .accent = HerbBlue,
     .third = HerbGreen,
     .amount = 3,
     .label = "Mixed Herb"},
    {.shape = Shape::MixedHerb,
     .main = HerbGreen,
     .accent = HerbRed,
     .third = HerbBlue,
     .amount = 3,
     .label = "Mixed G+R+B"},
    {.shape = Shape::Lighter, .main = Silver, .accent = Orange},
    {.shape = Shape::Lockpick, .main = Steel, .accent = Steel},
    {.shape = Shape::Photo, .main = White, .accent = Gold, .variant = ChildPhoto},
    {.shape = Shape::Valve, .main = Red, .accent = Steel},
    {.shape = Shape::Jewel, .main = Red},
    {.shape = Shape::Keycard, .main = Red, .accent = Gold, .variant = PlainCard},
    {.shape = Shape::Keycard, .main = CardBlue, .accent = Gold, .variant = PlainCard},
    {.shape = Shape::Relief, .main = Stone, .variant = Serpent},
    {.shape = Shape::Relief, .main = Stone, .variant = Jaguar},
    {.shape = Shape::Relief, .main = Stone, .variant = JaguarLeft, .label = "Jaguar (left)"},
    {.shape = Shape::Relief, .main = Stone, .variant = JaguarRight, .label = "Jaguar (right)"},
    {.shape = Shape::Relief, .main = Stone, .variant = Eagle},
    {.shape = Shape::ChessPlug, .main = Khaki, .accent = Silver, .variant = Bishop},
    {.shape = Shape::ChessPlug, .main = Khaki, .accent = Silver, .variant = Rook},
    {.shape = Shape::ChessPlug, .main = Khaki, .accent = Silver, .variant = Knight},
    {.shape = Shape::ChessPlug, .main = Khaki, .accent = Silver, .variant = King},
    {.shape = Shape::Key, .main = Silver, .accent = Red, .variant = GunHead, .label = "Weapon Box Key"},
    {.shape = Shape::Detonator, .main = DarkGrey, .accent = Red},
    {.shape = Shape::Explosive, .main = Khaki, .accent = Olive, .label = "Plastic Expl."},
    {.shape = Shape::Bomb, .main = Khaki, .accent = Red, .label = "Bomb + Det."},
    {.shape = Shape::Crank, .main = Steel, .accent = Wood},
    {.shape = Shape::Film, .main = DarkGrey, .accent = Orange, .letter = "A"},
    {.shape = Shape::Film, .main = DarkGrey, .accent = Orange, .letter = "B"},
    {.shape = Shape::Film, .main = DarkGrey, .accent = Orange, .letter = "C"},
    {.shape = Shape::Medal, .main = Silver, .accent = CardBlue, .variant = Unicorn},
    {.shape = Shape::Medal, .main = Gold, .accent = Red, .variant = Eagle},
    {.shape = Shape::Medal, .main = Silver, .accent = Olive, .variant = Wolf},
    {.shape = Shape::Cogwheel, .main = Brass},
    {.shape = Shape::Hook, .main = Steel, .accent = Wood, .label = "Manhole Opnr."},
    {.shape = Shape::Fuse, .main = Silver, .accent = Orange},
    {.shape = Shape::FuseCase, .main = Silver, .accent = DarkGrey},
    {.shape = Shape::Ampoule, .main = CardBlue, .accent = Silver},
    {.shape = Shape::Flask, .main = Teal},
    {.shape = Shape::Film, .main = DarkGrey, .accent = Orange, .letter = "D"},
    {.shape = Shape::VaccineCartridge, .main = HerbGreen, .accent = Silver, .label = "Vacc. Cartridge"},
    {.shape = Shape::Ampoule, .main = Purple, .accent = Gold},
    {.shape = Shape::Key, .main = Gold, .accent = DarkRed, .variant = StarHead},
    {.shape = Shape::JointPlug, .main = CardBlue, .accent = Brass, .label = "Joint Plug (B)"},
    {.shape = Shape::JointPlug, .main = Red, .accent = Brass, .label = "Joint Plug (R)"},
    {.shape = Shape::Cord, .main = DarkGrey, .accent = Silver},
    {.shape = Shape::Photo, .main = White, .accent = Red, .variant = CouplePhoto},
    {.shape = Shape::Key, .main = Brass, .accent = Khaki, .variant = TagHead},
    {.shape = Shape::Key, .main = Silver, .accent = Grip, .variant = SpadeHead},
    {.shape = Shape::Key, .main = Silver, .accent = Red, .variant = DiamondHead},
    {.shape = Shape::Key, .main = Silver, .accent = Red, .variant = HeartHead},
    {.shape = Shape::Key, .main = Silver, .accent = Grip, .variant = ClubHead},
    {.shape = Shape::Key, .main = Steel, .accent = Yellow, .variant = ArrowDownHead, .label = "Panel Key"},
    {.shape = Shape::Key, .main = Steel, .accent = Yellow, .variant = ArrowUpHead, .label = "Panel Key"},
    {.shape = Shape::Key, .main = Brass, .accent = Yellow, .variant = BoltHead, .label = "Power Rm. Key"},
    {.shape = Shape::Disk, .main = DarkGrey, .accent = Silver},
    {.shape = Shape::Keycard, .main = White, .accent = Red, .variant = CompanyCard, .label = "Umbrella Card"},
    {.shape = Shape::Key, .main = Gold, .accent = Gold, .variant = OrnateHead},
    {.shape = Shape::Key, .main = Steel, .accent = Orange, .variant = SquareHead},
}};

// Has the same contents as row 0, a blank shape with defaults elsewhere. It lives at file scope
// because ArtFor returns a reference, which must not point to a local object.
const ItemArt NoArt{};

}  // namespace

// Returns a reference into constant data that lasts until the program ends, so callers may keep it
// and have nothing to free.
const ItemArt& ArtFor(int item) {
    // Tested while the number is still signed, so that negative numbers are caught here. With 100
    // rows, 99 passes while -1 and 100 get the blank entry.
    if (item < 0 || item >= ItemsDrawn) return NoArt;
    // The cast comes after the range check: -1 converted to size_t would be a huge index, and
    // operator[] of std::array isn't required to check it.
    return Art[static_cast<size_t>(item)];
}
