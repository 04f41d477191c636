/*
 * Checks WineRegistryReader against system.reg files that the tests write into a temporary Wine
 * prefix. The table-driven lookups share one sample text, written anew for each case, while the
 * later tests build their own missing, unreadable, damaged or very large files. The reads go
 * through ReadFrom, which makes a fresh reader, hands it a sentinel as destination and turns a
 * false answer into nullopt once it has checked that the sentinel survived. The prefix folder does
 * not exist until WriteSystemReg or a test's own mkpath creates it, and some tests depend on that.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <ostream>

namespace {

// The literal is above the int32_t maximum, so the cast turns it into -2147483647, the signed form
// in which root keys are passed to the reader.
constexpr int32_t HKEY_CURRENT_USER_KEY = static_cast<int32_t>(0x80000001u);
const QString GameKey = "Software\\CAPCOM\\RESIDENT EVIL2";
// What the destination holds before a read. It must differ from the values in the test files, or
// an overwritten destination could pass for an unchanged one.
const QString Untouched = "untouched";

// A system.reg as Wine writes it for a 64-bit prefix with the game installed, plus the odd lines a
// hand-edited or damaged file may hold.
const char* const SystemReg = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\CAPCOM\\RESIDENT EVIL2] 1700000000
#time=1d9a1b2c3d4e5f6
"Save Path"="C:\\Program Files\\Capcom\\Resident Evil 2\\save\\"
@="default value"
"Blob"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,17,\
  18,19,1a
"After Hex"="still read"
"Count"=dword:00000001
"Expand"=str(2):"%SystemRoot%\\x"
"Multi"=str(7):"a\0b\0"
"Hex String"=hex(2):25,00,00,00
"Escapes"="back\\slash \"quoted\" caf\x00e9 \x00e9f tab\there nl\nend \x41\101 \x20ac a\0b \xd83d\xde00"
"Unterminated"="abc
"Trailing"="abc" junk
"No Equals" "abc"
"Both Views"="plain"
  "Indented"="indented"

[Software\\CAPCOM\\RESIDENT EVIL2 Demo] 1700000000
"Demo Only"="demo"

[Software\\CAPCOM\\RESIDENT EVIL2\\Sub] 1700000000
"Sub Only"="sub"

[Software\\CAPCOM\\RESIDENT EVIL2\\Broken
"After Broken Key"="lost"

[Software\\Wow6432Node\\CAPCOM\\RESIDENT EVIL2] 1700000000
"Both Views"="wow"
"Install Path"="C:\\Games\\RE2"
"Count In Wow"=dword:00000002

[Software\\Wow6432Node\\Vendor\\Only32] 1700000000
"Path"="thirty-two"

[Software\\Other] 1700000000
"Save Path"="not this one"
)";

// A Wine prefix in a temporary directory with system.reg written by the test.
class RegistryFixture {
  public:
    // Only names the folder. Until something creates it, reads through this fixture meet a missing
    // prefix.
    QString Prefix() const { return root_.path() + "/wine"; }

    // The ASSERTs leave only this function: after a failure the calling test is marked failed but
    // still runs on.
    void WriteSystemReg(const QByteArray& content) const {
        ASSERT_TRUE(QDir().mkpath(Prefix()));
        QFile file(Prefix() + "/system.reg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    // The value, or nullopt when the reader says false; a false answer must leave the destination
    // as it was.
    std::optional<QString> Read(const QString& subKey, const QString& valueName,
                                int32_t rootKey = HKEY_LOCAL_MACHINE_KEY) const {
        return ReadFrom(Prefix(), subKey, valueName, rootKey);
    }

    // Static and given its prefix, so a test can also try one that belongs to no fixture, such as
    // the empty string.
    static std::optional<QString> ReadFrom(const QString& prefix, const QString& subKey,
                                           const QString& valueName,
                                           int32_t rootKey = HKEY_LOCAL_MACHINE_KEY) {
        WineRegistryReader reader(prefix);
        // The reader gets local copies, so the shared constants stay as they are whatever the call
        // does with its arguments.
        QString key = subKey;
        QString name = valueName;
        QString destination = Untouched;
        if (reader.ReadStringValue(rootKey, key, name, destination)) return destination;
        // This has to be an EXPECT: an ASSERT compiles only in a function that returns void.
        EXPECT_EQ(destination, Untouched) << "destination changed on a false answer";
        return std::nullopt;
    }

  private:
    // Deletes the folder with its contents when the fixture goes, so no test sees another's
    // system.reg.
    QTemporaryDir root_;
};

// One lookup in SystemReg. An expected nullopt means that the reader must answer false, which is
// not the same as finding an empty string.
struct LookupCase {
    const char* name;
    QString subKey;
    QString valueName;
    std::optional<QString> expected;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

class RegistryLookup : public ::testing::TestWithParam<LookupCase> {
  protected:
    void SetUp() override { fixture.WriteSystemReg(SystemReg); }
    RegistryFixture fixture;
};

TEST_P(RegistryLookup, ReadsStringValues) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(fixture.Read(c.subKey, c.valueName), c.expected);
}

// Builds text from UTF-16 code units. A character beyond the basic plane takes two entries, and a
// zero unit becomes part of the text instead of ending it.
QString Chars(std::initializer_list<char16_t> units) {
    QString text;
    for (char16_t unit : units) text += QChar(unit);
    return text;
}

// What the "Escapes" line must decode to. \x takes at most four hex digits, so \x00e9f is U+00E9
// followed by the letter f; \x41 and the octal \101 both give A; \0 is a zero character inside the
// text; and \xd83d\xde00 stays a surrogate pair.
const QString EscapesText = "back\\slash \"quoted\" caf" + Chars({0xE9}) + " " + Chars({0xE9}) +
                            "f tab\there nl\nend AA " + Chars({0x20AC}) + " a" + Chars({0}) + "b " +
                            Chars({0xD83D, 0xDE00});

// The first twelve cases find a value, the rest must answer false. "Both Views" stands under the
// plain key and under Wow6432Node, and the plain one wins; "Install Path" is only under
// Wow6432Node and is found there as a fallback. Keys must match whole, so neither the "Demo" key
// nor the "Sub" key answers for the game's key. The case names become part of the test names, so
// they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Values, RegistryLookup,
    ::testing::Values(LookupCase{"PlainKey", GameKey, "Save Path",
                                 "C:\\Program Files\\Capcom\\Resident Evil 2\\save\\"},
                      LookupCase{"KeyAndValueInOtherCase", "software\\capcom\\Resident Evil2", "SAVE PATH",
                                 "C:\\Program Files\\Capcom\\Resident Evil 2\\save\\"},
                      LookupCase{"DefaultValue", GameKey, "", "default value"},
                      LookupCase{"ExpandableStringUnexpanded", GameKey, "Expand", "%SystemRoot%\\x"},
                      LookupCase{"Escapes", GameKey, "Escapes", EscapesText},
                      LookupCase{"ValueAfterContinuedHex", GameKey, "After Hex", "still read"},
                      LookupCase{"IndentedLine", GameKey, "Indented", "indented"},
                      LookupCase{"OnlyInWow64View", GameKey, "Install Path", "C:\\Games\\RE2"},
                      LookupCase{"PlainKeyWinsOverWow64View", GameKey, "Both Views", "plain"},
                      LookupCase{"Wow64ViewAskedDirectly", "Software\\Wow6432Node\\CAPCOM\\RESIDENT EVIL2",
                                 "Both Views", "wow"},
                      LookupCase{"KeyOnlyInWow64View", "SOFTWARE\\Vendor\\Only32", "Path", "thirty-two"},
                      LookupCase{"OtherKeySameValueName", "Software\\Other", "Save Path", "not this one"},
                      LookupCase{"Dword", GameKey, "Count", std::nullopt},
                      LookupCase{"DwordInWow64View", GameKey, "Count In Wow", std::nullopt},
                      LookupCase{"Hex", GameKey, "Blob", std::nullopt},
                      LookupCase{"HexEncodedString", GameKey, "Hex String", std::nullopt},
                      LookupCase{"MultiString", GameKey, "Multi", std::nullopt},
                      LookupCase{"UnterminatedString", GameKey, "Unterminated", std::nullopt},
                      LookupCase{"TextAfterString", GameKey, "Trailing", std::nullopt},
                      LookupCase{"NoEqualsSign", GameKey, "No Equals", std::nullopt},
                      LookupCase{"MissingValue", GameKey, "Missing", std::nullopt},
                      LookupCase{"MissingKey", "Software\\CAPCOM\\RESIDENT EVIL3", "Save Path", std::nullopt},
                      LookupCase{"ParentKey", "Software\\CAPCOM", "Save Path", std::nullopt},
                      LookupCase{"LongerKeyName", GameKey, "Demo Only", std::nullopt},
                      LookupCase{"SubKey", GameKey, "Sub Only", std::nullopt},
                      LookupCase{"ValueAfterBrokenKeyLine", GameKey, "After Broken Key", std::nullopt},
                      LookupCase{"EmptyKey", "", "Save Path", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistryRoot, OnlyLocalMachineIsRead) {
    RegistryFixture fixture;
    fixture.WriteSystemReg(SystemReg);
    // Both reads ask for the same key and value, so the root key alone makes the difference.
    EXPECT_EQ(fixture.Read(GameKey, "Save Path", HKEY_CURRENT_USER_KEY), std::nullopt);
    EXPECT_TRUE(fixture.Read(GameKey, "Save Path", HKEY_LOCAL_MACHINE_KEY).has_value());
}

TEST(RegistryFile, MissingOrUnusablePrefixGivesFalse) {
    RegistryFixture fixture;
    // From here each step supplies one more part of the path, so the order of the checks matters:
    // no prefix, a missing folder, a folder without the file, and last a folder in the file's
    // place.
    EXPECT_EQ(RegistryFixture::ReadFrom("", GameKey, "Save Path"), std::nullopt);
    EXPECT_EQ(fixture.Read(GameKey, "Save Path"), std::nullopt) << "missing prefix";
    ASSERT_TRUE(QDir().mkpath(fixture.Prefix()));
    EXPECT_EQ(fixture.Read(GameKey, "Save Path"), std::nullopt) << "missing system.reg";
    ASSERT_TRUE(QDir().mkpath(fixture.Prefix() + "/system.reg"));
    EXPECT_EQ(fixture.Read(GameKey, "Save Path"), std::nullopt) << "system.reg is a folder";
}

TEST(RegistryFile, UnreadableFileGivesFalse) {
    // Root is not held back by permission bits and would read the value, so the test could not
    // pass.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    RegistryFixture fixture;
    fixture.WriteSystemReg(SystemReg);
    ASSERT_TRUE(QFile::setPermissions(fixture.Prefix() + "/system.reg", QFileDevice::WriteOwner));
    EXPECT_EQ(fixture.Read(GameKey, "Save Path"), std::nullopt);
}

TEST(RegistryFile, Utf8AndCrLfLines) {
    RegistryFixture fixture;
    // A hand-edited file: UTF-8 text instead of escapes, Windows line ends.
    fixture.WriteSystemReg(
        "WINE REGISTRY Version 2\r\n\r\n[Software\\\\Caf\xC3\xA9\\\\Jeu] "
        "1\r\n\"Dossier\"=\"C:\\\\na\xC3\xAFve\\\\\"\r\n"
        "[Software\\\\Caf\\x00e9\\\\Escaped] 1\r\n\"Dossier\"=\"escaped\"\r\n");
    // The UTF-8 bytes C3 A9 in the key line must match U+00E9 in the question, and the value name
    // is asked for in another case.
    EXPECT_EQ(fixture.Read("Software\\Caf" + Chars({0xE9}) + "\\Jeu", "dossier"),
              "C:\\na" + Chars({0xEF}) + "ve\\");
    // Capital U+00C9 must find the key written with the escape \x00e9, so ignoring case has to
    // work beyond ASCII.
    EXPECT_EQ(fixture.Read("Software\\CAF" + Chars({0xC9}) + "\\escaped", "Dossier"), "escaped");
}

TEST(RegistryFile, DamagedFilesGiveFalseWithoutCrashing) {
    // In order: an empty file, a value cut off inside its string, a key line cut off before its
    // bracket, lines with unfinished names and types, and binary bytes. The last one needs its
    // length given, because it starts with a zero byte at which a plain C string would end.
    const QByteArray damaged[] = {
        QByteArray(),
        QByteArray("WINE REGISTRY Version 2\n[Software\\\\CAPCOM\\\\RESIDENT EVIL2] 1\n\"Save Path\"=\"C:\\"),
        QByteArray("[Software\\\\CAPCOM\\\\RESIDENT EVIL2\\"),
        QByteArray("[Software\\\\CAPCOM\\\\RESIDENT EVIL2]\n\"Save Path\n@\n\"\n\"Save Path\"=str(2\n"),
        QByteArray("\0\xFF\xFE[\x80\"\\\n\"=\"", 10),
    };
    for (const QByteArray& content : damaged) {
        RegistryFixture fixture;
        fixture.WriteSystemReg(content);
        EXPECT_EQ(fixture.Read(GameKey, "Save Path"), std::nullopt) << content.toStdString();
    }
}

TEST(RegistryFile, ValueInALargeFile) {
    // A real system.reg runs to several megabytes; the game's key may come last.
    constexpr int FillerKeys = 20000;
    QByteArray content = "WINE REGISTRY Version 2\n";
    // Each filler key has a "Save Path" of its own, so a reader that ignored the key lines would
    // answer "wrong". At about 263 bytes a key the file comes to some 5 MB.
    for (int i = 0; i < FillerKeys; ++i)
        content += "[Software\\\\Filler\\\\Key" + QByteArray::number(i) +
                   "] 1\n\"Save Path\"=\"wrong\"\n\"Blob\"=hex:" + QByteArray(200, '0') + "\n";
    // The wanted key is the last one and stands under Wow6432Node, so it is found only if the
    // whole file is read and the fallback still applies at its end.
    content += "[Software\\\\Wow6432Node\\\\CAPCOM\\\\RESIDENT EVIL2] 1\n\"Save Path\"=\"right\"\n";
    RegistryFixture fixture;
    fixture.WriteSystemReg(content);
    EXPECT_EQ(fixture.Read(GameKey, "Save Path"), "right");
}

}  // namespace
