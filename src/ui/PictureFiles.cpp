#include "ui/PictureFiles.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImageReader>

namespace quorvel::files {

bool isPng(QByteArrayView bytes)
{
    return bytes.size() >= 9 && bytes.startsWith("\x89PNG\r\n\x1A\n");
}

bool isJpg(QByteArrayView bytes)
{
    return bytes.size() >= 5 && bytes.startsWith("\xFF\xD8");
}

bool isTiff(QByteArrayView bytes)
{
    return bytes.size() >= 5 && (bytes.startsWith({"II*\0", 4}) || bytes.startsWith({"MM\0*", 4}));
}

bool isWebp(QByteArrayView bytes)
{
    return bytes.size() >= 13 && bytes.startsWith("RIFF") && bytes.sliced(8).startsWith("WEBP");
}

std::optional<QString> getPicType(QByteArrayView bytes)
{
    constexpr std::pair<const char*, bool (*)(QByteArrayView)> types[] = {
        {"png", isPng}, {"jpg", isJpg}, {"tiff", isTiff}, {"webp", isWebp}};
    for (const auto& [name, matches] : types) {
        if (matches(bytes))
            return name;
    }
    return std::nullopt;
}

std::optional<QString> readPicFileType(const QString& path)
{
    return getPicType(read(path).value_or(QByteArray()));
}

DecodedPicture decodePicture(const QString& path)
{
    QByteArray bytes = read(path).value_or(QByteArray());
    const auto type = getPicType(bytes);
    if (!type)
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, type->toLatin1());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    if (qint64(size.width()) * size.height() > maxPicturePixels)
        return {.tooLarge = true};
    return {.image = reader.read()};
}

QString hex(const QByteArray& bytes)
{
    return bytes.toHex().toUpper();
}

QString md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

bool checkFile(const QString& path, const std::optional<QString>& code)
{
    const auto content = read(path);
    return content && (!code || md5(hex(*content)) == *code);
}

bool checkDirOK(const QString& path)
{
    return isDirExist(path) ? QFileInfo(path).isExecutable() : !path.isEmpty() && QDir().mkdir(path);
}

bool removeFile(const QString& path)
{
    if (isFileExist(path) && !QFileInfo(path).isSymLink())
        QFile::resize(path, 0);
    return remove(path);
}

void delAllFilesInDirectory(const QString& path)
{
    if (path.isEmpty())
        return;
    for (QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
        QFile::remove(it.next());
}

} // namespace quorvel::files
