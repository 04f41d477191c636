#include "platform/Registry.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace {

const QString SystemHiveFile = "system.reg";
const QChar KeySeparator = '\\';
const QString SoftwareKey = "Software";
const QString Wow64Key = "Wow6432Node";
const QChar DefaultValueMark = '@';
const QChar KeyStart = '[';
const QChar KeyEnd = ']';
const QChar Quote = '"';
const QChar Escape = '\\';

// The data forms that hold text, as Wine writes them: REG_SZ plainly (or as "str:"), REG_EXPAND_SZ
// as str(2); both are read unexpanded. str(7) (REG_MULTI_SZ), dword and hex forms are not strings.
const QStringList StringDataPrefixes = {"\"", "str:\"", "str(1):\"", "str(2):\""};

constexpr int MaxHexEscapeDigits = 4;
constexpr int MaxOctalEscapeDigits = 3;

// A key path as its components, so stray or doubled separators do not matter.
QStringList KeyComponents(const QString& path) {
    return path.split(KeySeparator, Qt::SkipEmptyParts);
}

bool SameKey(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0) return false;
    return true;
}

// Where a 64-bit prefix keeps the keys of a 32-bit program: Software\Wow6432Node\...
std::optional<QStringList> Wow64View(const QStringList& key) {
    if (key.isEmpty() || key[0].compare(SoftwareKey, Qt::CaseInsensitive) != 0) return std::nullopt;
    if (key.size() > 1 && key[1].compare(Wow64Key, Qt::CaseInsensitive) == 0) return std::nullopt;
    QStringList view = key;
    view.insert(1, Wow64Key);
    return view;
}

int HexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

bool IsOctalDigit(QChar c) {
    return c >= '0' && c <= '7';
}

// The character a one-letter C escape stands for; nullopt for letters that are not escapes.
std::optional<char16_t> SimpleEscape(QChar letter) {
    switch (letter.unicode()) {
        case 'a':
            return u'\a';
        case 'b':
            return u'\b';
        case 'e':
            return u'\x1b';
        case 'f':
            return u'\f';
        case 'n':
            return u'\n';
        case 'r':
            return u'\r';
        case 't':
            return u'\t';
        case 'v':
            return u'\v';
        default:
            return std::nullopt;
    }
}

// Reads an escaped text from line at pos up to the unescaped delimiter, the way Wine writes names
// and strings: \\ \" \n ..., \xHHHH (a UTF-16 unit, 1 to 4 digits) and octal \NNN. On success pos
// stands after the delimiter. nullopt when the line ends first.
std::optional<QString> ReadEscapedText(const QString& line, qsizetype& pos, QChar delimiter) {
    QString text;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c == delimiter) return text;
        if (c != Escape) {
            text += c;
            continue;
        }
        if (pos >= line.size()) return std::nullopt;
        const QChar letter = line[pos++];
        if (const auto simple = SimpleEscape(letter)) {
            text += QChar(*simple);
        } else if (letter == 'x' && pos < line.size() && HexDigitValue(line[pos]) >= 0) {
            char16_t unit = 0;
            for (int digits = 0;
                 digits < MaxHexEscapeDigits && pos < line.size() && HexDigitValue(line[pos]) >= 0; ++digits)
                unit = static_cast<char16_t>(unit * 16 + HexDigitValue(line[pos++]));
            text += QChar(unit);
        } else if (IsOctalDigit(letter)) {
            char16_t unit = letter.unicode() - '0';
            for (int digits = 1;
                 digits < MaxOctalEscapeDigits && pos < line.size() && IsOctalDigit(line[pos]); ++digits)
                unit = static_cast<char16_t>(unit * 8 + (line[pos++].unicode() - '0'));
            text += QChar(unit);
        } else {
            // Any other escaped character stands for itself: \\, \", \], and "x" without digits.
            text += letter;
        }
    }
    return std::nullopt;
}

void SkipBlanks(const QString& line, qsizetype& pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
}

// The key path of a "[Software\\Vendor\\Product] 1700000000" line, nullopt when malformed.
std::optional<QStringList> ParseKeyLine(const QString& line, qsizetype pos) {
    ++pos;  // past "["
    const auto name = ReadEscapedText(line, pos, KeyEnd);
    if (!name) return std::nullopt;
    return KeyComponents(*name);
}

