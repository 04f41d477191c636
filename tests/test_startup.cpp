// Start-up: where the save directory comes from, what stops the program, and the order in which
// the windows appear.
#include "about/frmAbout.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A save file that loads without a message: eight slots, everything else zero.
QByteArray PlainSave() {
    QByteArray bytes(2048, '\0');
    // This byte holds the number of slots. The splash test sets it to 9 to make loading ask a
    // question, so a 9 here would upset the tests that expect no message.
    bytes[520] = 8;
    return bytes;
}

class StartupTest : public ::testing::Test {
  protected:
    TestPlatform env;
    // Declared after env because it is built from env's platform; members are destroyed in reverse
    // order, so it would also go first without TearDown.
    std::unique_ptr<MGlobal> globals;
    // Read while the fixture is constructed, before SetUp changes the directory.
    QString previousDirectory = QDir::currentPath();

    void SetUp() override {
        // Installed for all tests here; those about a missing or odd item file remove, rename or
        // overwrite it.
        env.InstallItemFile();
        // Runs that search the current directory search an empty one.
        QDir().mkpath(env.Root() + "/current");
        QDir::setCurrent(env.Root() + "/current");
    }
    void TearDown() override {
        // The windows and globals go while the test's own directory is still current. The current
        // directory belongs to the whole process, so it has to be put back for later tests.
        globals.reset();
        QDir::setCurrent(previousDirectory);
    }

    // The name is relative to the test root, so "app" puts saves in the application directory. The
    // folder is made even when the list is empty, and the returned path has no separator at its
    // end.
    QString SaveFolder(const QString& name, const QStringList& saves) {
        for (const QString& save : saves) env.WriteFile(name + "/" + save, PlainSave());
        QDir().mkpath(env.Root() + "/" + name);
        return env.Root() + "/" + name;
    }

    // Each call is a fresh start-up on the same env, so messages and registry counts add up unless
    // a test clears them. The new MGlobal is built before the old one is destroyed.
    void RunMain() {
        globals = std::make_unique<MGlobal>(env.platform());
        globals->Main();
    }

    // MainForm stays null when start-up stops early, hence the check before asking whether it is
    // visible.
    bool EditorOpen() const { return globals->MainForm && globals->MainForm->isVisible(); }

