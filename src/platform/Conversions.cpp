/*
 * Reads numbers out of free text and narrows doubles to whole numbers: the text is stripped of
 * blanks, scanned for its longest numeric start, and only that piece goes to Qt's parser, while
 * the integer conversions round first and then check the range.
 */
#include "platform/Conversions.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <limits>

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// The characters of the text with every blank left out, as the reading of a number sees them.
QString WithoutBlanks(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (!IsBlank(c)) kept.append(c);
    return kept;
}

// Moves pos past the digits, so callers carry on from there; the limit of 128 shuts out other
// scripts' digits, which isDigit accepts.
int DigitsAt(const QString& s, qsizetype& pos) {
    int count = 0;
    while (pos < s.size() && s[pos].isDigit() && s[pos].unicode() < 128) {
        ++pos;
        ++count;
    }
    return count;
}

}  // namespace

double NumberFromText(const QString& text) {
    const QString s = WithoutBlanks(text);
    qsizetype pos = 0;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) ++pos;
    const qsizetype mantissaStart = pos;
    int digits = DigitsAt(s, pos);
    if (pos < s.size() && s[pos] == u'.') {
        ++pos;
        digits += DigitsAt(s, pos);
    }
    // Digits on either side of the point suffice: ".5" and "5." pass, "-." gives 0.
    if (digits == 0) return 0;
    qsizetype end = pos;
    // An exponent counts only when digits follow it ("1e" reads as 1).
    if (pos < s.size() && QString("eEdD").contains(s[pos])) {
        qsizetype expPos = pos + 1;
        if (expPos < s.size() && (s[expPos] == u'+' || s[expPos] == u'-')) ++expPos;
        // DigitsAt has already moved expPos past the exponent; for "2e+" end stays after the 2.
        if (DigitsAt(s, expPos) > 0) end = expPos;
    }
    QString number = s.left(end);
    for (qsizetype i = mantissaStart; i < number.size(); ++i)
        if (number[i] == u'd' || number[i] == u'D') number[i] = u'e';
    bool ok = false;
    const double value = number.toDouble(&ok);
    // Too large a number, such as "1e999", stays infinite, so ToInt16 and ToInt32 raise Overflow
    // for it.
    if (!ok) return std::isinf(value) ? value : 0;
    return value;
}

// Relies on the default floating-point rounding mode.
double RoundHalfEven(double value) { return std::nearbyint(value); }

int16_t ToInt16(double value) {
    const double rounded = RoundHalfEven(value);
    // Negated so that NaN, which fails every comparison, throws too; 32767.5 rounds to 32768 and
    // throws, -32768.5 rounds to -32768 and passes.
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        throw RuntimeError::Overflow();
    return static_cast<int16_t>(rounded);
}

int32_t ToInt32(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw RuntimeError::Overflow();
    return static_cast<int32_t>(rounded);
}

QString DecimalText(long long value) { return QString::number(value); }
