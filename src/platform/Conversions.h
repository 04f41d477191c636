#pragma once

#include <QString>

#include <cstdint>

// The number conversions the program uses for texts typed by users or read from files.

// The decimal number at the start of a text: blanks, tabs and line feeds are skipped wherever they
// stand, an optional sign, digits with an optional decimal point and an optional exponent; reading
// stops at the first character that cannot continue the number. 0 when the text holds none.
double NumberFromText(const QString& text);

// Rounds to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Whole-number conversions with half-to-even rounding; a result outside the type's range raises
// the run-time error "Overflow".
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// Plain decimal digits, "-" in front when negative, no leading zeros, no blanks.
QString DecimalText(long long value);
