// The guns and the knife. Design units: one-slot guns 72 wide, two-slot guns 152 wide (Shapes.cpp).
#include "Paint.h"
#include "ShapeParts.h"

namespace {

// Paints side views of the weapons, muzzle or blade tip to the left, from filled and stroked
// shapes at fixed coordinates with y growing downward. Each Draw function takes its main and
// accent colours from the item. The pistol, revolver and shotgun also change parts of their
// outline by variant, and the grenade launcher reads the detail flag. The helpers supply parts
// that several guns repeat or that would clutter a drawing. Order matters throughout: later shapes
// cover earlier ones, so neighbouring parts often overlap by a unit or two and the one in front is
// painted last.
const QColor Bore(30, 30, 36);
const QColor GripBlack(52, 52, 60);
const QColor Spark(150, 225, 255);
const QColor SparkGlow(150, 225, 255, 90);
const QColor FlameOuter(240, 120, 30);
const QColor FlameInner(255, 220, 90);
const QColor Warning(236, 196, 40);
const QColor CaseBrass(214, 172, 72);

// QColor::darker() divides the HSV value by the percentage over 100: a value of 200 becomes 160
// with Shade and about 117 with DeepShade. At 100 the colour would not change, and below 100 it
// would get lighter.
constexpr int Shade = 125;      // darker() percentage for a part set back from the body
constexpr int DeepShade = 170;  // darker() percentage for holes, slits and grooves

// Both control points lie at top + depth, so the bow sags only three quarters of depth: with top
// 17 and depth 9 its lowest point is near 23.75, not 26. Allow for that when fitting a guard under
// a new body.
void TriggerGuard(QPainter& p, qreal left, qreal right, qreal top, qreal depth, const QColor& colour) {
    QPainterPath guard(QPointF(left, top));
    guard.cubicTo(left, top + depth, right - 2, top + depth, right, top);
    Stroke(p, guard, colour, 1.6);
    // The trigger starts midway between the ends and stops at 0.6 of depth. That is short of the
    // bow's 0.75, so its tip hangs inside the guard.
    Line(p, {(left + right) / 2, top}, {(left + right) / 2 - 1, top + depth * 0.6}, colour, 1.2);
}

// Builds the outline without painting it, so the caller picks the colour. The shape reaches 16
// right of x and 23 below y: the revolver's call with (52, 13) ends at x 68 and y 36, inside the
// 72-wide design.
QPainterPath CurvedGrip(qreal x, qreal y) {
    QPainterPath grip(QPointF(x, y + 2));
    grip.lineTo(x + 8, y);
    grip.cubicTo(x + 12, y + 7, x + 16, y + 15, x + 16, y + 20);
    grip.lineTo(x + 6, y + 23);
    grip.cubicTo(x + 5, y + 15, x + 3, y + 9, x, y + 5);
    grip.closeSubpath();
    return grip;
}

// A fat launcher round lying on its side, nose to the left.
void LauncherRound(QPainter& p, qreal x, qreal y, const QColor& head) {
    Solid(p, Box(x + 9, y, 9, 9, 1), CaseBrass);
    // The case starts at x + 9 and the head ends at x + 12, so the head must come second to hide
    // the case's front edge under its rounded end.
    Solid(p, Box(x, y, 12, 9, 4), head);
    Flat(p, Box(x + 7, y + 0.5, 1.5, 8), head.darker(DeepShade));
}

}  // namespace

void DrawKnife(QPainter& p, const ItemArt& a, const Detail&) {
    QPainterPath blade(QPointF(2, 13));
    blade.cubicTo(12, 6, 28, 4, 44, 5);
    blade.lineTo(44, 17);
    blade.cubicTo(28, 18, 12, 17, 2, 13);
    blade.closeSubpath();
    Solid(p, blade, a.main.lighter(110));
    Line(p, {14, 10}, {40, 9}, a.main.darker(Shade), 0.8);
    // The guard spans x 43 to 47 and the blade ends at 44, so painting it after the blade covers
    // the blade's square end. The end cap at 68 overlaps the handle by one unit in the same way.
    Solid(p, Box(43, 2, 4, 20, 1), a.main.darker(Shade));
    Solid(p, Box(47, 6, 22, 11, 3), a.accent);
    for (qreal x : {53.0, 58.0, 63.0}) Line(p, {x, 7.5}, {x, 15.5}, a.accent.darker(DeepShade), 1);
    Solid(p, Box(68, 5, 3, 13, 1), a.main.darker(Shade));
}

