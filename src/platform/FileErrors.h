#pragma once

#include <QString>

// The platform's own wording of the file errors that the file layer raises (RuntimeError).
namespace FileErrors {

inline const QString FileNotFound = "File not found";
inline const QString PathNotFound = "Path not found";
inline const QString PermissionDenied = "Permission denied";
inline const QString PathFileAccessError = "Path/File access error";
inline const QString DeviceIoError = "Device I/O error";
inline const QString DiskFull = "Disk full";

}  // namespace FileErrors
