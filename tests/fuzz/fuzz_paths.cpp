// The Windows path resolver and the wildcard listing, against a small fixture tree made once: a Wine
// prefix whose dosdevices/c: and d: lead to drive_c and drive_d, with folders and files in mixed
// letter case, names that differ only in case, a hidden file and folder, a folder whose name fits a
// pattern, and links to a file, to a folder and to nowhere. The tree is known here as a table, and
// the answers are checked against it:
//  - a drive path resolves inside the drive that names it: "." and ".." are taken first, ".." at
//    the drive's root stays there, and each component is then the entry of that exact name, else
//    one equal to it with letter case ignored, else (and from there on) the text as given;
//  - a path holding a NUL names nothing: reading, listing and writing it all fail, and the tree
//    stays as it was;
//  - a listing gives exactly the names that a plain matcher ("*" and "?", letter case ignored)
//    finds among the ordinary files of the folder (links to files too; no folders, no hidden
//    names).
#include "FuzzSupport.h"

#include "platform/Files.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

const QChar Nul = QChar(0);
constexpr size_t MaxRawBytes = 16;
constexpr int MaxComponents = 6;
constexpr int MaxPatternPieces = 6;

// ---- The fixture tree ----

enum class Kind { Folder, File, Link };

// One entry, by its path below the prefix. A link holds the text it is made with and the entry
// it leads to ("" for none).
struct FixtureEntry {
    QString path;
    Kind kind;
    QString linkText;
    QString leadsTo;
};

const QString SaveFolder = "drive_c/Program Files/Capcom/Resident Evil 2/Save";

QList<FixtureEntry> FixtureTable() {
    const QString save = SaveFolder + "/";
    return {
        {"dosdevices", Kind::Folder, {}, {}},
        // As Wine lays them out: relative links in lower case.
        {"dosdevices/c:", Kind::Link, "../drive_c", "drive_c"},
        {"dosdevices/d:", Kind::Link, "../drive_d", "drive_d"},
        {"drive_c", Kind::Folder, {}, {}},
        {"drive_c/Program Files", Kind::Folder, {}, {}},
        {"drive_c/Program Files/Capcom", Kind::Folder, {}, {}},
        {"drive_c/Program Files/Capcom/Resident Evil 2", Kind::Folder, {}, {}},
        {SaveFolder, Kind::Folder, {}, {}},
        {save + "Game00.resident2", Kind::File, {}, {}},
        {save + "game01.RESIDENT2", Kind::File, {}, {}},
        {save + "GAME02.Resident2", Kind::File, {}, {}},
        {save + "Caf\u00e9.resident2", Kind::File, {}, {}},
        {save + "Save[1].resident2", Kind::File, {}, {}},
        {save + "Notes.TXT", Kind::File, {}, {}},
        {save + "README", Kind::File, {}, {}},
        {save + ".Hidden.resident2", Kind::File, {}, {}},
        {save + "Sub.resident2", Kind::Folder, {}, {}},
        {save + "Sub.resident2/Inner.resident2", Kind::File, {}, {}},
        {save + "Link.resident2", Kind::Link, "Game00.resident2", save + "Game00.resident2"},
        {save + "Folder Link.resident2", Kind::Link, "Sub.resident2", save + "Sub.resident2"},
        {save + "Dead.resident2", Kind::Link, "Missing.resident2", {}},
        {"drive_c/Saves", Kind::Link, "Program Files/Capcom/Resident Evil 2/Save", SaveFolder},
        {"drive_c/.Hidden Folder", Kind::Folder, {}, {}},
        {"drive_c/.Hidden Folder/Kept.resident2", Kind::File, {}, {}},
        {"drive_c/autoexec.bat", Kind::File, {}, {}},
        {"drive_d", Kind::Folder, {}, {}},
        // Only the letter case tells these apart.
        {"drive_d/Games", Kind::Folder, {}, {}},
        {"drive_d/games", Kind::Folder, {}, {}},
        {"drive_d/Games/re2.resident2", Kind::File, {}, {}},
        {"drive_d/games/RE2.resident2", Kind::File, {}, {}},
        // Beside the drives: a path reaches these only by leaving its drive.
        {"Outside", Kind::Folder, {}, {}},
        {"Outside/Game00.resident2", Kind::File, {}, {}},
    };
}

QString ParentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash);
}