void DrawPistol(QPainter& p, const ItemArt& a, const Detail&) {
    const bool custom = a.variant == CustomPistol;
    // The custom pistol gets a slotted block that starts at x 0, while the others show a short
    // muzzle from x 4. Both end at x 10, two units under the slide painted below, so the slide
    // needs no variant of its own.
    if (custom) {
        Solid(p, Box(0, 3, 10, 10, 1), a.main.lighter(110));
        for (qreal x : {3.0, 6.0}) Flat(p, Box(x, 4, 1.5, 4), Bore);
    } else {
        Solid(p, Box(4, 5, 6, 6, 1), a.main.darker(Shade));
    }
    Solid(p, Poly({{12, 13}, {58, 13}, {58, 18}, {36, 18}, {30, 16}, {12, 16}}), a.main.darker(Shade));
    Solid(p, Box(8, 2, 50, 11, 1.5), a.main);
    Flat(p, Box(10, 0.5, 3, 2), a.main.darker(Shade));
    Flat(p, Box(53, 0.5, 3, 2), a.main.darker(Shade));
    Flat(p, Box(24, 4, 10, 3), a.main.darker(DeepShade));
    for (qreal x : {46.0, 49.0, 52.0}) Line(p, {x, 4.5}, {x, 10.5}, a.main.darker(DeepShade), 0.8);
    TriggerGuard(p, 30, 44, 17, 9, a.main.darker(Shade));
    // Painted after the guard, so that the grip's front edge covers the place where the guard's
    // right end meets the frame at x 44.
    Solid(p, Poly({{44, 15}, {60, 15}, {66, 36}, {52, 38}}), a.accent);
    Line(p, {50, 20}, {55, 33}, a.accent.darker(DeepShade), 0.8);
    Line(p, {55, 19}, {60, 32}, a.accent.darker(DeepShade), 0.8);
    // The base plate goes over the foot of the grip. The custom one reaches down to y 40, the
    // plain one to 39.5.
    if (custom) {
        Solid(p, Poly({{52.5, 37}, {66, 35}, {67.5, 40}, {54, 40}}), a.main.darker(Shade));
    } else {
        Solid(p, Poly({{52, 37}, {66, 35}, {66.5, 37.5}, {52.5, 39.5}}), a.main.darker(Shade));
    }
}

void DrawRevolver(QPainter& p, const ItemArt& a, const Detail&) {
    // Only the muzzle end moves with the variant. The single action draws its barrel from a
    // literal 6, which has to stay equal to the value chosen here because the front sight is
    // placed from barrelLeft for every variant.
    const qreal barrelLeft = a.variant == LongMagnum ? 0 : 6;
    if (a.variant == SingleAction) {
        Solid(p, Box(10, 11, 26, 2.5, 1), a.main.darker(Shade));
        Solid(p, Box(6, 6, 32, 5, 1), a.main);
    } else {
        if (a.variant == LongMagnum) Solid(p, Box(0, 10, 36, 4, 1.5), a.main.darker(Shade));
        // Subtracting barrelLeft from the width pins the right end at x 38 whatever the length: 0
        // + 38 or 6 + 32. The frame and cylinder, painted later from x 34 and 36, hide that end.
        Solid(p, Box(barrelLeft, 5, 38 - barrelLeft, 7, 1), a.main);
        Flat(p, Box(barrelLeft, 3.5, 32, 1.5), a.main.darker(Shade));
    }
    Solid(p, Poly({{barrelLeft + 1, 5}, {barrelLeft + 3, 2}, {barrelLeft + 5, 2}, {barrelLeft + 5, 5}}),
          a.main.darker(Shade));
    Solid(p, Poly({{34, 3}, {56, 3}, {58, 8}, {56, 18}, {36, 18}}), a.main.darker(110));
    // The cylinder lies on top of the frame and its two grooves on top of the cylinder, so these
    // steps cannot be swapped.
    Solid(p, Box(36, 3, 16, 14, 3), a.main);
    Line(p, {39, 7}, {49, 7}, a.main.darker(DeepShade), 1);
    Line(p, {39, 13}, {49, 13}, a.main.darker(DeepShade), 1);
    Solid(p, Poly({{55, 4}, {59, 0.5}, {62, 1.5}, {58, 6}}), a.main.darker(Shade));
    TriggerGuard(p, 40, 52, 18, 9, a.main.darker(Shade));
    Solid(p, CurvedGrip(52, 13), a.accent);
    Flat(p, Oval(60, 22, 1.3, 1.3), a.accent.lighter(160));
}

