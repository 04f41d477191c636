/*
 * Works out by its own route the results that the item and text readers should give, using iconv
 * for decoding and strtod_l for numbers. ReferenceLines splits bytes and decodes each line, while
 * ReferenceItem takes a decoded line and passes its count through ReferenceNumber, ReferenceRound
 * and FitsInt16 in turn. ItemDifferences then puts into words where an item departs from the
 * expected one.
 */
#include "References.h"

#include "FuzzSupport.h"

#include <iconv.h>
#include <locale.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Converts each of the 256 byte values separately. UTF-16LE puts the low byte first, so 0x80 comes
// out as AC 20 and is joined to 0x20AC, the euro sign.
std::array<char16_t, 256> MakeWindows1252Table() {
    std::array<char16_t, 256> table{};
    iconv_t converter = iconv_open("UTF-16LE", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) std::abort();
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        const bool converted =
            iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
        // A byte that iconv refuses keeps its own number as its character.
        table[byte] = converted ? static_cast<char16_t>(out[0] | out[1] << 8) : static_cast<char16_t>(byte);
    }
    iconv_close(converter);
    return table;
}

bool IsAsciiDigit(char16_t c) {
    return c >= '0' && c <= '9';
}

locale_t CLocale() {
    // Pins the decimal separator to a point whatever locale the process uses; created once and
    // kept for the whole run.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// Column n (1-based) of a line, or nullopt beyond its end.
std::optional<QChar> Column(const QString& line, int n) {
    // Columns start at 1; n = 0 would pass this test and index before the line.
    if (n > line.size()) return std::nullopt;
    return line[n - 1];
}

bool Flag(const QString& line, int n) {
    // An empty optional is unequal to any character, so a missing column reads as false.
    return Column(line, n) == QChar('Y');
}

int16_t Digit(const QString& line, int n) {
    const auto c = Column(line, n);
    // A single character holds a number only if it is a digit, so a sign, point, letter or missing
    // column gives 0.
    return c && IsAsciiDigit(c->unicode()) ? static_cast<int16_t>(c->unicode() - '0') : 0;
}

ColorValue Colour(const QString& line) {
    // A missing column becomes the null character, which matches no letter and so takes the
    // default, green.
    switch (Column(line, 13).value_or(QChar()).unicode()) {
        case 'R':
        case 'r':
            return 0x000000FF;
        case 'Y':
        case 'y':
            return 0x0000FFFF;
        case 'B':
        case 'b':
            return 0x00FFFF00;
        case 'W':
        case 'w':
            return 0x00FFFFFF;
        default:
            return 0x0000FF00;
    }
}

}  // namespace

QString ReferenceWindows1252(const QByteArray& bytes) {
    static const std::array<char16_t, 256> table = MakeWindows1252Table();
    QString text;
    text.reserve(bytes.size());
    // char may be signed, so without the cast byte 0x80 could index the table at -128.
    for (const char byte : bytes) text += QChar(table[static_cast<unsigned char>(byte)]);
    return text;
}

QStringList ReferenceLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    bool open = false;  // a line has begun that no line end has closed yet
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(line);
            line.clear();
            open = false;
            // Takes CR LF as one line end, while LF CR counts as two.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
            open = true;
        }
    }
    // Text after the last line end is a line of its own, but a closing line end adds none: "a\n"
    // gives one line, "a\n\nb" gives three, and empty input gives none.
    if (open) lines.append(line);
    QStringList decoded;
    for (const QByteArray& l : lines) decoded.append(ReferenceWindows1252(l));
    return decoded;
}

double ReferenceNumber(const QString& text) {
    // The order of the parts matters, since the tests below compare them with <= and >=. The part
    // only moves forward, so a second point or a late sign ends the number.
    enum Part { Sign, Whole, Fraction, ExponentMark, ExponentSign, Exponent };
    Part part = Sign;
    std::string number;  // the characters of the number, in C's spelling
    bool mantissaDigits = false;
    size_t mantissaEnd = 0;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Blanks are skipped even between digits, so "1 2" reads as 12.
        if (c == ' ' || c == '\t' || c == '\n') continue;
        const bool digit = IsAsciiDigit(c);
        const bool sign = c == '+' || c == '-';
        if (part == Sign && sign) {
            part = Whole;
        } else if (part <= Whole && digit) {
            part = Whole;
            mantissaDigits = true;
        } else if (part <= Whole && c == '.') {
            part = Fraction;
        } else if (part == Fraction && digit) {
            mantissaDigits = true;
        } else if (part <= Fraction && mantissaDigits && (c == 'e' || c == 'E' || c == 'd' || c == 'D')) {
            part = ExponentMark;
            mantissaEnd = number.size();
            // D marks an exponent too but strtod knows only e, so e is stored for both: "1d3"
            // gives 1000. The continue keeps the original letter from being added as well.
            number += 'e';
            continue;
        } else if (part == ExponentMark && sign) {
            part = ExponentSign;
        } else if (part >= ExponentMark && digit) {
            part = Exponent;
        } else {
            break;
        }
        number += static_cast<char>(c);
    }
    if (!mantissaDigits) return 0;
    // Drops an exponent mark that no digit follows: "12.5e+" is cut back to its first four
    // characters, 12.5.
    if (part == ExponentMark || part == ExponentSign) number.resize(mantissaEnd);
    return strtod_l(number.c_str(), nullptr, CLocale());
}