QString NameOf(const QString& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QString Below(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + "/" + name;
}

class Fixture {
  public:
    Fixture() : table_(FixtureTable()), prefix_(root_.path() + "/wine"), files(prefix_) {
        if (!root_.isValid()) std::abort();
        for (const FixtureEntry& entry : table_) {
            Make(entry);
            byPath_.insert(entry.path, entry);
            namesIn_[ParentOf(entry.path)].append(NameOf(entry.path));
        }
        for (const QString& drive : {QString("c"), QString("d")})
            driveFolders_.append(QFileInfo(DriveRoot(drive[0])).canonicalFilePath());
        contents_ = Contents();
    }

    const QString& Prefix() const { return prefix_; }
    QString DriveRoot(QChar letter) const { return prefix_ + "/dosdevices/" + letter + ':'; }

    // Where on disk the drive's folder lies, once its link is followed ("" for no such drive).
    QString DriveFolder(QChar letter) const {
        if (letter == 'c') return driveFolders_[0];
        if (letter == 'd') return driveFolders_[1];
        return {};
    }

    const FixtureEntry* Find(const QString& path) const {
        const auto found = byPath_.constFind(path);
        return found == byPath_.cend() ? nullptr : &*found;
    }

    // The entry that path names once links are followed; nullopt for none.
    std::optional<FixtureEntry> Followed(const QString& path) const {
        const FixtureEntry* entry = Find(path);
        for (int depth = 0; entry && entry->kind == Kind::Link && depth < 8; ++depth)
            entry = entry->leadsTo.isEmpty() ? nullptr : Find(entry->leadsTo);
        if (!entry) return std::nullopt;
        return *entry;
    }

    // The folder that path names once links are followed, by its own path; nullopt for none.
    std::optional<QString> FolderAt(const QString& path) const {
        const auto entry = Followed(path);
        if (!entry || entry->kind != Kind::Folder) return std::nullopt;
        return entry->path;
    }

    bool IsFileAt(const QString& path) const {
        const auto entry = Followed(path);
        return entry && entry->kind == Kind::File;
    }

    QStringList NamesIn(const QString& folder) const { return namesIn_.value(folder); }

    // Every name of the table, for building paths that reach the tree.
    QStringList AllNames() const {
        QStringList names;
        for (const FixtureEntry& entry : table_)
            if (!names.contains(NameOf(entry.path))) names.append(NameOf(entry.path));
        names.append({"c:", "d:", "wine"});
        return names;
    }

    // Every entry on disk with its kind, link text and content: a change anywhere shows.
    QByteArray Contents() const {
        QStringList entries;
        QDirIterator walk(root_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QFileInfo info = walk.fileInfo();
            QString line = path;
            if (info.isSymLink()) {
                line += " -> " + info.symLinkTarget();
            } else if (info.isFile()) {
                QFile file(path);
                line += " = " + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                                                : QString("?"));
            }
            entries.append(line);
        }
        entries.sort();
        return entries.join('\n').toUtf8();
    }

    bool Unchanged() const { return Contents() == contents_; }

  private:
    void Make(const FixtureEntry& entry) const {
        const QString path = prefix_ + "/" + entry.path;
        bool made = false;
        switch (entry.kind) {
            case Kind::Folder:
                made = QDir().mkpath(path);
                break;
            case Kind::File: {
                QFile file(path);
                made = file.open(QIODevice::WriteOnly) && file.write(entry.path.toUtf8()) > 0;
                break;
            }
            case Kind::Link:
                made = ::symlink(QFile::encodeName(entry.linkText).constData(),
                                 QFile::encodeName(path).constData()) == 0;
                break;
        }
        if (!made) std::abort();
    }

    QTemporaryDir root_;
    QList<FixtureEntry> table_;
    QHash<QString, FixtureEntry> byPath_;
    QHash<QString, QStringList> namesIn_;  // the names in each folder, by the folder's path
    QString prefix_;
    QStringList driveFolders_;
    QByteArray contents_;

  public:
    FileSystem files;
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

// ---- The reference ----

bool StartsWithDriveLetter(const QString& text) {
    return text.size() >= 2 && text[1] == ':' && text[0].unicode() < 0x80 && text[0].isLetter();
}

// "*" stands for any run of characters, "?" for exactly one, letter case ignored: the prefixes of
// the name that the pattern read so far can match, one pattern character at a time.
bool ReferenceMatches(const QString& pattern, const QString& name) {
    const QString p = pattern.toCaseFolded();
    const QString n = name.toCaseFolded();
    std::vector<char> matched(n.size() + 1, false);
    std::vector<char> next(n.size() + 1, false);
    matched[0] = true;
    for (const QChar c : p) {
        bool before = false;
        for (qsizetype j = 0; j <= n.size(); ++j) {
            if (c == '*') {
                before = before || matched[j];
                next[j] = before;
            } else {
                next[j] = j > 0 && matched[j - 1] && (c == '?' || c == n[j - 1]);
            }
        }
        std::swap(matched, next);
    }
    return matched[n.size()];
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

QStringList AllListed(FileSystem::Listing listing) {
    QStringList names;
    for (QString name = listing.Next(); !name.isEmpty(); name = listing.Next()) names.append(name);
    return names;
}

// What a path reaches in the tree, checked component by component against what it resolved to.
struct Reached {
    bool followed = false;          // the reference could follow the path
    std::optional<QString> folder;  // the folder of the tree the path names, if it names one
};

// Checks how a drive path resolves, and says where it leads.
Reached CheckDrivePath(const QString& text) {
    const Fixture& fixture = TheFixture();
    QString rest = text;
    rest.replace('\\', '/');
    const QChar letter = rest[0].toLower();
    rest = rest.mid(2);
    QStringList components;
    for (const QString& component : rest.split('/', Qt::SkipEmptyParts)) {
        if (component == ".") continue;
        // ".." goes up one, but never above the drive's root, nor from a name with a NUL.
        if (component == "..") {
            if (!components.isEmpty() && !components.last().contains(Nul)) components.removeLast();
            continue;
        }
        components.append(component);
    }

    Reached reached;
    reached.followed = true;
    const QString resolved = fixture.files.Resolve(text);
    const QString drive = fixture.DriveRoot(letter);
    const QString where = Shown(text) + " resolved to " + Shown(resolved);
    FUZZ_CHECK(resolved == drive || resolved.startsWith(drive + "/"), "left its drive: " + where);
    const QStringList got = resolved.mid(drive.size()).split('/', Qt::SkipEmptyParts);
    FUZZ_CHECK(got.size() == components.size(),
               QString("%1 components, expected %2: ").arg(got.size()).arg(components.size()) + where);
    const bool trailing = rest.endsWith('/') && !components.isEmpty();
    FUZZ_CHECK(resolved.endsWith('/') == trailing, "the trailing separator: " + where);

    std::optional<QString> folder = fixture.FolderAt("dosdevices/" + QString(letter) + ':');
    bool matching = true;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString& given = components[i];
        QStringList acceptable = {given};
        if (given.contains(Nul)) matching = false;
        if (matching) {
            const QStringList names = folder ? fixture.NamesIn(*folder) : QStringList();
            if (!names.contains(given)) {
                acceptable.clear();
                for (const QString& name : names)
                    if (name.compare(given, Qt::CaseInsensitive) == 0) acceptable.append(name);
                matching = !acceptable.isEmpty();
                if (!matching) acceptable = {given};
            }
        }
        FUZZ_CHECK(acceptable.contains(got[i]),
                   QString("component %1 is \"%2\": ").arg(i).arg(Shown(got[i])) + where);
        folder = matching ? fixture.FolderAt(Below(*folder, got[i])) : std::nullopt;
    }
    // Every component found its entry (a drive alone names its folder, if the drive is there).
    const bool named = matching && (!components.isEmpty() || folder);

    // A path that names an entry of the tree reaches it on disk, and stays in the drive's folder
    // there too.
    if (resolved.contains(Nul)) return reached;  // names nothing; CheckNamesNothing looks at that
    const QFileInfo info(trailing ? resolved.chopped(1) : resolved);
    if (named) FUZZ_CHECK(info.exists() || info.isSymLink(), "names an entry that is not there: " + where);
    const QString driveFolder = fixture.DriveFolder(letter);
    if (info.exists() && !driveFolder.isEmpty()) {
        const QString canonical = info.canonicalFilePath();
        FUZZ_CHECK(canonical == driveFolder || canonical.startsWith(driveFolder + "/"),
                   "lies outside its drive on disk: " + where + " is " + Shown(canonical));
    }
    reached.folder = named ? folder : std::nullopt;
    return reached;
}

// A path below the prefix, written exactly, with no "." or "..": where it leads in the tree.
Reached FollowFromPrefix(const QString& text) {
    const Fixture& fixture = TheFixture();
    Reached reached;
    QString rest = text;
    rest.replace('\\', '/');
    if (!rest.startsWith(fixture.Prefix() + "/") && rest != fixture.Prefix()) return reached;
    const QStringList components = rest.mid(fixture.Prefix().size()).split('/', Qt::SkipEmptyParts);
    if (components.contains(".") || components.contains("..")) return reached;
    reached.followed = true;
    std::optional<QString> folder = QString();
    for (const QString& given : components) {
        if (!folder || given.contains(Nul)) return reached;
        const QStringList names = fixture.NamesIn(*folder);
        QStringList matches;
        for (const QString& name : names)
            if (name == given) matches = {name};
        if (matches.isEmpty())
            for (const QString& name : names)
                if (name.compare(given, Qt::CaseInsensitive) == 0) matches.append(name);
        // Where names differ only in case the resolver may take either; the reference cannot say.
        if (matches.size() != 1) {
            if (matches.size() > 1) reached.followed = false;
            return reached;
        }
        folder = fixture.FolderAt(Below(*folder, matches[0]));
    }
    reached.folder = folder;
    return reached;
}

// ---- The checks ----

template <typename Operation>
void CheckFails(const char* what, const QString& path, Operation operation) {
    try {
        operation();
    } catch (const RuntimeError&) {
        return;
    }
    FuzzFailure(what, __LINE__, "did not fail for " + Shown(path));
}

// Reading, listing and writing a path with a NUL in it all fail; nothing on disk changes.
void CheckNamesNothing(const QString& path) {
    const Fixture& fixture = TheFixture();
    CheckFails("ReadAll", path, [&] { fixture.files.ReadAll(path); });
    CheckFails("ReadLines", path, [&] { fixture.files.ReadLines(path); });
    CheckFails("ReadAllWithin", path, [&] { fixture.files.ReadAllWithin(path, 0, 1000); });
    FUZZ_CHECK(fixture.files.List(path).Next().isEmpty(), "listed " + Shown(path));
    CheckFails("WriteOver", path, [&] { fixture.files.WriteOver(path, "written"); });
    FUZZ_CHECK(fixture.Unchanged(), "the tree changed after writing " + Shown(path));
}

void CheckListing(const QString& pattern) {
    const Fixture& fixture = TheFixture();
    const QStringList listed = AllListed(fixture.files.List(pattern));
    if (pattern.contains(Nul)) return;  // CheckNamesNothing has seen that it lists nothing
    QString text = pattern;
    text.replace('\\', '/');
    qsizetype nameStart = text.lastIndexOf('/') + 1;
    if (nameStart == 0 && StartsWithDriveLetter(text)) nameStart = 2;
    QString namePattern = text.mid(nameStart);
    const QString folderPart = pattern.left(nameStart);
    if (namePattern.isEmpty()) {
        if (folderPart.isEmpty()) {
            FUZZ_CHECK(listed.isEmpty(), "an empty pattern listed " + Shown(listed.join('|')));
            return;
        }
        namePattern = "*";
    }
    const Reached reached =
        StartsWithDriveLetter(folderPart) ? CheckDrivePath(folderPart) : FollowFromPrefix(folderPart);
    if (!reached.followed) return;

    QStringList expected;
    if (reached.folder) {
        for (const QString& name : fixture.NamesIn(*reached.folder))
            if (!name.startsWith('.') && fixture.IsFileAt(Below(*reached.folder, name)) &&
                ReferenceMatches(namePattern, name))
                expected.append(name);
    }
    FUZZ_CHECK(Sorted(listed) == Sorted(expected), Shown(pattern) + " listed \"" + Shown(listed.join('|')) +
                                                       "\", expected \"" + Shown(expected.join('|')) + "\"");
}

void CheckPath(const QString& path) {
    if (path.contains(Nul)) CheckNamesNothing(path);
    if (StartsWithDriveLetter(path)) CheckDrivePath(path);
    CheckListing(path);
}

// ---- Building paths that reach the tree ----

QString RawText(FuzzedDataProvider& data) {
    const std::string bytes = data.ConsumeRandomLengthString(MaxRawBytes);
    const auto size = static_cast<qsizetype>(bytes.size());
    return data.ConsumeBool() ? QString::fromUtf8(bytes.data(), size)
                              : QString::fromLatin1(bytes.data(), size);
}

// A name of the tree with some of its letters in the other case.
QString InSomeCase(const QString& name, FuzzedDataProvider& data) {
    QString changed = name;
    const auto flips = data.ConsumeIntegral<uint32_t>();
    for (qsizetype i = 0; i < changed.size(); ++i) {
        QChar& c = changed[i];
        if (c.isLetter() && (flips >> (i % 32) & 1)) c = c.isUpper() ? c.toLower() : c.toUpper();
    }
    return changed;
}

QString KnownName(FuzzedDataProvider& data) {
    static const QStringList names = TheFixture().AllNames();
    return InSomeCase(names[data.ConsumeIntegralInRange<qsizetype>(0, names.size() - 1)], data);
}

QString Component(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return ".";
        case 1:
            return "..";
        case 2:
            return RawText(data);
        default:
            return KnownName(data);
    }
}