void DrawShotgun(QPainter& p, const ItemArt& a, const Detail&) {
    const bool cutDown = a.variant == CutDownShotgun;
    const qreal barrelLeft = cutDown ? 16 : 0;
    // As with the revolver, the width shrinks as the left end moves right. The tube ends at x 44
    // and the barrel at 46 for both lengths, where the receiver starting at 44 takes over.
    Solid(p, Box(barrelLeft + 4, 9.5, 40 - barrelLeft, 3, 1), a.main.darker(Shade));
    Solid(p, Box(barrelLeft, 6, 46 - barrelLeft, 3.5, 1), a.main);
    Flat(p, Oval(barrelLeft + 1.5, 5.8, 1, 1), a.main.lighter(150));
    const qreal pumpLeft = cutDown ? 22 : 10;
    Solid(p, Box(pumpLeft, 8, cutDown ? 14 : 18, 7, 2), a.accent);
    // Grooves stand 3 units apart and stop before the pump's right end. The cut-down pump, 14 wide
    // from 22, gets four at 25, 28, 31 and 34; the full one, 18 wide from 10, gets five from 13 to
    // 25.
    for (qreal x = pumpLeft + 3; x < pumpLeft + (cutDown ? 13 : 17); x += 3) {
        Line(p, {x, 9.5}, {x, 13.5}, a.accent.darker(DeepShade), 0.8);
    }
    Solid(p, Box(44, 4, 14, 10, 1.5), a.main);
    Flat(p, Box(47, 6, 7, 2.5), a.main.darker(DeepShade));
    TriggerGuard(p, 48, 56, 14, 7, a.main.darker(Shade));
    if (cutDown) {
        Solid(p, Poly({{55, 12}, {62, 12}, {67, 24}, {60, 25}}), a.accent);
    } else {
        Solid(p, Poly({{57, 5}, {72, 9}, {72, 22}, {67, 22}, {57, 14}}), a.accent);
        Flat(p, Box(70.5, 9.5, 1.5, 12.5), GripBlack);
    }
}

// The accent colour appears only on the loose round, so a shared picture shows nothing of it. The
// round fills x 4 to 22 and y 26 to 35, the free space below the barrel and left of the front
// grip.
void DrawGrenadeLauncher(QPainter& p, const ItemArt& a, const Detail& d) {
    Solid(p, Box(2, 7, 30, 10, 2), a.main);
    Solid(p, Box(1, 6, 5, 12, 1), a.main.darker(Shade));
    Flat(p, Box(12, 4.5, 8, 2.5), a.main.darker(Shade));
    Solid(p, Poly({{22, 17}, {28, 17}, {29, 26}, {23, 26}}), GripBlack);
    Solid(p, Box(30, 2, 20, 22, 4), a.main.darker(110));
    for (const QPointF& c : {QPointF(35, 8.5), QPointF(45, 8.5), QPointF(40, 17)}) {
        Flat(p, Oval(c.x(), c.y(), 2.6, 2.6), Bore);
    }
    Solid(p, Box(48, 7, 12, 10, 1), a.main);
    TriggerGuard(p, 48, 56, 17, 7, a.main.darker(Shade));
    Solid(p, Poly({{53, 15}, {60, 15}, {64, 32}, {57, 33}}), GripBlack);
    Stroke(p, Poly({{60, 9}, {71, 6}, {71, 19}, {60, 15}}), a.main.darker(110), 2);
    // The load tells the three launchers apart; a picture shared by all three leaves it out.
    if (!d.shared) LauncherRound(p, 4, 26, a.accent);
}

void DrawBowgun(QPainter& p, const ItemArt& a, const Detail&) {
    QPainterPath bow(QPointF(18, 2));
    // The control point at x 5 is not on the curve; the bow's furthest point left is x 11.5,
    // halfway down.
    bow.quadTo(5, 14, 18, 26);
    Stroke(p, bow, a.main.lighter(115), 2.8);
    Line(p, {18, 2}, {34, 14}, QColor(225, 225, 230), 0.7);
    Line(p, {18, 26}, {34, 14}, QColor(225, 225, 230), 0.7);
    // The body covers the point at (34, 14) where both string halves meet, so the strings must be
    // painted first.
    Solid(p, Box(10, 11, 54, 6, 1), a.main);
    Solid(p, Box(30, 4, 16, 7, 1), a.main.lighter(120));
    for (qreal y : {5.5, 8.5}) Solid(p, Poly({{26, y + 0.8}, {30, y}, {30, y + 1.6}}), a.main.lighter(150));
    TriggerGuard(p, 42, 49, 17, 6, a.main.darker(Shade));
    Solid(p, Poly({{48, 16}, {56, 16}, {60, 31}, {52, 32}}), a.accent);
    Solid(p, Poly({{62, 9}, {72, 7}, {72, 21}, {62, 19}}), a.main.darker(110));
}

