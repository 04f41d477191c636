// Keys, cards, stones, plugs and the other things the story asks for. Sizes are in Shapes.cpp.
#include "Paint.h"
#include "ShapeParts.h"

#include <QtMath>

namespace {

// These colours belong to parts that look the same whatever the item's own colours are, such as
// chips, skin or wires. Anything that should differ between items comes from ItemArt instead.
const QColor Dark(36, 36, 42);
const QColor Light(236, 236, 240);
// Gold and Brass repeat the values in ItemArt.cpp, whose palette is private to that file. A change
// to one copy has to be made in the other for the colours to keep matching.
const QColor Gold(228, 184, 64);
const QColor Brass(214, 172, 72);
const QColor Glass(200, 228, 242);
const QColor FlameOuter(240, 130, 40);
const QColor FlameInner(255, 222, 96);
const QColor Skin(236, 190, 150);
const QColor FilmBrown(160, 96, 44);
const QColor WireRed(214, 44, 44);
const QColor WireBlue(70, 120, 230);
const QColor LedGreen(90, 230, 110);

// Factors for QColor::darker, in percent: the brightness is divided by them. With Brass, whose
// brightness is 214, 125 gives about 171 and 170 gives about 126. Larger numbers are therefore
// darker.
constexpr int Shade = 125;
constexpr int DeepShade = 170;

// Key heads are drawn around this point; the shaft starts to its right.
constexpr qreal HeadX = 12;
// Also the middle line of the shaft that DrawKey draws, which runs from y 12.5 to 17.5. Moving
// HeadY alone would pull the symbols off both the shaft and the plate, as those have fixed
// coordinates.
constexpr qreal HeadY = 15;

// Cuts the inner circle out of the outer one, so the hole is really open and shows what was
// painted before. The inner radius must be the smaller one, or nothing is left of the ring.
QPainterPath Ring(qreal cx, qreal cy, qreal outer, qreal inner) {
    return Oval(cx, cy, outer, outer) - Oval(cx, cy, inner, inner);
}

// An arrow on a key plate: its head on one side of the plate's middle line, its stem on the other.
QPainterPath Arrow(bool up) {
    // Both directions fill the same height, 8 to 22, mirrored about y 15. Up has its tip at 8 and
    // its stem from 15 to 22; down has its tip at 22 and its stem from 8 to 15.
    const qreal tip = up ? 8 : 22;
    const qreal stemTop = up ? HeadY : 8;
    QPainterPath arrow = Poly({{HeadX, tip}, {HeadX + 6, HeadY}, {HeadX - 6, HeadY}});
    arrow.addRect(QRectF(HeadX - 2, stemTop, 4, 7));
    return arrow.simplified();
}

// Spans 6.5 to 23.5, again centred on y 15. The stem runs from 11 to 19 and so reaches one unit
// into each head, whose bases lie at 12 and 18.
QPainterPath DoubleArrow() {
    QPainterPath arrows = Poly({{HeadX, 6.5}, {HeadX + 5, 12}, {HeadX - 5, 12}});
    arrows.addPath(Poly({{HeadX, 23.5}, {HeadX + 5, 18}, {HeadX - 5, 18}}));
    arrows.addRect(QRectF(HeadX - 1.8, 11, 3.6, 8));
    return arrows.simplified();
}

// Draws just the mark, in the accent colour, and expects KeyHeadShape to have painted the plate
// beneath it. The card suits and the star are characters drawn as text, so their look depends on
// the font; the other marks are paths. A variant without a case leaves the plate bare.
void PlateSymbol(QPainter& p, const ItemArt& a, const Detail& d) {
    const QPointF centre(HeadX, HeadY);
    switch (a.variant) {
        case SpadeHead:
            Letter(p, QString(QChar(0x2660)), centre, 13, a.accent);
            break;
        case DiamondHead:
            Letter(p, QString(QChar(0x2666)), centre, 13, a.accent);
            break;
        case HeartHead:
            Letter(p, QString(QChar(0x2665)), centre, 12, a.accent);
            break;
        case ClubHead:
            Letter(p, QString(QChar(0x2663)), centre, 13, a.accent);
            break;
        case StarHead:
            Letter(p, QString(QChar(0x2605)), centre, 13, a.accent);
            break;
        // One picture serves both panel keys, so it shows both directions.
        case ArrowDownHead:
            Flat(p, d.shared ? DoubleArrow() : Arrow(false), a.accent);
            break;
        case ArrowUpHead:
            Flat(p, d.shared ? DoubleArrow() : Arrow(true), a.accent);
            break;
        case BoltHead:
            Flat(p, Poly({{15, 6}, {7, 16}, {12, 16}, {9, 24}, {17, 13}, {12.5, 13}}), a.accent);
            break;
        case SquareHead:
            Stroke(p, Box(7, 10, 10, 10), a.accent, 1.8);
            break;
        case GunHead:
            Flat(p, Poly({{5, 11}, {19, 11}, {19, 15}, {16, 15}, {15, 20}, {11.5, 20}, {12.5, 15}, {5, 15}}),
                 a.accent);
            break;
        default:
            break;
    }
}

// Ring, ornate and tag heads have outlines of their own. The rest share one square plate and
// differ in the symbol on it, so a new plate key needs a case in PlateSymbol only.
void KeyHeadShape(QPainter& p, const ItemArt& a, const Detail& d) {
    switch (a.variant) {
        case RingHead:
            Solid(p, Ring(HeadX, HeadY, 10, 5), a.main);
            break;
        case OrnateHead: {
            QPainterPath trefoil =
                Oval(HeadX, 7.5, 6.5, 6.5) + Oval(HeadX - 6, 19, 6.5, 6.5) + Oval(HeadX + 6, 19, 6.5, 6.5);
            // The holes are cut after the three lobes are joined, which keeps the trefoil a single
            // piece with one outline.
            trefoil -= Oval(HeadX, 7.5, 2.5, 2.5);
            trefoil -= Oval(HeadX - 6, 19, 2.5, 2.5);
            trefoil -= Oval(HeadX + 6, 19, 2.5, 2.5);
            Solid(p, trefoil, a.main);
            // The centre lies outside all three lobes: it is 7.5 from the middle of the upper one
            // and about 7.2 from the lower ones, while their radius is 6.5. The gem sits over the
            // gap this leaves.
            Flat(p, Oval(HeadX, 15, 2.2, 2.2), QColor(200, 40, 60));
            break;
        }
        case TagHead:
            // The colours swap roles here: the tag takes the accent, and the body colour goes to
            // the wire ring that joins it to the shaft.
            Solid(p, Poly({{0, 9}, {13, 4}, {19, 21}, {6, 26}}), a.accent);
            Flat(p, Oval(14, 9.5, 1.8, 1.8), Dark);
            // Two lines of writing. The factor 0.4 shifts the second one to the right by 1.6,
            // following the slanted left edge of the tag.
            for (qreal k : {0.0, 4.0})
                Line(p, {5 + k * 0.4, 15 + k}, {13 + k * 0.4, 12 + k}, a.accent.darker(DeepShade), 0.8);
            // Passes close to the middle of the punched hole at (14, 9.5) and reaches x 22.5,
            // beyond the start of the shaft at 21, so tag and key look linked.
            Stroke(p, Oval(18, 12, 4.5, 4.5), a.main, 1.6);
            break;
        default:
            Solid(p, Box(1, 4, 22, 22, 5), a.main);
            Stroke(p, Box(3, 6, 18, 18, 4), a.main.darker(Shade), 0.6);
            PlateSymbol(p, a, d);
            break;
    }
}

}  // namespace