QString Separator(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return "/";
        case 1:
            return "\\\\";
        default:
            return "\\";
    }
}

QString Start(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 6)) {
        case 0:
            return "c:";
        case 1:
            return "D:";
        case 2:
            return "d:";
        case 3:
            return QString(QChar('A' + data.ConsumeIntegralInRange(0, 25))) + ':';
        case 4:
            return TheFixture().Prefix();
        default:
            return "C:";
    }
}

// A name pattern: pieces of the tree's names, wildcards and other characters.
QString NamePattern(FuzzedDataProvider& data) {
    QString pattern;
    for (int i = data.ConsumeIntegralInRange(0, MaxPatternPieces); i > 0; --i) {
        switch (data.ConsumeIntegralInRange(0, 5)) {
            case 0:
                pattern += '*';
                break;
            case 1:
                pattern += '?';
                break;
            case 2:
                pattern += RawText(data).remove('/').remove('\\');
                break;
            default: {
                const QString name = KnownName(data);
                const qsizetype from = data.ConsumeIntegralInRange<qsizetype>(0, name.size());
                pattern += name.mid(from, data.ConsumeIntegralInRange<qsizetype>(0, name.size() - from));
            }
        }
    }
    return pattern;
}

QString BuiltPath(FuzzedDataProvider& data) {
    QString path = Start(data);
    if (data.ConsumeBool()) path += Separator(data);
    for (int i = data.ConsumeIntegralInRange(0, MaxComponents); i > 0; --i)
        path += Component(data) + Separator(data);
    if (data.ConsumeBool()) path += data.ConsumeBool() ? NamePattern(data) : Component(data);
    if (data.ConsumeIntegralInRange(0, 7) == 7)
        path.insert(data.ConsumeIntegralInRange<qsizetype>(0, path.size()), Nul);
    return path;
}

