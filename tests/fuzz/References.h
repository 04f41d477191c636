#pragma once

// Plain reference readers, written apart from the program's own, that the targets check it against.

#include "startup/ItemDefs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Windows-1252 as the C library's converter knows it; the five bytes the code page leaves undefined
// stand for the control characters of the same number.
QString ReferenceWindows1252(const QByteArray& bytes);

// The lines of a text file: CR LF, a lone CR and a lone LF each end a line, a line end at the very
// end adds no line; decoded as Windows-1252.
QStringList ReferenceLines(const QByteArray& bytes);

// The number at the start of a text, by its grammar: blanks (space, tab, line feed) left out
// wherever they stand, an optional sign, digits with an optional point, an optional exponent
// (e, E, d or D, an optional sign, digits) that counts only with its digits; 0 without digits.
double ReferenceNumber(const QString& text);

// The nearest whole number, a half going to the even neighbour.
double ReferenceRound(double value);

// Whether a whole number fits the type (checked on rounded values).
bool FitsInt16(double whole);
bool FitsInt32(double whole);

// The item a line of the item definitions file gives by the column table, or nullopt when its count
// (columns 4 to 6) does not fit 16 bits.
std::optional<ItemDef> ReferenceItem(const QString& line);

// The fields in which two items differ, "" when they are the same.
QString ItemDifferences(const ItemDef& got, const ItemDef& expected);
