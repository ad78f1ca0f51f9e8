/*
 * Checks a picture and redraws it as a PNG, and separately stores bytes by name in a folder or,
 * without one, in a map. storedPicture and PictureShelf do not call each other, so checking before
 * a write is left to the caller.
 */
#include "server/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

namespace quorvel::server {

bool isPictureType(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff");
}

std::optional<QByteArray> storedPicture(const QByteArray& bytes, int largestSide, int storedSide)
{
    if (!isPictureType(bytes))
        return std::nullopt;
    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source);
    // A phone's photo says which way up it was taken.
    reader.setAutoTransform(true);
    // The size is asked for before decoding, so an oversized picture is turned away before its
    // pixels take up memory. Both sides have the same limit, so a photo still to be turned is
    // judged alike.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largestSide || size.height() > largestSide)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Only shrinks: with a storedSide of 400, 1600 by 1200 becomes 400 by 300, and 300 by 200
    // stays.
    if (std::max(image.width(), image.height()) > storedSide)
        image = image.scaled(storedSide, storedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer stored;
    stored.open(QIODevice::WriteOnly);
    if (!image.save(&stored, "PNG"))
        return std::nullopt;
    return stored.data();
}

std::optional<QByteArray> PictureShelf::read(const QString& name) const
{
    if (m_folder.isEmpty()) {
        const auto kept = m_kept.find(name);
        return kept == m_kept.end() ? std::nullopt : std::optional(kept->second);
    }
    QFile file(QDir(m_folder).filePath(name));
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool PictureShelf::write(const QString& name, const QByteArray& bytes)
{
    if (m_folder.isEmpty()) {
        m_kept[name] = bytes;
        return true;
    }
    // QSaveFile replaces the old file only at commit, so a failed write leaves the earlier picture
    // in place.
    QSaveFile file(QDir(m_folder).filePath(name));
    return QDir().mkpath(m_folder) && file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void PictureShelf::remove(const QString& name)
{
    if (m_folder.isEmpty())
        m_kept.erase(name);
    else
        QFile::remove(QDir(m_folder).filePath(name));
}

} // namespace quorvel::server
