#include "platform/Files.h"

#include "base/Json.h"
#include "base/Xxtea.h"

#include <QDebug>
#include <QDir>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThreadPool>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <unistd.h>
#endif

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

bool openPrivately(QFileDevice& file, QIODevice::OpenMode mode)
{
    return makePath(QFileInfo(file.fileName()).path()) && file.open(mode) && file.setPermissions(ownerOnly);
}

QString signatureOf(const QByteArray& cipher, const QByteArray& key)
{
    return QMessageAuthenticationCode::hash(cipher, "seal:" + key, QCryptographicHash::Sha256).toHex();
}

} // namespace

// An empty path names nothing; Qt would also warn of it.
bool isFileExist(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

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

bool mkdirPrivate(const QString& path)
{
    return mkdir(path) && (QFile::setPermissions(path, ownerAll) || failed("protect", path));
}

bool rmdir(const QString& path)
{
    // Without the slash at its end, a link is seen as the link that it is.
    const QFileInfo root(QDir::cleanPath(path));
    if (!root.isDir())
        return true;
    const bool removed = root.isSymLink() ? QFile::remove(root.filePath()) : QDir(root.filePath()).removeRecursively();
    return removed || failed("remove", path);
}

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    return isFileExist(path) && file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

#ifdef Q_OS_UNIX
// The content goes to a file of its own beside the path, which then takes the path's place: against the end of the
// process that is whole. The flush to the disk, which a busy disk can make last hundreds of milliseconds, is left to a
// thread of the pool, so that no caller (the interface's thread among them) waits for it.
bool write(const QString& path, const QByteArray& content)
{
    QTemporaryFile file(path + ".XXXXXX");
    file.setAutoRemove(true);
    if (!makePath(QFileInfo(path).path()) || !file.open() || !file.setPermissions(ownerOnly) ||
        file.write(content) != content.size() || !file.flush())
        return failed("write", path);
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return failed("write", path);
    file.setAutoRemove(false);
    QThreadPool::globalInstance()->start([descriptor = ::dup(int(file.handle()))] {
        if (descriptor >= 0) {
            ::fsync(descriptor);
            ::close(descriptor);
        }
    });
    return true;
}
#else
bool write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return (openPrivately(file, QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) ||
           failed("write", path);
}
#endif

bool append(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return openPrivately(file, QIODevice::Append) && file.write(content) == content.size();
}

std::optional<QByteArray> readSealed(const QString& path, const QByteArray& key)
{
    const Json record = Json::parse(read(path).value_or(QByteArray())).value_or(Json());
    const QByteArray cipher = QByteArray::fromBase64(record["data"].text().toLatin1());
    return record["signature"].text() == signatureOf(cipher, key) ? xxteaDecrypt(cipher, key) : std::nullopt;
}

bool writeSealed(const QString& path, const QByteArray& content, const QByteArray& key)
{
    const QByteArray cipher = xxteaEncrypt(content, key);
    const QJsonObject record{{"data", QString(cipher.toBase64())}, {"signature", signatureOf(cipher, key)}};
    return write(path, Json(record).encode());
}

QString nameFor(const QString& text)
{
    return text.toUtf8().toPercentEncoding({}, ".");
}

} // namespace quorvel::files