// Paints from back to front: shaft, bit, collar, head. The head comes last because it overlaps the
// collar; the plate, for example, ends at x 23 and the collar starts at 21. The bit starts at y
// 17, half a unit inside the shaft, so no gap shows between them.
void DrawKey(QPainter& p, const ItemArt& a, const Detail& d) {
    Solid(p, Box(21, 12.5, 39, 5, 1.5), a.main);
    Solid(p,
          Poly({{46, 17},
                {62, 17},
                {62, 27},
                {58, 27},
                {58, 22},
                {54, 22},
                {54, 26},
                {50, 26},
                {50, 22},
                {46, 22}}),
          a.main);
    Solid(p, Box(21, 10, 4, 10, 1), a.main.darker(Shade));
    KeyHeadShape(p, a, d);
}

void DrawKeycard(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(2, 2, 46, 30, 3), a.main);
    Flat(p, Box(2.5, 7, 45, 5), Dark);
    Solid(p, Box(8, 16, 10, 8, 1.5), Gold);
    // This line and the next cross at (13, 20), the middle of the chip, and split it into four
    // contacts.
    Line(p, {8.5, 20}, {17.5, 20}, Gold.darker(DeepShade), 0.6);
    Line(p, {13, 16.5}, {13, 23.5}, Gold.darker(DeepShade), 0.6);
    if (a.variant == CompanyCard) {
        // Has to be even. Colours alternate around the circle, so with an odd number the first and
        // last segments, which touch, would both get the accent.
        constexpr int Segments = 8;
        const QRectF logo(29, 15, 14, 14);
        // The pies go straight to the painter, so an outline pen left over from earlier drawing
        // has to be switched off here.
        p.setPen(Qt::NoPen);
        for (int k = 0; k < Segments; ++k) {
            p.setBrush(k % 2 ? Light : a.accent);
            // drawPie takes angles in sixteenths of a degree. Each segment spans 16 * 360 / 8 =
            // 720, which is 45 degrees, and segment 3 starts at 2160, or 135 degrees. Multiplying
            // before dividing keeps the integer result exact.
            p.drawPie(logo, k * 16 * 360 / Segments, 16 * 360 / Segments);
        }
        Stroke(p, Oval(36, 22, 7, 7), a.accent.darker(Shade), 0.6);
    } else {
        // Derived from the body colour, so the red and the blue card can share this branch and
        // each get print in their own tint.
        Flat(p, Box(22, 17, 20, 2), a.main.lighter(150));
        Flat(p, Box(22, 22, 14, 2), a.main.lighter(150));
    }
}

