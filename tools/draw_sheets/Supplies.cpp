// Ammunition, medicine and herbs. Each shape's size is in Shapes.cpp.
#include "Paint.h"
#include "ShapeParts.h"

#include <QtMath>

namespace {

const QColor Dark(40, 36, 34);
const QColor Glass(205, 228, 240);
const QColor Highlight(250, 250, 255);
const QColor Terracotta(184, 94, 52);
const QColor Twine(222, 204, 150);
const QColor Brass(214, 172, 72);
const QColor Copper(204, 122, 70);
const QColor Warning(236, 196, 40);
const QColor RibbonRed(200, 40, 40);

// Percentages for QColor::darker: 125 leaves 1 / 1.25 = 80 % of the brightness, 170 about 59 %.
constexpr int Shade = 125;
constexpr int DeepShade = 170;

// A standing cartridge: a case with a round-nosed bullet on top.
void Cartridge(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& casing, const QColor& tip) {
    const qreal neck = y + h * 0.38;
    // The bullet is half a unit narrower on each side and reaches half a unit below the neck; the
    // case, drawn after it, hides that joint.
    QPainterPath bullet(QPointF(x + 0.5, neck + 0.5));
    bullet.cubicTo(x + 0.5, y + h * 0.12, x + w * 0.3, y, x + w / 2, y);
    bullet.cubicTo(x + w * 0.7, y, x + w - 0.5, y + h * 0.12, x + w - 0.5, neck + 0.5);
    bullet.closeSubpath();
    Solid(p, bullet, tip);
    Solid(p, Box(x, neck, w, y + h - neck, 0.8), casing);
    Flat(p, Box(x, y + h - 1.6, w, 0.8), casing.darker(DeepShade));
}

// A leaf pointing up from its stem end at the origin.
QPainterPath Leaf(qreal length, qreal width) {
    QPainterPath leaf(QPointF(0, 0));
    // The control points lie at the given width but the curve stays inside them: a width of 8
    // bulges only about 5.4 to each side of the middle.
    leaf.cubicTo(-width, -length * 0.3, -width * 0.8, -length * 0.8, 0, -length);
    leaf.cubicTo(width * 0.8, -length * 0.8, width, -length * 0.3, 0, 0);
    return leaf;
}

// Turns the painter about the stem, so leaf and vein can be drawn as if upright; positive degrees
// lean the leaf to the right. The restore keeps the turn of one leaf out of the next.
void DrawLeaf(QPainter& p, QPointF stem, qreal degrees, qreal length, qreal width, const QColor& colour) {
    p.save();
    p.translate(stem);
    p.rotate(degrees);
    Solid(p, Leaf(length, width), colour);
    Line(p, {0, -1}, {0, -length * 0.82}, colour.darker(DeepShade), 0.8);
    p.restore();
}

}  // namespace

// An oblique box: the top and right faces share their edges with the front, and the lighter top
// and darker side give it depth. The two loose cartridges differ in height but both stand on y =
// 38, the foot of the front.
void DrawAmmoBox(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Poly({{12, 12}, {18, 6}, {46, 6}, {40, 12}}), a.main.lighter(115));
    Solid(p, Poly({{40, 12}, {46, 6}, {46, 32}, {40, 38}}), a.main.darker(135));
    Solid(p, Box(12, 12, 28, 26), a.main);
    Flat(p, Box(14, 18, 24, 10, 1), Dark);
    for (qreal x : {16.0, 23.0, 30.0}) {
        Flat(p, Box(x, 21.5, 4, 3), Brass);
        Flat(p, Oval(x + 4.5, 23, 1.6, 1.5), Copper);
    }
    Cartridge(p, 1, 22, 5, 16, Brass, a.accent);
    Cartridge(p, 6.5, 24, 5, 14, Brass, a.accent);
}

void DrawRounds(QPainter& p, const ItemArt& a, const Detail&) {
    // Zero or less means three rounds. Four end at 3 + 3 * 11 + 8 = 44, inside the width of 48 in
    // Shapes.cpp; a fifth would end at 55, so more rounds need a wider entry there.
    const int count = a.amount > 0 ? a.amount : 3;
    constexpr qreal Pitch = 11;
    for (int k = 0; k < count; ++k) {
        Cartridge(p, 3 + k * Pitch, 6 + (k % 2) * 3, 8, 31, a.main, a.accent);
    }
}

