// The Wine system.reg reader, on file contents held in memory. A file is built from the input: any
// text first, then the key and its 32-bit view with the value written in one of Wine's string forms
// (each character in one of the escaped forms Wine reads), in another type's form, or not at all.
// The answer must be the one the file's rules give: the last line of a value counts, the plain key
// before its 32-bit view, names case ignored; a value of another type, a missing value, a parent or
// a child key give none. Any input at all, the whole of it taken as the file, must not crash.
#include "FuzzSupport.h"

#include "platform/Registry.h"

#include <QBuffer>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

namespace {

using Random = std::minstd_rand;

const QString GameKey = "Software\\CAPCOM\\RESIDENT EVIL2";
const QString GameValue = "Save Path";
const QString Software = "Software";
const QString Wow64 = "Wow6432Node";
constexpr size_t MaxTextBytes = 48;

std::optional<QString> Find(const QByteArray& file, const QString& subKey, const QString& valueName) {
    QBuffer hive;
    hive.setData(file);
    hive.open(QIODevice::ReadOnly);
    return WineRegistryReader::FindStringValue(hive, subKey, valueName);
}

size_t Pick(Random& random, size_t choices) {
    return random() % choices;
}

// ---- Writing a file in Wine's escaped form ----

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

char SimpleEscapeLetter(char16_t u) {
    switch (u) {
        case '\a':
            return 'a';
        case '\b':
            return 'b';
        case 0x1B:
            return 'e';
        case '\f':
            return 'f';
        case '\n':
            return 'n';
        case '\r':
            return 'r';
        case '\t':
            return 't';
        case '\v':
            return 'v';
        default:
            return 0;
    }
}

void AppendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The forms a character may take: as it stands (UTF-8), a C escape letter, itself after a
// backslash, \x with hex digits, octal digits after a backslash.
enum class Form { AsItStands, Letter, Itself, Hex, Octal };

struct Choice {
    char32_t character;  // a whole character when a pair of surrogates stands as it is
    Form form;
};

Form PickForm(char16_t u, char delimiter, Random& random) {
    Form forms[5];
    int count = 0;
    const bool surrogate = QChar::isSurrogate(u);
    if (u >= 0x20 && u != '\\' && u != delimiter && !surrogate) forms[count++] = Form::AsItStands;
    if (SimpleEscapeLetter(u)) forms[count++] = Form::Letter;
    // Any other character after a backslash stands for itself.
    if (u >= 0x20 && !surrogate && (u >= 0x80 || !std::strchr("abefnrtvx01234567", static_cast<char>(u))))
        forms[count++] = Form::Itself;
    forms[count++] = Form::Hex;
    if (u <= 0777) forms[count++] = Form::Octal;
    return forms[Pick(random, count)];
}

// The first byte a choice writes.
char FirstByte(const Choice& choice) {
    if (choice.form != Form::AsItStands) return '\\';
    return choice.character < 0x80 ? static_cast<char>(choice.character) : '\x80';
}

// Writes text the way Wine escapes names and strings, each character in a form picked at random. A
// numeric escape is widened to its longest form when the next byte would read as one more digit.
QByteArray Escaped(const QString& text, char delimiter, Random& random) {
    QList<Choice> choices;
    choices.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() && Pick(random, 2)) {
            choices.append({QChar::surrogateToUcs4(c, text[i + 1]), Form::AsItStands});
            ++i;
        } else {
            choices.append({c.unicode(), PickForm(c.unicode(), delimiter, random)});
        }
    }
    QByteArray out;
    out.reserve(text.size() * 6);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const Choice& choice = choices[i];
        const char next = i + 1 < choices.size() ? FirstByte(choices[i + 1]) : delimiter;
        const auto unit = static_cast<uint>(choice.character);
        switch (choice.form) {
            case Form::AsItStands:
                AppendUtf8(out, choice.character);
                break;
            case Form::Letter:
                out += '\\';
                out += SimpleEscapeLetter(static_cast<char16_t>(unit));
                break;
            case Form::Itself:
                out += '\\';
                AppendUtf8(out, choice.character);
                break;
            case Form::Hex: {
                char digits[8];
                const char* format = Pick(random, 2) ? "\\x%0*X" : "\\x%0*x";
                out.append(digits,
                           std::snprintf(digits, sizeof digits, format, IsHexDigit(next) ? 4 : 1, unit));
                break;
            }
            case Form::Octal: {
                char digits[8];
                out.append(digits,
                           std::snprintf(digits, sizeof digits, "\\%0*o", IsOctalDigit(next) ? 3 : 1, unit));
                break;
            }
        }
    }
    return out;
}

