#include "stage/KeptPictures.h"

#include "platform/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <array>
#include <memory>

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

QString hashOf(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

QByteArray contentOf(const QImage& image)
{
    const Header header{mark, quint32(image.width()), quint32(image.height()), quint32(image.format())};
    QByteArray content(reinterpret_cast<const char*>(&header), sizeof header);
    content.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return content;
}

// The pixels stay in the file, mapped: a start copies none of them, and the pages that it reads are those that the
// system already holds. Pictures are only ever replaced whole, by another file, so a mapped one never changes.
QImage imageIn(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    Header header{};
    if (!file->open(QIODevice::ReadOnly) ||
        file->read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header))
        return {};
    if (header.mark != mark || header.format != quint32(keptFormat) || header.width == 0 || header.height == 0 ||
        header.width > longestSide || header.height > longestSide)
        return {};
    // Rows of 32-bit pixels have no gaps, so the file holds exactly this.
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    const qsizetype bytes = rowBytes * header.height;
    if (file->size() != qint64(sizeof header) + bytes)
        return {};
    uchar* pixels = file->map(sizeof header, bytes, QFileDevice::MapPrivateOption);
    if (!pixels)
        return {};
    QFile* owner = file.release();
    return QImage(
        pixels, int(header.width), int(header.height), rowBytes, keptFormat,
        [](void* mapped) { delete static_cast<QFile*>(mapped); }, owner);
}

} // namespace

KeptPictures::~KeptPictures()
{
    if (m_writing.valid())
        m_writing.wait();
}

void KeptPictures::open(const QString& folder, const QString& edition)
{
    if (m_writing.valid())
        m_writing.wait();
    close();
    m_folder = QDir(folder).absolutePath() + u'/';
    m_set = hashOf(edition);
    m_launchFolder = m_folder;
    m_launchFile = m_folder + launchPrefix + m_set;
    const QStringList found = QDir(m_folder + m_set).entryList(QDir::Files);
    m_found = QSet<QString>(found.begin(), found.end());
}

QString KeptPictures::pathOf(const QString& key) const
{
    return m_folder + m_set + u'/' + hashOf(key);
}

QImage KeptPictures::find(const QString& key) const
{
    if (!isOpen() || !lasts(key) || !m_found.contains(hashOf(key)))
        return {};
    return imageIn(pathOf(key));
}

void KeptPictures::painted(const QString& key, const QImage& image)
{
    if (!isOpen() || !lasts(key) || image.format() != keptFormat || image.isNull() ||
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
    m_writing = std::async(std::launch::async, [folder = m_folder, set = m_set, kept = std::move(pictures)]() mutable {
        const QHash<QString, QImage> pictures = std::exchange(kept, {});
        // Only the newest edition's set is of use.
        for (const QString& other : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (other != set)
                files::rmdir(folder + other);
        }
        files::mkdirPrivate(folder + set);
        for (auto each = pictures.cbegin(); each != pictures.cend(); ++each)
            files::write(each.key(), contentOf(each.value()));
    });
    close();
}

QImage KeptPictures::launchPicture(const QString& folder, QSize pixels)
{
    const QDir directory(folder);
    for (const QString& name : directory.entryList({launchPrefix + u'*'}, QDir::Files)) {
        const QImage picture = imageIn(directory.filePath(name));
        if (picture.size() == pixels)
            return picture;
    }
    return {};
}

bool KeptPictures::lacksLaunchPicture(QSize pixels) const
{
    return !m_launchFile.isEmpty() && imageIn(m_launchFile).size() != pixels;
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
    m_writing = std::async(std::launch::async,
                           [folder = m_launchFolder, file = m_launchFile, kept = std::move(picture)]() mutable {
                               const QImage picture = std::exchange(kept, {});
                               files::mkdirPrivate(folder);
                               for (const QString& name : QDir(folder).entryList({launchPrefix + u'*'}, QDir::Files)) {
                                   if (folder + name != file)
                                       QFile::remove(folder + name);
                               }
                               files::write(file, contentOf(picture));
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
