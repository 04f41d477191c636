// The item table the program ships (data/SWXData.dat) and the picture sheets drawn from it: the
// file's format, the game's facts about the items, and cells that lie where the table says.

#include "startup/ItemDefs.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <utility>

namespace {

// Checks the item data file and three picture sheets against each other, reading all of them from
// the source tree. TableBytes feeds TableLines, which feeds TableItems, so raw-text tests and
// parsed-item tests see the same rows. A row's index in those lists is its identity in the tests
// below, and row 0 is the empty item without a picture. The cell and rectangle helpers turn an
// item's column and row into sheet positions, and the pixel counters then compare those areas with
// the sheet's background colour. The tests share no state; each loads what it needs again.
constexpr int ItemCount = 100;
// Cells per side of both item sheets. A cell's column and row are single digits in the file, so
// they can reach 0 to 9 and no further.
constexpr int SheetCells = 10;
// Counted from 1, like the column lists in the tests; subtract 1 to index into a line.
constexpr int NameColumn = 16;
constexpr int LongestDescription = 150;

constexpr int SmallWidth = 80;
constexpr int SmallHeight = 60;
constexpr int LargeWidth = 216;
constexpr int LargeHeight = 136;
constexpr int PortraitWidth = 78;
constexpr int PortraitHeight = 80;
constexpr int PortraitCells = 5;
// Counted from 0, so this is the last of the five cells.
constexpr int BlankPortrait = 4;

// A picture must show something: at least this many pixels of its cell differ from the background.
constexpr int LeastPicturePixels = 150;

// qRgb sets full alpha and QImage::pixel returns alpha as well, so an opaque pixel of this colour
// compares equal as one whole value.
const QRgb PanelColor = qRgb(33, 0, 140);
const QRgb LabelColor = qRgb(16, 0, 107);
const QRgb PortraitNavy = qRgb(0, 0, 64);

const char* const CrLf = "\r\n";

// Opened without text mode, so CR and LF arrive as they are stored and the format test can count
// them. A file that cannot be opened gives empty bytes, which that test reports first.
// STASHWERK_SOURCE_DIR must be a string literal, since it is joined to the path by the compiler.
QByteArray TableBytes() {
    QFile file(STASHWERK_SOURCE_DIR "/data/SWXData.dat");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The lines as the program reads them, ended by CR LF; a final CR LF ends the last line.
QList<QByteArray> TableLines() {
    // Splitting "a CR LF b CR LF" at LF leaves an empty piece after the last LF. It is dropped
    // below, otherwise it would count as one more item.
    QList<QByteArray> lines = TableBytes().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines) {
        // Takes off a single CR, the one before the LF.
        if (line.endsWith('\r')) line.chop(1);
    }
    return lines;
}

// Keeps one item for each line, in file order and with none skipped, so an item's index here
// equals its line's index in TableLines.
QList<ItemDef> TableItems() {
    QList<ItemDef> items;
    for (const QByteArray& line : TableLines()) {
        ItemDef item;
        ReadItemLine(QString::fromLatin1(line), item);
        items.append(item);
    }
    return items;
}

using Cell = std::pair<int, int>;

// Cells are pairs of column first, then row; the sheet tests build theirs in the same order.
Cell SmallCell(const ItemDef& item) {
    return {item.SmallCol, item.SmallRow};
}
// The second cell of a two-slot picture. Meaningful only when TwoSlot is set, which the callers
// check first.
Cell RightHandCell(const ItemDef& item) {
    return {item.SmallCol + 1, item.SmallRow};
}
Cell LargeCell(const ItemDef& item) {
    return {item.LargeCol, item.LargeRow};
}

// Pixel area of the small picture. Column 3, row 4 starts at x 240, y 240 and is 80 by 60, or 160
// by 60 for a two-slot item.
QRect SmallRect(const ItemDef& item) {
    return QRect(item.SmallCol * SmallWidth, item.SmallRow * SmallHeight,
                 item.TwoSlot ? 2 * SmallWidth : SmallWidth, SmallHeight);
}
// Large pictures take one cell whether or not the item needs two slots. Column 5, row 6 starts at
// x 1080, y 816.
QRect LargeRect(const ItemDef& item) {
    return QRect(item.LargeCol * LargeWidth, item.LargeRow * LargeHeight, LargeWidth, LargeHeight);
}

// The drawn sheets as they lie in assets/; the executable carries the same pixels (see
// test_pictures.cpp).
QImage LoadSheet(const char* name) {
    // A missing or unreadable picture gives a null image, so callers assert on isNull before they
    // read pixels.
    return QImage(QString(STASHWERK_SOURCE_DIR "/assets/") + name);
}

int PixelsOtherThan(const QImage& image, const QRect& area, QRgb background) {
    int count = 0;
    // QRect's bottom and right are the last row and column inside the area, hence <= in both
    // loops. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) != background;
    }
    return count;
}