void DrawLighter(QPainter& p, const ItemArt& a, const Detail&) {
    // Both flame curves return to their starting point at (23, 11). The wind guard, painted later
    // from y 10 down, hides that point, and the body from y 18 hides the lower edge of the guard.
    QPainterPath flame(QPointF(23, 11));
    flame.cubicTo(16, 8, 20, 4, 23, 0.5);
    flame.cubicTo(26, 4, 30, 8, 23, 11);
    Flat(p, flame, FlameOuter);
    QPainterPath core(QPointF(23, 11));
    core.cubicTo(20, 9, 21, 7, 23, 4.5);
    core.cubicTo(25, 7, 26, 9, 23, 11);
    Flat(p, core, FlameInner);
    Solid(p, Box(34, 5, 8, 14, 2), a.main.darker(110));
    Solid(p, Box(16, 10, 15, 9, 1), a.main.lighter(110));
    for (qreal x : {19.0, 23.5, 28.0}) Flat(p, Oval(x, 13, 1.2, 1.2), Dark);
    Solid(p, Box(14, 18, 22, 23, 3), a.main);
    Flat(p, Box(14.5, 22, 21, 1), a.main.darker(Shade));
    Line(p, {17, 25}, {17, 38}, Light, 0.9);
}

void DrawLockpick(QPainter& p, const ItemArt& a, const Detail&) {
    Stroke(p, Oval(9, 17, 7, 7), a.main, 2);
    const qreal ys[] = {9, 17, 25};
    // The picks fan out from the ring. For the upper one, y is 9: its sleeve shifts by -2, its
    // wire starts at 13.8 and ends at 9, so the spread grows towards the tips. The sleeve is
    // painted after the wire and covers the first unit of it.
    for (int k = 0; k < 3; ++k) {
        const qreal y = ys[k];
        Line(p, {26, 17 + (y - 17) * 0.4}, {56, y}, a.main.lighter(115), 1.3);
        Solid(p, Box(15, 15.5 + (y - 17) * 0.25, 12, 3, 1), Dark.lighter(170));
    }
    // From here each wire gets its own tip: a hook on the upper one, a diamond on the middle one
    // and a wave on the lower one. The coordinates are fixed and must follow any change to ys or
    // to the wire's end at x 56.
    Line(p, {56, 9}, {58, 6}, a.main.lighter(115), 1.3);
    Solid(p, Poly({{55, 17}, {58, 15}, {60, 17}, {58, 19}}), a.main.lighter(115));
    QPainterPath wave(QPointF(52, 25));
    wave.cubicTo(54, 22, 55, 28, 58, 24);
    Stroke(p, wave, a.main.lighter(115), 1.3);
}

void DrawPhoto(QPainter& p, const ItemArt& a, const Detail&) {
    // Moving first and turning second makes the photo tilt about its own middle, and all later
    // coordinates count from there. The transform is still set on return, so a caller that goes on
    // drawing in sheet coordinates must save and restore the painter around this call.
    p.translate(27, 21);
    p.rotate(-6);
    Solid(p, Box(-20, -18, 40, 36, 1), a.main);
    // Leaves a border of 3 units at the top and sides but 8 at the bottom, as on an instant photo.
    // The ground strip and the figures end at y 10, the lower edge of this field.
    Flat(p, Box(-17, -15, 34, 25), QColor(112, 146, 178));
    Flat(p, Box(-17, 4, 34, 6), QColor(96, 118, 84));
    // The accent means something different in each branch: the clothes of the left figure here,
    // the hair of the child below. In both, body, head and hair are painted in that order so that
    // each overlaps the one before.
    if (a.variant == CouplePhoto) {
        Solid(p, Box(-12, 0, 10, 10, 3), a.accent);
        Solid(p, Oval(-7, -4, 3.5, 3.8), Skin);
        Flat(p, Box(-11, -8.5, 8, 6, 2.5), Dark);
        Solid(p, Box(2, -1, 11, 11, 3), QColor(220, 220, 215));
        Solid(p, Oval(7.5, -5, 3.7, 4), Skin);
        Flat(p, Box(3.8, -9.5, 7.4, 3.2, 1.5), QColor(110, 70, 40));
    } else {
        Solid(p, Box(-5, 1, 10, 9, 3), QColor(236, 120, 150));
        Solid(p, Oval(0, -3.5, 4, 4.2), Skin);
        Flat(p, Box(-4.5, -8.5, 9, 4, 2), a.accent);
    }
}

