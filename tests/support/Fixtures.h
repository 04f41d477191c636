#pragma once

#include "editor/frmMain.h"
#include "platform/Platform.h"
#include "startup/MGlobal.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct ShownMessage {
    QString text;
    QString title;
    MsgIcon icon;
    MsgButtons buttons;
};

// Records every message box and answers from a script (Ok, or Yes when the script is empty).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;

    std::vector<ShownMessage> shown;
    std::deque<MsgAnswer> answers;
    // Runs while the message is "on screen", to look at the windows at that moment.
    std::function<void(const ShownMessage&)> whileShown;
};

// A registry that answers from a fixed value and counts how often it is created and asked.
class FakeRegistry : public RegistryReader {
public:
    explicit FakeRegistry(int* reads, bool found, QString value)
        : reads_(reads), found_(found), value_(std::move(value)) {}
    bool ReadStringValue(int32_t& rootKey, QString& subKey, QString& valueName, QString& destination) override;

private:
    int* reads_;
    bool found_;
    QString value_;
};

// The platform services over a temporary folder: the application directory, a Wine prefix and
// room for save folders, with scripted message boxes.
class TestPlatform {
    QTemporaryDir root_;  // first: the members below live in it

public:
    TestPlatform();

    QString Root() const { return root_.path(); }
    QString AppDir() const { return root_.path() + "/app"; }
    QString WinePrefix() const { return root_.path() + "/wine"; }

    // Writes a file (creating its folders) under the root; returns its full path.
    QString WriteFile(const QString& relativePath, const QByteArray& content) const;
    // Copies the repository's item definitions file into the application directory.
    void InstallItemFile() const;

    ScriptedMessageBoxes messages;
    Application application;
    FileSystem files;
    QString commandLine;
    // The registry the program creates on first use: by default the Wine registry of the prefix.
    std::function<std::unique_ptr<RegistryReader>()> createRegistry;
    int registriesCreated = 0;

    Platform& platform();

private:
    std::unique_ptr<Platform> platform_;
};

// The lines of the repository's data/SWXData.dat.
QStringList RepositoryItemLines();
// Fills the item table from lines, as start-up does.
void LoadItemTable(MGlobal& globals, const QStringList& lines);

// An editor window on the repository's item table, without start-up: SavePath is a temporary
// save folder.
class EditorTest {
public:
    EditorTest();
    explicit EditorTest(const QStringList& itemLines);

    TestPlatform env;
    std::unique_ptr<MGlobal> globals;
    frmMain& form() { return *globals->MainForm; }
    QString SaveDir() const { return env.Root() + "/saves/"; }
};

// Lists name in cboSaveFile when it is not listed yet and chooses it as the user would, which
// loads the file; a name already chosen is loaded again.
void ChooseSaveFile(frmMain& form, const QString& name);

// The colour of a canvas pixel as a colour value (&H00BBGGRR).
ColorValue PixelAt(const Canvas& canvas, int x, int y);