// The outermost pixels of an area, where the editor draws its frames.
int RingPixelsOtherThan(const QImage& image, const QRect& area, QRgb background) {
    // Counts the whole area, then takes away the count for the same area shrunk by one pixel on
    // every side. For an 80 by 60 cell that leaves the 276 pixels of the border.
    return PixelsOtherThan(image, area, background) -
           PixelsOtherThan(image, area.adjusted(1, 1, -1, -1), background);
}

QString FirstWord(const QString& name) {
    // Gives the text before the first space, or the whole name when it has none.
    return name.section(u' ', 0, 0);
}

}  // namespace

// ---- the file ------------------------------------------------------------------------------------

TEST(ItemTableFile, HoldsOneCrLfLinePerItemInPlainText) {
    const QByteArray bytes = TableBytes();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith(CrLf));
    // The three equal counts work together: with 100 pairs, 100 LFs and 100 CRs, no CR or LF can
    // stand outside a pair.
    EXPECT_EQ(bytes.count(CrLf), ItemCount);
    EXPECT_EQ(bytes.count('\n'), ItemCount) << "a line ends with a bare LF";
    EXPECT_EQ(bytes.count('\r'), ItemCount) << "a line holds a bare CR";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') continue;
        EXPECT_TRUE(c >= ' ' && c <= '~') << "byte " << i << " is not printable ASCII";
    }
}

// ReadItemLine reads anything but "Y" as false and a non-digit as 0, so a typing slip would pass
// silently; the raw columns must hold exactly what they stand for.
TEST(ItemTableFile, FixedColumnsHoldFlagsDigitsAndAColourLetter) {
    const QList<QByteArray> lines = TableLines();
    // Columns count from 1. Columns 4 to 6 hold the count, 7 and 8 the small cell, 14 and 15 the
    // large cell; column 13, the colour letter, is checked on its own.
    const int flagColumns[] = {1, 2, 3, 9, 10, 11, 12};
    const int digitColumns[] = {4, 5, 6, 7, 8, 14, 15};
    for (int n = 0; n < lines.size(); ++n) {
        const QByteArray& line = lines[n];
        // Stops the test before any indexing when a line is too short to hold the fixed columns
        // and some text after them.
        ASSERT_GT(line.size(), NameColumn) << "row " << n;
        for (int column : flagColumns) {
            const char c = line[column - 1];
            EXPECT_TRUE(c == 'Y' || c == 'N') << "row " << n << " column " << column;
        }
        for (int column : digitColumns) {
            const char c = line[column - 1];
            EXPECT_TRUE(c >= '0' && c <= '9') << "row " << n << " column " << column;
        }
        // Index 12 is column 13. The cast matters because isalpha is undefined for negative
        // values, which a plain char above 127 may become.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(line[12]))) << "row " << n << " colour";
    }
}

// ---- names and descriptions ----------------------------------------------------------------------

TEST(ItemTable, NamesAreDistinctAndEachHasItsOwnDescription) {
    const QList<QByteArray> lines = TableLines();
    const QList<ItemDef> items = TableItems();
    // Lines and items have the same length, so this assertion covers the indexing of both.
    ASSERT_EQ(items.size(), ItemCount);
    QSet<QString> seen;
    for (int n = 0; n < ItemCount; ++n) {
        const ItemDef& item = items[n];
        // Without a comma the whole text would become both the name and the description.
        EXPECT_TRUE(lines[n].mid(NameColumn - 1).contains(',')) << "row " << n;
        EXPECT_FALSE(item.Name.isEmpty()) << "row " << n;
        EXPECT_EQ(item.Name, item.Name.trimmed()) << "row " << n;
        EXPECT_FALSE(item.Description.trimmed().isEmpty()) << "row " << n;
        EXPECT_LE(item.Description.size(), LongestDescription) << "row " << n;
        // The lists sort letter case ignored, so names must differ beyond case.
        EXPECT_FALSE(seen.contains(item.Name.toLower()))
            << "row " << n << " repeats " << item.Name.toStdString();
        // Inserted only after the check, so a row is compared with the rows before it and not with
        // itself.
        seen.insert(item.Name.toLower());
    }
}

