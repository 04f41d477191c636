#include "platform/Files.h"

#include "platform/FileDescriptor.h"
#include "platform/FileErrors.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace {

const QChar WindowsSeparator = '\\';
const QChar LinuxSeparator = '/';
const QString DosDevicesFolder = "dosdevices";
const QString CurrentFolder = ".";
const QString ParentFolder = "..";
const QChar Nul = QChar(0);

using namespace FileErrors;

// Windows-1252 for the bytes 0x80 to 0x9F; the five codes the code page leaves undefined read as
// the control characters of the same number, as Windows' own conversion does.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr unsigned char Windows1252HighFirst = 0x80;

QString WithLinuxSeparators(QString path) {
    return path.replace(WindowsSeparator, LinuxSeparator);
}

bool StartsWithDriveLetter(const QString& path) {
    return path.size() >= 2 && path[1] == ':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

QString JoinPath(const QString& directory, const QString& name) {
    if (directory.isEmpty()) return name;
    if (directory.endsWith(LinuxSeparator)) return directory + name;
    return directory + LinuxSeparator + name;
}

// Where the components of a path are looked up: "" stands for the current directory.
QString LookupDirectory(const QString& directory) {
    return directory.isEmpty() ? QString(".") : directory;
}

bool EntryExists(const QString& path) {
    // A symlink counts even when it leads nowhere: it is the entry the path names.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The entry of directory whose name equals name letter case ignored, or "" when there is none.
// Entries are taken in sorted order, so the same folder always gives the same answer when several
// names differ only in case.
QString EntryMatchingCase(const QString& directory, const QString& name) {
    const QStringList entries =
        QDir(LookupDirectory(directory))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

// Letter case ignored as the system compares names; most names are plain ASCII, folded at once.
char16_t Folded(QChar c) {
    const char16_t unit = c.unicode();
    if (unit < 0x80) return unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit;
    return c.toCaseFolded().unicode();
}

// "*" stands for any run of characters (also none), "?" for exactly one; letter case is ignored.
class Wildcard {
  public:
    explicit Wildcard(const QString& pattern) {
        folded_.reserve(pattern.size());
        for (const QChar c : pattern) folded_.push_back(Folded(c));
    }

    bool Matches(const QString& name) const {
        const auto size = static_cast<qsizetype>(folded_.size());
        qsizetype p = 0;
        qsizetype n = 0;
        qsizetype starAt = -1;   // the pattern position after the last "*" seen
        qsizetype starName = 0;  // the name position that "*" has swallowed up to
        while (n < name.size()) {
            if (p < size && folded_[p] == '*') {
                starAt = ++p;
                starName = n;
            } else if (p < size && (folded_[p] == '?' || folded_[p] == Folded(name[n]))) {
                ++p;
                ++n;
            } else if (starAt >= 0) {
                p = starAt;
                n = ++starName;
            } else {
                return false;
            }
        }
        while (p < size && folded_[p] == '*') ++p;
        return p == size;
    }

  private:
    std::vector<char16_t> folded_;
};

// The names of the ordinary files in a folder that match the wildcard, in the folder's own order:
// regular files and links to them (followed, so a link to a folder or to nothing does not count),
// no hidden names. The folder gives each entry's type with its name; only links and entries of
// unknown type are looked up, so a large folder lists quickly.
QStringList OrdinaryFileNames(const QString& directory, const Wildcard& wildcard) {
    QStringList names;
    DIR* folder = ::opendir(QFile::encodeName(directory).constData());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        bool ordinary = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            ordinary = ::fstatat(::dirfd(folder), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        if (!ordinary) continue;
        QString name = QFile::decodeName(entry->d_name);
        if (wildcard.Matches(name)) names.append(std::move(name));
    }
    ::closedir(folder);
    return names;
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const bool inHighTable =
            code >= Windows1252HighFirst && code < Windows1252HighFirst + Windows1252High.size();
        *out++ = inHighTable ? QChar(Windows1252High[code - Windows1252HighFirst]) : QChar(code);
    }
    return text;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

// A missing file and a missing folder on its way read differently to the user.
QString NotFoundWording(const QString& path) {
    const QFileInfo parent(QFileInfo(path).path());
    return parent.isDir() ? FileNotFound : PathNotFound;
}

QString OpenFailureWording(int error, const QString& path) {
    switch (error) {
        case ENOENT:
            return NotFoundWording(path);
        case ENOTDIR:
            return PathNotFound;
        case EACCES:
        case EPERM:
            return PermissionDenied;
        case EISDIR:
            return PathFileAccessError;
        default:
            return DeviceIoError;
    }
}

// A NUL in the file's name is a file that is not there; in a folder's name, a path that is not.
QString NulPathWording(const QString& linuxPath) {
    const bool inName = linuxPath.indexOf(Nul) > linuxPath.lastIndexOf(LinuxSeparator);
    return inName ? NotFoundWording(linuxPath) : PathNotFound;
}

int OpenForReading(const QString& linuxPath, int flags = 0) {
    if (linuxPath.contains(Nul)) throw RuntimeError(NulPathWording(linuxPath));
    const int fd = ::open(QFile::encodeName(linuxPath).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) throw RuntimeError(OpenFailureWording(errno, linuxPath));
    return fd;
}

struct stat StatusOf(const FileDescriptor& file) {
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw RuntimeError(DeviceIoError);
    return status;
}

// Reads until the end of the file or until limit bytes are in.
QByteArray ReadUpTo(int fd, qsizetype limit) {
    QByteArray content(limit, Qt::Uninitialized);
    qsizetype used = 0;
    while (used < limit) {
        const ssize_t got = ::read(fd, content.data() + used, static_cast<size_t>(limit - used));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw RuntimeError(DeviceIoError);
        if (got == 0) break;
        used += got;
    }
    content.resize(used);
    return content;
}

QByteArray ReadToEnd(int fd, qsizetype sizeHint) {
    constexpr qsizetype ChunkSize = 64 * 1024;
    QByteArray content;
    content.reserve(sizeHint + 1);  // one more, so the read that finds the end needs no new room
    qsizetype used = 0;
    for (;;) {
        if (content.size() < used + ChunkSize) content.resize(used + ChunkSize);
        const ssize_t got = ::read(fd, content.data() + used, ChunkSize);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw RuntimeError(errno == EISDIR ? PathFileAccessError : DeviceIoError);
        if (got == 0) break;
        used += got;
    }
    content.resize(used);
    return content;
}

QByteArray ReadWholeFile(const QString& linuxPath) {
    const FileDescriptor file(OpenForReading(linuxPath));
    // Linux opens a folder for reading without complaint; only reading it would fail.
    const struct stat status = StatusOf(file);
    if (S_ISDIR(status.st_mode)) throw RuntimeError(PathFileAccessError);
    const qsizetype sizeHint = S_ISREG(status.st_mode) ? static_cast<qsizetype>(status.st_size) : 0;
    return ReadToEnd(file.get(), sizeHint);
}

// The start of a path that is taken as it is, not matched against folder entries: a drive's link
// in the prefix's dosdevices folder, the root, or "" for the current directory. rest keeps the
// part after it.
QString FixedStart(const QString& winePrefix, QString& rest) {
    if (StartsWithDriveLetter(rest)) {
        // Wine names its drive links in lower case: dosdevices/c: -> ../drive_c, z: -> /.
        QString prefix = winePrefix;
        while (prefix.size() > 1 && prefix.endsWith(LinuxSeparator)) prefix.chop(1);
        const QString drive = JoinPath(prefix, DosDevicesFolder) + LinuxSeparator + rest[0].toLower() + ':';
        rest = rest.mid(2);
        return drive;
    }
    if (rest.startsWith(LinuxSeparator)) return LinuxSeparator;
    return {};
}

// The components of a path within a drive with "." and ".." taken away: ".." goes up one
// component, and at the drive's root stays there. Nor does it go up from a name with a NUL in
// it: the NUL stays, so the path still names no file.
QStringList WithinDrive(const QStringList& components) {
    QStringList kept;
    for (const QString& component : components) {
        if (component == CurrentFolder) continue;
        if (component == ParentFolder) {
            if (!kept.isEmpty() && !kept.last().contains(Nul)) kept.removeLast();
            continue;
        }
        kept.append(component);
    }
    return kept;
}

// The components joined to start as they stand, when that names an entry (a link counts even
// when it leads nowhere); else "".
QString AsGiven(const QString& start, const QStringList& components) {
    if (components.isEmpty()) return {};
    QString joined = start;
    for (const QString& component : components) {
        if (component.contains(Nul)) return {};
        joined = JoinPath(joined, component);
    }
    struct stat status {};
    return ::lstat(QFile::encodeName(joined).constData(), &status) == 0 ? joined : QString();
}

}  // namespace

QString FileSystem::Resolve(const QString& path) const {
    QString rest = WithLinuxSeparators(path);
    const bool drivePath = StartsWithDriveLetter(rest);
    QString resolved = FixedStart(prefix_, rest);
    QStringList components = rest.split(LinuxSeparator, Qt::SkipEmptyParts);
    if (drivePath) components = WithinDrive(components);
    // A trailing separator says the path names a folder; kept, so a file of that name won't open.
    const QString trailing = rest.endsWith(LinuxSeparator) && !components.isEmpty() ? "/" : "";
    // Most paths name an entry as they stand, and then every component does: one look-up instead
    // of one for each component.
    if (const QString asGiven = AsGiven(resolved, components); !asGiven.isEmpty()) return asGiven + trailing;
    bool matching = true;
    for (const QString& component : components) {
        QString name = component;
        // A name with a NUL in it is looked up nowhere: no entry can hold one.
        if (component.contains(Nul)) matching = false;
        if (matching && !EntryExists(JoinPath(LookupDirectory(resolved), component))) {
            name = EntryMatchingCase(resolved, component);
            // Past a component nothing matches, the rest is kept as given and opening it fails.
            matching = !name.isEmpty();
            if (!matching) name = component;
        }
        resolved = JoinPath(resolved, name);
    }
    return resolved + trailing;
}

FileSystem::Listing FileSystem::List(const QString& pattern) const {
    Listing listing;
    if (pattern.contains(Nul)) return listing;  // names no file
    const QString linuxPattern = WithLinuxSeparators(pattern);
    qsizetype nameStart = linuxPattern.lastIndexOf(LinuxSeparator) + 1;
    if (nameStart == 0 && StartsWithDriveLetter(linuxPattern)) nameStart = 2;  // "C:*.txt"
    QString namePattern = linuxPattern.mid(nameStart);
    const QString directoryPart = linuxPattern.left(nameStart);

    if (namePattern.isEmpty()) {
        if (directoryPart.isEmpty()) return listing;
        namePattern = "*";  // a folder alone lists its files, as the classic function does
    }

    // The directory's own order: the caller sorts.
    listing.names_ = OrdinaryFileNames(LookupDirectory(Resolve(directoryPart)), Wildcard(namePattern));
    return listing;
}

QString FileSystem::Listing::Next() {
    if (next_ >= names_.size()) return {};
    return names_[next_++];
}

QStringList FileSystem::ReadLines(const QString& path) const {
    return SplitLines(DecodeWindows1252(ReadAll(path)));
}

QByteArray FileSystem::ReadAll(const QString& path) const {
    return ReadWholeFile(Resolve(path));
}

FileSystem::BoundedContent FileSystem::ReadAllWithin(const QString& path, qint64 minLength,
                                                     qint64 maxLength) const {
    // Opened without waiting, so that a named pipe is found out, not waited on.
    const FileDescriptor file(OpenForReading(Resolve(path), O_NONBLOCK));
    const struct stat status = StatusOf(file);
    if (!S_ISREG(status.st_mode)) throw RuntimeError(PathFileAccessError);
    BoundedContent content;
    content.length = static_cast<qint64>(status.st_size);
    if (content.length < minLength || content.length > maxLength) return content;
    QByteArray bytes = ReadUpTo(file.get(), static_cast<qsizetype>(maxLength) + 1);
    content.length = bytes.size();
    if (content.length > maxLength) {
        // It grew since: say how long it is now.
        content.length = std::max(content.length, static_cast<qint64>(StatusOf(file).st_size));
        return content;
    }
    if (content.length >= minLength) content.bytes = std::move(bytes);
    return content;
}