// The same name in other letter cases, as another program may have written it.
QString InOtherCase(const QString& name, Random& random) {
    QString changed = name;
    for (QChar& c : changed)
        if (c.unicode() < 0x80 && c.isLetter() && Pick(random, 2))
            c = c.isUpper() ? c.toLower() : c.toUpper();
    return changed;
}

QByteArray Blanks(Random& random) {
    return QByteArray(Pick(random, 3), Pick(random, 2) ? ' ' : '\t');
}

// ---- What the file holds, and the answer it must give ----

enum class Data { String, OtherType, None };

// One value line that the built file holds, under the key it belongs to.
struct ValueLine {
    QStringList key;
    QString name;
    std::optional<QString> text;  // nullopt: not a string
};

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool SameKey(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!SameName(a[i], b[i])) return false;
    return true;
}

QStringList Wow64View(const QStringList& key) {
    QStringList view = key;
    view.insert(1, Wow64);
    return view;
}

// The answer for key and name, nullopt inside when there is none; nullopt outside when the text
// before the built part may hold keys that decide it.
std::optional<std::optional<QString>> Answer(const QList<ValueLine>& lines, const QStringList& key,
                                             const QString& name, bool textMayHoldKeys) {
    QList<QStringList> views = {key};
    if (SameName(key[0], Software) && !(key.size() > 1 && SameName(key[1], Wow64)))
        views.append(Wow64View(key));
    for (const QStringList& view : views) {
        const ValueLine* last = nullptr;
        for (const ValueLine& line : lines)
            if (SameKey(line.key, view) && SameName(line.name, name)) last = &line;
        if (last && last->text) return last->text;
        if (!last && textMayHoldKeys) return std::nullopt;
    }
    return std::optional<QString>();
}

// ---- The built file ----

class FileBuilder {
  public:
    explicit FileBuilder(Random& random) : random_(random) {}

    void AddKey(const QStringList& key) {
        key_ = key;
        QString name;
        for (const QString& component : key) {
            if (!name.isEmpty() || Pick(random_, 4) == 0) name += QString(1 + Pick(random_, 2), '\\');
            name += InOtherCase(component, random_);
        }
        if (Pick(random_, 4) == 0) name += '\\';
        file_ += "[" + Escaped(name, ']', random_) + "]";
        if (Pick(random_, 2)) file_ += " 1700000000";
        file_ += "\n";
    }

    void AddValue(const QString& name, Data data, const QString& text) {
        if (data == Data::None) return;
        file_ += Blanks(random_);
        if (name.isEmpty() && Pick(random_, 2))
            file_ += "@";
        else
            file_ += "\"" + Escaped(InOtherCase(name, random_), '"', random_) + "\"";
        file_ += Blanks(random_) + "=" + Blanks(random_);
        const QByteArray escaped = Escaped(text, '"', random_);
        if (data == Data::String) {
            const char* const forms[] = {"\"", "str:\"", "str(1):\"", "str(2):\""};
            file_ += forms[Pick(random_, 4)] + escaped + "\"" + Blanks(random_);
        } else {
            const QByteArray forms[] = {"dword:0000002a",
                                        "hex:01,02,ff",
                                        "hex(2):25,00,00,00",
                                        "str(7):\"" + escaped + "\"",
                                        "\"" + escaped,
                                        "\"" + escaped + "\" x",
                                        "str(3):\"" + escaped + "\"",
                                        ""};
            file_ += forms[Pick(random_, std::size(forms))];
        }
        file_ += Pick(random_, 2) ? "\n" : "\r\n";
        lines_.append({key_, name, data == Data::String ? std::optional(text) : std::nullopt});
    }

    void AddText(const QByteArray& text) { file_ += text + "\n"; }

    const QByteArray& File() const { return file_; }
    const QList<ValueLine>& Lines() const { return lines_; }

  private:
    Random& random_;
    QByteArray file_;
    QStringList key_;
    QList<ValueLine> lines_;
};