// ---- the game's facts ----------------------------------------------------------------------------

struct ItemFact {
    // Index into TableItems, counted from 0, so row 0 is the first line of the file.
    int row;
    bool twoSlot;
    bool hasCount;
    bool isPercent;
    int defaultCount;
    bool equippable;
    bool forLeon;
    bool forClaire;
    bool carryable;
};

// GoogleTest uses this to print the parameter of a failing case; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ItemFact& fact) {
    return out << "row " << fact.row;
}

// Holds no state of its own. Each ItemFact in the list below becomes a separate test, so one wrong
// row does not hide the others.
class ItemFacts : public ::testing::TestWithParam<ItemFact> {};

TEST_P(ItemFacts, MatchTheGame) {
    const ItemFact& fact = GetParam();
    const QList<ItemDef> items = TableItems();
    // Must be an assertion that stops the test, since the next line indexes with this row.
    ASSERT_LT(fact.row, items.size());
    const ItemDef& item = items[fact.row];
    EXPECT_EQ(item.TwoSlot, fact.twoSlot);
    EXPECT_EQ(item.HasCount, fact.hasCount);
    EXPECT_EQ(item.IsPercent, fact.isPercent);
    EXPECT_EQ(item.DefaultCount, fact.defaultCount);
    EXPECT_EQ(item.Equippable, fact.equippable);
    EXPECT_EQ(item.ForLeon, fact.forLeon);
    EXPECT_EQ(item.ForClaire, fact.forClaire);
    EXPECT_EQ(item.Carryable, fact.carryable);
}

// row, two-slot, count, percent, default count, equippable, Leon, Claire, carryable
INSTANTIATE_TEST_SUITE_P(RepresentativeRows, ItemFacts,
                         ::testing::Values(ItemFact{0, false, false, false, 0, false, true, true, false},
                                           ItemFact{1, false, false, false, 0, true, true, true, false},
                                           ItemFact{2, false, true, false, 18, true, true, false, false},
                                           ItemFact{3, false, true, false, 13, true, false, true, false},
                                           ItemFact{11, false, true, false, 6, true, false, true, false},
                                           ItemFact{14, true, true, true, 100, true, false, true, false},
                                           ItemFact{15, true, true, true, 100, true, true, true, false},
                                           ItemFact{16, true, true, true, 100, true, true, false, false},
                                           ItemFact{17, true, true, false, 255, true, true, true, false},
                                           ItemFact{18, true, true, false, 255, true, true, true, false},
                                           ItemFact{19, false, true, false, 15, true, false, false, false},
                                           ItemFact{23, false, true, true, 100, false, true, false, false},
                                           ItemFact{27, false, true, true, 100, false, true, true, false},
                                           ItemFact{28, false, true, true, 100, false, false, true, false},
                                           ItemFact{30, false, true, false, 3, false, true, true, false},
                                           ItemFact{31, false, true, false, 1, false, true, true, false},
                                           ItemFact{35, false, false, false, 0, false, true, true, false},
                                           ItemFact{47, false, false, false, 0, false, true, false, true},
                                           ItemFact{48, false, false, false, 0, false, false, true, true},
                                           ItemFact{49, false, false, false, 0, false, false, true, false},
                                           ItemFact{82, false, false, false, 0, false, true, true, true},
                                           ItemFact{87, false, false, false, 0, false, true, false, false},
                                           ItemFact{99, false, false, false, 0, false, true, true, false}));