double ReferenceRound(double value) {
    // Infinity and NaN pass through unchanged, and the range checks below then reject them.
    if (!std::isfinite(value)) return value;
    double whole = std::floor(value);
    const double rest = value - whole;  // exact for every double
    // Rounds halves to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 becomes 4. For -2.5
    // the floor is -3 and fmod gives -1, which is not 0, so the result is -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2) != 0)) whole += 1;
    return whole;
}

// Expects a value already rounded: 32767.4 would be refused although it rounds to 32767.
bool FitsInt16(double whole) {
    return whole >= std::numeric_limits<int16_t>::min() && whole <= std::numeric_limits<int16_t>::max();
}

bool FitsInt32(double whole) {
    return whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max();
}

std::optional<ItemDef> ReferenceItem(const QString& line) {
    const double count = ReferenceRound(ReferenceNumber(line.mid(3, 3)));
    // Three characters can exceed 16 bits through an exponent, as "9E9" does. The empty result
    // stands for the overflow error, and the check must come before the cast below, which is
    // undefined for values out of range.
    if (!FitsInt16(count)) return std::nullopt;
    ItemDef item;
    item.TwoSlot = Flag(line, 1);
    item.HasCount = Flag(line, 2);
    item.IsPercent = Flag(line, 3);
    item.DefaultCount = static_cast<int16_t>(count);
    item.SmallCol = Digit(line, 7);
    item.SmallRow = Digit(line, 8);
    item.Equippable = Flag(line, 9);
    item.ForLeon = Flag(line, 10);
    item.ForClaire = Flag(line, 11);
    item.Carryable = Flag(line, 12);
    item.CountColor = Colour(line);
    item.LargeCol = Digit(line, 14);
    item.LargeRow = Digit(line, 15);
    const QString text = line.size() > 15 ? line.mid(15) : QString();
    const qsizetype comma = text.indexOf(',');
    item.Name = comma < 0 ? text : text.first(comma);
    // The comma is at most the last character, so comma + 1 never exceeds the size, as sliced
    // requires; "Key," gives an empty description.
    item.Description = comma < 0 ? text : text.sliced(comma + 1);
    return item;
}

// An empty result means that the items agree. A new ItemDef field needs its own compare line here,
// or a difference in it goes unnoticed.
QString ItemDifferences(const ItemDef& got, const ItemDef& expected) {
    QStringList differences;
    const auto compare = [&](const char* field, const auto& a, const auto& b) {
        if (a != b) differences.append(field);
    };
    compare("TwoSlot", got.TwoSlot, expected.TwoSlot);
    compare("HasCount", got.HasCount, expected.HasCount);
    compare("IsPercent", got.IsPercent, expected.IsPercent);
    compare("DefaultCount", got.DefaultCount, expected.DefaultCount);
    compare("SmallCol", got.SmallCol, expected.SmallCol);
    compare("SmallRow", got.SmallRow, expected.SmallRow);
    compare("Equippable", got.Equippable, expected.Equippable);
    compare("ForLeon", got.ForLeon, expected.ForLeon);
    compare("ForClaire", got.ForClaire, expected.ForClaire);
    compare("Carryable", got.Carryable, expected.Carryable);
    compare("CountColor", got.CountColor, expected.CountColor);
    compare("LargeCol", got.LargeCol, expected.LargeCol);
    compare("LargeRow", got.LargeRow, expected.LargeRow);
    compare("Name", got.Name, expected.Name);
    compare("Description", got.Description, expected.Description);
    if (differences.isEmpty()) return {};
    // Values are printed only for DefaultCount and Name; other fields appear by name alone.
    return "differs in " + differences.join(", ") + ": got DefaultCount " +
           QString::number(got.DefaultCount) + ", Name \"" + Shown(got.Name) + "\"; expected DefaultCount " +
           QString::number(expected.DefaultCount) + ", Name \"" + Shown(expected.Name) + "\"";
}
