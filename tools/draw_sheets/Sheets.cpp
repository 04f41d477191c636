#include "Sheets.h"

#include "ItemArt.h"
#include "Shapes.h"

#include <QFontMetricsF>
#include <QMap>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int SheetCells = 10;
constexpr int SmallWidth = 80;
constexpr int SmallHeight = 60;
constexpr int LargeWidth = 216;
constexpr int LargeHeight = 136;
// The editor frames a slot on the outermost pixels of its cell; pictures keep clear of them.
constexpr int Margin = 2;

const QColor Lettering(238, 238, 246);

struct Lettered {
    QString family;
    int largestPixels;
    int smallestPixels;
};
const Lettered SmallLettering{"DejaVu Sans Condensed", 9, 7};
const Lettered LargeLettering{"DejaVu Sans", 15, 10};

// The small cell: lettering across the top, the picture below it; the editor prints a count into the
// lower left corner, so a picture with a count keeps to the right.
constexpr int SmallLabelHeight = 11;
constexpr int SmallPictureTop = 15;
constexpr int SmallPictureInset = 4;
constexpr int SmallPictureHeight = 42;
// Room the editor's count takes at the left of a one-slot picture: two digits, or "100%".
constexpr int CountWidth = 20;
constexpr int PercentWidth = 36;
// The large cell: the full name across the top, the picture filling the rest.
constexpr int LargeLabelHeight = 18;
constexpr int LargePictureTop = 26;
constexpr int LargePictureInset = 8;
constexpr int LargePictureBottom = 6;

QImage BlankSheet(int width, int height, const QColor& background) {
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(background);
    return sheet;
}

QFont FittingFont(const Lettered& lettering, const QString& text, qreal width) {
    QFont font(lettering.family);
    font.setBold(true);
    for (int pixels = lettering.largestPixels; pixels >= lettering.smallestPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
    }
    std::fprintf(stderr, "draw_sheets: \"%s\" is too long for its cell\n", qPrintable(text));
    return font;
}

void Letter(QPainter& p, const Lettered& lettering, const QString& text, const QRectF& band) {
    p.setFont(FittingFont(lettering, text, band.width()));
    p.setPen(Lettering);
    p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// Draws a shape into an area, scaled uniformly to fit (never above maxScale) and centred.
void Picture(QPainter& p, const ItemArt& art, const Detail& detail, const QRectF& area, qreal maxScale) {
    const QSizeF size = ShapeSize(art);
    const qreal scale = std::min({maxScale, area.width() / size.width(), area.height() / size.height()});
    const qreal left = area.left() + (area.width() - size.width() * scale) / 2;
    const qreal top = area.top() + (area.height() - size.height() * scale) / 2;
    p.save();
    p.translate(left, top);
    p.scale(scale, scale);
    DrawShape(p, art, detail);
    p.restore();
}

// A one-slot picture with a count moves right of it, unless the shape keeps its corner free itself.
int CountRoom(const ItemDef& item, const ItemArt& art) {
    if (!item.HasCount || item.TwoSlot || ClearsCountCorner(art)) return 0;
    return item.IsPercent ? PercentWidth : CountWidth;
}

QPainter& Prepare(QPainter& p, const QRect& cell) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(cell.adjusted(Margin, Margin, -Margin, -Margin));
    return p;
}

// The items of each small cell, lowest item number first.
QMap<std::pair<int, int>, QList<int>> ItemsByCell(const QList<ItemDef>& items) {
    QMap<std::pair<int, int>, QList<int>> cells;
    for (int n = 0; n < items.size(); ++n) cells[{items[n].SmallCol, items[n].SmallRow}].append(n);
    return cells;
}

void DrawSmallCell(QImage& sheet, const QList<ItemDef>& items, const QList<int>& sharing) {
    const int first = sharing.front();
    const ItemDef& item = items[first];
    const ItemArt& art = ArtFor(first);
    if (art.shape == Shape::Blank) return;
    for (int other : sharing) {
        if (ArtFor(other).shape != art.shape) {
            std::fprintf(stderr, "draw_sheets: items %d and %d share a cell but not a shape\n", first, other);
        }
    }
    const int width = item.TwoSlot ? 2 * SmallWidth : SmallWidth;
    const QRect cell(item.SmallCol * SmallWidth, item.SmallRow * SmallHeight, width, SmallHeight);
    QPainter painter(&sheet);
    QPainter& p = Prepare(painter, cell);
    const QString label = art.label ? QString::fromLatin1(art.label) : item.Name;
    Letter(p, SmallLettering, label,
           QRectF(cell.left() + Margin, cell.top() + Margin, width - 2 * Margin, SmallLabelHeight));
    const QRectF area(cell.left() + SmallPictureInset, cell.top() + SmallPictureTop,
                      width - 2 * SmallPictureInset, SmallPictureHeight);
    Picture(p, art, Detail{.shared = sharing.size() > 1}, area.adjusted(CountRoom(item, art), 0, 0, 0), 1);
}

void DrawLargeCell(QImage& sheet, const ItemDef& item, int number) {
    const ItemArt& art = ArtFor(number);
    if (art.shape == Shape::Blank) return;
    const QRect cell(item.LargeCol * LargeWidth, item.LargeRow * LargeHeight, LargeWidth, LargeHeight);
    QPainter painter(&sheet);
    QPainter& p = Prepare(painter, cell);
    Letter(p, LargeLettering, item.Name,
           QRectF(cell.left() + Margin + 2, cell.top() + Margin + 3, LargeWidth - 2 * Margin - 4,
                  LargeLabelHeight));
    const QRectF area(cell.left() + LargePictureInset, cell.top() + LargePictureTop,
                      LargeWidth - 2 * LargePictureInset, LargeHeight - LargePictureTop - LargePictureBottom);
    Picture(p, art, Detail{}, area, std::numeric_limits<qreal>::max());
}

}  // namespace

QImage DrawSmallSheet(const QList<ItemDef>& items) {
    QImage sheet = BlankSheet(SheetCells * SmallWidth, SheetCells * SmallHeight, PanelColor);
    for (const QList<int>& sharing : ItemsByCell(items)) DrawSmallCell(sheet, items, sharing);
    return sheet;
}

QImage DrawLargeSheet(const QList<ItemDef>& items) {
    QImage sheet = BlankSheet(SheetCells * LargeWidth, SheetCells * LargeHeight, LabelColor);
    for (int n = 0; n < items.size(); ++n) DrawLargeCell(sheet, items[n], n);
    return sheet;
}