void DrawShells(QPainter& p, const ItemArt& a, const Detail&) {
    for (int k = 0; k < 3; ++k) {
        const qreal x = 4 + k * 14;
        const qreal y = 6 + (k % 2) * 3;
        Solid(p, Box(x, y, 11, 24, 1.5), a.main);
        // With y = 6 the ribs fall at 11, 15, 19, 23 and 27, clear of the base that starts at 29.
        for (qreal ry = y + 5; ry < y + 22; ry += 4)
            Line(p, {x + 1.5, ry}, {x + 9.5, ry}, a.main.darker(Shade), 0.6);
        Flat(p, Oval(x + 5.5, y + 1.6, 3, 1), a.main.darker(DeepShade));
        Solid(p, Box(x - 0.5, y + 23, 12, 8, 1), a.accent);
    }
}

void DrawGrenades(QPainter& p, const ItemArt& a, const Detail&) {
    for (qreal x : {6.0, 27.0}) {
        Solid(p, Box(x, 24, 15, 14, 1), a.accent);
        Flat(p, Box(x, 35, 15, 1), a.accent.darker(DeepShade));
        // The rounded body overlaps the case by two units, from 24 to 26, and is drawn after it,
        // so its end lies on top.
        Solid(p, Box(x, 4, 15, 22, 7), a.main);
        Flat(p, Box(x, 19, 15, 2.5), a.main.darker(DeepShade));
    }
}

void DrawFuelTank(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(20, 4, 8, 7, 1), a.accent);
    Solid(p, Box(15, 1, 18, 4, 2), a.accent);
    Solid(p, Box(3, 10, 42, 22, 9), a.main);
    Flat(p, Box(13, 15, 18, 11, 1), Warning);
    QPainterPath flame(QPointF(22, 24.5));
    flame.cubicTo(17, 22, 20, 19, 22, 16.5);
    flame.cubicTo(23, 19, 27, 21, 22, 24.5);
    Flat(p, flame, RibbonRed);
    Flat(p, Box(3.5, 27, 41, 1.5), a.main.darker(Shade));
}

void DrawBattery(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(9, 3, 8, 5, 1), QColor(200, 200, 210));
    Solid(p, Box(31, 3, 8, 5, 1), QColor(200, 200, 210));
    Solid(p, Box(4, 7, 40, 29, 3), a.main);
    Flat(p, Box(4, 15, 40, 11), a.accent);
    Flat(p, Poly({{27, 15.5}, {19, 21}, {24, 21}, {20, 25.5}, {30, 19.5}, {25, 19.5}}), Dark);
    Letter(p, "+", {13, 31}, 4, a.main.lighter(220));
    // Letter scales by the visible ink, and a minus is only a thin bar, so it gets 1.3 where the
    // plus gets 4; the same height would swell it.
    Letter(p, "-", {35, 31}, 1.3, a.main.lighter(220));
}

void DrawMagazine(QPainter& p, const ItemArt& a, const Detail&) {
    for (qreal y : {3.5, 6.5}) {
        Solid(p, Box(16, y, 10, 3.5, 0.8), a.accent);
        Solid(p, Oval(27, y + 1.75, 3, 1.75), Copper);
    }
    QPainterPath body(QPointF(14, 9));
    body.lineTo(31, 9);
    body.quadTo(31, 25, 38, 37);
    body.lineTo(22, 37);
    body.quadTo(14, 25, 14, 9);
    body.closeSubpath();
    Solid(p, body, a.main);
    // The ribs follow the bend of the body: at y = 27 their ends have moved from 17 and 29 to 20
    // and 33.8.
    for (qreal y : {15.0, 21.0, 27.0})
        Line(p, {17 + (y - 15) * 0.25, y}, {29 + (y - 15) * 0.4, y}, a.main.darker(Shade), 0.8);
    Solid(p, Box(20, 36, 20, 4, 1.5), a.main.darker(Shade));
}

void DrawBolts(QPainter& p, const ItemArt& a, const Detail&) {
    // Unit vectors along the shaft and at right angles to it, so the factors below are lengths in
    // design units. The first bolt runs from (4, 33) to about (31.1, 9.3), and its head adds 6
    // more.
    const QPointF along(0.753, -0.659);
    const QPointF across(0.659, 0.753);
    for (int k = 0; k < 3; ++k) {
        const QPointF start(4 + k * 5, 36 + k * 1.5 - 3);
        const QPointF end = start + along * 36;
        Line(p, start, end, a.main, 1.6);
        Solid(p, Poly({end + along * 6, end + across * 2.2, end - across * 2.2}), a.main.lighter(120));
        for (qreal side : {1.0, -1.0}) {
            Flat(p, Poly({start + along * 1, start + along * 8, start + along * 1 + across * (2.6 * side)}),
                 a.accent);
        }
    }
    Line(p, {16, 31}, {30, 35}, Twine, 2.6);
}