void DrawSparkshot(QPainter& p, const ItemArt& a, const Detail&) {
    QPainterPath open(QPointF(9, 6));
    for (const QPointF& point : {QPointF(5, 10), QPointF(10, 12.5), QPointF(5, 15.5), QPointF(9, 19)}) {
        open.lineTo(point);
    }
    // The same zigzag is stroked twice: a wide, partly transparent line for the glow, then a thin
    // opaque one as its bright centre. Its ends at y 6 and 19 fall under the round prong tips
    // painted next.
    Stroke(p, open, SparkGlow, 3.2);
    Stroke(p, open, Spark, 1.2);
    for (qreal y : {4.0, 18.0}) {
        Solid(p, Box(8, y, 30, 3, 1), a.accent.lighter(200));
        Solid(p, Oval(9, y + 1.5, 2, 2), a.accent.lighter(220));
    }
    Solid(p, Box(34, 2, 8, 21, 2), a.accent);
    Solid(p, Box(40, 1, 64, 24, 5), a.main);
    for (qreal x : {48.0, 52.0, 56.0, 60.0}) Line(p, {x, 6}, {x, 20}, a.main.darker(DeepShade), 1.3);
    Solid(p, Box(68, 6, 28, 13, 2), a.accent);
    Flat(p, Poly({{84, 7.5}, {77, 13}, {82, 13}, {79, 17.5}, {87, 11.5}, {82, 11.5}}), a.main);
    TriggerGuard(p, 78, 87, 25, 7, a.accent);
    Solid(p, Poly({{86, 25}, {98, 25}, {102, 37}, {90, 37}}), a.accent);
    Solid(p, Box(104, 6, 28, 18, 2), a.accent);
    Solid(p, Box(108, 3, 4, 3), a.accent.lighter(200));
    Solid(p, Box(122, 3, 4, 3), a.accent.lighter(200));
    Solid(p, Poly({{132, 8}, {150, 6}, {150, 24}, {132, 20}}), a.main.darker(Shade));
}

void DrawSubMachineGun(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(6, 10, 8, 6, 1), a.main.darker(Shade));
    Solid(p, Box(12, 8, 34, 10, 2), a.main);
    for (qreal x : {18.0, 24.0, 30.0, 36.0}) Flat(p, Oval(x, 13, 1.6, 1.6), Bore);
    Solid(p, Poly({{58, 20}, {68, 20}, {71, 37}, {61, 37}}), a.accent);
    Solid(p, Box(44, 5, 62, 15, 2), a.main);
    Solid(p, Box(50, 2, 5, 4), a.main.darker(Shade));
    Solid(p, Box(96, 2, 5, 4), a.main.darker(Shade));
    Flat(p, Box(70, 8, 12, 4), a.main.darker(DeepShade));
    Solid(p, Box(60, 3, 8, 3), a.main.lighter(120));
    TriggerGuard(p, 74, 84, 20, 8, a.main.darker(Shade));
    Solid(p, Poly({{84, 19}, {94, 19}, {99, 35}, {89, 35}}), a.accent);
    QPainterPath stock(QPointF(106, 8));
    stock.lineTo(142, 8);
    // moveTo() starts a second subpath, so one stroke gives two separate struts. A lineTo() here
    // would join them with a line across the gap.
    stock.moveTo(106, 17);
    stock.lineTo(142, 21);
    Stroke(p, stock, a.main.darker(110), 2.2);
    // The butt plate starts at x 140 and the struts run to 142, so it has to follow them to hide
    // their ends.
    Solid(p, Box(140, 5, 6, 20, 1), a.main);
}