void DrawValve(QPainter& p, const ItemArt& a, const Detail&) {
    const QPointF centre(24, 21);
    // One bar through the centre makes two spokes, so two turns, 45 and 135 degrees, give four.
    // Restoring the painter each time is needed because translate and rotate add up, and the
    // second bar would otherwise start from the first one's position.
    for (int k = 0; k < 2; ++k) {
        p.save();
        p.translate(centre);
        p.rotate(45 + k * 90);
        Solid(p, Box(-1.8, -16, 3.6, 32), a.main.darker(110));
        p.restore();
    }
    // Painted after the spokes to hide their ends: they reach 16 from the centre, and the rim
    // covers 14.5 to 19.
    Solid(p, Ring(centre.x(), centre.y(), 19, 14.5), a.main);
    Solid(p, Oval(centre.x(), centre.y(), 5.5, 5.5), a.accent);
    Flat(p, Box(22, 19, 4, 4), Dark);
}

void DrawJewel(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Poly({{12, 8}, {36, 8}, {44, 17}, {24, 38}, {4, 17}}), a.main);
    // The facets are lighter tints of the body colour laid over it. When brightness would pass its
    // maximum, lighter() lowers the saturation instead, so a bright red turns paler here.
    Flat(p, Poly({{12, 8}, {36, 8}, {44, 17}, {4, 17}}), a.main.lighter(125));
    Flat(p, Poly({{17, 8}, {31, 8}, {34, 17}, {14, 17}}), a.main.lighter(150));
    for (const QPointF& from : {QPointF(14, 17), QPointF(34, 17), QPointF(24, 17)}) {
        Line(p, from, {24, 38}, a.main.darker(Shade), 0.7);
    }
    Line(p, {4, 17}, {44, 17}, a.main.darker(Shade), 0.7);
    // A glint with four tips, each 3 units from (17, 12.5).
    Flat(
        p,
        Poly({{17, 9.5}, {18, 11.5}, {20, 12.5}, {18, 13.5}, {17, 15.5}, {16, 13.5}, {14, 12.5}, {16, 11.5}}),
        Light);
}

void DrawRelief(QPainter& p, const ItemArt& a, const Detail&) {
    const bool left = a.variant == JaguarLeft;
    const bool right = a.variant == JaguarRight;
    // DrawEmblem has no picture for the two halves, so both are mapped to the whole jaguar and
    // then clipped. The condition covers left || right as a whole, since ?: binds more loosely
    // than ||.
    const Emblem emblem = left || right ? Jaguar : static_cast<Emblem>(a.variant);
    if (left || right) {
        // A half is cut along a jagged line and moved back to the middle of its picture.
        const QPainterPath leftPart =
            Poly({{0, 0}, {25, 0}, {22, 10}, {27, 21}, {22, 32}, {25, 42}, {0, 42}});
        // Taking the rest of the whole area, rather than listing the points again, makes the two
        // broken edges fit exactly.
        const QPainterPath rightPart = Box(0, 0, 48, 42) - leftPart;
        // The move comes before the clip so that the clip path shifts along with the stone. The
        // left half spans about 4.5 to 27, and moved by 8 it covers 12.5 to 35, close to the
        // middle at 24. The clip narrows any clip already set instead of replacing it.
        p.translate(left ? 8 : -8, 0);
        p.setClipPath(left ? leftPart : rightPart, Qt::IntersectClip);
    }
    Solid(p, Oval(24, 21, 19.5, 19.5), a.main);
    Stroke(p, Oval(24, 21, 16.5, 16.5), a.main.darker(Shade), 1);
    DrawEmblem(p, emblem, {24, 21}, 24, a.main.darker(DeepShade));
}

