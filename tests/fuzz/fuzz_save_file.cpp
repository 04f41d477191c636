// A whole save file of any length through the real load path, a few edits through the real
// handlers, then a save, in a fresh editor window for every input. The file is written into a
// temporary save folder and chosen in cboSaveFile, after another file was loaded or with none
// loaded yet; then, as the input says, the side pack box is clicked, a costume is chosen, and
// choices are applied (a slot region clicked, an entry and a count picked, cmdOK clicked, every
// question answered); then cmdSave is clicked. Checked:
//  - a file the editor refuses (its length outside 1473 to 32766) leaves SaveData, CurrentFile
//    and cboSaveFile (entries and selection) exactly as they were, with one warning;
//  - a file it takes fills the slots, the side pack box, the number boxes and the costume list
//    as its bytes say;
//  - a save writes the length loaded and every byte outside the written fields (512, 513, 520,
//    522, 536, 542, 544 and 1432 to 1472) as loaded; the records are packed as the saving rules
//    say (the two-slot pairs first, then the single items, then zeros), and no record is written
//    past the tenth: byte 1472 is the carried item's. A save the records do not fit is refused and
//    leaves the file as it was; with no file loaded nothing is written.
#include "FuzzSupport.h"

#include "editor/SaveLayout.h"
#include "support/Fixtures.h"
#include "support/SaveFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const QString BaseName = "base";          // a good file, loaded first when the input asks
const QString FuzzedName = "fuzzed";      // the input's file
const QString LinkedName = "linked.bin";  // what fuzzed.resident2 leads to when it is a link
constexpr int MaxEdits = 6;
constexpr int LeftButton = 1;
constexpr int LastSlotWithout = 7;
constexpr int LastSlotWith = 9;
constexpr int CarriedSlot = 11;
constexpr int LargestByte = 255;

// Offsets, written out here rather than taken from the editor's own layout.
constexpr int ElapsedLow = 512, ElapsedHigh = 513, InventorySize = 520, Costume = 522, Equipped = 536,
              Sprays = 542, Saves = 544, RecordsStart = 1432, RecordsEnd = 1472, Carried = 1472;
constexpr int ShortestFile = 1473;
constexpr int LongestFile = 32766;

// Items of the repository's table.
constexpr int Handgun = 2;
constexpr int Shotgun = 7;
constexpr int SubMachineGun = 15;   // two slots
constexpr int RocketLauncher = 17;  // two slots
constexpr int HandgunBullets = 20;
constexpr int GreenHerb = 38;
constexpr int Lighter = 47;

// ---- What the input asks for ----

enum class EditKind { SidePack, Costume, Choice };
enum class CountChoice { AsShown, Infinite, Typed };
// What the input's save file is in the folder: a file with the input's bytes, a folder, a link that
// leads nowhere, or a link to a file with the input's bytes.
enum class FileForm { Ordinary, Folder, DeadLink, LinkToFile };

struct Edit {
    EditKind kind = EditKind::SidePack;
    int region = 0;  // a choice's slot region, 0 to 11
    int entry = 0;   // the entry chosen, taken modulo the list's length
    CountChoice count = CountChoice::AsShown;
    int typed = 0;  // the count typed, 0 to 999
};

struct Plan {
    FileForm form = FileForm::Ordinary;
    bool baseFirst = false;
    std::vector<Edit> edits;
    std::deque<bool> answers;  // Yes or No for each question, in order; Yes once they run out
    QByteArray file;
};

// The choices are read from the end of the input and the file is the rest, so that a mutation of
// the file keeps the choices.
Plan ReadPlan(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    Plan plan;
    // Mostly a file: the other forms are only refused, or loaded as a file.
    plan.form = provider.PickValueInArray({FileForm::Ordinary, FileForm::Ordinary, FileForm::Ordinary,
                                           FileForm::Ordinary, FileForm::Ordinary, FileForm::Folder,
                                           FileForm::DeadLink, FileForm::LinkToFile});
    plan.baseFirst = provider.ConsumeBool();
    for (int i = provider.ConsumeIntegralInRange(0, MaxEdits); i > 0; --i) {
        Edit edit;
        edit.kind = static_cast<EditKind>(provider.ConsumeIntegralInRange(0, 2));
        edit.region = provider.ConsumeIntegralInRange(0, CarriedSlot);
        edit.entry = provider.ConsumeIntegral<uint16_t>();
        edit.count = static_cast<CountChoice>(provider.ConsumeIntegralInRange(0, 2));
        edit.typed = provider.ConsumeIntegralInRange(0, 999);
        plan.edits.push_back(edit);
    }
    const auto answers = provider.ConsumeIntegral<uint8_t>();
    for (int bit = 0; bit < 8; ++bit) plan.answers.push_back(!(answers >> bit & 1));
    const std::string file = provider.ConsumeRemainingBytesAsString();
    plan.file = QByteArray(file.data(), static_cast<qsizetype>(file.size()));
    return plan;
}

