/*
 * Takes the program from launch to an open editor, with Main running the steps in order and the
 * helpers filling shared state. FindSavePath sets SavePath, Main completes it to a prefix for file
 * names, and ReadItemTable fills the table row by row. An expected obstacle, such as no save
 * files, gets its own message and an early return. Anything thrown on the way ends in
 * StartupFailed, which clears away whatever windows exist.
 */
#include "startup/MGlobal.h"

#include "about/frmAbout.h"
#include "editor/frmMain.h"
#include "platform/Conversions.h"
#include "platform/Placement.h"
#include "platform/RuntimeError.h"

namespace {

const QString RegistrySubKey = "Software\\CAPCOM\\RESIDENT EVIL2";
const QString RegistryValueName = "Save Path";
const QString ItemFileName = "SWXData.dat";

const QString RegistryMessage =
    "Ah fudge! Can't find the savegame directory for BioHazard/ResEvil 2. The registry key is missing or "
    "invalid. Is it installed OK?";

QString MissingItemFileMessage(const QString& applicationDirectory) {
    return "Yikes! Can't find the BioHazard/ResEvil 2 item data definitions. The file SWXDATA.DAT must be in "
           "the same directory as this executable (" +
           applicationDirectory + ")";
}

QString NoSaveFileMessage(const QString& savePath) {
    return "Everything's OK, but you don't have any games saved at " + savePath +
           " yet. This utility can't create files from scratch, but can edit existing ones. Nip into the game, "
           "save your status and we'll be in business.";
}

QString StartupErrorMessage(const QString& description) {
    return "Couldn't load " + ProgramTitle + ". Error was '" + description +
           "'. Might be worth checking the location of the save files.";
}

}  // namespace

QString ProgramVersionText() {
    return DecimalText(ProgramVersion::Major) + "." + DecimalText(ProgramVersion::Minor) + "." +
           DecimalText(ProgramVersion::Revision);
}

MGlobal::MGlobal(Platform& platformServices) : platform(platformServices) {}

// The QPointer turns null when the window is destroyed, so this is harmless after Main has deleted
// the splash or when none was made.
MGlobal::~MGlobal() { delete AboutForm.data(); }

void MGlobal::Main() {
    Application& app = platform.application;
    try {
        if (!FindSavePath()) {
            platform.messages.Show(RegistryMessage, Application::Title(), MsgIcon::Information);
            return;
        }
        // An empty first name means that nothing matched, so the listing serves as an existence
        // test.
        if (platform.files.List(app.Path() + "\\" + ItemFileName).Next().isEmpty()) {
            platform.messages.Show(MissingItemFileMessage(app.Path()), Application::Title(), MsgIcon::Information);
            return;
        }
        // The file pattern is joined on directly, so "C:\Saves" must become "C:\Saves\". An empty
        // path stays empty, because a lone backslash would name the root directory.
        if (!SavePath.isEmpty() && !SavePath.endsWith('\\') && !SavePath.endsWith('/')) SavePath += "\\";

        FileSystem::Listing saveFiles = platform.files.List(SavePath + "*" + SaveFileExtension);
        const QString firstSaveFile = saveFiles.Next();
        if (firstSaveFile.isEmpty()) {
            platform.messages.Show(NoSaveFileMessage(SavePath), ProgramTitle, MsgIcon::Information);
            return;
        }

        app.SetMousePointer(MousePointer::Hourglass);
        // QPointer only watches the window and does not own it, so each way out from here has to
        // delete it explicitly.
        AboutForm = new frmAbout(*this);
        AboutForm->cmdOK->setVisible(false);
        AboutForm->show();
        // Lets waiting events run, so that the splash can be drawn before the loading below
        // occupies the thread.
        Application::DoEvents();

        ReadItemTable();

        MainForm = std::make_unique<frmMain>(*this);
        // Added in one go: the list sorts them together, however many there are.
        QStringList entries;
        // Starts with the name already taken from the listing by the check above, then continues
        // that same listing. The ten characters of the extension are cut off, so "game1.resident2"
        // is listed as "game1".
        for (QString name = firstSaveFile; !name.isEmpty(); name = saveFiles.Next())
            entries.append(name.left(name.size() - SaveFileExtension.size()));
        MainForm->cboSaveFile->AddItems(entries);
        // Index 0 exists because at least one save file was found; after sorting it need not be
        // firstSaveFile.
        MainForm->cboSaveFile->SetListIndex(0);

        // Shown while the splash still covers the centre: placed, so the window manager does not
        // put it out of the splash's way.
        ShowCentredOnScreen(MainForm.get());
        delete AboutForm.data();
        app.SetMousePointer(MousePointer::Default);
    } catch (const RuntimeError& error) {
        // This handler has to come before the general one, since RuntimeError derives from
        // std::exception. It uses the original QString and so avoids decoding what() in the local
        // 8-bit encoding.
        StartupFailed(error.Description());
    } catch (const std::exception& error) {
        StartupFailed(QString::fromLocal8Bit(error.what()));
    }
}