QString TextFrom(FuzzedDataProvider& data, bool utf16) {
    const std::string bytes = data.ConsumeRandomLengthString(MaxTextBytes);
    if (!utf16) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

QString ComponentFrom(FuzzedDataProvider& data, bool utf16) {
    QString component = TextFrom(data, utf16).remove('\\');
    return component.isEmpty() ? "Key" : component;
}

void CheckBuiltFile(FuzzedDataProvider& data) {
    Random random(data.ConsumeIntegral<uint32_t>());
    const bool utf16 = data.ConsumeBool();
    QStringList key = {data.ConsumeBool() ? Software : ComponentFrom(data, utf16)};
    for (int i = data.ConsumeIntegralInRange(0, 2); i > 0; --i) key.append(ComponentFrom(data, utf16));
    const QString name = TextFrom(data, utf16);
    const Data plainData = data.PickValueInArray({Data::String, Data::OtherType, Data::None});
    const Data viewData = data.PickValueInArray({Data::String, Data::OtherType, Data::None});
    const bool withView = data.ConsumeBool();
    const bool viewFirst = data.ConsumeBool();
    const QString plainText = TextFrom(data, utf16);
    const QString viewText = TextFrom(data, utf16);
    const int asked = data.ConsumeIntegralInRange(0, 2);  // the key, its parent, a child
    const bool textMayHoldKeys = data.ConsumeBool();
    QByteArray text = QByteArray::fromStdString(data.ConsumeRemainingBytesAsString());
    if (!textMayHoldKeys) text.replace('[', "");

    FileBuilder builder(random);
    builder.AddText(text);
    const auto addBlock = [&](const QStringList& blockKey, Data valueData, const QString& valueText) {
        builder.AddKey(blockKey);
        builder.AddValue(name + "~", Data::String, "another value");
        builder.AddValue(name, valueData, valueText);
    };
    if (withView && viewFirst) addBlock(Wow64View(key), viewData, viewText);
    addBlock(key, plainData, plainText);
    if (withView && !viewFirst) addBlock(Wow64View(key), viewData, viewText);

    QStringList askedKey = key;
    if (asked == 1 && key.size() > 1) askedKey.removeLast();
    if (asked == 2) askedKey.append("Child");
    const auto expected = Answer(builder.Lines(), askedKey, name, textMayHoldKeys);
    const auto found = Find(builder.File(), askedKey.join('\\'), name);
    if (expected) {
        FUZZ_CHECK(found == *expected, "read \"" + Shown(found.value_or("(none)")) + "\", expected \"" +
                                           Shown(expected->value_or("(none)")) + "\" from " +
                                           Shown(QString::fromUtf8(builder.File())));
    }
    // Whatever the text before holds, a string written last in the plain key is the answer.
    if (asked == 0 && plainData == Data::String)
        FUZZ_CHECK(found == plainText,
                   "lost \"" + Shown(plainText) + "\" in " + Shown(QString::fromUtf8(builder.File())));
}

// Any bytes as the whole file: no crash, and an answer only from a value line under a key line.
void CheckAnyFile(const QByteArray& file, bool defaultValue) {
    const auto found = Find(file, GameKey, defaultValue ? QString() : GameValue);
    if (!found) return;
    FUZZ_CHECK(file.contains('[') && file.contains('='), "a value without a key line");
    FUZZ_CHECK(found->size() <= file.size(), "a value longer than the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        CheckAnyFile(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)),
                     data[0] & 2);
    } else {
        FuzzedDataProvider provider(data + 1, size - 1);
        CheckBuiltFile(provider);
    }
    return 0;
}

QList<QByteArray> FuzzSeeds() {
    const QByteArray gameFile =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
        "[Software\\\\CAPCOM\\\\RESIDENT EVIL2] 1700000000\n#time=1d9a1b2c3d4e5f6\n"
        "\"Save Path\"=\"C:\\\\Program Files\\\\Capcom\\\\Resident Evil 2\\\\save\\\\\"\n"
        "@=\"default\"\n\"Blob\"=hex:01,02,\\\n  03,04\n\"Count\"=dword:00000001\n"
        "\"Expand\"=str(2):\"%SystemRoot%\\\\x\"\n\"Escapes\"=\"caf\\x00e9 \\101 tab\\t \\\"q\\\"\"\n"
        "[Software\\\\Wow6432Node\\\\CAPCOM\\\\RESIDENT EVIL2] 1700000000\n\"Save Path\"=\"wow\"\n";
    // The first byte chooses: even, the rest is the whole file (bit 1: asking for the default value);
    // odd, the rest builds a file (its choices are taken from the end, its texts from the front).
    QList<QByteArray> seeds = {QByteArray(1, '\0') + gameFile, QByteArray(1, '\0')};
    for (const QByteArray& built :
         {QByteArray("\x09"
                     "CAPCOM"
                     "\x0e"
                     "RESIDENT EVIL2"
                     "\x09"
                     "Save Path"
                     "\x0b"
                     "C:\\games\\"),
          QByteArray(
              "\x06\xe9\x00\x3d\xd8\x00\xde\x04\x61\x22\x62\x5d\x02\r\n[x]\n\x01\x02\x03\x04\x05\x06\x07",
              26)})
        seeds.append("\x01" + built);
    return seeds;
}