// The same plan as input bytes, for the seeds: the choices in the order they are read, last byte
// first, after the file.
QByteArray WritePlan(const Plan& plan) {
    QByteArray choices;
    const auto add = [&](int value) { choices += static_cast<char>(value); };
    const auto add16 = [&](int value) {
        add(value >> 8);
        add(value & 0xFF);
    };
    add(plan.form == FileForm::Ordinary ? 0 : 4 + static_cast<int>(plan.form));
    add(plan.baseFirst);
    add(static_cast<int>(plan.edits.size()));
    for (const Edit& edit : plan.edits) {
        add(static_cast<int>(edit.kind));
        add(edit.region);
        add16(edit.entry);
        add(static_cast<int>(edit.count));
        add16(edit.typed);
    }
    int answers = 0;
    for (size_t bit = 0; bit < plan.answers.size(); ++bit)
        if (!plan.answers[bit]) answers |= 1 << bit;
    add(answers);
    std::reverse(choices.begin(), choices.end());
    return plan.file + choices;
}

// ---- The program's services ----

// Records every message and answers each question as the plan says.
class PlannedMessages : public MessageBoxes {
  public:
    MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override {
        shown.push_back({text, title, icon, buttons});
        if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
        bool yes = true;
        if (!answers.empty()) {
            yes = answers.front();
            answers.pop_front();
        }
        return yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
};

// The application lives until the process ends: destroying it among the exit handlers would find
// parts of Qt gone already.
void MakeApplication() {
    static int argc = 1;
    static char name[] = "fuzz_save_file";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

struct Environment {
    QTemporaryDir root;
    PlannedMessages messages;
    Application application{root.path() + "/app"};
    FileSystem files{root.path() + "/wine"};
    Platform platform{messages, application, files, nullptr, QString()};
    QStringList itemLines = RepositoryItemLines();

    Environment() {
        MakeApplication();
        if (!root.isValid() || !QDir().mkpath(SaveDir()) || itemLines.isEmpty()) std::abort();
    }
    QString SaveDir() const { return root.path() + "/saves/"; }
    QString PathOf(const QString& name) const { return SaveDir() + name + ".resident2"; }
};

Environment& TheEnvironment() {
    static Environment environment;
    return environment;
}

QByteArray OnDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(cannot be read)";
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes) {
    if (!WriteSaveFile(path, bytes)) std::abort();
}

QByteArray AsBytes(const Bytes& data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

QStringList EntriesOf(const DropDownList& list) {
    QStringList entries;
    for (int i = 0; i < list.ListCount(); ++i) entries.append(list.List(i));
    return entries;
}

// The byte at an offset as a number, for messages.
int At(const QByteArray& bytes, int offset) {
    return static_cast<uint8_t>(bytes[offset]);
}

// The first offset at which two texts of bytes differ, for messages.
QString FirstDifference(const QByteArray& got, const QByteArray& expected) {
    for (qsizetype i = 0; i < std::min(got.size(), expected.size()); ++i)
        if (got[i] != expected[i])
            return QString("byte %1 is %2, expected %3").arg(i).arg(At(got, i)).arg(At(expected, i));
    return QString("%1 bytes, expected %2").arg(got.size()).arg(expected.size());
}

// ---- The reference: loading and the saving rules, read off the bytes ----

struct Slot {
    int item = 0;
    int count = 0;
    bool twoSlot = false;
};

int LastSlotFor(int inventorySize) {
    return inventorySize == LastSlotWith + 1 ? LastSlotWith : LastSlotWithout;
}

// What loading a file puts into the slots: record j into slot j up to the last usable slot,
// nothing above it; the equipped and carried items without a count.
std::array<Slot, SlotTableRows> LoadedSlots(const QByteArray& file, const MGlobal& g) {
    std::array<Slot, SlotTableRows> held{};
    const int last = LastSlotFor(At(file, InventorySize));
    for (int j = 0; j <= last; ++j) {
        const int item = At(file, RecordsStart + 4 * j);
        held[j] = {item, At(file, RecordsStart + 4 * j + 1), g.ItemDefs[item].TwoSlot};
    }
    held[RegionEquipped] = {At(file, Equipped), 0, g.ItemDefs[At(file, Equipped)].TwoSlot};
    held[CarriedSlot] = {At(file, Carried), 0, g.ItemDefs[At(file, Carried)].TwoSlot};
    return held;
}

struct Packing {
    QByteArray records;        // the forty bytes
    std::vector<int> leftOut;  // the slots whose records do not fit, in slot order
};

// The saving rules: from the first record on, every two-slot item of the even slots (two records,
// parts 1 and 2, with the even slot's count), a two-slot item alone in an odd slot as a pair of
// its own, then every single item in slot order, then zeros. What would go past the tenth record
// is left out, and then nothing is written.
Packing PackedRecords(const std::array<SlotRec, SlotTableRows>& held, int lastSlot) {
    Packing packing;
    int used = 0;
    QByteArray records(RecordsEnd - RecordsStart, '\0');
    const auto add = [&](int slot, int part) {
        records[4 * used] = static_cast<char>(held[slot].Item);
        records[4 * used + 1] = static_cast<char>(held[slot].Count);
        records[4 * used + 2] = static_cast<char>(part);
        ++used;
    };
    const auto addPair = [&](int slot) {
        if (used + 2 > SaveLayout::RecordCount) return packing.leftOut.push_back(slot);
        add(slot, 1);
        add(slot, 2);
    };
    const auto twoSlot = [&](int slot) { return held[slot].Item > 0 && held[slot].TwoSlot; };
    const auto sameTwoSlotItem = [&](int a, int b) {
        return twoSlot(a) && twoSlot(b) && held[a].Item == held[b].Item;
    };
    for (int even = 0; even < lastSlot; even += 2) {
        if (twoSlot(even)) addPair(even);
        const int odd = even + 1;
        const bool nextEvenIsPaired = odd + 1 < lastSlot && sameTwoSlotItem(odd, odd + 1);
        if (twoSlot(odd) && !sameTwoSlotItem(even, odd) && !nextEvenIsPaired) addPair(odd);
    }
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (held[slot].Item == 0 || held[slot].TwoSlot) continue;
        if (used + 1 > SaveLayout::RecordCount) {
            packing.leftOut.push_back(slot);
            continue;
        }
        add(slot, 0);
    }
    std::sort(packing.leftOut.begin(), packing.leftOut.end());
    packing.records = records;
    return packing;
}

// The play time the boxes give back once saving has cut them: at most 8 hours, 59 minutes and
// 59 seconds.
int SavedSeconds(const QByteArray& file) {
    const int total = At(file, ElapsedHigh) * 256 + At(file, ElapsedLow);
    const int hours = std::min(total / 3600, 8);
    const int minutes = std::min(total % 3600 / 60, 59);
    const int seconds = std::min(total % 60, 59);
    return hours * 3600 + minutes * 60 + seconds;
}

bool CostumeEditable(int code) {
    return code >= 0 && code <= 10;  // Leon's and Claire's costumes
}

// The code of a costume entry, by its text in the table the code's parity names.
std::optional<int> CostumeCodeOf(const QString& text, bool leon) {
    const QStringList leonEntries = {"Original",           "Sidepack",    "Wounded",
                                     "Sidepack & Wounded", "Alternate 1", "Alternate 2"};
    const QStringList claireEntries = {"Original", "Sidepack", "No Vest", "Sidepack & No Vest", "Alternate"};
    const qsizetype index = (leon ? leonEntries : claireEntries).indexOf(text);
    if (index < 0) return std::nullopt;
    return static_cast<int>(2 * index + (leon ? 0 : 1));
}

// ---- One run ----

class Run {
  public:
    explicit Run(const Plan& plan) : plan_(plan), env_(TheEnvironment()) {
        env_.messages.shown.clear();
        env_.messages.answers = plan.answers;
        // A fresh start: only the two files in the folder.
        for (const QFileInfo& entry : SaveFolderEntries()) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
        Write(env_.PathOf(BaseName), BaseFile());
        MakeFuzzedFile();

        globals_ = std::make_unique<MGlobal>(env_.platform);
        globals_->SavePath = env_.SaveDir();
        globals_->SavePathSource = "Command line";
        LoadItemTable(*globals_, env_.itemLines);
        globals_->MainForm = std::make_unique<frmMain>(*globals_);
        // As start-up lists the folder.
        form().cboSaveFile->AddItems({BaseName, FuzzedName});
    }