// The first of three rules that applies decides: the command line, a save file in the program's
// own directory, the game's registry value. False when the registry value cannot be read.
bool MGlobal::FindSavePath() {
    const QString commandLine = platform.commandLine;
    // Tested before trimming, so a command line of blanks alone still decides and leaves SavePath
    // empty.
    if (!commandLine.isEmpty()) {
        // Only blanks are trimmed: quotes and other characters stay part of the directory.
        SavePath = commandLine;
        while (SavePath.startsWith(' ')) SavePath.remove(0, 1);
        while (SavePath.endsWith(' ')) SavePath.chop(1);
        SavePathSource = "Command line";
        return true;
    }
    const QString applicationDirectory = platform.application.Path();
    if (!platform.files.List(applicationDirectory + "/*" + SaveFileExtension).Next().isEmpty()) {
        SavePath = applicationDirectory;
        SavePathSource = "Application path";
        return true;
    }
    // On success the call has already written the directory into SavePath, so only the source is
    // left to record.
    if (!RegistryHasSavePath()) return false;
    SavePathSource = "the System Registry";
    return true;
}

bool MGlobal::RegistryHasSavePath() {
    if (!registry_) {
        // The reader is made on first need and kept, so the first two rules work without one.
        // Failing to make it throws instead of returning false, because false leads Main to report
        // a missing registry value.
        registry_ = platform.createRegistry ? platform.createRegistry() : nullptr;
        if (!registry_) throw RuntimeError("ActiveX component can't create object");
    }
    int32_t rootKey = HKEY_LOCAL_MACHINE_KEY;
    QString subKey = RegistrySubKey;
    QString valueName = RegistryValueName;
    return registry_->ReadStringValue(rootKey, subKey, valueName, SavePath);
}

void MGlobal::ReadItemTable() {
    // Only the count is reset: after a second, shorter read, rows from ItemCount on still hold the
    // earlier items.
    ItemCount = 0;
    const QStringList lines = platform.files.ReadLines(platform.application.Path() + "\\" + ItemFileName);
    for (const QString& line : lines) LoadItemRow(line);
}

void MGlobal::LoadItemRow(const QString& line) {
    // A line's position in the file is its row number. With 257 rows, the 258th line raises, and
    // the rows before it stay filled.
    if (ItemCount < 0 || ItemCount >= ItemTableRows) throw RuntimeError::SubscriptOutOfRange();
    ReadItemLine(line, ItemDefs[ItemCount]);
    // Counted only once the line has been read, so a line that raises is not included in
    // ItemCount.
    ++ItemCount;
}

// Shows the start-up error message; the program then ends, taking its windows with it.
void MGlobal::StartupFailed(const QString& description) {
    platform.messages.Show(StartupErrorMessage(description), ProgramTitle, MsgIcon::Information);
    // Main may fail before or after either window is made; deleting null and resetting an empty
    // pointer do nothing.
    delete AboutForm.data();
    MainForm.reset();
    platform.application.SetMousePointer(MousePointer::Default);
}
