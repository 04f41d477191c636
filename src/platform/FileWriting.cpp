// Writing a file whole or not at all: the new content goes to a temporary file beside it, which is
// flushed and then renamed over the file, so a failure at any point leaves the file as it was.
#include "platform/Files.h"

#include "platform/FileDescriptor.h"
#include "platform/FileErrors.h"
#include "platform/RuntimeError.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

using WriteStep = FileSystem::WriteStep;

using namespace FileErrors;

// As many links as Linux itself follows in one path.
constexpr int MaxLinkDepth = 40;
// The content is written in blocks, so that a disk that fills up part-way fails part-way.
constexpr qint64 WriteBlock = 4096;
constexpr mode_t PermissionBits = 07777;
constexpr mode_t NewFileMode = 0666;  // less the umask, as creating a file gives it
// Hidden, so the editor's own file listing never shows one that a crash left behind.
const QByteArray TemporaryName = "/.stashwerk-XXXXXX";

QString WriteFailureWording(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return PermissionDenied;
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG:
            return PathNotFound;
        case EISDIR:
            return PathFileAccessError;
        default:
            return DeviceIoError;
    }
}

[[noreturn]] void Fail(int error) {
    throw RuntimeError(WriteFailureWording(error));
}

QByteArray DirectoryOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    if (slash == 0) return "/";
    return path.left(slash);
}

// The file as it stands before it is replaced; exists is false for a file removed since it was
// loaded, whose folder is still there.
struct ExistingFile {
    bool exists = false;
    struct stat status {};
};

// The file that a path names in the end: symbolic links are followed to a target, which need not
// exist (writing through a link whose file was removed creates that file). found is set to what
// the last look-up saw of the target when it is there, so that it need not be looked up again.
QByteArray FinalTarget(QByteArray path, std::optional<struct stat>& found) {
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0) return path;
        if (!S_ISLNK(status.st_mode)) {
            found = status;
            return path;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length < 0) Fail(errno);
        if (length >= PATH_MAX) Fail(ENAMETOOLONG);
        target.truncate(length);
        path = target.startsWith('/') ? target : DirectoryOf(path) + '/' + target;
    }
    Fail(ELOOP);
}

ExistingFile Inspect(const QByteArray& target, const std::optional<struct stat>& found) {
    ExistingFile current;
    if (found) {
        current.status = *found;
    } else if (::stat(target.constData(), &current.status) != 0) {
        const int error = errno;
        struct stat folder {};
        if (error == ENOENT && ::stat(DirectoryOf(target).constData(), &folder) == 0 &&
            S_ISDIR(folder.st_mode))
            return current;
        Fail(error);
    }
    if (!S_ISREG(current.status.st_mode)) throw RuntimeError(PathFileAccessError);
    // Writing in place needs the right to write the file itself, which a rename does not ask for.
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) Fail(errno);
    current.exists = true;
    return current;
}

// The bytes of the file beyond the first length, which writing in place would have left there.
QByteArray BytesBeyond(const QByteArray& target, const ExistingFile& current, qint64 length) {
    if (!current.exists || current.status.st_size <= length) return {};
    const FileDescriptor file(::open(target.constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) Fail(errno);
    QByteArray tail;
    char block[WriteBlock];
    qint64 at = length;
    for (;;) {
        const ssize_t got = ::pread(file.get(), block, sizeof block, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(errno);
        if (got == 0) return tail;
        tail.append(block, got);
        at += got;
    }
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The new content's file beside the target. It is removed again unless it took the target's place.
class TemporaryFile {
  public:
    TemporaryFile(const QByteArray& folder, const FileSystem::WriteFault& fault)
        : path_(folder + TemporaryName), fault_(fault) {
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0) Fail(errno);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(path_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The permission bits of the file it replaces, or those of a newly created file. Only root
    // may give a file to another owner; anyone else's new file stays their own.
    void TakeAttributes(const ExistingFile& current) {
        mode_t mode = 0;
        if (current.exists) {
            if (::fchown(fd_, current.status.st_uid, current.status.st_gid) != 0) {
                // kept as the user's own, as explained above
            }
            mode = current.status.st_mode & PermissionBits;
        } else {
            mode = NewFileMode & ~CurrentUmask();
        }
        if (::fchmod(fd_, mode) != 0) Fail(errno);
    }

    void Write(const QByteArray& content) {
        qint64 written = 0;
        while (written < content.size()) {
            Check(WriteStep::Write, written);
            const qint64 block = std::min(WriteBlock, content.size() - written);
            const ssize_t done = ::write(fd_, content.constData() + written, block);
            if (done < 0 && errno == EINTR) continue;
            if (done < 0) Fail(errno);
            if (done == 0) Fail(EIO);
            written += done;
        }
        written_ = written;
    }

    // On the disk, not only in the system's cache, before it replaces anything.
    void Flush() {
        Check(WriteStep::Flush, written_);
        if (::fsync(fd_) != 0) Fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) Fail(errno);
    }

    void RenameOver(const QByteArray& target) {
        Check(WriteStep::Rename, written_);
        if (::rename(path_.constData(), target.constData()) != 0) Fail(errno);
        renamed_ = true;
    }

  private:
    void Check(WriteStep step, qint64 written) const {
        if (!fault_) return;
        if (const int error = fault_(step, written)) Fail(error);
    }

    QByteArray path_;
    const FileSystem::WriteFault& fault_;
    int fd_ = -1;
    qint64 written_ = 0;
    bool renamed_ = false;
};

}  // namespace

void FileSystem::WriteOver(const QString& path, const QByteArray& content) const {
    const QString resolved = Resolve(path);
    // The system would cut the path at a NUL and write the file named before it.
    if (resolved.contains(QChar(0))) throw RuntimeError(PathNotFound);
    std::optional<struct stat> found;
    const QByteArray target = FinalTarget(QFile::encodeName(resolved), found);
    const ExistingFile current = Inspect(target, found);
    const QByteArray whole = content + BytesBeyond(target, current, content.size());
    TemporaryFile temporary(DirectoryOf(target), writeFault_);
    temporary.TakeAttributes(current);
    temporary.Write(whole);
    temporary.Flush();
    // The folder is not flushed after the rename, as QSaveFile does not: a crash before the system
    // writes the folder out leaves the old file or the new one, each whole.
    temporary.RenameOver(target);
}
