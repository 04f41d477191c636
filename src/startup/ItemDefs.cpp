/*
 * Cuts one line into an ItemDef by fixed column positions; ReadItemLine keeps nothing between
 * calls, and its helpers do the one-based column arithmetic.
 */
#include "startup/ItemDefs.h"

#include "platform/Conversions.h"

namespace {

// The characters of columns first to last (1-based, both included), or those present.
QString Columns(const QString& line, int first, int last) { return line.mid(first - 1, last - first + 1); }

bool Flag(const QString& line, int column) { return Columns(line, column, column) == u"Y"; }

int16_t Number(const QString& line, int first, int last) { return ToInt16(NumberFromText(Columns(line, first, last))); }

constexpr int NameColumn = 16;

}  // namespace

ColorValue ColorFromLetter(QString letter) {
    letter = letter.toUpper();
    // Red is the lowest byte and blue the third, so yellow, red plus green, is 0x0000FFFF.
    if (letter == u"R") return 0x000000FF;
    if (letter == u"Y") return 0x0000FFFF;
    if (letter == u"B") return 0x00FFFF00;
    if (letter == u"W") return 0x00FFFFFF;
    return 0x0000FF00;
}

void ReadItemLine(const QString& line, ItemDef& item) {
    item.TwoSlot = Flag(line, 1);
    item.HasCount = Flag(line, 2);
    item.IsPercent = Flag(line, 3);
    // A count that raises here leaves the item half filled, with the three flags above already
    // changed.
    item.DefaultCount = Number(line, 4, 6);
    item.SmallCol = Number(line, 7, 7);
    item.SmallRow = Number(line, 8, 8);
    item.Equippable = Flag(line, 9);
    item.ForLeon = Flag(line, 10);
    item.ForClaire = Flag(line, 11);
    item.Carryable = Flag(line, 12);
    item.CountColor = ColorFromLetter(Columns(line, 13, 13));
    item.LargeCol = Number(line, 14, 14);
    item.LargeRow = Number(line, 15, 15);
    const QString text = line.mid(NameColumn - 1);
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0) {
        item.Name = text;
        item.Description = text;
    } else {
        item.Name = text.left(comma);
        // Later commas stay in the description: "Key,Small,old" gives "Key" and "Small,old".
        item.Description = text.mid(comma + 1);
    }
}
