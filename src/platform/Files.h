#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The file system as the program sees it. The program writes Windows-style paths ("\" and "/" both
// separate, "C:\..." names a drive); this layer turns them into paths Linux can open:
//  - both separators work;
//  - a drive letter goes through the Wine prefix's dosdevices folder (<prefix>/dosdevices/c:/...);
//    in a drive path "." and ".." are taken component by component, and ".." at the drive's root
//    stays there, as on the game's platform, so the path never leaves its drive;
//  - a path component that does not exist in the exact case is matched letter case ignored,
//    as on the game's own platform; where nothing matches, the text is kept as given;
//  - a relative path is relative to the process's current directory;
//  - a path holding a NUL character names no file: the system would cut it at the NUL.
class FileSystem {
public:
    explicit FileSystem(QString winePrefix) : prefix_(std::move(winePrefix)) {}

    const QString& WinePrefix() const { return prefix_; }

    // The Linux path for a Windows-style path text.
    QString Resolve(const QString& path) const;

    // Directory listing by wildcard pattern: the directory part of the pattern is resolved as above,
    // its last component may hold "*" and "?" and is matched letter case ignored. Only ordinary
    // files are listed: no directories, no hidden files (names beginning with "."). Names come
    // without directory, in the order the directory gives them.
    class Listing {
    public:
        // The next match, or "" when there is none left.
        QString Next();

    private:
        friend class FileSystem;
        QStringList names_;
        qsizetype next_ = 0;
    };
    Listing List(const QString& pattern) const;

    // Reads a text file whole, split into lines: CR LF, a lone CR and a lone LF each end a line; a
    // line end at the very end of the file adds no line; the last line needs no line end. Bytes
    // are read as Windows-1252. Raises RuntimeError ("File not found", "Permission denied", ...)
    // when the file cannot be read.
    QStringList ReadLines(const QString& path) const;

    // Reads a binary file whole. Raises RuntimeError when it cannot be opened or read.
    QByteArray ReadAll(const QString& path) const;

    // Writes content over the start of a file, as writing in place would: the file is never
    // shortened, so bytes beyond content that it holds now stay, and a file that is missing is
    // created. Unlike writing in place, the file is replaced whole or not at all: the new bytes go
    // to a temporary file in the same folder, are flushed to the disk, and take the file's place
    // in one rename. The file keeps its permission bits (and its owner where the user may set it);
    // a symbolic link stays a link and its target gets the content. A file the user may not write,
    // or a folder that refuses a new file, is not replaced. Raises RuntimeError ("Permission
    // denied", "Path not found", "Disk full", "Device I/O error", ...) when the file cannot be
    // written; the file is then as it was and no temporary file is left.
    void WriteOver(const QString& path, const QByteArray& content) const;

    // A way for tests to make the writing above fail where a real disk might: called before each
    // step (each block written, the flush, the rename) with the bytes written so far; a result
    // other than 0 is taken as the errno of that step failing.
    enum class WriteStep { Write, Flush, Rename };
    using WriteFault = std::function<int(WriteStep step, qint64 written)>;
    void SetWriteFault(WriteFault fault) { writeFault_ = std::move(fault); }

    // What ReadAllWithin found.
    struct BoundedContent {
        qint64 length = 0;  // the file's length
        QByteArray bytes;   // the whole file when its length lies within the bounds, else empty
    };
    // Reads a binary file whole if it is an ordinary file of minLength to maxLength bytes, checked
    // on the opened file before anything is read: anything else (a folder, a named pipe, a device)
    // raises RuntimeError ("Path/File access error") without waiting, and a file of another length
    // is not read. At most maxLength + 1 bytes are read, so a file that grows meanwhile is refused
    // too. Raises RuntimeError as ReadAll when the file cannot be opened or read.
    BoundedContent ReadAllWithin(const QString& path, qint64 minLength, qint64 maxLength) const;

private:
    QString prefix_;
    WriteFault writeFault_;
};