// Rules that hold across the whole table: which kinds take two slots, show a count, can be equipped
// or carried.
TEST(ItemTable, KindsFollowTheGamesRules) {
    const QList<ItemDef> items = TableItems();
    ASSERT_EQ(items.size(), ItemCount);
    const QSet<int> carried = {47, 48, 82};
    for (int n = 0; n < ItemCount; ++n) {
        const ItemDef& item = items[n];
        // The kinds are ranges of row numbers, so inserting or moving a line in the file breaks
        // these rules even when the line itself is right. New items need the ranges and the facts
        // above changed with them.
        EXPECT_EQ(item.TwoSlot, n >= 14 && n <= 18) << "row " << n;
        EXPECT_EQ(item.HasCount, n >= 2 && n <= 31) << "row " << n;
        EXPECT_EQ(item.Equippable, n >= 1 && n <= 19) << "row " << n;
        EXPECT_EQ(item.Carryable, carried.contains(n)) << "row " << n;
        // A percentage is a kind of count: it needs HasCount and cannot start above 100. Plain
        // counts may go higher, as in row 17 with 255.
        if (item.IsPercent) {
            EXPECT_TRUE(item.HasCount) << "row " << n;
            EXPECT_LE(item.DefaultCount, 100) << "row " << n;
        }
        // Together with the next check this ties the two columns: no count means 0, and a count
        // starts above 0.
        if (!item.HasCount) EXPECT_EQ(item.DefaultCount, 0) << "row " << n;
        if (item.HasCount) EXPECT_GT(item.DefaultCount, 0) << "row " << n;
    }
}

TEST(ItemTable, CountColoursGoByKind) {
    const QList<ItemDef> items = TableItems();
    ASSERT_EQ(items.size(), ItemCount);
    const int firstWeapon = 1;
    const int firstAmmunition = 20;
    // Rows 1 to 19 must share the colour of row 1, and the loop below holds rows 20 to 29 to the
    // colour of row 20. Rows 30 and 31 have counts too but are not compared here.
    for (int n = firstWeapon; n < firstAmmunition; ++n) {
        EXPECT_EQ(items[n].CountColor, items[firstWeapon].CountColor) << "weapon row " << n;
    }
    for (int n = firstAmmunition; n <= 29; ++n) {
        EXPECT_EQ(items[n].CountColor, items[firstAmmunition].CountColor) << "ammunition row " << n;
    }
    // The loops alone would pass if both groups had one colour; this check keeps them apart.
    EXPECT_NE(items[firstWeapon].CountColor, items[firstAmmunition].CountColor);
}

// ---- cells ---------------------------------------------------------------------------------------

TEST(ItemTable, CellsLieInsideTheirSheets) {
    for (const ItemDef& item : TableItems()) {
        SCOPED_TRACE(item.Name.toStdString());
        // A two-slot picture also covers the next column, so it may start at column 8 at most; its
        // right half then lies in column 9, the last one.
        const int lastColumn = item.TwoSlot ? SheetCells - 2 : SheetCells - 1;
        EXPECT_GE(item.SmallCol, 0);
        EXPECT_LE(item.SmallCol, lastColumn);
        EXPECT_GE(item.SmallRow, 0);
        EXPECT_LT(item.SmallRow, SheetCells);
        EXPECT_GE(item.LargeCol, 0);
        EXPECT_LT(item.LargeCol, SheetCells);
        EXPECT_GE(item.LargeRow, 0);
        EXPECT_LT(item.LargeRow, SheetCells);
    }
}

TEST(ItemTable, TwoSlotPicturesOverlapNoOtherItem) {
    const QList<ItemDef> items = TableItems();
    QMap<Cell, int> owner;
    // Items may share a small cell, and a later row then replaces the earlier one here. That is
    // enough, since the check below asks only whether a cell is taken; the message names the last
    // such row.
    for (int n = 0; n < items.size(); ++n) owner.insert(SmallCell(items[n]), n);
    for (int n = 0; n < items.size(); ++n) {
        if (!items[n].TwoSlot) continue;
        const Cell right = RightHandCell(items[n]);
        // A two-slot item at column 3 also covers column 4, so no item may have its own cell
        // there.
        EXPECT_FALSE(owner.contains(right))
            << "row " << n << " covers the cell of row " << owner.value(right);
        for (int other = 0; other < items.size(); ++other) {
            if (other != n && items[other].TwoSlot) {
                // Right halves are not in the owner map, so two of them on the same cell have to
                // be found by comparing the items directly.
                EXPECT_NE(RightHandCell(items[other]), right) << "rows " << n << " and " << other;
                EXPECT_NE(RightHandCell(items[other]), SmallCell(items[n]))
                    << "rows " << n << " and " << other;
            }
        }
    }
}

