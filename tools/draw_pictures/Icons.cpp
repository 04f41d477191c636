/*
 * Makes the icons by two routes. The case is looked up character by character in fixed grids, with
 * no painter involved, while the disc is painted smooth and then given a letter made of hard-edged
 * rectangles. Both routes have just two layouts, one for sizes up to 16 and one for anything
 * larger, and both return ARGB32 images with transparent surroundings.
 */
#include "Icons.h"

#include <QHash>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace {

// The case is drawn pixel by pixel: at these sizes a hand-placed pixel reads better than any scaling.
const QHash<char, QRgb> CaseInks = {
    {'.', qRgba(0, 0, 0, 0)}, {'K', qRgb(34, 20, 8)},  {'H', qRgb(70, 52, 40)},    {'L', qRgb(186, 124, 62)},
    {'B', qRgb(142, 86, 38)}, {'D', qRgb(96, 56, 22)}, {'M', qRgb(222, 214, 176)}, {'m', qRgb(128, 120, 96)},
};

// FromPixelArt takes the row count as the width too, so every string needs as many characters as
// there are rows.
constexpr std::array<const char*, 16> Case16 = {
    "................",  //
    "................",  //
    "................",  //
    "......KKKK......",  //
    ".....KH..HK.....",  //
    ".KKKKKKKKKKKKKK.",  //
    "KLLLLLLLLLLLLLLK",  //
    "KLBBBBBBBBBBBBDK",  //
    "KLBMmBBBBBBMmBDK",  //
    "KDDMmDDDDDDMmDDK",  //
    "KLBBBBBBBBBBBBDK",  //
    "KLBBBBBBBBBBBBDK",  //
    "KLBBBBBBBBBBBBDK",  //
    "KDDDDDDDDDDDDDDK",  //
    ".KKKKKKKKKKKKKK.",  //
    "................",  //
};

constexpr std::array<const char*, 32> Case32 = {
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "............KKKKKKKK............",  //
    "...........KHHHHHHHHK...........",  //
    "..........KHHKKKKKKHHK..........",  //
    "..........KHK......KHK..........",  //
    "..........KHK......KHK..........",  //
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...",  //
    "..KMMLLLLLLLLLLLLLLLLLLLLLLMMK..",  //
    "..KMLLLLLLLLLLLLLLLLLLLLLLLLmK..",  //
    "..KLLBBBBBBBBBBBBBBBBBBBBBBDDK..",  //
    "..KLBBBBBBBBBBBBBBBBBBBBBBBBDK..",  //
    "..KLBBBBMMMMBBBBBBBBMMMMBBBBDK..",  //
    "..KLBBBBMmmmBBBBBBBBMmmmBBBBDK..",  //
    "..KDDDDDMmmmDDDDDDDDMmmmDDDDDK..",  //
    "..KKKKKKMmmmKKKKKKKKMmmmKKKKKK..",  //
    "..KLBBBBmmmmBBBBBBBBmmmmBBBBDK..",  //
    "..KLBBBBBBBBBBBBBBBBBBBBBBBBDK..",  //
    "..KLBBBBBBBBBBBBBBBBBBBBBBBBDK..",  //
    "..KLBBBBBBBBBBBBBBBBBBBBBBBBDK..",  //
    "..KLBBBBBBBBBBBBBBBBBBBBBBBBDK..",  //
    "..KLBBBBBBBBBBBBBBBBBBBBBBBBDK..",  //
    "..KLBBBBBBBBBBBBBBBBBBBBBBBBDK..",  //
    "..KMLBBBBBBBBBBBBBBBBBBBBBBDmK..",  //
    "..KMMDDDDDDDDDDDDDDDDDDDDDDmmK..",  //
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...",  //
    "................................",  //
    "................................",  //
    "................................",  //
};

template <size_t Rows>
QImage FromPixelArt(const std::array<const char*, Rows>& rows) {
    QImage image(static_cast<int>(Rows), static_cast<int>(Rows), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // A character missing from CaseInks gives the hash's default of 0, which is fully
        // transparent, so a mistyped one leaves a hole in the picture.
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, CaseInks.value(rows[y][x]));
    }
    return image;
}

const QColor DiscLight(96, 128, 240);
const QColor DiscDeep(24, 16, 150);
const QColor DiscRim(10, 0, 72);
const QColor Letter(255, 255, 255);

// Where the "i" goes on a disc of the given size: its dot, stem and foot, in whole pixels.
struct LetterI {
    QRect dot;
    QRect stem;
    QRect foot;
    // The small serif to the left of the stem's top.
    QRect cap;
};

LetterI LetterFor(int size) {
    // The stem covers rows 6 to 11 and the foot row 12, directly below it.
    if (size <= 16) return {QRect(7, 3, 2, 2), QRect(7, 6, 2, 6), QRect(6, 12, 4, 1), QRect(6, 6, 1, 1)};
    // Here the foot starts on row 23, the stem's last row, so the two overlap by a row. The
    // coordinates are meant for a 32 pixel disc and are not scaled to other sizes.
    return {QRect(14, 6, 4, 4), QRect(14, 12, 4, 12), QRect(12, 23, 8, 3), QRect(12, 12, 2, 2)};
}

void DrawDisc(QPainter& painter, int size) {
    // The half-pixel inset keeps the one-pixel rim inside the image: at size 16 the ellipse runs
    // from 0.5 to 15.5 and the pen reaches 0 and 16.
    const QRectF disc(0.5, 0.5, size - 1.0, size - 1.0);
    // The light sits up and to the left of the middle. At size 16 it is at 4.8, 4.8 with radius
    // 12.8, and the far edge of the disc is about 12 away, so the shade is almost at its deepest
    // there.
    QRadialGradient shade(disc.center() - QPointF(size / 5.0, size / 5.0), size * 0.8);
    shade.setColorAt(0, DiscLight);
    shade.setColorAt(1, DiscDeep);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(DiscRim, 1.0));
    painter.setBrush(shade);
    painter.drawEllipse(disc);
}

void DrawLetter(QPainter& painter, int size) {
    const LetterI letter = LetterFor(size);
    // DrawDisc leaves antialiasing on; it is turned off so the letter's edges stay on whole
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& part : {letter.dot, letter.stem, letter.foot, letter.cap})
        painter.fillRect(part, Letter);
}

}  // namespace

QImage DrawEditorIcon(int size) {
    // The art is never resized: a size of 20 would return the 32 by 32 picture.
    return size <= 16 ? FromPixelArt(Case16) : FromPixelArt(Case32);
}

QImage DrawAboutIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the disc are never painted.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        DrawDisc(painter, size);
        DrawLetter(painter, size);
    }
    // Painting is done in the premultiplied format; the result is converted to the same format the
    // case icon has.
    return image.convertToFormat(QImage::Format_ARGB32);
}
