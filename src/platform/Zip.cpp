#include "platform/Zip.h"

#include "platform/Files.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QStorageInfo>

#include <zip.h>

#include <array>
#include <cstdio>
#include <ranges>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

bool refuse(const QString& reason)
{
    qInfo() << "Archive refused:" << reason;
    return false;
}

// An archive compiled into the program is read where Qt holds it, and nothing can change it. One on the disk is read,
// never mapped: a file cut short while it is unpacked then only reads short, where mapped bytes would end the
// process. A link, a pipe or a device in its place is not opened, so nothing waits on it.
zip_source_t* sourceOf(QFile& file)
{
    if (file.fileName().startsWith(u':')) {
        const uchar* bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
        return bytes ? zip_source_buffer_create(bytes, file.size(), 0, nullptr) : nullptr;
    }
    const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat found {};
    FILE* stream = descriptor >= 0 && ::fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode)
                       ? ::fdopen(descriptor, "rb")
                       : nullptr;
    if (!stream) {
        if (descriptor >= 0)
            ::close(descriptor);
        return nullptr;
    }
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, nullptr);
    if (!source)
        std::fclose(stream);
    return source;
}

Archive openArchive(QFile& file)
{
    zip_source_t* source = sourceOf(file);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive)
        zip_source_free(source);
    return {archive, zip_discard};
}

bool isSafeName(const QString& name)
{
    const bool hasDrive = name.size() > 1 && name[1] == u':';
    return !name.isEmpty() && !name.startsWith(u'/') && !hasDrive && !name.contains(u'\\') &&
           !name.split(u'/').contains("..");
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index)
{
    constexpr zip_uint32_t typeMask = 0170000, file = 0100000, folder = 0040000;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    const zip_uint32_t type = attributes >> 16 & typeMask;
    return type == 0 || type == file || type == folder;
}

// Counts the bytes that really come out, not those that the archive declares. Reading to the end tests the checksum.
bool extractFile(zip_t* archive, zip_uint64_t index, const QString& path, qint64& bytesLeft)
{
    const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    QFile file(path);
    if (!entry || !files::mkdir(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    std::array<char, 1 << 16> buffer;
    while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        if (count < 0 || (bytesLeft -= count) < 0 || file.write(buffer.data(), count) != count)
            return false;
    }
    // On the disk before the installation's renames put it in place: a power cut leaves the old file or the new.
    return file.flush() && ::fsync(file.handle()) == 0;
}

// Nothing when an entry's size is not declared. The sum cannot overflow, since each entry is tested on the way.
std::optional<qint64> declaredSize(zip_t* archive, zip_int64_t count)
{
    constexpr qint64 largest = qint64(1) << 50;
    qint64 total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size > largest)
            return std::nullopt;
        if ((total += qint64(stat.size)) > largest)
            return std::nullopt;
    }
    return total;
}

bool extract(const QString& archivePath, const QDir& staging, ZipLimits limits)
{
    QFile file(archivePath);
    const Archive archive = openArchive(file);
    if (!archive)
        return refuse("it is not a zip archive");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > limits.entries)
        return refuse("it has too many entries");
    const qint64 room = limits.freeBytes.value_or(QStorageInfo(staging.path()).bytesAvailable());
    const auto declared = declaredSize(archive.get(), count);
    if (!declared || *declared > std::min(limits.bytes, room))
        return refuse("it unpacks to more than the limit or the room on the disk allows");
    // An entry may inflate to more than it declares: what comes out in all is held to what the archive declared.
    qint64 bytesLeft = *declared;
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, 0));
        if (!isSafeName(name) || !isFileOrFolder(archive.get(), index))
            return refuse("unsafe entry " + name);
        const QString path = staging.path() + u'/' + name;
        if (!name.endsWith(u'/') && limits.kinds && !limits.kinds->contains(QFileInfo(name).suffix().toLower())) {
            qInfo() << "Archive entry skipped, of a kind that is not unpacked:" << name;
            continue;
        }
        if (!(name.endsWith(u'/') ? files::mkdir(path) : extractFile(archive.get(), index, path, bytesLeft)))
            return refuse("damaged, oversized or unwritable entry " + name);
    }
    return true;
}

// Moves a staged tree into place by renames alone, and can take every one of them back.
class Installation {
public:
    explicit Installation(QString replaced) : m_replaced(std::move(replaced)) {}

    bool merge(const QString& from, const QString& to)
    {
        const QFileInfo source(from), target(to);
        if (!target.exists() && !target.isSymLink())
            return move(from, to);
        // A link among the installed files is set aside like a file, and what it points to is never written.
        if (!target.isSymLink() && source.isDir() != target.isDir())
            return refuse("a file and a folder are both named " + to);
        if (!source.isDir() || target.isSymLink())
            return move(to, m_replaced + QString::number(m_moves.size())) && move(from, to);
        const QStringList names = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return std::ranges::all_of(names,
                                   [&](const QString& name) { return merge(from + u'/' + name, to + u'/' + name); });
    }

    void undo()
    {
        for (const auto& [from, to] : m_moves | std::views::reverse)
            QDir().rename(to, from);
    }

private:
    bool move(const QString& from, const QString& to)
    {
        if (!QDir().rename(from, to))
            return refuse("cannot move " + from);
        m_moves.emplace_back(from, to);
        return true;
    }

    QString m_replaced;
    std::vector<std::pair<QString, QString>> m_moves;
};

} // namespace

bool unpackZip(const QString& ground, const QString& directory, const QString& archive, ZipLimits limits)
{
    const QString destination = QDir::cleanPath(directory);
    const QString staging = destination + ".staging";
    const QString unpacked = staging + "/new";
    Installation installation(staging + "/old");
    const bool done = files::rmdir(ground, staging) && files::mkdirPrivate(ground, unpacked) &&
                      files::mkdirPrivate(ground, destination) && extract(archive, unpacked, limits) &&
                      installation.merge(unpacked, destination);
    if (!done)
        installation.undo();
    files::rmdir(ground, staging);
    return done;
}

void Unzipper::uncompressZip(Owner owner, const QString& directory, const QString& archive,
                             std::function<void(bool)> done, ZipLimits limits)
{
    const auto previous = m_jobs.empty() ? std::shared_future<void>() : m_jobs.back();
    auto report = [this, done = owner.guard(std::move(done))](bool worked) {
        m_jobs.pop_front();
        done(worked);
    };
    m_jobs.push_back(std::async(std::launch::async, [=, this, report = std::move(report)]() mutable {
        if (previous.valid())
            previous.wait();
        const bool worked = unpackZip(m_ground, directory, archive, limits);
        QMetaObject::invokeMethod(&m_gameThread, [worked, report = std::move(report)] { report(worked); });
    }));
}

} // namespace quorvel
