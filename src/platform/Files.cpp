#include "platform/Files.h"

#include "platform/FilesWriter.h"

#include "base/Json.h"
#include "base/Xxtea.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QTemporaryFile>
#include <QThread>

#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::files {
namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions ownerAll = ownerOnly | QFile::ExeOwner;

bool failed(const char* action, const QString& path)
{
    qInfo() << "Cannot" << action << path;
    return false;
}

// Every level that is missing is made, and made the owner's alone, like the files in it.
bool makePath(const QString& path)
{
    QStringList missing;
    for (QString level = QDir::cleanPath(path); !QFileInfo::exists(level); level = QFileInfo(level).path()) {
        missing.prepend(level);
        if (QFileInfo(level).path() == level)
            break;
    }
    return std::ranges::all_of(missing, [](const QString& level) { return QDir().mkdir(level, ownerAll); }) &&
           QFileInfo(path).isDir();
}

QString signatureOf(const QByteArray& cipher, const QByteArray& key)
{
    return QMessageAuthenticationCode::hash(cipher, "seal:" + key, QCryptographicHash::Sha256).toHex();
}

} // namespace

bool isDirExist(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool mkdir(const QString& path)
{
    if (isDirExist(path))
        return true;
    QStringList parts;
    for (const QString& part : path.split(u'/')) {
        const QString trimmed = part.trimmed();
        if (trimmed == "..") {
            if (parts.isEmpty())
                return false;
            parts.removeLast();
        } else if (!trimmed.isEmpty() && trimmed != ".") {
            parts.append(part);
        }
    }
    return makePath((path.startsWith(u'/') ? "/" : "./") + parts.join(u'/')) || failed("create", path);
}

namespace {

// Deeper trees than this are not made by the client, and are not walked: each level holds a descriptor.
constexpr int deepestTree = 64;

// One open folder or file, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The levels below the ground that lead to the path, or nothing when it leaves the ground.
std::optional<QStringList> levelsBelow(const QString& ground, const QString& path)
{
    const QString root = QDir::cleanPath(QDir(ground).absolutePath());
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    if (ground.isEmpty() || path.isEmpty())
        return std::nullopt;
    if (target == root)
        return QStringList();
    if (!target.startsWith(root.endsWith(u'/') ? root : root + u'/'))
        return std::nullopt;
    QStringList levels = target.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
    if (levels.size() > deepestTree)
        return std::nullopt;
    return levels;
}

enum class Missing { Absent, Made };

// The folder of the path, opened from the ground down. A link on the way is removed; so is what is missing when
// nothing is to be made, which leaves the result closed.
std::optional<Descriptor> openFolder(const QString& ground, const QString& path, Missing missing)
{
    const auto levels = levelsBelow(ground, path);
    if (!levels || (missing == Missing::Made && !makePath(ground)))
        return std::nullopt;
    Descriptor folder(::open(QFile::encodeName(ground).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return missing == Missing::Absent && errno == ENOENT ? std::optional(Descriptor()) : std::nullopt;
    for (const QString& level : *levels) {
        const QByteArray name = QFile::encodeName(level);
        Descriptor next(::openat(folder.get(), name.constData(), folderFlags));
        struct stat found {};
        if (!next && ::fstatat(folder.get(), name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISLNK(found.st_mode) || ::unlinkat(folder.get(), name.constData(), 0) != 0)
                return std::nullopt;
            qInfo() << "Removed a link in the writable directory:" << level;
        }
        if (!next && missing == Missing::Absent)
            return Descriptor();
        if (!next && (::mkdirat(folder.get(), name.constData(), 0700) != 0 ||
                      !(next = Descriptor(::openat(folder.get(), name.constData(), folderFlags)))))
            return std::nullopt;
        folder = std::move(next);
    }
    return folder;
}

// The names in an open folder, "." and ".." left out.
std::optional<QList<QByteArray>> namesIn(int folder)
{
    const int listed = ::dup(folder);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        return std::nullopt;
    }
    // From the start, whoever read the folder before.
    ::rewinddir(listing);
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(entry->d_name);
    }
    ::closedir(listing);
    return names;
}

enum class Folders { Removed, Kept };

// Removes the entry of the folder and, when it is a folder, everything in it, entering no link.
bool removeEntry(int folder, const QByteArray& name, int depth, Folders folders = Folders::Removed)
{
    struct stat found {};
    if (::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(found.st_mode))
        return ::unlinkat(folder, name.constData(), 0) == 0;
    if (depth > deepestTree)
        return false;
    const Descriptor inner(::openat(folder, name.constData(), folderFlags));
    const auto names = inner ? namesIn(inner.get()) : std::nullopt;
    if (!names)
        return false;
    bool removed = true;
    for (const QByteArray& each : *names)
        removed = removeEntry(inner.get(), each, depth + 1, folders) && removed;
    return removed && (folders == Folders::Kept || ::unlinkat(folder, name.constData(), AT_REMOVEDIR) == 0);
}

} // namespace

bool mkdirPrivate(const QString& ground, const QString& path)
{
    const auto folder = openFolder(ground, path, Missing::Made);
    return (folder && ::fchmod(folder->get(), 0700) == 0) || failed("protect", path);
}

// The cleaners first let the writes asked for land: one landing later would bring back what they clean.
bool rmdir(const QString& ground, const QString& path)
{
    writer::finish();
    const auto levels = levelsBelow(ground, path);
    if (!levels || levels->isEmpty())
        return failed("remove", path);
    const auto parent = openFolder(ground, QFileInfo(QDir::cleanPath(path)).path(), Missing::Absent);
    return (parent && (!*parent || removeEntry(parent->get(), QFile::encodeName(levels->back()), 0))) ||
           failed("remove", path);
}

bool removeFiles(const QString& ground, const QString& path)
{
    writer::finish();
    const auto levels = levelsBelow(ground, path);
    const auto parent = levels && !levels->isEmpty()
                            ? openFolder(ground, QFileInfo(QDir::cleanPath(path)).path(), Missing::Absent)
                            : std::nullopt;
    return (parent && (!*parent || removeEntry(parent->get(), QFile::encodeName(levels->back()), 0, Folders::Kept))) ||
           failed("empty", path);
}

bool removeOwn(const QString& ground, const QString& folder, const std::function<bool(const QString& name)>& own)
{
    writer::finish();
    const auto opened = openFolder(ground, folder, Missing::Absent);
    if (!opened)
        return failed("clean", folder);
    if (!*opened)
        return true;
    const auto names = namesIn(opened->get());
    if (!names)
        return failed("clean", folder);
    bool removed = true;
    for (const QByteArray& name : *names) {
        if (own(QFile::decodeName(name)))
            removed = removeEntry(opened->get(), name, 0) && removed;
    }
    return removed || failed("clean", folder);
}

namespace {

void syncFolder(const QString& folder)
{
    if (const Descriptor opened(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        opened)
        ::fsync(opened.get());
}

// Reads to the end, however long the file has become, and no more than the bound.
std::optional<QByteArray> readAll(int descriptor, qint64 expected, qint64 most)
{
    QByteArray content;
    content.resize(qsizetype(std::min(expected, most)) + 1);
    qsizetype length = 0;
    for (;;) {
        if (length == content.size()) {
            if (length > most)
                return std::nullopt;
            content.resize(std::min<qint64>(qint64(length) * 2, most + 1));
        }
        const ssize_t got = ::read(descriptor, content.data() + length, size_t(content.size() - length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        length += got;
    }
    if (length > most)
        return std::nullopt;
    content.truncate(length);
    return content;
}

} // namespace

// A packaged resource ("...:/...") is not on the disk, and nobody from outside can change it.
bool isFileExist(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (path.startsWith(u':'))
        return QFileInfo(path).isFile();
    if (writer::pending(path))
        return true;
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

namespace {

// An open regular file, read whole within the bound.
std::optional<QByteArray> readOpened(const Descriptor& file, qint64 most)
{
    struct stat found {};
    if (!file || ::fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_size > most)
        return std::nullopt;
    return readAll(file.get(), found.st_size, most);
}

constexpr int fileFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

} // namespace

std::optional<QByteArray> read(const QString& path, qint64 most)
{
    if (path.isEmpty())
        return std::nullopt;
    if (path.startsWith(u':')) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.size() <= most ? std::optional(file.readAll()) : std::nullopt;
    }
    if (auto content = writer::pending(path))
        return content->size() <= most ? std::move(content) : std::nullopt;
    return readOpened(Descriptor(::open(QFile::encodeName(path).constData(), fileFlags)), most);
}

std::optional<QByteArray> readBelow(const QString& ground, const QString& path, qint64 most)
{
    const auto levels = levelsBelow(ground, path);
    if (!levels || levels->isEmpty())
        return std::nullopt;
    if (auto content = writer::pending(path))
        return content->size() <= most ? std::move(content) : std::nullopt;
    const auto folder = openFolder(ground, QFileInfo(QDir::cleanPath(path)).path(), Missing::Absent);
    if (!folder || !*folder)
        return std::nullopt;
    return readOpened(Descriptor(::openat(folder->get(), QFile::encodeName(levels->back()).constData(), fileFlags)),
                      most);
}

QStringList namesBelow(const QString& ground, const QString& folder)
{
    const auto opened = openFolder(ground, folder, Missing::Absent);
    const auto names = opened && *opened ? namesIn(opened->get()) : std::nullopt;
    QStringList found;
    for (const QByteArray& name : names.value_or(QList<QByteArray>()))
        found.append(QFile::decodeName(name));
    return found;
}

namespace writer {

// The content goes to a file of its own beside the path, which reaches the disk before it takes the path's place:
// against the end of the process and a power cut, the path holds the old content or the new, never an empty file.
// Then the folder's flush makes the new name last. The two flushes take about a millisecond each on an idle disk and
// much longer on a busy one, which only a file worth it waits for, and off the interface's thread.
bool writeWhole(const QString& path, const QByteArray& content, Lasting lasting)
{
    QTemporaryFile file(path + ".XXXXXX");
    file.setAutoRemove(true);
    if (!file.open() || !file.setPermissions(ownerOnly) || file.write(content) != content.size() || !file.flush() ||
        (lasting == Lasting::OldOrNew && ::fsync(int(file.handle())) != 0))
        return failed("write", path);
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return failed("write", path);
    file.setAutoRemove(false);
    if (lasting == Lasting::OldOrNew)
        syncFolder(QFileInfo(path).absolutePath());
    return true;
}

} // namespace writer

namespace {

bool onInterfaceThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// The answer comes through an object of the owner's thread that lives until it has come, whoever has gone by then.
std::function<void(bool)> relayedTo(QObject* owner, std::function<void(bool)> written)
{
    auto* relay = new QObject;
    relay->moveToThread(owner->thread());
    return [relay, owner = QPointer<QObject>(owner), written = std::move(written)](bool ok) {
        QMetaObject::invokeMethod(
            relay,
            [relay, owner, written, ok] {
                if (owner)
                    written(ok);
                relay->deleteLater();
            },
            Qt::QueuedConnection);
    };
}

} // namespace

bool write(const QString& path, const QByteArray& content, Lasting lasting, Returns returns)
{
    if (path.isEmpty() || !makePath(QFileInfo(path).path()))
        return failed("write", path);
    if (returns == Returns::OnDisk || lasting == Lasting::Refetched || !onInterfaceThread())
        return writer::now(path, content, lasting);
    writer::queue(path, content, lasting, {});
    return true;
}

void write(const QString& path, const QByteArray& content, QObject* owner, std::function<void(bool)> written)
{
    auto relayed = relayedTo(owner, std::move(written));
    if (path.isEmpty() || !makePath(QFileInfo(path).path()))
        return relayed(failed("write", path));
    writer::queue(path, content, Lasting::OldOrNew, std::move(relayed));
}

void finishWrites()
{
    writer::finish();
}

bool remove(const QString& path)
{
    writer::finish(path);
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

// Opened as it is: a link in the file's place is not written through, and a pipe is not waited on.
bool append(const QString& path, const QByteArray& content)
{
    writer::finish(path);
    if (!makePath(QFileInfo(path).path()))
        return failed("append to", path);
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
    struct stat found {};
    if (!file || ::fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode) || ::fchmod(file.get(), 0600) != 0)
        return failed("append to", path);
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t wrote = ::write(file.get(), content.constData() + written, size_t(content.size() - written));
        if (wrote < 0 && errno != EINTR)
            return failed("append to", path);
        written += std::max<ssize_t>(wrote, 0);
    }
    return true;
}

std::optional<QByteArray> readSealed(const QString& path, const QByteArray& key)
{
    const Json record = Json::parse(read(path, mostSealedBytes).value_or(QByteArray())).value_or(Json());
    const QByteArray cipher = QByteArray::fromBase64(record["data"].text().toLatin1());
    return record["signature"].text() == signatureOf(cipher, key) ? xxteaDecrypt(cipher, key) : std::nullopt;
}

bool writeSealed(const QString& path, const QByteArray& content, const QByteArray& key, Returns returns)
{
    const QByteArray cipher = xxteaEncrypt(content, key);
    const QJsonObject record{{"data", QString(cipher.toBase64())}, {"signature", signatureOf(cipher, key)}};
    return write(path, Json(record).encode(), Lasting::OldOrNew, returns);
}

QString nameFor(const QString& text)
{
    return text.toUtf8().toPercentEncoding({}, ".");
}

} // namespace quorvel::files