// A small picture serves several items only when they are variants of one thing, so that it is right
// for each; the empty item's blank cell serves nothing else.
TEST(ItemTable, SharedSmallCellsJoinOnlyVariantsOfOneThing) {
    const QList<ItemDef> items = TableItems();
    QMap<Cell, QList<int>> sharing;
    // The first use of a cell creates an empty list. Rows are added in rising order, so the front
    // of each list is the lowest row sharing that cell.
    for (int n = 0; n < items.size(); ++n) sharing[SmallCell(items[n])].append(n);
    for (const QList<int>& rows : sharing) {
        const ItemDef& first = items[rows.front()];
        for (int n : rows) {
            // Being variants is judged by the first word alone: "Key A" and "Key B" could share a
            // cell, "Key A" and "Lamp" could not.
            EXPECT_EQ(FirstWord(items[n].Name), FirstWord(first.Name))
                << "rows " << rows.front() << " and " << n << " share a cell";
            // Sharers start at the same cell, so a different TwoSlot would cut a different width
            // from the same picture.
            EXPECT_EQ(items[n].TwoSlot, first.TwoSlot) << "rows " << rows.front() << " and " << n;
        }
    }
    // With an empty table, value(0) gives a default item and the lookup an empty list, so this
    // fails with 0 instead of reading out of range.
    EXPECT_EQ(sharing.value(SmallCell(items.value(0))).size(), 1) << "the empty item's cell is shared";
}

TEST(ItemTable, EachItemHasItsOwnLargeCell) {
    QMap<Cell, int> owner;
    const QList<ItemDef> items = TableItems();
    for (int n = 0; n < items.size(); ++n) {
        const Cell cell = LargeCell(items[n]);
        // Stricter than for small cells: no sharing at all. As 100 items meet 10 by 10 cells, a
        // full table leaves no large cell free.
        EXPECT_FALSE(owner.contains(cell)) << "rows " << owner.value(cell) << " and " << n;
        owner.insert(cell, n);
    }
}

// ---- the sheets ----------------------------------------------------------------------------------

TEST(ItemSheets, HaveTheirSizesWithoutTransparency) {
    const struct {
        const char* name;
        int width;
        int height;
    } sheets[] = {
        {"items_small.png", SheetCells * SmallWidth, SheetCells * SmallHeight},
        {"items_large.png", SheetCells * LargeWidth, SheetCells * LargeHeight},
        {"portraits.png", PortraitCells * PortraitWidth, PortraitHeight},
    };
    // The expected sizes come to 800 by 600, 2160 by 1360 and 390 by 80 pixels.
    for (const auto& sheet : sheets) {
        const QImage image = LoadSheet(sheet.name);
        ASSERT_FALSE(image.isNull()) << sheet.name;
        EXPECT_EQ(image.width(), sheet.width) << sheet.name;
        EXPECT_EQ(image.height(), sheet.height) << sheet.name;
        // Cells are copied without transparency, so a see-through pixel would show as black.
        EXPECT_FALSE(image.hasAlphaChannel()) << sheet.name;
    }
}

TEST(SmallItemSheet, CellsWithoutAPictureArePlainPanelColour) {
    const QImage sheet = LoadSheet("items_small.png");
    ASSERT_FALSE(sheet.isNull());
    const QList<ItemDef> items = TableItems();
    QSet<Cell> pictured;
    // Starts at 1 because row 0 has no picture; its cell must stay out of the set to be checked as
    // blank.
    for (int n = 1; n < items.size(); ++n) {
        pictured.insert(SmallCell(items[n]));
        if (items[n].TwoSlot) pictured.insert(RightHandCell(items[n]));
    }
    // If another item used row 0's cell, the loop below would skip it and the blank cell would go
    // unchecked.
    ASSERT_FALSE(pictured.contains(SmallCell(items.value(0))));
    for (int row = 0; row < SheetCells; ++row) {
        for (int column = 0; column < SheetCells; ++column) {
            if (pictured.contains({column, row})) continue;
            const QRect cell(column * SmallWidth, row * SmallHeight, SmallWidth, SmallHeight);
            EXPECT_EQ(PixelsOtherThan(sheet, cell, PanelColor), 0) << "cell " << column << ", " << row;
        }
    }
}