    void ExpectOneMessage(const QString& text, const QString& title) {
        // An assertion here leaves only this helper, not the calling test, but it keeps the lines
        // below from reading an empty list.
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, text);
        EXPECT_EQ(env.messages.shown[0].title, title);
        EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(env.messages.shown[0].buttons, MsgButtons::Ok);
    }

    // The path goes in unchanged, so an empty one leaves two blanks in a row after "at".
    QString NoSaveMessage(const QString& path) {
        return "Everything's OK, but you don't have any games saved at " + path +
               " yet. This utility can't create files from scratch, but can edit existing ones. Nip into the "
               "game, "
               "save your status and we'll be in business.";
    }

    void WriteSystemReg(const QString& body) {
        env.WriteFile("wine/system.reg",
                      ("WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + body).toUtf8());
    }
};

TEST_F(StartupTest, CommandLineNamesTheSaveDirectory) {
    struct Case {
        QString commandLine;
        QString savePath;
    };
    const QString folder = SaveFolder("saves", {"game.resident2"});
    // Blanks around the path are dropped, and a backslash is added unless the path already ends in
    // a slash or backslash.
    for (const Case& c : {Case{folder, folder + "\\"}, Case{"  " + folder + "  ", folder + "\\"},
                          Case{folder + "/", folder + "/"}, Case{folder + "\\", folder + "\\"}}) {
        SCOPED_TRACE(c.commandLine.toStdString());
        env.messages.shown.clear();
        env.commandLine = c.commandLine;
        RunMain();
        EXPECT_EQ(globals->SavePath, c.savePath);
        EXPECT_EQ(globals->SavePathSource, "Command line");
        EXPECT_TRUE(EditorOpen());
        EXPECT_TRUE(env.messages.shown.empty());
    }
    // The count covers all four runs: with a command line given, the registry is not even opened.
    EXPECT_EQ(env.registriesCreated, 0);
}

TEST_F(StartupTest, CommandLineWinsEvenWithoutSaveFiles) {
    SaveFolder("app", {"own.resident2"});  // the application directory holds one
    const QString empty = SaveFolder("empty", {});
    env.commandLine = empty;
    RunMain();
    ExpectOneMessage(NoSaveMessage(empty + "\\"), "Stashwerk 2");
    EXPECT_FALSE(globals->MainForm);
    EXPECT_TRUE(globals->AboutForm.isNull());
    EXPECT_EQ(env.registriesCreated, 0);
}

TEST_F(StartupTest, BlankCommandLineStillCountsAndSearchesTheCurrentDirectory) {
    // Three blanks are not an empty command line, so this rule applies and the later ones are not
    // tried. Trimming leaves an empty path, which gets no backslash.
    env.commandLine = "   ";
    RunMain();
    EXPECT_EQ(globals->SavePath, "");
    EXPECT_EQ(globals->SavePathSource, "Command line");
    ExpectOneMessage(NoSaveMessage(""), "Stashwerk 2");

    env.messages.shown.clear();
    env.WriteFile("current/here.resident2", PlainSave());
    RunMain();
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(globals->MainForm->cboSaveFile->List(0), "here");
}

TEST_F(StartupTest, QuotesStayPartOfTheCommandLine) {
    const QString folder = SaveFolder("saves", {"game.resident2"});
    // The quotes become part of the name, so the path ends in a quote and then the added
    // backslash, and no such folder is found.
    env.commandLine = "\"" + folder + "\"";
    RunMain();
    EXPECT_EQ(globals->SavePath, "\"" + folder + "\"\\");
    EXPECT_FALSE(globals->MainForm);
}

TEST_F(StartupTest, ApplicationDirectoryWithASaveFileComesNext) {
    // No command line is set here, so the save beside the program decides, and the registry is
    // left unopened.
    SaveFolder("app", {"own.resident2"});
    RunMain();
    EXPECT_EQ(globals->SavePath, env.AppDir() + "\\");
    EXPECT_EQ(globals->SavePathSource, "Application path");
    EXPECT_EQ(env.registriesCreated, 0);
    EXPECT_TRUE(EditorOpen());
}

TEST_F(StartupTest, RegistryValueOfTheWinePrefixIsTheLastRule) {
    // The game's installer writes a Windows path; the editor follows it through the prefix.
    SaveFolder("wine/drive_c/Games/RE2/save", {"slot1.resident2"});
    QDir().mkpath(env.WinePrefix() + "/dosdevices");
    // The link target is relative to the dosdevices folder, so c: leads to drive_c inside the same
    // prefix.
    QFile::link("../drive_c", env.WinePrefix() + "/dosdevices/c:");
    // Backslashes are doubled twice, once for C++ and once for the registry file: four here are
    // two in the file and one in the value read. The key sits under Wow6432Node here and directly
    // under Software in the next test; both are accepted.
    WriteSystemReg(
        "[Software\\\\Wow6432Node\\\\CAPCOM\\\\RESIDENT EVIL2] 1700000000\n"
        "\"Save Path\"=\"C:\\\\games\\\\re2\\\\SAVE\\\\\"\n");
    RunMain();
    EXPECT_EQ(globals->SavePathSource, "the System Registry");
    // The path keeps the registry's spelling, although the folders on disk are Games, RE2 and
    // save. Listing slot1 below shows that they are found with letter case ignored.
    EXPECT_EQ(globals->SavePath, "C:\\games\\re2\\SAVE\\");
    EXPECT_EQ(env.registriesCreated, 1);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(globals->MainForm->cboSaveFile->List(0), "slot1");
}

TEST_F(StartupTest, EmptyRegistryValueSearchesTheCurrentDirectory) {
    // A value that is present but empty counts as found, unlike a missing one, and leads to the
    // current directory instead of the registry message.
    WriteSystemReg("[Software\\\\CAPCOM\\\\RESIDENT EVIL2]\n\"Save Path\"=\"\"\n");
    env.WriteFile("current/here.resident2", PlainSave());
    RunMain();
    EXPECT_EQ(globals->SavePath, "");
    EXPECT_EQ(globals->SavePathSource, "the System Registry");
    EXPECT_TRUE(EditorOpen());
}

const QString RegistryMessage =
    "Ah fudge! Can't find the savegame directory for BioHazard/ResEvil 2. The registry key is missing or "
    "invalid. "
    "Is it installed OK?";

TEST_F(StartupTest, UnreadableRegistryStopsWithTheRegistryMessage) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"no prefix", [] {}},
        {"system.reg is a directory", [this] { QDir().mkpath(env.WinePrefix() + "/system.reg"); }},
        {"key missing", [this] { WriteSystemReg("[Software\\\\Other]\n\"Save Path\"=\"C:\\\\x\"\n"); }},
        {"not a string",
         [this] {
             WriteSystemReg("[Software\\\\CAPCOM\\\\RESIDENT EVIL2]\n\"Save Path\"=dword:00000001\n");
         }},
        {"garbage",
         [this] { env.WriteFile("wine/system.reg", QByteArray(5000, '\xff') + QByteArray(100, '\0')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prefix is cleared before each case; otherwise the directory made in place of
        // system.reg would block the file that the next case writes.
        QDir(env.WinePrefix()).removeRecursively();
        c.prepare();
        env.messages.shown.clear();
        RunMain();
        // This title is written without the blank that the no-save message has in its title, and
        // both are compared exactly.
        ExpectOneMessage(RegistryMessage, "Stashwerk2");
        EXPECT_FALSE(globals->MainForm);
        EXPECT_TRUE(globals->AboutForm.isNull());
    }
}

TEST_F(StartupTest, RegistryMessageComesBeforeTheMissingItemFile) {
    // With neither a save directory nor an item file to be found, exactly one message may appear,
    // which shows that the directory is looked for first.
    QFile::remove(env.AppDir() + "/SWXData.dat");
    RunMain();
    ExpectOneMessage(RegistryMessage, "Stashwerk2");
}

TEST_F(StartupTest, MissingItemFileStopsStartup) {
    QFile::remove(env.AppDir() + "/SWXData.dat");
    // A valid save directory gets start-up past the first check, so the item file is the only
    // thing missing.
    env.commandLine = SaveFolder("saves", {"game.resident2"});
    RunMain();
    ExpectOneMessage(
        "Yikes! Can't find the BioHazard/ResEvil 2 item data definitions. The file SWXDATA.DAT must be "
        "in the same directory as this executable (" +
            env.AppDir() + ")",
        "Stashwerk2");
    EXPECT_FALSE(globals->MainForm);
}

TEST_F(StartupTest, ItemFileNameMatchesLetterCaseIgnored) {
    QFile::rename(env.AppDir() + "/SWXData.dat", env.AppDir() + "/swxdata.DAT");
    env.commandLine = SaveFolder("saves", {"game.resident2"});
    RunMain();
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(globals->ItemCount, 100);
}

TEST_F(StartupTest, ItemTableHoldsAtMost257Rows) {
    env.commandLine = SaveFolder("saves", {"game.resident2"});
    struct Case {
        QByteArray content;
        int itemCount;  // -1: start-up stops
    };
    QByteArray lines257;
    for (int i = 0; i < 257; ++i) lines257 += "NNN00000YYNNG00Item" + QByteArray::number(i) + ",Text\r\n";
    // A line end closes a row and does not open another, so "\r\n" is one row. The empty middle
    // line and the unfinished last line of the third case both count, which makes three.
    const std::vector<Case> cases = {
        {"", 0},
        {"\r\n", 1},
        {"YNN\r\n\r\nNNN", 3},
        {lines257, 257},
        {lines257 + "NNN00000YYNNG00Extra,Text", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemCount);
        env.WriteFile("app/SWXData.dat", c.content);
        env.messages.shown.clear();
        bool splashShown = false;
        // The state has to be caught while the message is up, because the splash is gone by the
        // time Main returns.
        env.messages.whileShown = [&](const ShownMessage&) {
            splashShown = !globals->AboutForm.isNull() && globals->AboutForm->isVisible();
        };
        RunMain();
        // The handler refers to splashShown, which ends with this pass of the loop, so it must not
        // stay installed.
        env.messages.whileShown = nullptr;
        if (c.itemCount < 0) {
            ExpectOneMessage(
                "Couldn't load Stashwerk 2. Error was 'Subscript out of range'. Might be worth checking "
                "the location of the save files.",
                "Stashwerk 2");
            EXPECT_TRUE(splashShown) << "the error shows while the splash is up";
            EXPECT_FALSE(globals->MainForm);
            EXPECT_TRUE(globals->AboutForm.isNull());
            EXPECT_EQ(globals->ItemDefs[256].Name, "Item256") << "the first 257 lines stay";
            // The hourglass must not be left behind when start-up fails.
            EXPECT_EQ(env.application.GetMousePointer(), MousePointer::Default);
        } else {
            EXPECT_TRUE(env.messages.shown.empty());
            EXPECT_EQ(globals->ItemCount, c.itemCount);
            EXPECT_TRUE(EditorOpen());
        }
    }
}

TEST_F(StartupTest, BadItemFilesNeverCrash) {
    env.commandLine = SaveFolder("saves", {"game.resident2"});
    // The NULs are added as single characters because a string literal given to QByteArray would
    // end at the first one.
    const QByteArray nul =
        QByteArray("YYN050") + '\0' + "YNYNR00Nul" + '\0' + "name,desc" + '\0' + "ription\r\n";
    struct Case {
        const char* what;
        QByteArray content;
        int itemCount;
    };
    // A lone CR, a lone LF and a CR LF pair each end one row. The second case has one of each and
    // gives 3, and 200 CRs give 200.
    const std::vector<Case> cases = {
        {"one very long line without line end", QByteArray(3'000'000, 'Y'), 1},
        {"bytes above 127", QByteArray("\xff\xfe\x80\x81\x9f\xe9\r\xa0\xa5\n\r\n"), 3},
        {"NUL bytes", nul, 1},
        {"only line ends", QByteArray(200, '\r'), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.WriteFile("app/SWXData.dat", c.content);
        env.messages.shown.clear();
        RunMain();
        EXPECT_TRUE(EditorOpen());
        EXPECT_TRUE(env.messages.shown.empty());
        EXPECT_EQ(globals->ItemCount, c.itemCount);
    }
    EXPECT_EQ(globals->ItemDefs[0].Name, "") << "the empty lines fill empty rows";
}

TEST_F(StartupTest, ItemTextBeyondAsciiReadsAsWindows1252) {
    env.commandLine = SaveFolder("saves", {"game.resident2"});
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
    // the two encodings apart.
    env.WriteFile("app/SWXData.dat", QByteArray("NNN00000YYNNG00Caf\xe9 \x80,D\xfcr\r\n"));
    RunMain();
    EXPECT_EQ(globals->ItemDefs[0].Name, QString::fromUtf8("Caf\u00e9 \u20ac"));
    EXPECT_EQ(globals->ItemDefs[0].Description, QString::fromUtf8("D\u00fcr"));
}

TEST_F(StartupTest, SaveFilesAreListedSortedAndTheFirstIsLoaded) {
    // The extension matches in capitals too, while the text file and the name that begins with a
    // dot are left out.
    const QString folder = SaveFolder("saves", {"beta.resident2", "Alpha.resident2", "charlie.RESIDENT2",
                                                "notes.txt", ".hidden.resident2"});
    // A directory must not be listed, even though its name has the right extension.
    QDir().mkpath(folder + "/folder.resident2");
    env.commandLine = folder;
    RunMain();
    ASSERT_TRUE(EditorOpen());
    const DropDownList& list = *globals->MainForm->cboSaveFile;
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), "Alpha");
    EXPECT_EQ(list.List(1), "beta");
    EXPECT_EQ(list.List(2), "charlie");
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(globals->MainForm->CurrentFile, "Alpha");
}

