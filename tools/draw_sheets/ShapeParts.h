/*
 * Declares the drawing functions that the table in Shapes.cpp picks from. They share one signature
 * because that table keeps them as plain function pointers, so a new shape needs the same
 * parameters and an entry with its size there. DrawShape calls them between a save and a restore
 * of the painter, which lets a function leave a changed transform, pen or brush behind. DrawEmblem
 * stands apart: it has its own parameters and is not in the table.
 */
#pragma once

#include "Shapes.h"

// The drawing of each shape, in the files by kind. Each draws in design units from (0, 0) within
// the size that Shapes.cpp gives it. Guns point left, so that their grip hangs at the right and the
// lower left corner, where the editor prints a count, stays clear.

void DrawKnife(QPainter& p, const ItemArt& a, const Detail& d);
void DrawPistol(QPainter& p, const ItemArt& a, const Detail& d);
void DrawRevolver(QPainter& p, const ItemArt& a, const Detail& d);
void DrawShotgun(QPainter& p, const ItemArt& a, const Detail& d);
void DrawGrenadeLauncher(QPainter& p, const ItemArt& a, const Detail& d);
void DrawBowgun(QPainter& p, const ItemArt& a, const Detail& d);
// The two-slot guns run from here to DrawGatlingGun: their designs are 152 units wide, those of
// the guns above 72.
void DrawSparkshot(QPainter& p, const ItemArt& a, const Detail& d);
void DrawSubMachineGun(QPainter& p, const ItemArt& a, const Detail& d);
void DrawFlamethrower(QPainter& p, const ItemArt& a, const Detail& d);
void DrawRocketLauncher(QPainter& p, const ItemArt& a, const Detail& d);
void DrawGatlingGun(QPainter& p, const ItemArt& a, const Detail& d);

// The supplies, from here to DrawVaccineCartridge, take the Detail only to match the signature;
// they draw the same picture whether or not it is shared.
void DrawAmmoBox(QPainter& p, const ItemArt& a, const Detail& d);
void DrawRounds(QPainter& p, const ItemArt& a, const Detail& d);
void DrawShells(QPainter& p, const ItemArt& a, const Detail& d);
void DrawGrenades(QPainter& p, const ItemArt& a, const Detail& d);
void DrawFuelTank(QPainter& p, const ItemArt& a, const Detail& d);
void DrawBattery(QPainter& p, const ItemArt& a, const Detail& d);
void DrawMagazine(QPainter& p, const ItemArt& a, const Detail& d);
void DrawBolts(QPainter& p, const ItemArt& a, const Detail& d);
void DrawRibbon(QPainter& p, const ItemArt& a, const Detail& d);
void DrawGunParts(QPainter& p, const ItemArt& a, const Detail& d);
void DrawSpray(QPainter& p, const ItemArt& a, const Detail& d);
void DrawCanister(QPainter& p, const ItemArt& a, const Detail& d);
void DrawBottle(QPainter& p, const ItemArt& a, const Detail& d);
void DrawHerb(QPainter& p, const ItemArt& a, const Detail& d);
// Three leaves when a.amount is 3 or more, otherwise two, which leave a.third unused.
void DrawMixedHerb(QPainter& p, const ItemArt& a, const Detail& d);
// Returns with the painter still moved and rotated, so a caller other than DrawShape has to save
// and restore around it.
void DrawAmpoule(QPainter& p, const ItemArt& a, const Detail& d);
void DrawFlask(QPainter& p, const ItemArt& a, const Detail& d);
void DrawVaccineCartridge(QPainter& p, const ItemArt& a, const Detail& d);

// The designs from here to DrawDisk are 48 to 64 units wide and 30 to 42 high.
void DrawKey(QPainter& p, const ItemArt& a, const Detail& d);
void DrawKeycard(QPainter& p, const ItemArt& a, const Detail& d);
void DrawLighter(QPainter& p, const ItemArt& a, const Detail& d);
void DrawLockpick(QPainter& p, const ItemArt& a, const Detail& d);
void DrawPhoto(QPainter& p, const ItemArt& a, const Detail& d);
void DrawValve(QPainter& p, const ItemArt& a, const Detail& d);
void DrawJewel(QPainter& p, const ItemArt& a, const Detail& d);
void DrawRelief(QPainter& p, const ItemArt& a, const Detail& d);
void DrawChessPlug(QPainter& p, const ItemArt& a, const Detail& d);
void DrawDetonator(QPainter& p, const ItemArt& a, const Detail& d);
void DrawExplosive(QPainter& p, const ItemArt& a, const Detail& d);
void DrawBomb(QPainter& p, const ItemArt& a, const Detail& d);
void DrawCrank(QPainter& p, const ItemArt& a, const Detail& d);
void DrawFilm(QPainter& p, const ItemArt& a, const Detail& d);
void DrawMedal(QPainter& p, const ItemArt& a, const Detail& d);
void DrawCogwheel(QPainter& p, const ItemArt& a, const Detail& d);
void DrawHook(QPainter& p, const ItemArt& a, const Detail& d);
void DrawFuse(QPainter& p, const ItemArt& a, const Detail& d);
void DrawFuseCase(QPainter& p, const ItemArt& a, const Detail& d);
void DrawJointPlug(QPainter& p, const ItemArt& a, const Detail& d);
void DrawCord(QPainter& p, const ItemArt& a, const Detail& d);
void DrawDisk(QPainter& p, const ItemArt& a, const Detail& d);

// An emblem carved into a stone or struck on a medal, centred on a point, about size units across.
void DrawEmblem(QPainter& p, Emblem emblem, QPointF centre, qreal size, const QColor& colour);
