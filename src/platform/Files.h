// Files and directories under the writable directory.
#pragma once

#include <QString>

#include <optional>

namespace quorvel::files {

bool isFileExist(const QString& path);
bool isDirExist(const QString& path);

// Makes every missing directory on the way, each the owner's alone: nobody else may list, read or enter it. False
// when that fails, or when ".." climbs above the path's first part.
bool mkdir(const QString& path);
// The same, and a directory that was there already becomes the owner's alone too.
bool mkdirPrivate(const QString& path);
// Removes a directory tree and follows no link. What is not a directory is left alone. False when something remains.
bool rmdir(const QString& path);

std::optional<QByteArray> read(const QString& path);
// Owner-only and atomic: a kill in the middle leaves the old content or the new. Makes the directory when missing.
bool write(const QString& path, const QByteArray& content);
// Owner-only too.
bool append(const QString& path, const QByteArray& content);

// The same, enciphered and signed. A file that was altered, or sealed under another key, reads as nothing.
std::optional<QByteArray> readSealed(const QString& path, const QByteArray& key);
bool writeSealed(const QString& path, const QByteArray& content, const QByteArray& key);

// Any text as one harmless file name; different texts give different names.
QString nameFor(const QString& text);

} // namespace quorvel::files
