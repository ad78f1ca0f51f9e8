#include "stage/KeptPictures.h"

#include "base/Fill.h"
#include "platform/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

constexpr QImage::Format keptFormat = QImage::Format_ARGB32_Premultiplied;
// Above the longest side that a texture is painted at, with its shadow.
constexpr quint32 longestSide = 8192;

// Before the pixels, row after row without gaps: the mark, the width, the height and the pixel format.
constexpr std::array<char, 4> mark{'Q', 'V', 'K', 'P'};
struct Header {
    std::array<char, 4> mark;
    quint32 width;
    quint32 height;
    quint32 format;
};

constexpr QLatin1StringView launchPrefix("launch-");
// Beside a set's pictures: the name and the painted size of each, one to a line.
constexpr QLatin1StringView indexName("index");
// Far above what the lines of one start's pictures take.
constexpr qint64 longestIndex = 256 << 10;

QString hashOf(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

// The names that the cleaners may remove: only those that this class gives.
bool isHash(QStringView name)
{
    return name.size() == 40 &&
           std::ranges::all_of(name, [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
}

bool isLaunchName(const QString& name)
{
    return name.startsWith(launchPrefix) && isHash(QStringView(name).sliced(launchPrefix.size()));
}

qsizetype bytesOf(QSize size)
{
    return qsizetype(size.width()) * size.height() * 4;
}

QByteArray contentOf(const QImage& image)
{
    const Header header{mark, quint32(image.width()), quint32(image.height()), quint32(image.format())};
    QByteArray content(reinterpret_cast<const char*>(&header), sizeof header);
    content.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return content;
}

// The picture of the file when it is one of exactly that size. The file is copied in, never mapped: a file cut short
// while it is read then only reads short, where mapped pixels would end the process.
QImage imageIn(const QString& ground, const QString& path, QSize size)
{
    if (size.isEmpty() || size.width() > int(longestSide) || size.height() > int(longestSide))
        return {};
    const qsizetype bytes = bytesOf(size);
    auto content = files::readBelow(ground, path, qint64(sizeof(Header)) + bytes);
    Header header{};
    if (!content || content->size() != qsizetype(sizeof header) + bytes)
        return {};
    std::memcpy(&header, content->constData(), sizeof header);
    if (header.mark != mark || header.format != quint32(keptFormat) || header.width != quint32(size.width()) ||
        header.height != quint32(size.height()))
        return {};
    // Rows of 32-bit pixels have no gaps. The pixels stay where they were read to, behind the header.
    auto* owner = new QByteArray(std::move(*content));
    return QImage(
        reinterpret_cast<const uchar*>(owner->constData()) + sizeof header, size.width(), size.height(),
        qsizetype(size.width()) * 4, keptFormat, [](void* held) { delete static_cast<QByteArray*>(held); }, owner);
}

// Whether the file holds a picture of that size, by its header and its length alone, without reading the pixels.
bool holds(const QString& path, QSize size)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat found {};
    Header header{};
    const bool holding = ::fstat(file, &found) == 0 && S_ISREG(found.st_mode) &&
                         found.st_size == qint64(sizeof header) + bytesOf(size) &&
                         ::pread(file, &header, sizeof header, 0) == ssize_t(sizeof header) && header.mark == mark &&
                         header.format == quint32(keptFormat) && header.width == quint32(size.width()) &&
                         header.height == quint32(size.height());
    ::close(file);
    return holding;
}

// The set's pictures by name, with their sizes; nothing when the index is damaged or promises more than a start keeps.
QHash<QString, QSize> indexIn(const QString& path)
{
    QHash<QString, QSize> found;
    qsizetype bytes = 0;
    for (const QByteArray& line : files::read(path, longestIndex).value_or(QByteArray()).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (line.isEmpty())
            continue;
        bool wide = false, high = false;
        const QSize size(fields.value(1).toInt(&wide), fields.value(2).toInt(&high));
        const QString name = QString::fromLatin1(fields.value(0));
        if (fields.size() != 3 || !wide || !high || !isHash(name) || size.isEmpty() ||
            size.width() > int(longestSide) || size.height() > int(longestSide) ||
            (bytes += bytesOf(size)) > KeptPictures::mostBytes)
            return {};
        found.insert(name, size);
    }
    return found;
}

QByteArray indexOf(const QHash<QString, QImage>& pictures)
{
    QByteArray index;
    for (auto each = pictures.cbegin(); each != pictures.cend(); ++each)
        index += fill("%s %d %d\n", QFileInfo(each.key()).fileName(), each->width(), each->height()).toLatin1();
    return index;
}

} // namespace

KeptPictures::~KeptPictures()
{
    if (m_writing.valid())
        m_writing.wait();
}

void KeptPictures::open(const QString& ground, const QString& folder, const QString& edition)
{
    if (m_writing.valid())
        m_writing.wait();
    close();
    // Made anew when a link stands in its place, so that nothing is found, kept or removed where the link points.
    if (!files::mkdirPrivate(ground, folder))
        return;
    m_ground = ground;
    m_folder = QDir(folder).absolutePath() + u'/';
    m_set = hashOf(edition);
    m_launchFolder = m_folder;
    m_launchFile = m_folder + launchPrefix + m_set;
    m_found = indexIn(m_folder + m_set + u'/' + indexName);
}

QString KeptPictures::pathOf(const QString& key) const
{
    return m_folder + m_set + u'/' + hashOf(key);
}

QImage KeptPictures::find(const QString& key) const
{
    if (!isOpen() || !lasts(key))
        return {};
    const auto found = m_found.constFind(hashOf(key));
    return found == m_found.cend() ? QImage() : imageIn(m_ground, pathOf(key), *found);
}

void KeptPictures::painted(const QString& key, const QImage& image)
{
    if (!isOpen() || !lasts(key) || image.format() != keptFormat || image.isNull() ||
        image.width() > int(longestSide) || image.height() > int(longestSide) ||
        m_paintedBytes + image.sizeInBytes() > mostBytes)
        return;
    m_paintedBytes += image.sizeInBytes() - m_painted.value(key).sizeInBytes();
    m_painted.insert(key, image);
}

void KeptPictures::firstFrameShown()
{
    if (!isOpen())
        return;
    if (m_painted.isEmpty()) {
        close();
        return;
    }
    QHash<QString, QImage> pictures;
    for (auto each = m_painted.cbegin(); each != m_painted.cend(); ++each)
        pictures.insert(pathOf(each.key()), each.value());
    // The task's own copy of the pixels goes once they are written: the future holds the task until it is replaced.
    m_writing = std::async(
        std::launch::async, [ground = m_ground, folder = m_folder, set = m_set, kept = std::move(pictures)]() mutable {
            const QHash<QString, QImage> pictures = std::exchange(kept, {});
            // A picture that a power cut damages is painted again, so none of these waits for the disk.
            // Only the newest edition's set is of use; whatever else lies in the folder is not this class's to remove.
            files::removeOwn(ground, folder, [&](const QString& name) { return isHash(name) && name != set; });
            if (!files::mkdirPrivate(ground, folder + set))
                return;
            for (auto each = pictures.cbegin(); each != pictures.cend(); ++each)
                files::write(each.key(), contentOf(each.value()), files::Lasting::Refetched);
            files::write(folder + set + u'/' + indexName, indexOf(pictures), files::Lasting::Refetched);
        });
    close();
}

QImage KeptPictures::launchPicture(const QString& ground, const QString& folder, QSize pixels)
{
    // Listed and read without following a link, which would show a picture from elsewhere.
    const QDir directory(folder);
    for (const QString& name : files::namesBelow(ground, folder)) {
        if (!isLaunchName(name))
            continue;
        if (QImage picture = imageIn(ground, directory.filePath(name), pixels); !picture.isNull())
            return picture;
    }
    return {};
}

bool KeptPictures::lacksLaunchPicture(QSize pixels) const
{
    return !m_launchFile.isEmpty() && !holds(m_launchFile, pixels);
}

void KeptPictures::keepLaunchPicture(const QImage& screen)
{
    if (m_launchFile.isEmpty() || screen.isNull() || screen.width() > int(longestSide) ||
        screen.height() > int(longestSide))
        return;
    if (m_writing.valid())
        m_writing.wait();
    QImage picture = screen.convertToFormat(keptFormat);
    picture.setDevicePixelRatio(1);
    m_writing = std::async(std::launch::async, [ground = m_ground, folder = m_launchFolder, file = m_launchFile,
                                                kept = std::move(picture)]() mutable {
        const QImage picture = std::exchange(kept, {});
        const QString own = QFileInfo(file).fileName();
        files::removeOwn(ground, folder, [&](const QString& name) { return isLaunchName(name) && name != own; });
        if (files::mkdirPrivate(ground, folder))
            files::write(file, contentOf(picture), files::Lasting::Refetched);
    });
}

void KeptPictures::close()
{
    m_folder.clear();
    m_set.clear();
    m_found.clear();
    m_painted.clear();
    m_paintedBytes = 0;
}

} // namespace quorvel
