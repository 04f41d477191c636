// Writing a file over its start, whole or not at all, for the paths saving itself does not show:
// Windows paths, links whose file is gone or that go round in a loop, and things that are not a
// file where the file should be.
#include "platform/Files.h"
#include "platform/RuntimeError.h"
#include "support/CaseNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <ostream>

namespace {

// A temporary folder with a Wine prefix whose drive C: is drive_c.
class WriteFixture {
    // Declared before files, which is built from its path, and so destroyed after it; its
    // destructor removes the folder with everything the case made.
    QTemporaryDir root_;

  public:
    WriteFixture() : files(root_.path() + "/wine") {
        QDir().mkpath(Path("wine/dosdevices"));
        QDir().mkpath(Path("wine/drive_c/Saves"));
        // A relative link target counts from the link's own folder: ../drive_c from
        // wine/dosdevices is wine/drive_c.
        Link("../drive_c", "wine/dosdevices/c:");
    }

    QString Path(const QString& relative) const { return root_.path() + "/" + relative; }

    // ASSERT needs a function returning void and leaves only this helper, so after a failed write
    // the case still runs on. The parent folder must exist.
    void Write(const QString& relative, const QByteArray& content) const {
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    // A missing file gives a text of its own, so it cannot pass for an empty one.
    QByteArray Read(const QString& relative) const {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void Link(const QString& target, const QString& relativeLink) const {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                            QFile::encodeName(Path(relativeLink)).constData()),
                  0);
    }
    // Hidden and System bring in dot files and links whose target is gone, so a leftover temporary
    // file or a dangling link shows up. Sorted by name, so a case has to list its entries in that
    // order.
    QStringList Entries(const QString& relative) const {
        return QDir(Path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    FileSystem files;
};

struct WriteCase {
    const char* name;
    // May be empty, for a case that needs nothing but the bare prefix.
    std::function<void(const WriteFixture&)> setup;
    QString path;         // "{root}" stands for the temporary folder
    QString failure;      // "" when the write succeeds
    QString written;      // where the content is then found, relative to the temporary folder
    QStringList entries;  // what the folder drive_c/Saves then holds
    QString kept = {};    // a file that then still holds "old", relative to the temporary folder
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class FileWritingTest : public ::testing::TestWithParam<WriteCase> {};

// Runs one case: set up, write over the path, then compare the error text, the content and the
// folder. Failed cases are checked for what stays behind too, as a write has to leave either the
// new file or the old state.
TEST_P(FileWritingTest, WritesTheFileOrNothing) {
    const WriteCase& c = GetParam();
    WriteFixture fixture;
    if (c.setup) c.setup(fixture);
    // Path("") ends in a slash, which chopped(1) takes off as the path text brings its own. {nul}
    // is filled in here because a NUL inside a plain string literal would end the QString made
    // from it.
    const QString path =
        QString(c.path).replace("{root}", fixture.Path("").chopped(1)).replace("{nul}", QChar(0));
    QString failure;
    // Only RuntimeError is turned into text; failure stays empty when nothing is raised, which is
    // what a successful case expects.
    try {
        fixture.files.WriteOver(path, "new content");
    } catch (const RuntimeError& error) {
        failure = error.Description();
    }
    EXPECT_EQ(failure, c.failure);
    // Left out where written is empty, in the cases that expect a failure.
    if (!c.written.isEmpty()) EXPECT_EQ(fixture.Read(c.written), "new content");
    EXPECT_EQ(fixture.Entries("wine/drive_c/Saves"), c.entries) << "and no temporary file";
    if (!c.kept.isEmpty()) EXPECT_EQ(fixture.Read(c.kept), "old");
}

INSTANTIATE_TEST_SUITE_P(
    FileWriting, FileWritingTest,
    ::testing::Values(
        WriteCase{"through the drive letter, letter case ignored",
                  [](const WriteFixture& f) { f.Write("wine/drive_c/Saves/Game.resident2", "old"); },
                  "c:\\SAVES\\game.RESIDENT2",
                  "",
                  "wine/drive_c/Saves/Game.resident2",
                  {"Game.resident2"}},
        WriteCase{
            "a link whose file was removed creates that file",
            [](const WriteFixture& f) { f.Link("gone.resident2", "wine/drive_c/Saves/game.resident2"); },
            "{root}/wine/drive_c/Saves/game.resident2",
            "",
            "wine/drive_c/Saves/gone.resident2",
            {"game.resident2", "gone.resident2"}},
        WriteCase{"a chain of links ends at the file",
                  [](const WriteFixture& f) {
                      // game.resident2 leads to second, and second to ../real, counted from Saves,
                      // so the content lands in drive_c/real. Both links must still be there, as
                      // replacing either by a file would leave real with "old".
                      f.Write("wine/drive_c/real", "old");
                      f.Link("../real", "wine/drive_c/Saves/second");
                      f.Link("second", "wine/drive_c/Saves/game.resident2");
                  },
                  "{root}/wine/drive_c/Saves/game.resident2",
                  "",
                  "wine/drive_c/real",
                  {"game.resident2", "second"}},
        WriteCase{"links in a loop",
                  [](const WriteFixture& f) {
                      // a leads to b and b back to a, so there is no file at the end, and the
                      // write must give up instead of following forever.
                      f.Link("b", "wine/drive_c/Saves/a");
                      f.Link("a", "wine/drive_c/Saves/b");
                  },
                  "{root}/wine/drive_c/Saves/a",
                  "Path not found",
                  "",
                  {"a", "b"}},
        WriteCase{"a folder where the file was",
                  [](const WriteFixture& f) { QDir().mkpath(f.Path("wine/drive_c/Saves/game.resident2")); },
                  "{root}/wine/drive_c/Saves/game.resident2",
                  "Path/File access error",
                  "",
                  {"game.resident2"}},
        WriteCase{"a file used as a folder",
                  [](const WriteFixture& f) { f.Write("wine/drive_c/Saves/notes", "x"); },
                  "{root}/wine/drive_c/Saves/notes/game.resident2",
                  "Path not found",
                  "",
                  {"notes"}},
        WriteCase{"a missing drive", {}, "q:\\Saves\\game.resident2", "Path not found", "", {}},
        // The system would cut the path at the NUL ("{nul}") and write the file named before it.
        WriteCase{"a NUL in the name leaves the file it cuts to alone",
                  [](const WriteFixture& f) { f.Write("wine/drive_c/Saves/Game.resident2", "old"); },
                  "c:\\Saves\\Game.resident2{nul}.bak",
                  "Path not found",
                  "",
                  {"Game.resident2"},
                  "wine/drive_c/Saves/Game.resident2"},
        WriteCase{"a NUL that a parent folder follows leaves the file alone",
                  [](const WriteFixture& f) { f.Write("wine/drive_c/Saves/Game.resident2", "old"); },
                  "c:\\Saves\\x{nul}\\..\\Game.resident2",
                  "Path not found",
                  "",
                  {"Game.resident2"},
                  "wine/drive_c/Saves/Game.resident2"},
        WriteCase{"a NUL in the name creates no file",
                  {},
                  "{root}/wine/drive_c/Saves/new.resident2{nul}",
                  "Path not found",
                  "",
                  {}}),
    CaseName<WriteCase>);

}  // namespace