void DrawChessPlug(QPainter& p, const ItemArt& a, const Detail&) {
    // Works upwards from the pins to the base and the figure, and ends with the foot plate.
    Solid(p, Box(18, 37, 3, 5), Brass);
    Solid(p, Box(27, 37, 3, 5), Brass);
    Solid(p, Box(14, 31, 20, 7, 2), a.accent);
    switch (a.variant) {
        case Rook:
            // The top edge steps between y 3 and 6, giving three battlements 4 wide with gaps of
            // 3.
            Solid(p,
                  Poly({{15, 3},
                        {19, 3},
                        {19, 6},
                        {22, 6},
                        {22, 3},
                        {26, 3},
                        {26, 6},
                        {29, 6},
                        {29, 3},
                        {33, 3},
                        {33, 10},
                        {30, 12},
                        {31, 27},
                        {17, 27},
                        {18, 12},
                        {15, 10}}),
                  a.main);
            break;
        case Knight:
            Solid(p,
                  Poly({{17, 27},
                        {18, 20},
                        {22, 15},
                        {16, 17},
                        {13, 13},
                        {20, 6},
                        {22, 2},
                        {25, 5},
                        {29, 6},
                        {32, 12},
                        {32, 20},
                        {31, 27}}),
                  a.main);
            Flat(p, Oval(22, 9.5, 1.2, 1.2), Dark);
            Line(p, {27, 7}, {30.5, 18}, a.main.darker(Shade), 0.8);
            break;
        case King:
            // Both bars of the cross are centred on x 24, and the upright reaches y 9.5, just into
            // the body that starts at 9.
            Solid(p, Box(22.8, 0.5, 2.4, 9), a.main);
            Solid(p, Box(19.5, 2.5, 9, 2.4), a.main);
            Solid(p, Poly({{18, 9}, {30, 9}, {28, 14}, {27, 22}, {31, 27}, {17, 27}, {21, 22}, {20, 14}}),
                  a.main);
            Solid(p, Box(18.5, 12, 11, 2.5, 1), a.main.darker(110));
            break;
        // Draws the bishop, and also serves any value without a case, so the plug never lacks a
        // figure.
        default: {
            Solid(p, Oval(24, 4, 2.5, 2.5), a.main);
            QPainterPath mitre(QPointF(24, 6));
            mitre.cubicTo(31, 10, 31, 18, 28, 21);
            mitre.lineTo(20, 21);
            mitre.cubicTo(17, 18, 17, 10, 24, 6);
            Solid(p, mitre, a.main);
            Line(p, {22, 11}, {27, 15.5}, a.main.darker(DeepShade), 1);
            Solid(p, Poly({{20, 23}, {28, 23}, {31, 27}, {17, 27}}), a.main);
            // Covers the gap between the mitre, which ends at y 21, and the foot, which starts at
            // 23.
            Solid(p, Box(18, 20.5, 12, 3, 1), a.main.darker(110));
            break;
        }
    }
    // Comes last for all figures: it spans y 26 to 31.5 and so hides both their lower edge at 27
    // and the top of the base at 31.
    Solid(p, Box(14, 26, 20, 5.5, 1.5), a.main.darker(110));
}

void DrawDetonator(QPainter& p, const ItemArt& a, const Detail&) {
    // Painted before the case, whose top at y 13 then hides the lower end of the aerial.
    Line(p, {34, 14}, {40, 3}, QColor(200, 200, 210), 1.5);
    Solid(p, Oval(40, 3, 2, 2), QColor(200, 200, 210));
    Solid(p, Box(6, 13, 34, 24, 2.5), a.main);
    Flat(p, Box(10, 17, 16, 8, 1), Dark);
    Flat(p, Oval(14, 21, 1.6, 1.6), LedGreen);
    Flat(p, Oval(21, 21, 1.6, 1.6), a.accent);
    for (int k = 0; k < 3; ++k) Flat(p, Box(10 + k * 6, 28, 4, 4, 0.8), a.main.lighter(170));
    Solid(p, Oval(33, 24, 4, 4), a.accent);
}

void DrawExplosive(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(3, 7, 46, 24, 3), a.main);
    // The bands stop half a unit short of the block's top and bottom, so its edge stays visible.
    for (qreal x : {11.0, 36.0}) Flat(p, Box(x, 7.5, 5, 23), a.accent);
    Flat(p, Box(19, 13, 14, 12, 1), Light);
    for (qreal y : {16.0, 19.5, 23.0}) Line(p, {21, y}, {31, y}, a.accent.darker(Shade), 0.8);
}

void DrawBomb(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(2, 17, 42, 20, 3), a.main);
    // The accent is taken by the lamp on the timer, so the bands use a fixed colour. It equals
    // Olive in ItemArt.cpp, the accent of the plain explosive, and keeps the two items alike.
    for (qreal x : {8.0, 36.0}) Flat(p, Box(x, 17.5, 4, 19), QColor(116, 132, 74));
    // Both wires start at x 32, under the timer that is painted later, and end on the right edge
    // of the block at x 44.
    QPainterPath red(QPointF(32, 13));
    red.cubicTo(46, 10, 52, 20, 44, 26);
    Stroke(p, red, WireRed, 1.4);
    QPainterPath blue(QPointF(32, 15));
    blue.cubicTo(44, 14, 48, 24, 44, 30);
    Stroke(p, blue, WireBlue, 1.4);
    Line(p, {28, 7}, {34, 1}, QColor(200, 200, 210), 1.3);
    Solid(p, Box(12, 6, 22, 13, 2), QColor(78, 80, 90));
    Flat(p, Oval(18, 12.5, 2, 2), a.accent);
    Flat(p, Box(23, 10, 8, 5, 1), Dark);
}