    void Go() {
        if (plan_.baseFirst) {
            ChooseSaveFile(form(), BaseName);
            FUZZ_CHECK(form().CurrentFile == BaseName, "the base file was not loaded");
            loaded_ = BaseFile();
            env_.messages.shown.clear();
        }
        LoadFuzzedFile();
        for (const Edit& edit : plan_.edits) Apply(edit);
        Save();
    }

    // A good file to start from: Leon with the side pack, a two-slot item and a few single items.
    static QByteArray BaseFile() {
        SaveFileBytes file(2048);
        file.InventorySize(10).Costume(2).Elapsed(4000).Saves(3).Sprays(1).Equipped(Handgun).Carried(Lighter);
        file.Record(0, SubMachineGun, 80, 1).Record(1, SubMachineGun, 80, 2);
        file.Record(2, Handgun, 15)
            .Record(3, HandgunBullets, 30)
            .Record(4, GreenHerb, 1)
            .Record(9, Shotgun, 5);
        return file.Bytes();
    }

  private:
    frmMain& form() { return *globals_->MainForm; }
    std::vector<ShownMessage>& Messages() { return env_.messages.shown; }

    QFileInfoList SaveFolderEntries() const {
        return QDir(env_.SaveDir())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList SaveFolderNames() const {
        QStringList names;
        for (const QFileInfo& entry : SaveFolderEntries()) names.append(entry.fileName());
        return names;
    }
    QStringList ExpectedNames() const {
        QStringList names = {BaseName + ".resident2", FuzzedName + ".resident2"};
        if (plan_.form == FileForm::LinkToFile) names.append(LinkedName);
        names.sort();
        return names;
    }

    void MakeFuzzedFile() const {
        const QString path = env_.PathOf(FuzzedName);
        switch (plan_.form) {
            case FileForm::Ordinary:
                return Write(path, plan_.file);
            case FileForm::Folder:
                if (!QDir().mkpath(path)) std::abort();
                return;
            case FileForm::DeadLink:
                if (!QFile::link("missing.bin", path)) std::abort();
                return;
            case FileForm::LinkToFile:
                Write(env_.SaveDir() + LinkedName, plan_.file);
                if (!QFile::link(LinkedName, path)) std::abort();
                return;
        }
    }

    // Only an ordinary file of a save file's length is taken, or a link to one.
    bool Loadable() const {
        const auto length = plan_.file.size();
        const bool file = plan_.form == FileForm::Ordinary || plan_.form == FileForm::LinkToFile;
        return file && length >= ShortestFile && length <= LongestFile;
    }

    void LoadFuzzedFile() {
        const Bytes saveData = form().SaveData;
        const QString currentFile = form().CurrentFile;
        const QStringList entries = EntriesOf(*form().cboSaveFile);
        const int selected = form().cboSaveFile->ListIndex();

        ChooseSaveFile(form(), FuzzedName);

        if (!Loadable()) {
            const QString what = QString("a file of %1 bytes (form %2)")
                                     .arg(plan_.file.size())
                                     .arg(static_cast<int>(plan_.form));
            FUZZ_CHECK(form().SaveData == saveData, what + " changed SaveData");
            FUZZ_CHECK(form().CurrentFile == currentFile,
                       what + " changed CurrentFile to " + form().CurrentFile);
            FUZZ_CHECK(EntriesOf(*form().cboSaveFile) == entries, what + " changed the list");
            FUZZ_CHECK(form().cboSaveFile->ListIndex() == selected,
                       what + QString(" left entry %1 chosen, not %2")
                                  .arg(form().cboSaveFile->ListIndex())
                                  .arg(selected));
            FUZZ_CHECK(Messages().size() == 1 && Messages()[0].icon == MsgIcon::Warning &&
                           Messages()[0].text.startsWith("Couldn't load the save file '" +
                                                         env_.PathOf(FuzzedName) + "'. ") &&
                           Messages()[0].text.endsWith(" The file was not loaded."),
                       what + ": " + (Messages().empty() ? QString("no message") : Messages().back().text));
            Messages().clear();
            return;
        }
        loaded_ = plan_.file;
        CheckLoaded();
    }

    // The window shows the file as its bytes say.
    void CheckLoaded() {
        const QByteArray& file = *loaded_;
        FUZZ_CHECK(form().CurrentFile == FuzzedName, "a file of a good length was not loaded");
        FUZZ_CHECK(AsBytes(form().SaveData) == file + '\0', "SaveData is not the file and its spare byte");
        FUZZ_CHECK(form().cboSaveFile->List(form().cboSaveFile->ListIndex()) == FuzzedName,
                   "the list's choice");
        const int size = At(file, InventorySize);
        const bool known = size == 8 || size == 10;
        FUZZ_CHECK(Messages().size() == (known ? 0u : 1u),
                   QString("%1 messages for size %2").arg(Messages().size()).arg(size));
        if (!known)
            FUZZ_CHECK(
                Messages()[0].text == QString("Can't determine side pack status. Expected 8 or 10, found %1 "
                                              "assuming 8.")
                                          .arg(size),
                Messages()[0].text);
        const int last = LastSlotFor(size);
        FUZZ_CHECK(form().LastSlot == last,
                   QString("LastSlot %1 for size %2").arg(form().LastSlot).arg(size));
        FUZZ_CHECK(form().chkSidePack->Value() == (last == LastSlotWith ? 1 : 0), "the side pack box");
        const auto expected = LoadedSlots(file, *globals_);
        for (int slot = 0; slot <= CarriedSlot; ++slot) {
            const SlotRec& got = form().Slots[slot];
            FUZZ_CHECK(got.Item == expected[slot].item && got.Count == expected[slot].count &&
                           got.TwoSlot == expected[slot].twoSlot,
                       QString("slot %1 holds %2 x %3, expected %4 x %5")
                           .arg(slot)
                           .arg(got.Item)
                           .arg(got.Count)
                           .arg(expected[slot].item)
                           .arg(expected[slot].count));
        }
        FUZZ_CHECK(form().txtSaves->Text() == QString::number(At(file, Saves)), form().txtSaves->Text());
        FUZZ_CHECK(form().txtFASprays->Text() == QString::number(At(file, Sprays)),
                   form().txtFASprays->Text());
        const int code = At(file, Costume);
        FUZZ_CHECK(!form().cboCostume->isHidden() == CostumeEditable(code),
                   QString("costume list for code %1").arg(code));
        Messages().clear();
    }

    void Apply(const Edit& edit) {
        switch (edit.kind) {
            case EditKind::SidePack:
                form().chkSidePack->click();
                break;
            case EditKind::Costume:
                ChooseCostume(edit.entry);
                break;
            case EditKind::Choice:
                ApplyChoice(edit);
                break;
        }
    }

    // Only while the list shows: a hidden list takes no choice.
    void ChooseCostume(int entry) {
        DropDownList& list = *form().cboCostume;
        if (!loaded_ || list.isHidden() || list.ListCount() == 0) return;
        const int index = entry % list.ListCount();
        list.SetListIndex(index);
        costume_ = CostumeCodeOf(list.List(index), At(*loaded_, Costume) % 2 == 0);
        FUZZ_CHECK(costume_.has_value(), "no such costume: " + list.List(index));
    }

    // The pointer over the region's middle, a click, an entry, a count, then cmdOK.
    void ApplyChoice(const Edit& edit) {
        const RegionRect& r = form().Regions[edit.region];
        const float x = static_cast<float>(r.X + r.Width / 2);
        const float y = static_cast<float>(r.Y + r.Height / 2);
        form().picMain->MouseMove(Qt::NoButton, Qt::NoModifier, x, y);
        form().picMain->MouseUp(LeftButton, Qt::NoModifier, x, y);
        DropDownList& items = *form().cboItem;
        if (items.isEnabled() && items.ListCount() > 0) items.SetListIndex(edit.entry % items.ListCount());
        QRadioButton* infinite = (*form().optCount)[0];
        QRadioButton* counted = (*form().optCount)[1];
        if (edit.count == CountChoice::Infinite && !infinite->isHidden()) infinite->click();
        if (edit.count == CountChoice::Typed && !counted->isHidden()) {
            counted->click();
            if (!form().txtCount->isHidden() && form().txtCount->isEnabled()) {
                form().txtCount->selectAll();
                QTest::keyClicks(form().txtCount, QString::number(edit.typed));
            }
        }
        form().cmdOK->click();
    }

    void Save() {
        const QByteArray baseOnDisk = OnDisk(env_.PathOf(BaseName));
        const QByteArray fuzzedOnDisk = OnDisk(env_.PathOf(FuzzedName));
        const Bytes saveData = form().SaveData;
        const auto held = form().Slots;
        const int lastSlot = form().LastSlot;
        Messages().clear();

        form().cmdSave->click();

        FUZZ_CHECK(Messages().size() == 1, QString("%1 messages after saving").arg(Messages().size()));
        const QString message = Messages()[0].text;
        // No temporary file is left, and a link stays a link.
        FUZZ_CHECK(SaveFolderNames() == ExpectedNames(),
                   "the save folder holds " + SaveFolderNames().join(", "));
        if (plan_.form == FileForm::LinkToFile)
            FUZZ_CHECK(QFileInfo(env_.PathOf(FuzzedName)).isSymLink(), "the link is gone");
        if (!loaded_) {
            FUZZ_CHECK(message.startsWith("No save file is loaded"), message);
            FUZZ_CHECK(OnDisk(env_.PathOf(BaseName)) == baseOnDisk &&
                           OnDisk(env_.PathOf(FuzzedName)) == fuzzedOnDisk,
                       "a file was written with none loaded");
            return;
        }
        const QString current = form().CurrentFile;
        const QString other = current == BaseName ? FuzzedName : BaseName;
        FUZZ_CHECK(OnDisk(env_.PathOf(other)) == (current == BaseName ? fuzzedOnDisk : baseOnDisk),
                   "the file not loaded was written");
        const QByteArray& loaded = *loaded_;
        const QByteArray written = OnDisk(env_.PathOf(current));

        for (int slot = 0; slot <= CarriedSlot; ++slot) {
            FUZZ_CHECK(held[slot].Item >= 0 && held[slot].Item < ItemTableRows, QString("slot %1").arg(slot));
            FUZZ_CHECK(held[slot].TwoSlot == globals_->ItemDefs[held[slot].Item].TwoSlot,
                       QString("slot %1's two-slot flag").arg(slot));
        }
        const bool storable = std::all_of(held.begin(), held.begin() + CarriedSlot + 1,
                                          [](const SlotRec& s) { return s.Item <= LargestByte; });
        if (!storable) {
            FUZZ_CHECK(message.startsWith("Error 'Overflow'"), message);
            FUZZ_CHECK(written == loaded, "written despite an item beyond a byte");
            return;
        }
        const Packing packing = PackedRecords(held, lastSlot);
        if (!packing.leftOut.empty()) {
            FUZZ_CHECK(message.startsWith("Couldn't save the file '" + env_.PathOf(current) +
                                          "'. A save file has room for ten inventory records"),
                       message);
            for (const int slot : packing.leftOut)
                FUZZ_CHECK(message.contains(QString(" in slot %1").arg(slot)), message);
            FUZZ_CHECK(written == (current == BaseName ? baseOnDisk : fuzzedOnDisk),
                       "a refused save changed the file");
            FUZZ_CHECK(form().SaveData == saveData, "a refused save changed SaveData");
            return;
        }
        FUZZ_CHECK(message == "Save file modified.", message);

        QByteArray expected = loaded;
        const int seconds = SavedSeconds(loaded);
        expected[ElapsedLow] = static_cast<char>(seconds % 256);
        expected[ElapsedHigh] = static_cast<char>(seconds / 256);
        expected[InventorySize] = static_cast<char>(lastSlot + 1);
        if (CostumeEditable(At(loaded, Costume)) && costume_)
            expected[Costume] = static_cast<char>(*costume_);
        expected[Equipped] = static_cast<char>(held[RegionEquipped].Item);
        expected.replace(RecordsStart, RecordsEnd - RecordsStart, packing.records);
        expected[Carried] = static_cast<char>(held[CarriedSlot].Item);
        // The edits that change the inventory, the side pack and the equipped and carried items
        // are the window's: without them the file's own values come back.
        if (plan_.edits.empty()) {
            const auto fromFile = LoadedSlots(loaded, *globals_);
            FUZZ_CHECK(At(expected, Equipped) == At(loaded, Equipped) &&
                           At(expected, Carried) == At(loaded, Carried),
                       "the equipped or carried item changed without an edit");
            FUZZ_CHECK(lastSlot == LastSlotFor(At(loaded, InventorySize)),
                       "the side pack changed without an edit");
            for (int slot = 0; slot <= lastSlot; ++slot)
                FUZZ_CHECK(held[slot].Item == fromFile[slot].item && held[slot].Count == fromFile[slot].count,
                           QString("slot %1 changed without an edit").arg(slot));
        }
        FUZZ_CHECK(written.size() == loaded.size(),
                   QString("written %1 bytes, loaded %2").arg(written.size()).arg(loaded.size()));
        FUZZ_CHECK(written == expected, "the saved file: " + FirstDifference(written, expected));
        FUZZ_CHECK(AsBytes(form().SaveData) == expected + '\0', "SaveData after saving");
    }

    const Plan& plan_;
    Environment& env_;
    std::unique_ptr<MGlobal> globals_;
    std::optional<QByteArray> loaded_;  // the bytes of the file loaded, if one is
    std::optional<int> costume_;        // the costume code chosen, if one was
};

}  // namespace

// Qt and fontconfig keep what they allocate for the life of the process, and the application is
// never destroyed (above): leaks are looked for in the other targets, not in this one.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Plan plan = ReadPlan(data, size);
    Run run(plan);
    run.Go();
    return 0;
}