void DrawRibbon(QPainter& p, const ItemArt& a, const Detail&) {
    Flat(p, Poly({{26, 36}, {47, 31}, {47.5, 34}, {27, 39}}), a.main.lighter(140));
    Flat(p, Poly({{27, 39}, {47.5, 34}, {48, 37}, {28, 41.5}}), RibbonRed);
    Solid(p, Oval(22, 20, 18, 18), a.main);
    for (qreal r : {14.0, 10.0}) Stroke(p, Oval(22, 20, r, r), a.main.lighter(150), 0.6);
    Solid(p, Oval(22, 20, 6.5, 6.5), a.accent);
    for (int k = 0; k < 3; ++k) {
        // Each notch is drawn at the top of the hub and turned by 0, 120 or 240 degrees; without
        // the save and restore the moves and turns would add up.
        p.save();
        p.translate(22, 20);
        p.rotate(k * 120);
        Flat(p, Box(-1, -6.5, 2, 3), Dark);
        p.restore();
    }
    Flat(p, Oval(22, 20, 2, 2), Dark);
}

void DrawGunParts(QPainter& p, const ItemArt& a, const Detail&) {
    // A variant without a case of its own gets the default drawing; the two screws after the
    // switch belong to all three.
    switch (a.variant) {
        case MagnumPart:
            Solid(p, Box(2, 20, 42, 5, 2), a.main.darker(Shade));
            Solid(p, Box(2, 12, 54, 8, 1.5), a.main);
            Flat(p, Box(2, 10.5, 50, 1.5), a.main.darker(Shade));
            Solid(p, Poly({{3, 10.5}, {5, 7}, {8, 7}, {8, 10.5}}), a.main.darker(Shade));
            Flat(p, Oval(56, 16, 1.5, 2.5), Dark);
            break;
        case ShotgunPart:
            Solid(p, Box(2, 7, 40, 5, 1.5), a.main);
            Solid(p, Box(2, 13, 36, 4, 1.5), a.main.darker(Shade));
            Solid(p, Poly({{44, 5}, {53, 5}, {59, 28}, {50, 29}}), a.accent);
            break;
        default: {
            Solid(p, Box(2, 3, 38, 9, 1.5), a.main);
            Flat(p, Box(14, 5, 9, 3), a.main.darker(DeepShade));
            Solid(p, Box(6, 16, 30, 5, 1), a.main.lighter(120));
            QPainterPath spring(QPointF(40, 25));
            for (int k = 1; k <= 8; ++k) spring.lineTo(40 + k * 2, k % 2 ? 22 : 28);
            Stroke(p, spring, a.main.lighter(140), 0.9);
            Solid(p, Poly({{44, 4}, {54, 4}, {58, 17}, {48, 18}}), a.accent);
            break;
        }
    }
    for (qreal x : {12.0, 20.0}) {
        Solid(p, Oval(x, 29, 2.2, 2.2), QColor(190, 190, 200));
        Line(p, {x - 1.3, 29}, {x + 1.3, 29}, Dark, 0.6);
    }
}

void DrawSpray(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(29, 5, 6, 3, 1), Dark.lighter(150));
    Solid(p, Box(17, 3, 14, 8, 2), a.accent);
    Solid(p, Box(15, 10, 18, 31, 3), a.main);
    Flat(p, Box(22, 18, 4, 14), a.accent);
    Flat(p, Box(17, 23, 14, 4), a.accent);
    Line(p, {17.5, 13}, {17.5, 38}, Highlight, 0.8);
}

void DrawCanister(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(18, 3, 12, 6, 1), Dark.lighter(150));
    Stroke(p, Oval(34, 5, 3.5, 3.5), a.main, 1.2);
    Solid(p, Box(16, 36, 16, 5, 1), Dark.lighter(150));
    Solid(p, Box(13, 8, 22, 30, 6), a.main);
    p.save();
    // IntersectClip keeps the cell clip set by the sheet code in force as well; replacing it would
    // drop those limits while the band is drawn.
    p.setClipPath(Box(13, 18, 22, 9), Qt::IntersectClip);
    Flat(p, Box(13, 18, 22, 9), a.accent);
    // Each stripe leans 9 units to the right over the height of the band, so the row has to start
    // left of the band's edge at 13: the stripe at 8 enters it near the upper left corner. The
    // clip trims what lies outside.
    for (qreal x = 8; x < 40; x += 6) Flat(p, Poly({{x, 27}, {x + 3, 27}, {x + 12, 18}, {x + 9, 18}}), Dark);
    p.restore();
}

