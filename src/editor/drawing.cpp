// Drawing the changing parts of the inventory screen: frames, slots, the large picture and the
// description.
#include "editor/frmMain.h"

#include <algorithm>
#include <cmath>

namespace {

// Regions 0 to 11 have a slot of their own: the inventory, the equipped and the carried item.
constexpr int32_t LastSlotRegion = RegionCarried;
constexpr int32_t CellWidth = 80;
constexpr int32_t CellHeight = 60;
constexpr int32_t PairWidth = 2 * CellWidth;
constexpr int32_t LargeCellWidth = 216;
constexpr int32_t LargeCellHeight = 136;
// The one-slot equipped item stands in the middle of its two-cell panel.
constexpr int32_t EquippedItemIndent = 40;
// The count stands this far inside the picture's left and bottom edges.
constexpr int32_t CountMargin = 2;
constexpr double CountPointsSymbol = 16;
constexpr double CountPointsDigits = 10;
constexpr double DescriptionPoints = 8;
constexpr int32_t DescriptionMargin = 2;
// The "Symbol" font shows this character as the infinity sign.
constexpr char16_t SymbolInfinity = 0xA5;

// Whole pixels, halves to the even neighbour, as the program rounds everywhere.
int32_t Whole(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

// Words are separated by the space character only, so only it is trimmed.
QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

// The leftmost slot of the pair that slot belongs to (the equipped slot is its own pair).
int32_t PairStart(int32_t slot) {
    return slot - slot % 2;
}

}  // namespace

void frmMain::DrawRegionFrame(int32_t region, ColorValue colour) {
    if (region >= 0 && region <= LastSlotRegion) {
        int32_t k = region;
        int32_t width = CellWidth;
        if (region == RegionEquipped || (region <= LastInventorySlot && Slots[region].TwoSlot)) {
            k = PairStart(region);
            width = PairWidth;
        }
        const RegionRect& r = Regions[k];
        canvas().Box(r.X, r.Y, r.X + width - 1, r.Y + r.Height - 1, colour);
    }
    FramedRegion = region;
}

void frmMain::DrawSlot(int32_t region) {
    if (region < 0 || region > LastSlotRegion) return;
    const int32_t item = Slots[region].Item;
    if (!IsItemRow(item)) return;
    const ItemDef& def = ItemDefs[item];
    const int32_t sourceX = CellWidth * def.SmallCol;
    const int32_t sourceY = CellHeight * def.SmallRow;
    const int32_t y = Regions[region].Y;
    int32_t x = Regions[region].X;
    int32_t width = CellWidth;
    // The carried panel is a single cell: a two-slot item shows its left half there rather than
    // spilling over the equipped item.
    if (def.TwoSlot && region != RegionCarried) {
        width = PairWidth;
        x = Regions[PairStart(region)].X;
    } else if (region == RegionEquipped) {
        const RegionRect& e = Regions[RegionEquipped];
        canvas().FilledBox(e.X, e.Y, e.X + PairWidth, e.Y + CellHeight, PanelColor);
        x = e.X + EquippedItemIndent;
    }
    CopySmallPicture(x, y, width, sourceX, sourceY);
    if (region > LastInventorySlot || !def.HasCount) return;
    DrawCount(x, y, Slots[region].Count, def);
}

void frmMain::CopySmallPicture(int32_t x, int32_t y, int32_t width, int32_t sourceX, int32_t sourceY) {
    canvas().BitBlt(x, y, width, CellHeight, picItems, sourceX, sourceY);
    // A pair picture in the sheet's last column has no right half; show plain panel there instead
    // of whatever the slot held before.
    const int32_t inside = std::clamp(picItems.width() - sourceX, 0, width);
    if (inside < width) canvas().FilledBox(x + inside, y, x + width - 1, y + CellHeight - 1, PanelColor);
    const int32_t insideRows = std::clamp(picItems.height() - sourceY, 0, CellHeight);
    if (insideRows < CellHeight)
        canvas().FilledBox(x, y + insideRows, x + width - 1, y + CellHeight - 1, PanelColor);
}

void frmMain::DrawCount(int32_t x, int32_t y, uint8_t count, const ItemDef& def) {
    QString text;
    if (count == InfiniteCount) {
        SetCanvasFont("Symbol", CountPointsSymbol, true);
        text = QString(QChar(SymbolInfinity));
    } else {
        SetCanvasFont("MS Sans Serif", CountPointsDigits, true);
        text = QString::number(count);
        if (def.IsPercent) text += "%";
    }
    const double h = canvas().TextHeight(text);
    canvas().SetCurrentX(x + CountMargin);
    canvas().SetCurrentY((y + CellHeight) - h - CountMargin);
    canvas().SetForeColor(def.CountColor);
    canvas().Print(text);
}

void frmMain::DrawLargeItem(int32_t item) {
    if (IsItemRow(item)) {
        const ItemDef& def = ItemDefs[item];
        const RegionRect& r = Regions[RegionLargeItem];
        canvas().BitBlt(r.X, r.Y, LargeCellWidth, LargeCellHeight, picItemsL, LargeCellWidth * def.LargeCol,
                        LargeCellHeight * def.LargeRow);
    }
    picMain->ShowCanvasNow();
}

void frmMain::DrawDescription(int32_t item) {
    const RegionRect& r = Regions[RegionDescription];
    canvas().FilledBox(r.X, r.Y, r.X + r.Width, r.Y + r.Height, PanelColor);
    if (!IsItemRow(item)) return;  // -1: the panel stays empty
    SetCanvasFont("MS Sans Serif", DescriptionPoints, true);
    canvas().SetForeColor(White);

    const int32_t left = r.X + DescriptionMargin;
    const int32_t limit = r.Width - 2 * DescriptionMargin;
    QString rest = ItemDefs[item].Description;
    int32_t width = 0;
    int32_t y = r.Y + DescriptionMargin;
    QString line;
    do {
        QString word;
        const qsizetype blank = rest.indexOf(u' ');
        if (blank < 0) {
            word = rest;
            rest.clear();
        } else {
            word = rest.left(blank);
            rest = TrimBlanks(rest.mid(blank + 1));
        }
        if (width > 0) word = " " + word;
        const int32_t w = Whole(canvas().TextWidth(word));
        if (width + w < limit) {
            line += word;
            width += w;
        } else {
            PrintDescriptionLine(left, y, line);
            y = Whole(y + canvas().TextHeight(line));
            line = TrimBlanks(word);
            width = Whole(canvas().TextWidth(line));
        }
    } while (!rest.isEmpty());
    PrintDescriptionLine(left, y, line);
}

void frmMain::PrintDescriptionLine(int32_t x, int32_t y, const QString& line) {
    canvas().SetCurrentX(x);
    canvas().SetCurrentY(y);
    canvas().Print(line);
}