namespace {

QByteArray Seed(const QByteArray& file, bool baseFirst, std::vector<Edit> edits = {},
                std::deque<bool> answers = {}, FileForm form = FileForm::Ordinary) {
    Plan plan;
    plan.form = form;
    plan.file = file;
    plan.baseFirst = baseFirst;
    plan.edits = std::move(edits);
    plan.answers = std::move(answers);
    return WritePlan(plan);
}

Edit Choice(int region, int entry, CountChoice count = CountChoice::AsShown, int typed = 0) {
    return {EditKind::Choice, region, entry, count, typed};
}

}  // namespace

QList<QByteArray> FuzzSeeds() {
    const Edit sidePack{EditKind::SidePack};
    const Edit costume{EditKind::Costume, 0, 3};
    SaveFileBytes claire(1600);
    claire.InventorySize(8).Costume(5).Elapsed(65535).Saves(255).Sprays(7).Carried(Lighter);
    claire.Record(0, Handgun, 255).Record(1, RocketLauncher, 1, 1).Record(2, RocketLauncher, 1, 2);
    // A two-slot item beside a single item in each pair asks for fifteen records.
    SaveFileBytes crowded(1473);
    crowded.InventorySize(10).Costume(14);
    for (int pair = 0; pair < 5; ++pair)
        crowded.Record(2 * pair, SubMachineGun, 9, 1).Record(2 * pair + 1, GreenHerb, 2);
    SaveFileBytes odd(4096);
    odd.InventorySize(9)
        .Costume(200)
        .Record(3, SubMachineGun, 40, 2)
        .Record(8, Shotgun, 3)
        .Record(9, Shotgun, 4);
    return {
        Seed(SaveFileBytes(2048).Bytes(), false),
        Seed(Run::BaseFile(), false, {sidePack, Choice(4, 17, CountChoice::Typed, 42), costume}),
        Seed(claire.Bytes(), true, {Choice(5, 3), Choice(RegionEquipped, 1), Choice(CarriedSlot, 2)},
             {false}),
        Seed(crowded.Bytes(), false),
        Seed(crowded.Bytes(), true, {Choice(1, 12, CountChoice::Infinite)}),
        Seed(odd.Bytes(), false, {sidePack, sidePack, Choice(2, 30)}),
        Seed(SaveFileBytes(32766).Bytes(), false),
        Seed(SaveFileBytes(1472).Bytes(), true),
        Seed(SaveFileBytes(32767).Bytes(), true, {Choice(0, 5)}),
        Seed({}, false, {Choice(0, 5)}),
        Seed("short", true, {sidePack}),
        Seed(Run::BaseFile(), true, {Choice(8, 40)}, {}, FileForm::LinkToFile),
        Seed(Run::BaseFile(), true, {}, {}, FileForm::Folder),
        Seed({}, false, {}, {}, FileForm::DeadLink),
    };
}