void DrawCrank(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(9, 15, 31, 5, 1.5), a.main);
    Solid(p, Box(36, 6, 5, 14, 1.5), a.main);
    // The corner radius is half the height of 7, which rounds the ends of the grip completely.
    Solid(p, Box(38, 2, 17, 7, 3.5), a.accent);
    Solid(p, Box(2, 11.5, 9, 12, 1.5), a.main.darker(Shade));
    Flat(p, Box(4.5, 15.5, 4, 4), Dark);
}

void DrawFilm(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(26, 13, 29, 15), FilmBrown);
    // Places seven pairs of holes, at x 28 to 52. The last pair ends at 54, one unit before the
    // end of the strip. The canister is painted afterwards and covers the strip's left end.
    for (qreal x = 28; x < 54; x += 4) {
        Flat(p, Box(x, 14.2, 2, 1.8), Dark);
        Flat(p, Box(x, 25, 2, 1.8), Dark);
    }
    Flat(p, Box(31, 17.5, 9, 6), FilmBrown.lighter(150));
    Flat(p, Box(43, 17.5, 9, 6), FilmBrown.lighter(150));
    Solid(p, Box(12, 2, 6, 6, 1), QColor(200, 200, 210));
    Solid(p, Box(3, 7, 24, 29, 3), a.main);
    Flat(p, Box(3.5, 13, 23, 16), a.accent);
    // Centred on the coloured band, which spans x 3.5 to 26.5 and y 13 to 29.
    Letter(p, QString::fromLatin1(a.letter), {15, 21}, 11, Dark);
}

void DrawMedal(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Poly({{16, 0.5}, {32, 0.5}, {28.5, 12}, {19.5, 12}}), a.accent);
    Flat(p, Poly({{22.5, 0.5}, {25.5, 0.5}, {25, 12}, {23, 12}}), Light);
    // Bridges the ribbon, which ends at y 12, and the disc, which starts at 13.5. The disc is
    // painted next and hides the lower part of the loop.
    Stroke(p, Oval(24, 13, 2, 2), a.main.darker(Shade), 1.2);
    Solid(p, Oval(24, 27.5, 14, 14), a.main);
    Stroke(p, Oval(24, 27.5, 11.5, 11.5), a.main.darker(Shade), 0.9);
    // Passes the variant on unchanged, without the mapping DrawRelief does, so a medal must not
    // use JaguarLeft or JaguarRight: its emblem would stay empty.
    DrawEmblem(p, static_cast<Emblem>(a.variant), {24, 27.5}, 17, a.main.darker(DeepShade));
}

void DrawCogwheel(QPainter& p, const ItemArt& a, const Detail&) {
    constexpr int Teeth = 10;
    constexpr qreal Outer = 19;
    constexpr qreal Inner = 15;
    const QPointF centre(24, 21);
    QPolygonF rim;
    // Four points make one tooth, so ten teeth need 40 points, 9 degrees apart. Points 1 and 2 of
    // each group lie on the outer radius and the others on the inner one, which gives a flat top,
    // a flat valley and slanted flanks between them. The first tooth has its top from 4.5 to 13.5
    // degrees.
    for (int k = 0; k < Teeth * 4; ++k) {
        const qreal angle = (k - 0.5) * M_PI * 2 / (Teeth * 4);
        const qreal radius = (k % 4 == 1 || k % 4 == 2) ? Outer : Inner;
        rim << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    QPainterPath gear;
    gear.addPolygon(rim);
    gear.closeSubpath();
    gear -= Oval(centre.x(), centre.y(), 5, 5);
    Solid(p, gear, a.main);
    Stroke(p, Oval(centre.x(), centre.y(), 10, 10), a.main.darker(Shade), 1);
}

void DrawHook(QPainter& p, const ItemArt& a, const Detail&) {
    QPainterPath hook(QPointF(24, 30));
    hook.cubicTo(24, 41, 11, 42, 11, 33);
    // The same curve is stroked twice: the wider dark line shows for one unit on each side of the
    // lighter one and forms its edge. The shaft then covers the start at y 30.
    Stroke(p, hook, a.main.darker(110), 4.5);
    Stroke(p, hook, a.main, 2.5);
    Solid(p, Box(21.5, 7, 5, 25, 1), a.main);
    Solid(p, Box(5, 2, 38, 7, 3.5), a.accent);
}

void DrawFuse(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(0, 14, 5, 6, 1), a.main);
    Solid(p, Box(51, 14, 5, 6, 1), a.main);
    Solid(p, Box(13, 10, 30, 14, 2), Glass);
    QPainterPath wire(QPointF(14, 17));
    // Zigzags in steps of 4 from x 14 to 42, at 14.5 for odd k and 19.5 for even k. Both ends meet
    // the inner edges of the caps, which are painted after the wire.
    for (int k = 1; k <= 7; ++k) wire.lineTo(14 + k * 4, k % 2 ? 14.5 : 19.5);
    Stroke(p, wire, a.accent, 1.1);
    for (qreal x : {4.0, 42.0}) {
        Solid(p, Box(x, 8, 10, 18, 2), a.main);
        Line(p, {x + 3, 9}, {x + 3, 25}, a.main.darker(Shade), 0.7);
        Line(p, {x + 7, 9}, {x + 7, 25}, a.main.darker(Shade), 0.7);
    }
}

