/*
 * Paints flat-coloured test sheets and expected pictures, and compares pictures pixel by pixel.
 * InstallCellSheets puts the sheets into a form, so a copied cell can be recognised by its colour.
 * A test builds its expectation with Filled, from areas that Span describes, and passes it with
 * the actual picture to SamePicture. Sheets and expectations are both painted by FillArea, so a
 * colour value turns into the same pixel on either side.
 */
#include "support/CellSheets.h"

#include <string>

namespace {

constexpr int SheetColumns = 10;
constexpr int SheetRows = 10;
constexpr int PortraitColumns = 5;

void FillArea(QImage& picture, const QRect& area, ColorValue colour) {
    // Clipping keeps setPixel within the picture; an area wholly outside gives an empty rectangle
    // and paints nothing.
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) picture.setPixel(x, y, ToQColor(colour).rgb());
}

QImage CellSheet(int cellWidth, int cellHeight, int columns, int rows, ColorValue (*colour)(int, int)) {
    QImage sheet(cellWidth * columns, cellHeight * rows, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            FillArea(sheet, QRect(c * cellWidth, r * cellHeight, cellWidth, cellHeight), colour(c, r));
    return sheet;
}

std::string Describe(QRgb colour) {
    return "(" + std::to_string(qRed(colour)) + ", " + std::to_string(qGreen(colour)) + ", " +
           std::to_string(qBlue(colour)) + ")";
}

}  // namespace

// Blue 250, green 250 and red 250 keep the three sheets apart from each other and from the
// window's own colours.
ColorValue SmallCellColour(int column, int row) {
    // Columns and rows run from 0 to 9, so the varying channels stay between 5 and 185; column 2,
    // row 3 gives (45, 65, 250).
    return RGB(5 + 20 * column, 5 + 20 * row, 250);
}
ColorValue LargeCellColour(int column, int row) {
    return RGB(5 + 20 * column, 250, 5 + 20 * row);
}
ColorValue PortraitColour(int column) {
    return RGB(250, 30 + 40 * column, 30);
}

void InstallCellSheets(frmMain& form) {
    form.picItems = CellSheet(80, 60, SheetColumns, SheetRows, SmallCellColour);
    form.picItemsL = CellSheet(216, 136, SheetColumns, SheetRows, LargeCellColour);
    form.picChars = CellSheet(78, 80, PortraitColumns, 1, [](int c, int) { return PortraitColour(c); });
}

// Both corners belong to the rectangle: Span(0, 0, 79, 59) is 80 x 60, exactly one small cell.
QRect Span(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QImage Filled(QImage picture, const std::vector<Fill>& fills) {
    // The 32-bit format lets setPixel store colours directly, where an indexed picture would
    // expect a palette index. The caller's picture stays unchanged.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (const Fill& fill : fills) FillArea(picture, fill.area, fill.colour);
    return picture;
}

Canvas CanvasLike(const QImage& picture) {
    Canvas canvas(picture.width(), picture.height());
    canvas.SetPicture(picture);
    return canvas;
}

::testing::AssertionResult SamePicture(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "the sizes differ";
    int differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // The mask drops the alpha byte, so pictures whose formats differ only in alpha still
            // match.
            if ((actual.pixel(x, y) & 0xFFFFFF) == (expected.pixel(x, y) & 0xFFFFFF)) continue;
            if (differing++ == 0) first = QPoint(x, y);
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ; the first, (" << first.x() << ", " << first.y() << "), is "
           << Describe(actual.pixel(first)) << " instead of " << Describe(expected.pixel(first));
}
