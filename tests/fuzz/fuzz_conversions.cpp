// "Number from text" and the whole-number conversions on it, against the grammar they implement:
// the value is that of the reference reader; rounding goes half to even; a 16- or 32-bit result
// outside its range is "Overflow", never a wrapped number; a whole number's decimal text reads back.
#include "FuzzSupport.h"
#include "References.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// The text of an input: mostly 8-bit text as typed or read from a file, and at times UTF-16, which
// brings in digits of other scripts that must not count.
QString TextOf(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] == 0xFF) {
        QString text;
        for (size_t i = 1; i + 1 < size; i += 2)
            text += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
        return text;
    }
    return QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString Number(double value) {
    return QString::number(value, 'g', 17);
}

template <typename Conversion>
std::optional<double> Converted(Conversion convert, double value) {
    try {
        return convert(value);
    } catch (const RuntimeError& error) {
        FUZZ_CHECK(error.Description() == "Overflow", error.Description());
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = TextOf(data, size);
    const double value = NumberFromText(text);
    const double expected = ReferenceNumber(text);
    FUZZ_CHECK(value == expected,
               Shown(text) + " read as " + Number(value) + ", expected " + Number(expected));

    const double whole = ReferenceRound(value);
    const double rounded = RoundHalfEven(value);
    FUZZ_CHECK(rounded == whole || (std::isnan(rounded) && std::isnan(whole)),
               Number(value) + " rounded to " + Number(rounded) + ", expected " + Number(whole));

    const auto int16 = Converted(ToInt16, value);
    FUZZ_CHECK(int16.has_value() == FitsInt16(whole), Number(value) + " as a 16-bit number");
    FUZZ_CHECK(!int16 || *int16 == whole, Number(value) + " as a 16-bit number gave " + Number(*int16));
    const auto int32 = Converted(ToInt32, value);
    FUZZ_CHECK(int32.has_value() == FitsInt32(whole), Number(value) + " as a 32-bit number");
    FUZZ_CHECK(!int32 || *int32 == whole, Number(value) + " as a 32-bit number gave " + Number(*int32));

    if (int32) {
        const auto n = static_cast<long long>(*int32);
        const QString decimal = DecimalText(n);
        FUZZ_CHECK(decimal == QString::fromStdString(std::to_string(n)), decimal);
        FUZZ_CHECK(NumberFromText(decimal) == *int32, decimal + " does not read back");
    }
    return 0;
}

QList<QByteArray> FuzzSeeds() {
    return {"",
            "12",
            "  7",
            "1 2 3",
            "15x0",
            "-5",
            "+3",
            "2.5",
            "3.5",
            "-2.5",
            ".5",
            "1e3",
            "1e",
            "1d-2",
            "1.2.3",
            "-",
            "1e400",
            "4e-320",
            "1e-400",
            "32767.5",
            "-32768.5",
            "2147483647.5",
            "\t-\n1 2 . 5 e + 1",
            QByteArray("\xff\x63\x06\x31\x00", 5)};  // an Arabic-Indic three, then 1
}