// Uses the same contacts and cap positions as DrawFuse, so the two pictures line up. Two rails
// take the place of the glass and leave the middle open between y 12.5 and 21.5.
void DrawFuseCase(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(0, 14, 5, 6, 1), a.main);
    Solid(p, Box(51, 14, 5, 6, 1), a.main);
    Solid(p, Box(13, 9.5, 30, 3), a.accent);
    Solid(p, Box(13, 21.5, 30, 3), a.accent);
    for (qreal x : {4.0, 42.0}) {
        Solid(p, Box(x, 8, 10, 18, 2), a.main);
        Flat(p, Oval(x + 5, 17, 2.5, 2.5), Dark);
    }
}

void DrawJointPlug(QPainter& p, const ItemArt& a, const Detail&) {
    // The cable begins inside the housing, which is painted over it, and the collar at the end
    // likewise covers the roots of the two prongs. Housing, collar and prongs are all centred on y
    // 20.
    QPainterPath cable(QPointF(10, 20));
    cable.cubicTo(2, 20, 7, 35, 1, 39);
    Stroke(p, cable, Dark.lighter(160), 4);
    Solid(p, Box(37, 13, 13, 3.5, 1), a.accent);
    Solid(p, Box(37, 23.5, 13, 3.5, 1), a.accent);
    Solid(p, Box(9, 9, 26, 22, 5), a.main);
    for (qreal x : {15.0, 19.0, 23.0}) Line(p, {x, 12}, {x, 28}, a.main.darker(Shade), 0.9);
    Solid(p, Box(33, 11, 6, 18, 1), QColor(196, 200, 210));
}

void DrawCord(QPainter& p, const ItemArt& a, const Detail&) {
    const QColor cable = a.main.lighter(150);
    QPainterPath lead(QPointF(6, 34));
    lead.cubicTo(0, 36, 0, 40, 6, 40);
    Stroke(p, lead, cable, 2);
    // Four ovals, each 5 further right, look like a coil and together span x 4 to 43, which is
    // where the tail starts.
    for (int k = 0; k < 4; ++k) Stroke(p, Oval(16 + k * 5, 20, 12, 15), cable, 2);
    QPainterPath tail(QPointF(43, 26));
    tail.cubicTo(48, 30, 42, 34, 45, 36);
    Stroke(p, tail, cable, 2);
    Solid(p, Box(42, 33, 9, 7, 1.5), Dark.lighter(140));
    Solid(p, Box(51, 34, 4, 1.5), a.accent);
    Solid(p, Box(51, 37.5, 4, 1.5), a.accent);
}

void DrawDisk(QPainter& p, const ItemArt& a, const Detail&) {
    Solid(p, Box(7, 3, 34, 37, 2), a.main);
    Solid(p, Box(15, 3, 17, 16, 1), a.accent);
    Flat(p, Box(19.5, 6, 8, 9), Dark);
    Flat(p, Box(11, 23, 26, 14, 1), Light);
    // Printed lines reuse the body colour, so they stay readable on the light label only while the
    // disk itself is dark.
    Flat(p, Box(14, 26, 20, 1.5), a.main);
    Flat(p, Box(14, 30, 14, 1.5), a.main);
    Flat(p, Box(36, 35, 3, 3), a.main.lighter(170));
}

