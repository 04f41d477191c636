#pragma once

#include "platform/Colors.h"

#include <QString>

#include <cstdint>

// One item of the item definitions file "SWXData.dat": one line, fixed columns.
struct ItemDef {
    QString Name;
    QString Description;
    ColorValue CountColor = 0;
    int16_t DefaultCount = 0;
    int16_t SmallCol = 0;
    int16_t SmallRow = 0;
    int16_t LargeCol = 0;
    int16_t LargeRow = 0;
    bool IsPercent = false;
    bool TwoSlot = false;
    bool Equippable = false;
    bool Carryable = false;
    bool HasCount = false;
    bool ForLeon = false;
    bool ForClaire = false;
};

// The count colour of a colour letter: R red, Y yellow, B cyan, W white, anything else green.
// Lower-case letters count too.
ColorValue ColorFromLetter(QString letter);

// Fills an item from one line of the item definitions file. Columns (1-based):
//   1 TwoSlot, 2 HasCount, 3 IsPercent, 4-6 DefaultCount, 7 SmallCol, 8 SmallRow, 9 Equippable,
//   10 ForLeon, 11 ForClaire, 12 Carryable, 13 CountColor (a colour letter), 14 LargeCol,
//   15 LargeRow, 16 to the end "Name,Description" split at the first comma (no comma: both are
//   the whole text). Flags are true only for an upper-case "Y"; numbers are read as numbers from
//   text, rounded half to even. A column beyond the end of the line reads as empty.
// Raises RuntimeError "Overflow" for a count that does not fit 16 bits.
void ReadItemLine(const QString& line, ItemDef& item);