// The value name of a '"Name"=...' or '@=...' line and the position of its data, nullopt when
// malformed. The default value has the empty name.
std::optional<QString> ParseValueName(const QString& line, qsizetype& pos) {
    QString name;
    if (line[pos] == DefaultValueMark) {
        ++pos;
    } else {
        ++pos;  // past the opening quote
        const auto quoted = ReadEscapedText(line, pos, Quote);
        if (!quoted) return std::nullopt;
        name = *quoted;
    }
    SkipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=') return std::nullopt;
    ++pos;
    SkipBlanks(line, pos);
    return name;
}

// The text of a string value's data at pos; nullopt for data of another type or malformed data.
std::optional<QString> ParseStringData(const QString& line, qsizetype pos) {
    for (const QString& prefix : StringDataPrefixes) {
        if (!QStringView(line).sliced(pos).startsWith(prefix)) continue;
        pos += prefix.size();
        const auto text = ReadEscapedText(line, pos, Quote);
        if (!text) return std::nullopt;
        SkipBlanks(line, pos);
        if (pos != line.size()) return std::nullopt;
        return text;
    }
    return std::nullopt;
}

// One line of the file without its line end; Wine writes UTF-8 (plain ASCII with escapes).
std::optional<QString> NextLine(QIODevice& hive) {
    QByteArray bytes = hive.readLine();
    // Nothing read means the end of the file or a read error; either way the search is over.
    if (bytes.isEmpty()) return std::nullopt;
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    return QString::fromUtf8(bytes);
}

// What the search looks for, and what it found so far in each view of the key.
struct ValueSearch {
    QList<QStringList> views;  // the plain key first, then its 32-bit view
    QString valueName;
    QList<std::optional<QString>> found;  // per view: the text, or nullopt when absent or not a string
    qsizetype currentView = -1;           // the view the current block of values belongs to, -1 for none
};

void ReadValueLine(const QString& line, qsizetype pos, ValueSearch& search) {
    const auto name = ParseValueName(line, pos);
    if (!name) return;
    if (search.currentView < 0 || name->compare(search.valueName, Qt::CaseInsensitive) != 0) return;
    // A later line for the same value replaces an earlier one, as when Wine loads the file.
    search.found[search.currentView] = ParseStringData(line, pos);
}

void ReadKeyLine(const QString& line, qsizetype pos, ValueSearch& search) {
    search.currentView = -1;
    const auto key = ParseKeyLine(line, pos);
    if (!key) return;
    for (qsizetype i = 0; i < search.views.size(); ++i)
        if (SameKey(*key, search.views[i])) search.currentView = i;
}

void Search(QIODevice& hive, ValueSearch& search) {
    while (const auto line = NextLine(hive)) {
        qsizetype pos = 0;
        SkipBlanks(*line, pos);
        if (pos >= line->size()) continue;
        const QChar first = (*line)[pos];
        if (first == KeyStart)
            ReadKeyLine(*line, pos, search);
        else if (first == Quote || first == DefaultValueMark)
            ReadValueLine(*line, pos, search);
        // Anything else is the header, a comment (";"), an attribute ("#time=...") or the indented
        // continuation of hex data, none of which can hold a string.
    }
}

}  // namespace

bool WineRegistryReader::ReadStringValue(int32_t& rootKey, QString& subKey, QString& valueName,
                                         QString& destination) {
    // system.reg holds HKEY_LOCAL_MACHINE only.
    if (rootKey != HKEY_LOCAL_MACHINE_KEY || prefix_.isEmpty()) return false;
    QFile file(prefix_ + "/" + SystemHiveFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto text = FindStringValue(file, subKey, valueName);
    if (!text) return false;
    destination = *text;
    return true;
}

std::optional<QString> WineRegistryReader::FindStringValue(QIODevice& hive, const QString& subKey,
                                                           const QString& valueName) {
    const QStringList key = KeyComponents(subKey);
    if (key.isEmpty()) return std::nullopt;

    ValueSearch search;
    search.views.append(key);
    if (const auto view = Wow64View(key)) search.views.append(*view);
    search.valueName = valueName;
    search.found.resize(search.views.size());
    Search(hive, search);

    // The plain key wins; the 32-bit view answers where the plain key holds no such string.
    for (const auto& text : search.found)
        if (text) return text;
    return std::nullopt;
}