void DrawFlamethrower(QPainter& p, const ItemArt& a, const Detail&) {
    QPainterPath flame(QPointF(15, 8));
    flame.cubicTo(9, 3, 5, 7, 0, 4);
    flame.cubicTo(3, 9, 1, 13, 0, 20);
    flame.cubicTo(5, 17, 9, 21, 15, 17);
    flame.closeSubpath();
    Flat(p, flame, FlameOuter);
    QPainterPath core(QPointF(15, 10));
    core.cubicTo(10, 7, 7, 10, 4, 9);
    core.cubicTo(6, 12, 5, 14, 4, 17);
    core.cubicTo(8, 15, 11, 17, 15, 15);
    core.closeSubpath();
    Flat(p, core, FlameInner);
    Solid(p, Box(20, 10, 56, 6, 1), a.main);
    // Painted after the flame and its core, both of which reach x 15, so that the nozzle from x 14
    // covers their flat roots.
    Solid(p, Box(14, 8, 7, 10, 1), a.main.darker(Shade));
    Solid(p, Box(25, 5.5, 4, 5), a.main.darker(Shade));
    Solid(p, Poly({{40, 16}, {46, 16}, {47, 27}, {41, 27}}), GripBlack);
    // A corner radius of 7 on a height of 14 turns both ends into half circles. If the height
    // changes, the radius must follow to keep them round.
    Solid(p, Box(60, 20, 58, 14, 7), a.accent);
    Solid(p, Oval(108, 27, 3, 3), QColor(235, 235, 235));
    Line(p, {108, 27}, {109.5, 25}, Bore, 0.8);
    Solid(p, Box(72, 4, 46, 16, 3), a.main);
    Solid(p, Poly({{118, 10}, {128, 10}, {132, 30}, {122, 30}}), GripBlack);
    Solid(p, Poly({{128, 8}, {152, 6}, {152, 20}, {128, 17}}), a.main.darker(Shade));
}

void DrawRocketLauncher(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Poly({{52, 22}, {60, 22}, {60, 32}, {52, 32}}), GripBlack);
    Solid(p, Poly({{84, 21}, {94, 21}, {98, 35}, {88, 35}}), GripBlack);
    TriggerGuard(p, 76, 86, 22, 7, GripBlack.lighter(150));
    // The tube follows the grips and guard so that it covers their upper ends, and comes before
    // the flared ends, bands and sight that sit on it.
    Solid(p, Box(10, 6, 134, 16, 4), a.main);
    Solid(p, Poly({{6, 4}, {14, 6}, {14, 22}, {6, 24}}), a.main.darker(Shade));
    Solid(p, Poly({{0, 14}, {6, 9}, {10, 9}, {10, 19}, {6, 19}}), a.accent);
    // The bands run from y 6.5 to 21.5 on a tube from 6 to 22, leaving half a unit of the tube's
    // edge visible above and below.
    for (qreal x : {30.0, 124.0}) Flat(p, Box(x, 6.5, 4, 15), a.main.darker(Shade));
    Flat(p, Box(100, 10, 16, 5), Warning);
    Solid(p, Box(56, 0, 18, 6, 1), GripBlack.lighter(120));
    Flat(p, Oval(58, 3, 1.5, 1.5), QColor(120, 200, 255));
    Solid(p, Box(142, 4, 10, 20, 2), a.main.darker(Shade));
}

void DrawGatlingGun(QPainter& p, const ItemArt& a, const Detail&) {
    for (int k = 0; k < 3; ++k) Solid(p, Box(6, 6 + k * 6, 82, 4, 1), a.main);
    for (int k = 0; k < 3; ++k) Flat(p, Oval(6.5, 8 + k * 6, 1, 1), Bore);
    Solid(p, Box(3, 4, 5, 22, 1), a.main.darker(Shade));
    Solid(p, Box(40, 4, 5, 22, 1), a.main.darker(Shade));
    Stroke(p, Poly({{92, 5}, {92, 0.8}, {112, 0.8}, {112, 5}}), a.accent.lighter(140), 2);
    Solid(p, Box(92, 29, 22, 10, 2), QColor(112, 122, 72));
    for (qreal x : {97.0, 101.0, 105.0, 109.0}) Flat(p, Box(x, 31, 2, 3), CaseBrass);
    // The housing hides the barrels' right ends (x 88 against its left side at 86), the feet of
    // the carrying handle and the top unit of the ammunition box, so it comes after all three.
    Solid(p, Box(86, 4, 34, 26, 6), a.accent);
    Flat(p, Oval(103, 17, 5, 5), a.accent.darker(DeepShade));
    Solid(p, Box(119, 9, 6, 20, 1.5), a.accent.darker(Shade));
    Stroke(p, Box(124, 12, 18, 14, 4), GripBlack.lighter(130), 3.2);
}