// A text with a NUL in it, whole.
template <size_t N>
QByteArray WithNul(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

}  // namespace

// The last byte chooses: 0, the rest of the input is the path as it stands (Latin-1); anything
// else, a path is built from it (its choices taken from the end, its texts from the front).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    if (provider.ConsumeIntegralInRange(0, 3) == 0) {
        const std::string text = provider.ConsumeRemainingBytesAsString();
        CheckPath(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    } else {
        CheckPath(BuiltPath(provider));
    }
    return 0;
}

QList<QByteArray> FuzzSeeds() {
    const QByteArray asItStands(1, '\0');
    QList<QByteArray> seeds;
    for (const QByteArray& path : {
             QByteArray("C:\\Program Files\\Capcom\\Resident Evil 2\\Save\\*.resident2"),
             QByteArray("c:/program files/CAPCOM/resident evil 2/SAVE/game0?.RESIDENT2"),
             QByteArray("C:\\..\\..\\Outside\\*"),
             QByteArray("C:\\Saves\\..\\..\\drive_d\\Games\\"),
             QByteArray("C:\\saves\\SUB.resident2\\inner.RESIDENT2"),
             QByteArray("C:\\Saves\\Folder Link.resident2\\*"),
             QByteArray("C:\\Saves\\caf\xc9.*"),
             QByteArray("C:\\Saves\\save[1]*"),
             QByteArray("C:\\.hidden folder\\"),
             QByteArray("c:*.BAT"),
             QByteArray("D:\\GAMES\\*"),
             QByteArray("E:\\Games\\*"),
             WithNul("C:\\Saves\\Game00.resident2\0.bak"),
             WithNul("C:\\Saves\0\\*"),
         })
        seeds.append(path + asItStands);
    // A path below the prefix, as written out: the built form with the prefix's start (4) and no
    // further choices.
    seeds.append(QByteArray("\x04\x01", 2));
    return seeds;
}
