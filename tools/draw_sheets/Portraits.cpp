/*
 * Paints a row of lettered busts into one image, a column for each entry of the Characters table.
 * DrawBust clips to the cell, enlarges the design and paints back to front, hair behind, outfit,
 * face, front hair, then drops the transform to letter the name. The drawing functions work in the
 * coordinates of a single cell, around the middle line x = 39, and choose their parts by the enums
 * and colours of the Character.
 */
#include "Portraits.h"

#include "Paint.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int CellWidth = 78;
constexpr int CellHeight = 80;
constexpr int Cells = 5;
constexpr int Margin = 2;
// The name is lettered in a band at the bottom of the cell, below the shoulders.
constexpr int NameTop = 67;
constexpr int NamePixels = 9;
// The point that the enlargement leaves in place: the middle of the cell at y = 66, the line where
// the shoulders end. The bust therefore grows upwards and sideways but not down into the name.
const QPointF BustBase(39, NameTop - 1);
constexpr qreal BustScale = 1.15;

const QColor Navy(0, 0, 64);
const QColor Skin(236, 192, 154);
const QColor Features(60, 36, 30);
const QColor Lettering(230, 230, 240);

enum class Hair { Curtains, Ponytail, Short, Bob };
enum class Outfit { Uniform, Jacket, Vest, Dress };

struct Character {
    const char* name;
    Hair hair;
    QColor hairColour;
    Outfit outfit;
    QColor clothes;
    QColor trim;
};

// The order here is the column order on the sheet. A fifth entry would fill the cell now left
// blank; a sixth would need Cells raised, as it would fall beyond the image.
const Character Characters[] = {
    {"LEON", Hair::Curtains, QColor(184, 138, 86), Outfit::Uniform, QColor(48, 82, 160),
     QColor(150, 180, 230)},
    {"CLAIRE", Hair::Ponytail, QColor(150, 70, 42), Outfit::Jacket, QColor(204, 40, 40), QColor(60, 50, 54)},
    {"CHRIS", Hair::Short, QColor(74, 48, 32), Outfit::Vest, QColor(82, 124, 66), QColor(52, 72, 44)},
    {"ADA", Hair::Bob, QColor(28, 26, 32), Outfit::Dress, QColor(190, 24, 36), QColor(120, 14, 24)},
};

// The torso outline, closed along its base. halfWidth moves the sides: 31 gives a base from 8 to
// 70, while the top edge stays at x = 30 to 48, where the collars meet it.
QPainterPath Shoulders(qreal halfWidth) {
    const qreal left = 39 - halfWidth;
    const qreal right = 39 + halfWidth;
    QPainterPath torso(QPointF(left, NameTop - 1));
    torso.cubicTo(left, 55, left + 10, 50, 30, 48);
    torso.lineTo(48, 48);
    torso.cubicTo(right - 10, 50, right, 55, right, NameTop - 1);
    torso.closeSubpath();
    return torso;
}

void DrawOutfit(QPainter& p, const Character& c) {
    switch (c.outfit) {
        case Outfit::Uniform:
            Solid(p, Shoulders(31), c.clothes);
            Solid(p, Poly({{31, 48}, {39, 57}, {35, 61}, {29, 50}}), c.trim);
            Solid(p, Poly({{47, 48}, {39, 57}, {43, 61}, {49, 50}}), c.trim);
            Line(p, {39, 57}, {39, 66}, c.clothes.darker(150), 1);
            Solid(p, Poly({{22, 56}, {26, 55}, {27, 59}, {24, 61}, {21, 59}}), QColor(226, 186, 70));
            break;
        case Outfit::Jacket:
            Solid(p, Shoulders(30), c.clothes);
            Solid(p, Poly({{32, 48}, {46, 48}, {39, 62}}), c.trim);
            Line(p, {35, 52}, {32, 66}, c.clothes.darker(150), 1);
            Line(p, {43, 52}, {46, 66}, c.clothes.darker(150), 1);
            break;
        case Outfit::Vest:
            Solid(p, Shoulders(33), c.clothes);
            Solid(p, Poly({{18, 53}, {27, 50}, {29, 66}, {20, 66}}), c.trim);
            Solid(p, Poly({{60, 53}, {51, 50}, {49, 66}, {58, 66}}), c.trim);
            Solid(p, Poly({{32, 48}, {39, 55}, {46, 48}}), c.clothes.lighter(125));
            break;
        case Outfit::Dress:
            // The whole torso is painted as skin first; the dress covers only its middle and
            // leaves the shoulders bare.
            Solid(p, Shoulders(28), Skin);
            Solid(
                p,
                Poly(
                    {{22, 54}, {31, 49}, {39, 57}, {47, 49}, {56, 54}, {57, NameTop - 1}, {21, NameTop - 1}}),
                c.clothes);
            Line(p, {31, 49.5}, {39, 57}, c.trim, 1);
            Line(p, {47, 49.5}, {39, 57}, c.trim, 1);
            break;
    }
}