TEST(SmallItemSheet, PicturesFillTheirCellsAndKeepClearOfTheFrame) {
    const QImage sheet = LoadSheet("items_small.png");
    ASSERT_FALSE(sheet.isNull());
    const QList<ItemDef> items = TableItems();
    for (int n = 1; n < items.size(); ++n) {
        SCOPED_TRACE(items[n].Name.toStdString());
        const QRect area = SmallRect(items[n]);
        // For a two-slot item the ring runs around both cells as one area, so the picture may
        // cross the line between them.
        EXPECT_EQ(RingPixelsOtherThan(sheet, area, PanelColor), 0);
        // The left cell is measured alone, so a two-slot picture cannot pass on the pixels of its
        // right half.
        const QRect left(area.topLeft(), QSize(SmallWidth, SmallHeight));
        EXPECT_GE(PixelsOtherThan(sheet, left, PanelColor), LeastPicturePixels);
        // A two-slot picture reaches across both of its cells.
        if (items[n].TwoSlot) {
            EXPECT_GE(PixelsOtherThan(sheet, left.translated(SmallWidth, 0), PanelColor), LeastPicturePixels);
        }
    }
}

TEST(LargeItemSheet, TheEmptyItemAndUnusedCellsArePlainLabelColour) {
    const QImage sheet = LoadSheet("items_large.png");
    ASSERT_FALSE(sheet.isNull());
    const QList<ItemDef> items = TableItems();
    QSet<Cell> pictured;
    // No right-hand cell is added here, unlike in the small sheet's test, because a large picture
    // fills just one cell.
    for (int n = 1; n < items.size(); ++n) pictured.insert(LargeCell(items[n]));
    ASSERT_FALSE(pictured.contains(LargeCell(items.value(0))));
    for (int row = 0; row < SheetCells; ++row) {
        for (int column = 0; column < SheetCells; ++column) {
            if (pictured.contains({column, row})) continue;
            const QRect cell(column * LargeWidth, row * LargeHeight, LargeWidth, LargeHeight);
            EXPECT_EQ(PixelsOtherThan(sheet, cell, LabelColor), 0) << "cell " << column << ", " << row;
        }
    }
}

TEST(LargeItemSheet, EachItemHasAPictureOfItsOwn) {
    const QImage sheet = LoadSheet("items_large.png");
    ASSERT_FALSE(sheet.isNull());
    const QList<ItemDef> items = TableItems();
    QList<QImage> pictures;
    for (int n = 1; n < items.size(); ++n) {
        SCOPED_TRACE(items[n].Name.toStdString());
        const QRect cell = LargeRect(items[n]);
        EXPECT_EQ(RingPixelsOtherThan(sheet, cell, LabelColor), 0);
        EXPECT_GE(PixelsOtherThan(sheet, cell, LabelColor), LeastPicturePixels);
        // Cuts the cell out as an image of its own, so that contains can compare it pixel by pixel
        // with the pictures of earlier rows. Adding it only afterwards means each pair is compared
        // once.
        const QImage picture = sheet.copy(cell);
        EXPECT_FALSE(pictures.contains(picture)) << "the same picture as another item";
        pictures.append(picture);
    }
}

TEST(PortraitSheet, FourPortraitsAndABlankCellOnNavy) {
    const QImage sheet = LoadSheet("portraits.png");
    ASSERT_FALSE(sheet.isNull());
    QList<QImage> portraits;
    for (int column = 0; column < PortraitCells; ++column) {
        const QRect cell(column * PortraitWidth, 0, PortraitWidth, PortraitHeight);
        // The blank cell must be navy throughout, and it skips the checks below, which demand a
        // picture.
        if (column == BlankPortrait) {
            EXPECT_EQ(PixelsOtherThan(sheet, cell, PortraitNavy), 0) << "the blank cell";
            continue;
        }
        // The outermost pixels must stay navy, so a portrait can be at most 76 by 78 pixels within
        // its 78 by 80 cell.
        EXPECT_EQ(RingPixelsOtherThan(sheet, cell, PortraitNavy), 0) << "cell " << column;
        EXPECT_GE(PixelsOtherThan(sheet, cell, PortraitNavy), LeastPicturePixels) << "cell " << column;
        const QImage portrait = sheet.copy(cell);
        EXPECT_FALSE(portraits.contains(portrait)) << "cell " << column << " repeats another portrait";
        portraits.append(portrait);
    }
}
