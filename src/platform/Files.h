// Files and directories under the writable directory.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

namespace quorvel::files {

bool isFileExist(const QString& path);
bool isDirExist(const QString& path);

// Makes every missing directory on the way, each the owner's alone: nobody else may list, read or enter it. False
// when that fails, or when ".." climbs above the path's first part.
bool mkdir(const QString& path);

// What the client makes, empties and protects lies in its writable directory, the ground, which these reach from the
// ground down without following any link: a link met on the way is removed as the link that it is, and a path that
// leaves the ground names nothing and is refused. The ground itself is where the deployment says, links and all.

// Makes the folder and each missing one on the way, and makes the folder the owner's alone even when it was there.
bool mkdirPrivate(const QString& ground, const QString& path);
// Removes the folder, or the file or link in its place, and everything below it. False when something remains or
// when the path is the ground itself or outside it.
bool rmdir(const QString& ground, const QString& path);
// Removes every file and link in the folder's tree, and keeps the folders.
bool removeFiles(const QString& ground, const QString& path);
// Removes those entries of the folder that the cleaner names as its own, whatever they are; others stay.
bool removeOwn(const QString& ground, const QString& folder, const std::function<bool(const QString& name)>& own);

// The content of a regular file, however it changes while it is read. A link, a pipe or a device is not opened (so
// nothing waits on it), and reads as nothing; so does a file of more than `most` bytes. A file that this process is
// writing reads as what it is about to hold.
std::optional<QByteArray> read(const QString& path, qint64 most = std::numeric_limits<qint64>::max());
// The same for a file of the ground, reached from the ground down without following any link; a link on the way is
// removed as the link that it is, and reads as nothing.
std::optional<QByteArray> readBelow(const QString& ground, const QString& path,
                                    qint64 most = std::numeric_limits<qint64>::max());
// The names in a folder of the ground, reached the same way; none when it is missing or leaves the ground.
QStringList namesBelow(const QString& ground, const QString& folder);
// What a power cut may leave of a file written just before it.
enum class Lasting {
    OldOrNew,  // The old content or the new: the new reaches the disk before it takes the old one's place.
    Refetched, // Possibly an empty file, for what is fetched again when it cannot be read: nothing waits for the disk.
};
// When a write that must last returns on the interface's thread. Elsewhere, and for what is refetched, it returns
// once the file is there.
enum class Returns {
    Queued, // At once: the disk's flush is done on the writer's thread, and this process reads the new content.
    OnDisk, // Once the file is there, for a path handed at once to a library or a process that reads the disk itself.
};

// Owner-only and atomic: a kill in the middle leaves the old content or the new. Makes the directory when missing.
// False when the file cannot be made; a queued write that fails later says so in the log.
bool write(const QString& path, const QByteArray& content, Lasting lasting = Lasting::OldOrNew,
           Returns returns = Returns::Queued);
// The same, queued from any thread with an event loop; `written` comes on the owner's thread once this content, or
// a later one of the path, is on the disk (true) or could not be (false), and never once the owner is gone.
void write(const QString& path, const QByteArray& content, QObject* owner, std::function<void(bool ok)> written);
// Waits for the writes asked for so far, as the end of the run does.
void finishWrites();
// Removes a file, or a link as the link that it is.
bool remove(const QString& path);
// Owner-only too, and only to a regular file that the path itself names.
bool append(const QString& path, const QByteArray& content);

// The same, enciphered and signed. A file that was altered, or sealed under another key, reads as nothing, and so does
// one of more than `mostSealedBytes`, far above what the client seals.
inline constexpr qint64 mostSealedBytes = 16 << 20;
std::optional<QByteArray> readSealed(const QString& path, const QByteArray& key);
bool writeSealed(const QString& path, const QByteArray& content, const QByteArray& key,
                 Returns returns = Returns::Queued);

// Any text as one harmless file name; different texts give different names.
QString nameFor(const QString& text);

} // namespace quorvel::files