// Only the ponytail and the bob have a part behind the head; the other styles add nothing here. It
// must come before the face, which covers its inner part.
void DrawHairBehind(QPainter& p, const Character& c) {
    if (c.hair == Hair::Ponytail) {
        QPainterPath tail(QPointF(48, 17));
        tail.cubicTo(62, 16, 64, 30, 58, 46);
        tail.cubicTo(57, 36, 55, 28, 50, 24);
        tail.closeSubpath();
        Solid(p, tail, c.hairColour);
    } else if (c.hair == Hair::Bob) {
        Solid(p, Box(24, 16, 30, 26, 8), c.hairColour);
    }
}

// Each outline runs over the crown and back along the fringe, on top of the finished face. The
// curtains peak at 0.25 * 30 + 0.75 * 5 = 11.25, a little above the top of the head at 14.
void DrawHairFront(QPainter& p, const Character& c) {
    QPainterPath hair;
    switch (c.hair) {
        case Hair::Curtains:
            hair.moveTo(26, 30);
            hair.cubicTo(23, 5, 55, 5, 52, 30);
            hair.cubicTo(50, 22, 44, 19, 40, 17);
            hair.cubicTo(36, 20, 30, 22, 26, 30);
            break;
        case Hair::Ponytail:
            hair.moveTo(26, 30);
            hair.cubicTo(24, 5, 54, 5, 52, 28);
            hair.cubicTo(47, 21, 40, 19, 33, 21);
            hair.cubicTo(30, 22, 28, 25, 26, 30);
            break;
        case Hair::Short:
            hair.moveTo(26.5, 26);
            hair.cubicTo(25, 6, 53, 6, 51.5, 26);
            hair.cubicTo(47, 19, 31, 19, 26.5, 26);
            break;
        case Hair::Bob:
            hair.moveTo(25, 42);
            hair.cubicTo(20, 1, 58, 1, 53, 42);
            hair.lineTo(49.5, 42);
            hair.cubicTo(51, 30, 49, 22, 45, 19);
            hair.cubicTo(39, 22, 33, 21, 29, 24);
            hair.cubicTo(28, 30, 28, 36, 28.5, 42);
            break;
    }
    hair.closeSubpath();
    Solid(p, hair, c.hairColour);
}

void DrawFace(QPainter& p, const Character& c) {
    // Neck and ears go first so that the head covers their inner parts: the neck shows only below
    // the jaw, the ears only outside the sides of the head.
    Solid(p, Box(33, 38, 12, 12, 2), Skin.darker(110));
    Solid(p, Oval(27, 30, 2.2, 3.5), Skin);
    Solid(p, Oval(51, 30, 2.2, 3.5), Skin);
    Solid(p, Oval(39, 29, 12, 15), Skin);
    for (qreal x : {34.5, 43.5}) {
        Flat(p, Oval(x, 29, 1.4, 1.4), Features);
        Line(p, {x - 2.2, 25.5}, {x + 2.2, 25.5}, c.hairColour.darker(120), 1);
    }
    Line(p, {39, 31}, {38, 34.5}, Skin.darker(140), 0.8);
    const bool lipstick = c.outfit == Outfit::Dress;
    Line(p, {36.5, 38}, {41.5, 38}, lipstick ? c.clothes : Skin.darker(160), lipstick ? 1.4 : 0.9);
}

void DrawName(QPainter& p, const Character& c, const QRect& cell) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(NamePixels);
    p.setFont(font);
    p.setPen(Lettering);
    // The transform is gone by now, so the column offset comes from cell.left(). The band is 80 -
    // 2 - 67 = 11 pixels high.
    p.drawText(QRect(cell.left(), NameTop, CellWidth, CellHeight - Margin - NameTop), Qt::AlignCenter,
               QString::fromLatin1(c.name));
}

void DrawBust(QImage& sheet, int column, const Character& c) {
    const QRect cell(column * CellWidth, 0, CellWidth, CellHeight);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before the transform, so the limits are sheet pixels. The widest shoulders, with a
    // halfWidth of 33, would reach 39 + 33 * 1.15 = 76.95 and are cut at 76.
    p.setClipRect(cell.adjusted(Margin, Margin, -Margin, -Margin));
    p.translate(cell.topLeft());
    // The bust is drawn to a small design and enlarged about the middle of its base.
    p.translate(BustBase);
    p.scale(BustScale, BustScale);
    p.translate(-BustBase);
    DrawHairBehind(p, c);
    DrawOutfit(p, c);
    DrawFace(p, c);
    DrawHairFront(p, c);
    p.resetTransform();
    DrawName(p, c, cell);
}

}  // namespace

QImage DrawPortraitSheet() {
    QImage sheet(Cells * CellWidth, CellHeight, QImage::Format_RGB32);
    sheet.fill(Navy);
    int column = 0;
    for (const Character& c : Characters) DrawBust(sheet, column++, c);
    return sheet;
}