// Placed before it is shown, so that a window manager keeps it there rather than put it beside
// the splash; the end-to-end test sees the real frame under a window manager.
TEST_F(StartupTest, TheEditorOpensCentredOnTheScreen) {
    env.commandLine = SaveFolder("saves", {"a.resident2"});
    RunMain();
    ASSERT_TRUE(EditorOpen());
    // The available geometry leaves out space taken by panels and task bars.
    const QRect screen = globals->MainForm->screen()->availableGeometry();
    const QRect frame = globals->MainForm->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << "wholly on the screen";
    // QRect::center rounds to whole pixels, so two centres that agree may still differ by one.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

// Under Wine a file whose name begins with a dot is a hidden file, so a save named only by its
// extension is not listed, as the game's own platform would not list it there.
TEST_F(StartupTest, SaveNamedOnlyByItsExtensionIsHiddenUnderWine) {
    env.commandLine = SaveFolder("saves", {".resident2", "a.resident2"});
    RunMain();
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(globals->MainForm->cboSaveFile->ListCount(), 1);
    EXPECT_EQ(globals->MainForm->cboSaveFile->List(0), "a");
}

TEST_F(StartupTest, SplashShowsWhileTheFirstFileLoadsThenTheEditorReplacesIt) {
    const QString folder = SaveFolder("saves", {});
    QByteArray odd = PlainSave();
    odd[520] = 9;  // loading asks about the side pack, while start-up is still running
    env.WriteFile("saves/odd.resident2", odd);
    env.commandLine = folder;
    // The starting values are the opposite of what is expected, so the checks on the splash,
    // editor and pointer fail if the handler never runs.
    struct Seen {
        bool splashVisible = false, okHidden = false, editorVisible = true;
        MousePointer pointer = MousePointer::Default;
        QString path;
    } seen;
    env.messages.whileShown = [&](const ShownMessage&) {
        frmAbout* splash = globals->AboutForm.data();
        seen.splashVisible = splash && splash->isVisible();
        seen.okHidden = splash && splash->cmdOK->isHidden();
        seen.path = splash ? splash->lblPath->text() : QString();
        seen.editorVisible = globals->MainForm && globals->MainForm->isVisible();
        seen.pointer = env.application.GetMousePointer();
    };
    RunMain();
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_TRUE(seen.splashVisible);
    EXPECT_TRUE(seen.okHidden);
    EXPECT_FALSE(seen.editorVisible);
    EXPECT_EQ(seen.pointer, MousePointer::Hourglass);
    // Only the path is shown in lower case; the name of its source keeps its capitals.
    EXPECT_EQ(seen.path, "Save file path: " + (folder + "\\").toLower() + " read from Command line");
    EXPECT_TRUE(EditorOpen());
    EXPECT_TRUE(globals->AboutForm.isNull());
    EXPECT_EQ(env.application.GetMousePointer(), MousePointer::Default);
}

}  // namespace
