/*
 * Checks how FileSystem turns Windows-style paths into Linux ones, lists files by wildcard and
 * reads them. A test builds a small tree in a temporary folder with a drive C:, calls FileSystem
 * on it and compares the result or the text of the RuntimeError raised. Tables of cases drive much
 * of it, and their {root} and {nul} are filled in by the fixture just before the call. Two rules
 * run through the groups: names match whatever their letter case, and a path with a NUL must not
 * reach the file named before it.
 */
#include "platform/Files.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <ostream>
#include <vector>

namespace {

// A folder tree in a temporary directory with a Wine prefix whose drive C: is drive_c, as Wine
// lays it out. "{root}" in a path text stands for the temporary directory.
class FilesFixture {
    QTemporaryDir root_;  // first: files is made from its path

  public:
    FilesFixture() : files(root_.path() + "/wine") {
        MakeDir("wine/dosdevices");
        MakeDir("wine/drive_c");
        Link("../drive_c", "wine/dosdevices/c:");
    }

    QString Root() const { return root_.path(); }
    QString Path(const QString& relative) const { return root_.path() + "/" + relative; }
    // "{root}" stands for the temporary directory, "{nul}" for a NUL character.
    QString Expand(QString text) const {
        // The case tables hold plain C strings, which a real NUL would end, so it goes in only
        // here, once the text is a QString.
        return text.replace("{root}", root_.path()).replace("{nul}", QChar(0));
    }

    void MakeDir(const QString& relative) const {
        ASSERT_TRUE(QDir().mkpath(Path(relative))) << relative.toStdString();
    }

    // Makes the parent folder first, so a test can write deep paths in one call; for a bare name
    // path() gives ".", the root itself, which already exists.
    void Write(const QString& relative, const QByteArray& content) const {
        MakeDir(QFileInfo(relative).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
        ASSERT_EQ(file.write(content), content.size());
    }

    void Link(const QString& target, const QString& relativeLink) const {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                            QFile::encodeName(Path(relativeLink)).constData()),
                  0)
            << relativeLink.toStdString();
    }

    FileSystem files;
};

// Runs the test in the fixture's root as current directory and goes back afterwards, so relative
// paths have something known to resolve against.
class CurrentDirectory {
  public:
    // The old directory is read in the initialiser, before the change in the body. Declare the
    // object after the fixture: it is then destroyed first, and the process has left the temporary
    // folder before that is removed.
    explicit CurrentDirectory(const QString& directory) : previous_(QDir::currentPath()) {
        QDir::setCurrent(directory);
    }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

  private:
    QString previous_;
};

// Permission bits do not stop root, so tests that take a right away would find the file readable.
bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Drains the listing up to the empty string that marks its end, which no file name can be.
QStringList AllNames(FileSystem::Listing listing) {
    QStringList names;
    for (QString name = listing.Next(); !name.isEmpty(); name = listing.Next()) names.append(name);
    return names;
}

// A folder's entries come in no set order, so names are sorted before they are compared.
QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

// ---- Resolving Windows-style paths ----

struct ResolveCase {
    const char* name;
    const char* path;
    const char* expected;
    friend void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }
};

class FilesResolve : public ::testing::TestWithParam<ResolveCase> {
  protected:
    // The folders mix upper and lower case, so a case that asks in another spelling shows whether
    // the one on disk comes back.
    void SetUp() override {
        fixture.Write("Data/Save/Game.resident2", "save");
        fixture.Write("wine/drive_c/Program Files/Capcom/Resident Evil 2/save/Game.resident2", "drive c");
    }
    FilesFixture fixture;
};

TEST_P(FilesResolve, GivesTheLinuxPath) {
    const ResolveCase& c = GetParam();
    // Both texts are expanded, as expected also begins with the temporary folder or holds a NUL.
    EXPECT_EQ(fixture.files.Resolve(fixture.Expand(c.path)), fixture.Expand(c.expected));
}