// Emblems are described in units from -1 to 1 around c and scaled by half the size, so one
// description serves reliefs at 24 and medals at 17. With c at (24, 21) and size 24, at(0.5, -0.5)
// gives (30, 15). Line widths and radii are multiplied by u as well, or they would look too heavy
// on the smaller medal.
void DrawEmblem(QPainter& p, Emblem emblem, QPointF c, qreal size, const QColor& colour) {
    const qreal u = size / 2;
    const auto at = [&](qreal x, qreal y) { return QPointF(c.x() + x * u, c.y() + y * u); };
    // Eyes, noses and spots use a lighter tint of the emblem's own colour, so callers pass a dark
    // colour to make them stand out.
    const QColor detail = colour.lighter(190);
    switch (emblem) {
        case Serpent: {
            QPainterPath body(at(0.3, -0.6));
            body.cubicTo(at(-0.7, -0.8), at(-0.7, -0.05), at(0, 0));
            body.cubicTo(at(0.7, 0.05), at(0.65, 0.8), at(-0.45, 0.65));
            Stroke(p, body, colour, 0.22 * u);
            Flat(p, Oval(at(0.4, -0.6).x(), at(0.4, -0.6).y(), 0.26 * u, 0.2 * u), colour);
            Line(p, at(0.65, -0.6), at(0.85, -0.5), colour, 0.07 * u);
            Flat(p, Oval(at(0.42, -0.65).x(), at(0.42, -0.65).y(), 0.06 * u, 0.06 * u), detail);
            break;
        }
        case Jaguar: {
            QPainterPath head = Oval(c.x(), c.y() + 0.08 * u, 0.6 * u, 0.52 * u);
            head.addPath(Poly({at(-0.55, -0.15), at(-0.5, -0.72), at(-0.18, -0.38)}));
            head.addPath(Poly({at(0.55, -0.15), at(0.5, -0.72), at(0.18, -0.38)}));
            Flat(p, head.simplified(), colour);
            // Only the horizontal position is mirrored; both eyes share one height.
            for (qreal side : {-1.0, 1.0}) {
                Flat(p, Oval(at(0.24 * side, -0.02).x(), at(0, -0.02).y(), 0.1 * u, 0.07 * u), detail);
            }
            Flat(p, Poly({at(-0.1, 0.2), at(0.1, 0.2), at(0, 0.32)}), detail);
            for (const QPointF& spot : {at(-0.3, 0.35), at(0.3, 0.35), at(0, -0.3)}) {
                Flat(p, Oval(spot.x(), spot.y(), 0.06 * u, 0.06 * u), detail);
            }
            break;
        }
        case Eagle: {
            QPainterPath bird =
                Poly({at(0, -0.2), at(-0.92, -0.62), at(-0.78, -0.25), at(-0.9, -0.12), at(-0.62, 0.02),
                      at(-0.72, 0.14), at(-0.2, 0.22), at(-0.2, 0.3), at(-0.3, 0.72), at(0.3, 0.72),
                      at(0.2, 0.3), at(0.2, 0.22), at(0.72, 0.14), at(0.62, 0.02), at(0.9, -0.12),
                      at(0.78, -0.25), at(0.92, -0.62)});
            bird.addPath(Oval(at(0, -0.35).x(), at(0, -0.35).y(), 0.17 * u, 0.17 * u));
            bird.addPath(Poly({at(0.1, -0.42), at(0.32, -0.34), at(0.12, -0.26)}));
            Flat(p, bird.simplified(), colour);
            break;
        }
        case Unicorn: {
            Flat(p,
                 Poly({at(-0.4, 0.7), at(-0.38, -0.15), at(-0.12, -0.52), at(0.1, -0.45), at(0.62, 0.08),
                       at(0.55, 0.3), at(0.12, 0.18), at(0.1, 0.7)}),
                 colour);
            Flat(p, Poly({at(-0.02, -0.47), at(0.1, -0.45), at(0.32, -0.95)}), colour);
            Flat(p, Oval(at(0.05, -0.2).x(), at(0, -0.2).y(), 0.07 * u, 0.07 * u), detail);
            break;
        }
        case Wolf: {
            Flat(p,
                 Poly({at(-0.62, -0.72), at(-0.25, -0.38), at(0.25, -0.38), at(0.62, -0.72), at(0.55, -0.05),
                       at(0.2, 0.45), at(0, 0.72), at(-0.2, 0.45), at(-0.55, -0.05)}),
                 colour);
            Line(p, at(-0.35, -0.12), at(-0.12, -0.02), detail, 0.09 * u);
            Line(p, at(0.35, -0.12), at(0.12, -0.02), detail, 0.09 * u);
            Flat(p, Oval(at(0, 0.55).x(), at(0, 0.55).y(), 0.1 * u, 0.08 * u), detail);
            break;
        }
        // JaguarLeft and JaguarRight end up here and draw nothing.
        default:
            break;
    }
}
