/*
 * Gives tests an editor that runs on a temporary folder, scripted message box answers and a
 * replaceable registry. EditorTest asks its TestPlatform for a Platform, builds the globals on it,
 * fills the item table and creates the window last. Tests then drive the window through
 * ChooseSaveFile and read results from the recorded messages or from PixelAt.
 */
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

MsgAnswer ScriptedMessageBoxes::Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    shown.push_back({text, title, icon, buttons});
    // Runs after recording but before an answer is taken, so the callback can still queue the
    // answer to this very message.
    if (whileShown) whileShown(shown.back());
    if (!answers.empty()) {
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

bool FakeRegistry::ReadStringValue(int32_t&, QString&, QString&, QString& destination) {
    ++*reads_;
    // When nothing is found the destination keeps its old value, yet the read is still counted.
    if (found_) destination = value_;
    return found_;
}

TestPlatform::TestPlatform() : application(root_.path() + "/app"), files(root_.path() + "/wine") {
    QDir().mkpath(AppDir());
    // The counter belongs to this default factory; a test that assigns its own createRegistry must
    // count for itself.
    createRegistry = [this] {
        ++registriesCreated;
        return std::make_unique<WineRegistryReader>(WinePrefix());
    };
}

QString TestPlatform::WriteFile(const QString& relativePath, const QByteArray& content) const {
    const QString path = root_.path() + "/" + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(content);
    return path;
}

void TestPlatform::InstallItemFile() const {
    QFile::copy(STASHWERK_SOURCE_DIR "/data/SWXData.dat", AppDir() + "/SWXData.dat");
}

Platform& TestPlatform::platform() {
    // Each call destroys the Platform made before, so references from an earlier call end here.
    platform_ = std::make_unique<Platform>(Platform{messages, application, files, createRegistry, commandLine});
    return *platform_;
}

QStringList RepositoryItemLines() {
    QFile file(STASHWERK_SOURCE_DIR "/data/SWXData.dat");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    // A file ending in a line break splits into one extra empty string: "a\r\nb\r\n" gives three
    // parts, of which two are kept.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

void LoadItemTable(MGlobal& globals, const QStringList& lines) {
    globals.ItemCount = 0;
    for (const QString& line : lines) {
        // Lines beyond the table's capacity are ignored, which keeps the index below within
        // ItemDefs.
        if (globals.ItemCount >= ItemTableRows) break;
        ReadItemLine(line, globals.ItemDefs[globals.ItemCount++]);
    }
}

EditorTest::EditorTest() : EditorTest(RepositoryItemLines()) {}

EditorTest::EditorTest(const QStringList& itemLines) {
    globals = std::make_unique<MGlobal>(env.platform());
    QDir().mkpath(SaveDir());
    globals->SavePath = SaveDir();
    globals->SavePathSource = "Command line";
    LoadItemTable(*globals, itemLines);
    // The window comes last so that the save path and item table are already set when its
    // constructor receives the globals.
    globals->MainForm = std::make_unique<frmMain>(*globals);
}

void ChooseSaveFile(frmMain& form, const QString& name) {
    DropDownList& list = *form.cboSaveFile;
    int entry = -1;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name) entry = i;
    if (entry < 0) {
        list.AddItem(name);
        // NewIndex tells where the list put the name, without assuming it went to the end.
        entry = list.NewIndex();
    }
    if (list.ListIndex() == entry) list.SetListIndex(-1);  // silent, so that choosing raises Click
    list.SetListIndex(entry);
}

ColorValue PixelAt(const Canvas& canvas, int x, int y) { return FromQColor(QColor(canvas.Image().pixel(x, y))); }