// The result keeps dosdevices/c: as the drive's folder instead of following the link, and D: gets
// a path though no such link exists. In "c:\program files\capcom\..\CAPCOM\..\..\x" the first ..
// takes capcom away, the other two CAPCOM and program files, which leaves x at the drive's root.
INSTANTIATE_TEST_SUITE_P(
    Paths, FilesResolve,
    ::testing::Values(
        ResolveCase{"LinuxPath", "{root}/Data/Save/Game.resident2", "{root}/Data/Save/Game.resident2"},
        ResolveCase{"Backslashes", "{root}\\Data\\Save\\Game.resident2", "{root}/Data/Save/Game.resident2"},
        ResolveCase{"RepeatedMixedSeparators", "{root}\\\\Data//Save\\/Game.resident2",
                    "{root}/Data/Save/Game.resident2"},
        ResolveCase{"OtherLetterCase", "{root}\\DATA\\save\\game.RESIDENT2",
                    "{root}/Data/Save/Game.resident2"},
        ResolveCase{"DriveLetter", "C:\\Program Files\\Capcom\\Resident Evil 2\\save\\Game.resident2",
                    "{root}/wine/dosdevices/c:/Program Files/Capcom/Resident Evil 2/save/Game.resident2"},
        ResolveCase{"LowerDriveLetterAndCase", "c:/program files/CAPCOM/resident evil 2/SAVE/game.resident2",
                    "{root}/wine/dosdevices/c:/Program Files/Capcom/Resident Evil 2/save/Game.resident2"},
        ResolveCase{"OtherDriveLetter", "D:\\Games\\x", "{root}/wine/dosdevices/d:/Games/x"},
        // After the first component nothing matches, the rest stays as given, even where a
        // folder of that name in other case exists further down.
        ResolveCase{"MissingComponent", "{root}\\data\\Missing\\SAVE", "{root}/Data/Missing/SAVE"},
        ResolveCase{"MissingFile", "{root}\\data\\save\\other.resident2", "{root}/Data/Save/other.resident2"},
        // In a drive path "." and ".." are taken first, and ".." never leaves the drive.
        ResolveCase{"ParentAtDriveRootStays", "C:\\..\\program files",
                    "{root}/wine/dosdevices/c:/Program Files"},
        ResolveCase{"ParentsAboveDriveRootStay", "C:\\..\\..\\..\\Program Files\\CAPCOM",
                    "{root}/wine/dosdevices/c:/Program Files/Capcom"},
        ResolveCase{"ParentGoesUpWithinTheDrive", "c:\\program files\\capcom\\..\\CAPCOM\\..\\..\\x",
                    "{root}/wine/dosdevices/c:/x"},
        ResolveCase{"ParentOfAMissingFolder", "C:\\Missing\\..\\program files\\capcom",
                    "{root}/wine/dosdevices/c:/Program Files/Capcom"},
        ResolveCase{"ParentBackToTheRootThenUp", "C:\\Program Files\\..\\..\\program files",
                    "{root}/wine/dosdevices/c:/Program Files"},
        ResolveCase{"CurrentFolderIsSkipped", "C:\\.\\program files\\.\\.\\capcom\\.",
                    "{root}/wine/dosdevices/c:/Program Files/Capcom"},
        ResolveCase{"DriveRootAlone", "C:\\..", "{root}/wine/dosdevices/c:"},
        ResolveCase{"DriveWithoutSeparator", "C:..\\Program Files",
                    "{root}/wine/dosdevices/c:/Program Files"},
        ResolveCase{"DottedNamesAreNames", "C:\\...\\.x", "{root}/wine/dosdevices/c:/.../.x"},
        // A NUL is looked up nowhere; the text is kept as given from there on.
        ResolveCase{"NulInAName", "{root}\\data\\save{nul}x\\GAME.resident2",
                    "{root}/Data/save{nul}x/GAME.resident2"},
        // ".." does not take a name with a NUL away, so the path still names nothing.
        ResolveCase{"ParentLeavesANulInPlace", "C:\\program files\\x{nul}\\..\\capcom",
                    "{root}/wine/dosdevices/c:/Program Files/x{nul}/capcom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilesResolveCase, ExactCaseWinsOverOtherCase) {
    FilesFixture fixture;
    // Two folders that differ only in case, so this needs a file system that tells them apart.
    fixture.Write("Save/x.resident2", "upper");
    fixture.Write("save/x.resident2", "lower");
    EXPECT_EQ(fixture.files.ReadAll(fixture.Path("Save\\x.resident2")), "upper");
    EXPECT_EQ(fixture.files.ReadAll(fixture.Path("save\\x.resident2")), "lower");
    // With no exact match either folder will do, but it must be one of them.
    const QString chosen = fixture.files.Resolve(fixture.Path("SAVE\\x.resident2"));
    EXPECT_TRUE(chosen == fixture.Path("Save/x.resident2") || chosen == fixture.Path("save/x.resident2"))
        << chosen.toStdString();
}

TEST(FilesResolveCase, DriveLetterReadsThroughTheDosdevicesLink) {
    FilesFixture fixture;
    fixture.Write("wine/drive_c/Games/RE2/save/Game.resident2", "through c:");
    fixture.Link("/", "wine/dosdevices/z:");
    EXPECT_EQ(fixture.files.ReadAll("C:\\GAMES\\re2\\Save\\game.resident2"), "through c:");
    // Wine's z: is the Linux root, so any Linux path can be named through it.
    EXPECT_EQ(
        fixture.files.ReadAll(
            "Z:" + QString(fixture.Path("wine/drive_c/Games/RE2/save/Game.resident2")).replace('/', '\\')),
        "through c:");
}

TEST(FilesResolveCase, RelativePathStaysRelativeToTheCurrentDirectory) {
    FilesFixture fixture;
    fixture.Write("Data/Save/Game.resident2", "relative");
    const CurrentDirectory inRoot(fixture.Root());
    // The answer has no folder put in front, so it means the same file only as long as the current
    // directory stays.
    EXPECT_EQ(fixture.files.Resolve("data\\SAVE\\game.resident2"), "Data/Save/Game.resident2");
    EXPECT_EQ(fixture.files.ReadAll("data\\SAVE\\game.resident2"), "relative");
}

// ---- Listing by wildcard pattern ----

class FilesList : public ::testing::Test {
  protected:
    // Entries that must not be listed carry the same ending as the saves, so only their kind
    // (folder, hidden, link to a folder or link to nothing) can keep them out.
    void SetUp() override {
        for (const char* name : {"a.resident2", "B.RESIDENT2", "a1.resident2", "ab.resident2", "notes.txt"})
            fixture.Write(QString("Saves/") + name, "x");
        fixture.MakeDir("Saves/dir.resident2");
        fixture.Write("Saves/.hidden.resident2", "x");
        fixture.Link("a.resident2", "Saves/link.resident2");
        fixture.Link("dir.resident2", "Saves/dirlink.resident2");
        fixture.Link("nowhere", "Saves/dead.resident2");
    }
    QStringList Names(const QString& pattern) const {
        return Sorted(AllNames(fixture.files.List(fixture.Expand(pattern))));
    }

    FilesFixture fixture;
};

struct ListCase {
    const char* name;
    const char* pattern;
    QStringList expected;  // sorted
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

// FilesList is already a Test, so the parameter comes in through WithParamInterface; TestWithParam
// would bring in a second Test base.
class FilesListPatterns : public FilesList, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FilesListPatterns, ListsMatchingOrdinaryFiles) {
    const ListCase& c = GetParam();
    EXPECT_EQ(Names(c.pattern), c.expected);
}

// In the order Sorted gives: by character code, capitals before small letters and the dot before
// digits, so "a.resident2" precedes "a1.resident2".
const QStringList AllSaves = {"B.RESIDENT2", "a.resident2", "a1.resident2", "ab.resident2", "link.resident2"};

// "?.resident2" takes exactly one character before the dot, so a and B match but a1 does not.
// "*e*e*t2" fits a.resident2 as a.r, e, sid, e, n, t2. A pattern has to cover the whole name:
// "*.res" finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FilesListPatterns,
    ::testing::Values(
        // No folder, no hidden file, no broken or folder link, but a link to a file.
        ListCase{"Extension", "{root}/Saves/*.resident2", AllSaves},
        ListCase{"ExtensionOtherCase", "{root}/Saves/*.RESIDENT2", AllSaves},
        ListCase{"Backslashes", "{root}\\Saves\\*.resident2", AllSaves},
        ListCase{"MixedSeparators", "{root}/Saves\\*.resident2", AllSaves},
        ListCase{"FolderInOtherCase", "{root}\\SAVES\\*.txt", {"notes.txt"}},
        ListCase{"Everything", "{root}/Saves/*", Sorted(AllSaves + QStringList{"notes.txt"})},
        ListCase{"FolderAlone", "{root}/Saves/", Sorted(AllSaves + QStringList{"notes.txt"})},
        ListCase{"QuestionMarkIsOneCharacter", "{root}/Saves/?.resident2", {"B.RESIDENT2", "a.resident2"}},
        ListCase{
            "QuestionMarkNeedsACharacter", "{root}/Saves/a?.resident2", {"a1.resident2", "ab.resident2"}},
        ListCase{"StarThenMore", "{root}/Saves/a*2", {"a.resident2", "a1.resident2", "ab.resident2"}},
        ListCase{"StarsBacktrack", "{root}/Saves/*e*e*t2", AllSaves},
        ListCase{"WholeNameOnly", "{root}/Saves/*.res", {}},
        ListCase{"NoWildcardOtherCase", "{root}/Saves/b.resident2", {"B.RESIDENT2"}},
        ListCase{"NoWildcardFolder", "{root}/Saves/dir.resident2", {}},
        ListCase{"NoWildcardHidden", "{root}/Saves/.hidden.resident2", {}},
        ListCase{"NoWildcardMissing", "{root}/Saves/c.resident2", {}},
        ListCase{"MissingFolder", "{root}/Missing/*.resident2", {}},
        ListCase{"FileAsFolder", "{root}/Saves/notes.txt/*", {}},
        // The system would cut the text at the NUL and list another folder or file.
        ListCase{"NulInTheFolder", "{root}/Saves{nul}Other/*.resident2", {}},
        ListCase{"NulAfterTheFolder", "{root}/Saves/{nul}/*", {}},
        ListCase{"NulInTheName", "{root}/Saves/a.resident2{nul}.bak", {}},
        ListCase{"NulInTheWildcard", "{root}/Saves/*{nul}", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesList, GivesFirstThenNextThenEmptyForGood) {
    // The pattern matches two files, so the two calls to Next use the listing up; which of them
    // comes first is open.
    FileSystem::Listing listing = fixture.files.List(fixture.Path("Saves/?.resident2"));
    QStringList seen;
    seen.append(listing.Next());
    seen.append(listing.Next());
    EXPECT_EQ(Sorted(seen), QStringList({"B.RESIDENT2", "a.resident2"}));
    // Asked more than once, as a listing that started over or failed after its end would pass a
    // single check.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(listing.Next(), "");
}

TEST_F(FilesList, EmptyFolderPartMeansTheCurrentDirectory) {
    const CurrentDirectory inSaves(fixture.Path("Saves"));
    EXPECT_EQ(Sorted(AllNames(fixture.files.List("*.resident2"))), AllSaves);
    // Without a wildcard the name is still looked up without regard to case, and the listing gives
    // the spelling on disk, not the one asked for.
    EXPECT_EQ(AllNames(fixture.files.List("NOTES.TXT")), QStringList{"notes.txt"});
}

TEST_F(FilesList, ThroughDriveLetter) {
    fixture.Write("wine/drive_c/Capcom/save/Game.resident2", "x");
    EXPECT_EQ(AllNames(fixture.files.List("C:\\CAPCOM\\Save\\*.resident2")), QStringList{"Game.resident2"});
}

TEST_F(FilesList, UnreadableFolderGivesNothing) {
    if (RunningAsRoot()) GTEST_SKIP() << "root reads every folder";
    // Leaves the folder without read permission, which listing it needs. The rights are given back
    // below, as clearing the temporary folder needs them too.
    ASSERT_TRUE(QFile::setPermissions(fixture.Path("Saves"), QFileDevice::WriteOwner));
    EXPECT_EQ(AllNames(fixture.files.List(fixture.Path("Saves/*.resident2"))), QStringList{});
    QFile::setPermissions(fixture.Path("Saves"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---- Reading lines ----

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList expected;
    friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class FilesReadLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FilesReadLines, SplitsAndDecodes) {
    const LinesCase& c = GetParam();
    FilesFixture fixture;
    fixture.Write("in.txt", c.bytes);
    EXPECT_EQ(fixture.files.ReadLines(fixture.Path("in.txt")), c.expected);
}

// Builds a text from UTF-16 units, including 0 and the control characters that a plain literal
// would cut at or read as UTF-8.
QString Chars(std::initializer_list<char16_t> units) {
    QString text;
    for (char16_t unit : units) text += QChar(unit);
    return text;
}

// A line end is CR LF, CR or LF, and one at the end of the file opens no further line. "a\n\rb"
// has two, LF then CR, with an empty line between; in "a\r\r\nb" the first CR ends a and CR LF
// ends the empty line. The length 6 keeps the NULs, where a bare literal would stop at the first.
INSTANTIATE_TEST_SUITE_P(
    Lines, FilesReadLines,
    ::testing::Values(
        LinesCase{"EmptyFile", "", {}}, LinesCase{"NoLineEnd", "a", {"a"}},
        LinesCase{"CrLf", "a\r\nb\r\nc", {"a", "b", "c"}}, LinesCase{"LoneCr", "a\rb\rc", {"a", "b", "c"}},
        LinesCase{"LoneLf", "a\nb\nc", {"a", "b", "c"}},
        LinesCase{"TrailingCrLfAddsNoLine", "a\r\nb\r\n", {"a", "b"}},
        LinesCase{"TrailingCrAddsNoLine", "a\r", {"a"}}, LinesCase{"EmptyLineAtEnd", "a\r\n\r\n", {"a", ""}},
        LinesCase{"OnlyALineEnd", "\r\n", {""}},
        LinesCase{"LfThenCrAreTwoLineEnds", "a\n\rb", {"a", "", "b"}},
        LinesCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
        LinesCase{"EmptyLinesBetween", "a\n\n\nb", {"a", "", "", "b"}},
        LinesCase{"NulBytesStay", QByteArray("a\0b\r\n\0", 6), {Chars({'a', 0, 'b'}), Chars({0})}},
        LinesCase{"Windows1252",
                  "\x80\xE9\x8A\x93\x99\x9F\xA0\xFF\x7F",
                  {Chars({0x20AC, 0x00E9, 0x0160, 0x201C, 0x2122, 0x0178, 0x00A0, 0x00FF, 0x007F})}},
        LinesCase{"Windows1252Undefined", "\x81\x8D\x8F\x90\x9D", {Chars({0x81, 0x8D, 0x8F, 0x90, 0x9D})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilesReadLinesLong, MegabyteLines) {
    constexpr qsizetype Megabyte = 1024 * 1024;
    FilesFixture fixture;
    const QByteArray longLine(Megabyte, 'x');
    fixture.Write("one.txt", longLine);
    // The last byte is outside ASCII, so it shows that the second line is decoded to its very end.
    fixture.Write("two.txt", longLine + "\r\n" + longLine + "\xE9");

    const QStringList one = fixture.files.ReadLines(fixture.Path("one.txt"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0], QString(Megabyte, 'x'));

    const QStringList two = fixture.files.ReadLines(fixture.Path("two.txt"));
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].size(), Megabyte);
    EXPECT_EQ(two[1], QString(Megabyte, 'x') + QChar(0xE9));
}

TEST(FilesReadAll, GivesEveryByteUnchanged) {
    FilesFixture fixture;
    QByteArray bytes;
    // Takes in NUL, CR, LF and every byte above 127, so a read that cut, split or decoded the
    // content would change it.
    for (int i = 0; i < 256; ++i) bytes.append(static_cast<char>(i));
    bytes += bytes;
    fixture.Write("wine/drive_c/save/Game.resident2", bytes);
    fixture.Write("empty.bin", "");
    EXPECT_EQ(fixture.files.ReadAll("c:\\SAVE\\game.RESIDENT2"), bytes);
    EXPECT_EQ(fixture.files.ReadAll(fixture.Path("empty.bin")), QByteArray());
}

// ---- Reading a file of bounded length ----

struct BoundsCase {
    const char* name;
    int length;
    bool read;
    friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
};

class FilesReadAllWithin : public ::testing::TestWithParam<BoundsCase> {
  protected:
    // Both ends belong to the allowed range: the cases try lengths 3 and 4 around Min, and 8 and 9
    // around Max.
    static constexpr qint64 Min = 4;
    static constexpr qint64 Max = 8;
    FilesFixture fixture;
};

TEST_P(FilesReadAllWithin, ReadsOnlyAFileWithinTheBounds) {
    const BoundsCase& c = GetParam();
    const QByteArray bytes(c.length, '\xA5');
    fixture.Write("wine/drive_c/save/f.resident2", bytes);
    const FileSystem::BoundedContent content = fixture.files.ReadAllWithin("C:\\SAVE\\F.resident2", Min, Max);
    // The real length comes back even when nothing is read, which is how a caller tells a file
    // that is too short from one that is too long: both give empty bytes.
    EXPECT_EQ(content.length, c.length);
    EXPECT_EQ(content.bytes, c.read ? bytes : QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Lengths, FilesReadAllWithin,
                         ::testing::Values(BoundsCase{"Empty", 0, false}, BoundsCase{"OneShort", 3, false},
                                           BoundsCase{"Shortest", 4, true}, BoundsCase{"Longest", 8, true},
                                           BoundsCase{"OneLong", 9, false},
                                           BoundsCase{"Long", 100000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs read on a thread of its own and gives what it raised; a read still waiting after a while
// fails the test, and the pipe it waits on is then opened and closed to let it go.
std::string DescriptionWithoutWaiting(const std::function<void()>& read, const QString& pipe) {
    // launch::async makes a real thread; with the default policy the read might not start until
    // get() and then block the test itself.
    std::future<std::string> description = std::async(std::launch::async, [&] {
        try {
            read();
        } catch (const RuntimeError& error) {
            return error.Description().toStdString();
        }
        return std::string("no error");
    });
    if (description.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return description.get();
    // Opening the write end lets a reader stuck in open go on, and closing it gives the reader its
    // end of file. O_NONBLOCK makes the open fail instead of waiting when nobody reads the pipe.
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    // The thread uses read by reference, so it must have ended before this function returns.
    description.wait();
    return "still waiting on the file";
}

TEST(FilesReadAllWithinRefuses, WhatIsNotAnOrdinaryFileWithoutWaiting) {
    FilesFixture fixture;
    fixture.MakeDir("saves/folder.resident2");
    // Opening a pipe for reading waits for a writer, and there is none, so a reader that opens
    // first and looks afterwards would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fixture.Path("saves/pipe.resident2")).constData(), 0600), 0);
    // Reading /dev/zero never ends, and its link looks like any save by name.
    fixture.Link("/dev/zero", "saves/zeros.resident2");
    for (const char* name : {"folder", "pipe", "zeros"}) {
        SCOPED_TRACE(name);
        const QString path = fixture.Path(QString("saves/%1.resident2").arg(name));
        EXPECT_EQ(DescriptionWithoutWaiting([&] { fixture.files.ReadAllWithin(path, 1473, 32766); }, path),
                  "Path/File access error");
    }
}

// A sparse file takes no room on disk; reading it whole would take its length in memory.
TEST(FilesReadAllWithinRefuses, ASparseGigabyteByItsLengthWithoutReadingIt) {
    constexpr qint64 Gigabyte = qint64{1} << 30;
    FilesFixture fixture;
    QFile file(fixture.Path("huge.resident2"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(Gigabyte));
    file.close();
    // ru_maxrss is the highest memory use so far, in kilobytes on Linux. It does not fall again,
    // so memory taken and freed within the call still shows in the difference.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const FileSystem::BoundedContent content = fixture.files.ReadAllWithin(file.fileName(), 1473, 32766);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(content.length, Gigabyte);
    EXPECT_TRUE(content.bytes.isEmpty());
    const long grownKilobytes = after.ru_maxrss - before.ru_maxrss;
    // 64 * 1024 kilobytes are 64 megabytes: room for ordinary growth, yet a sixteenth of the file.
    EXPECT_LT(grownKilobytes, 64 * 1024) << "the peak memory grew as if the file had been read";
}

// ---- Read failures in the classic wording ----

struct FailureCase {
    const char* name;
    const char* path;
    const char* description;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FilesReadFailure : public ::testing::TestWithParam<FailureCase> {
  protected:
    void SetUp() override {
        fixture.Write("Data/file.txt", "x");
        fixture.MakeDir("Data/Folder");
        // This file and the next lie where .. from drive_c would lead if it climbed out of the
        // drive: one step up in wine, two steps up in the temporary folder. The cases would then
        // read them instead of raising "File not found".
        fixture.Write("wine/outside.txt", "beside drive c");
        fixture.Write("outside.txt", "above the prefix");
        // Would be found if .. took away the name with the NUL before it.
        fixture.Write("wine/drive_c/game.txt", "on drive c");
    }
    FilesFixture fixture;
};

// Gives the error's text, or "no error" when read returns normally, so a missing failure shows as
// a wrong text. Any other exception passes through.
std::string DescriptionOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const RuntimeError& error) {
        return error.Description().toStdString();
    }
    return "no error";
}

TEST_P(FilesReadFailure, RaisesTheClassicWording) {
    const FailureCase& c = GetParam();
    const QString path = fixture.Expand(c.path);
    EXPECT_EQ(DescriptionOf([&] { fixture.files.ReadLines(path); }), c.description);
    EXPECT_EQ(DescriptionOf([&] { fixture.files.ReadAll(path); }), c.description);
    // The bounds 0 to 100 take in the small files made in SetUp, so a failure here comes from the
    // path and not from the length.
    EXPECT_EQ(DescriptionOf([&] { fixture.files.ReadAllWithin(path, 0, 100); }), c.description);
}

// "File not found" stands for a missing name in a folder that exists, "Path not found" for a
// folder that does not. A NUL in the last part, below an existing folder, gives the first; one in
// a folder part gives the second, even when .. follows it.
INSTANTIATE_TEST_SUITE_P(
    Failures, FilesReadFailure,
    ::testing::Values(FailureCase{"MissingFile", "{root}\\Data\\missing.txt", "File not found"},
                      FailureCase{"MissingFileOnDrive", "C:\\missing.txt", "File not found"},
                      FailureCase{"MissingFolder", "{root}\\Missing\\file.txt", "Path not found"},
                      FailureCase{"FileUsedAsFolder", "{root}\\Data\\file.txt\\x", "Path not found"},
                      FailureCase{"Folder", "{root}\\data\\folder", "Path/File access error"},
                      FailureCase{"FolderWithSeparator", "{root}\\Data\\Folder\\", "Path/File access error"},
                      // ".." at a drive's root stays there: nothing beside or above the drive.
                      FailureCase{"ParentAtDriveRoot", "C:\\..\\outside.txt", "File not found"},
                      FailureCase{"ParentsAboveDriveRoot", "C:\\..\\..\\outside.txt", "File not found"},
                      // The file named is not the one before the NUL.
                      FailureCase{"NulInTheName", "{root}\\Data\\file.txt{nul}.bak", "File not found"},
                      FailureCase{"NulInAMissingFolder", "{root}\\Missing\\x{nul}", "Path not found"},
                      FailureCase{"NulInTheFolder", "{root}\\Data{nul}\\file.txt", "Path not found"},
                      FailureCase{"NulEndingTheFolder", "{root}\\Data\\Folder{nul}\\", "Path not found"},
                      FailureCase{"NulBeforeAParent", "C:\\x{nul}\\..\\game.txt", "Path not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the fixture of the table tests without a parameter, so GetParam must not be called here.
TEST_F(FilesReadFailure, NoPermission) {
    if (RunningAsRoot()) GTEST_SKIP() << "root reads every file";
    ASSERT_TRUE(QFile::setPermissions(fixture.Path("Data/file.txt"), QFileDevice::WriteOwner));
    EXPECT_EQ(DescriptionOf([&] { fixture.files.ReadLines(fixture.Path("Data/file.txt")); }),
              "Permission denied");
}

TEST_F(FilesReadFailure, ReadErrorIsDeviceError) {
    // Reading a process's memory at address 0 opens fine and then fails with an I/O error.
    if (!QFileInfo::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
    EXPECT_EQ(DescriptionOf([&] { fixture.files.ReadAll("/proc/self/mem"); }), "Device I/O error");
}

}  // namespace