void DrawBottle(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(19, 1, 10, 5, 1), Dark.lighter(150));
    Solid(p, Box(20, 5, 8, 8, 1), Glass);
    Solid(p, Box(10, 12, 28, 29, 6), Glass);
    Flat(p, Box(11, 22, 26, 18, 5), a.main);
    Flat(p, Poly({{24, 18}, {31, 25}, {24, 32}, {17, 25}}), a.accent);
    Letter(p, "!", {24, 25}, 8, Dark);
    Line(p, {13, 16}, {13, 34}, Highlight, 1);
}

void DrawHerb(QPainter& p, const ItemArt& a, const Detail&) {
    const QPointF stem(24, 28);
    const qreal angles[] = {-62, -31, 0, 31, 62};
    const qreal lengths[] = {15, 20, 23, 20, 15};
    // The fan is symmetric with the longest leaf upright, its tip at 28 - 23 = 5. The leaves come
    // first so that the pot and its rim hide their stem ends.
    for (int k = 0; k < 5; ++k) DrawLeaf(p, stem, angles[k], lengths[k], 5.5, a.main);
    Solid(p, Poly({{14, 29}, {34, 29}, {31, 41}, {17, 41}}), Terracotta);
    Solid(p, Box(12, 26, 24, 4.5, 1), Terracotta.lighter(115));
}

void DrawMixedHerb(QPainter& p, const ItemArt& a, const Detail&) {
    const QPointF stem(24, 35);
    const QColor colours[] = {a.main, a.accent, a.third};
    if (a.amount >= 3) {
        const qreal angles[] = {-38, 0, 38};
        // The accent leaf stands in the middle and is the longest, 32 units against 27.
        for (int k = 0; k < 3; ++k) DrawLeaf(p, stem, angles[k], k == 1 ? 32 : 27, 8, colours[k]);
    } else {
        DrawLeaf(p, stem, -24, 30, 8.5, colours[0]);
        DrawLeaf(p, stem, 24, 30, 8.5, colours[1]);
    }
    Line(p, {22.5, 36}, {20, 41}, a.main.darker(Shade), 1.4);
    Line(p, {25.5, 36}, {28, 41}, a.main.darker(Shade), 1.4);
    Solid(p, Box(19.5, 33, 9, 4, 1), Twine);
}

void DrawAmpoule(QPainter& p, const ItemArt& a, const Detail&) {
    QColor glow = a.main;
    // Alpha 70 of 255 lets about 73 % of the background through, so the glow stays faint around
    // the glass.
    glow.setAlpha(70);
    Flat(p, Oval(24, 22, 13, 18), glow);
    // From here on the origin is the middle of the ampoule, tilted 18 degrees clockwise. DrawShape
    // undoes the change.
    p.translate(24, 22);
    p.rotate(18);
    Solid(p, Box(-7, -15, 14, 32, 5), Glass);
    Flat(p, Box(-6, -4, 12, 20, 4), a.main);
    Solid(p, Box(-8, -19, 16, 6, 1.5), a.accent);
    Line(p, {-4.5, -11}, {-4.5, 10}, Highlight, 0.9);
}

void DrawFlask(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Poly({{20, 4}, {28, 4}, {28, 15}, {41, 39}, {7, 39}, {20, 15}}), Glass);
    // The sides of the liquid keep about one unit inside the slanted glass: at y = 27 the right
    // wall is at 34.5 and the liquid ends at 33.5.
    Flat(p, Poly({{14.5, 27}, {33.5, 27}, {39.5, 38}, {8.5, 38}}), a.main);
    Solid(p, Box(18, 2, 12, 3, 1), Glass.darker(115));
    for (const QPointF& c : {QPointF(20, 32), QPointF(27, 34), QPointF(24, 30)}) {
        Stroke(p, Oval(c.x(), c.y(), 1.2, 1.2), Highlight, 0.6);
    }
    Line(p, {21.5, 8}, {21.5, 16}, Highlight, 0.9);
}

void DrawVaccineCartridge(QPainter& p, const ItemArt& a, const Detail&) {
    // The end caps reach 2 units under the body on each side, which is drawn after them and hides
    // the joints.
    Solid(p, Box(2, 10, 9, 16, 2), a.accent.darker(Shade));
    Solid(p, Box(45, 10, 9, 16, 2), a.accent.darker(Shade));
    Solid(p, Box(9, 7, 38, 22, 4), a.accent);
    Flat(p, Box(15, 12, 26, 12, 2), a.main);
    Line(p, {17, 14.5}, {38, 14.5}, Highlight, 0.8);
    for (qreal x : {20.0, 28.0, 36.0}) Line(p, {x, 24}, {x, 21}, a.main.darker(DeepShade), 0.8);
}
