/*
 * Recognises a picture by its first bytes, whatever the file's name says, and decodes it only once
 * its type, byte count and pixel count have passed. The other functions compare a file's digest
 * with a given code, and make or clear directories and files.
 */
#include "ui/PictureFiles.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The lengths are given because each mark holds a zero byte, at which a plain C string would
    // end. II is the little-endian form, MM the big-endian one.
    return bytes.size() >= 5 && (bytes.startsWith({"II*\0", 4}) || bytes.startsWith({"MM\0*", 4}));
}

bool isWebp(QByteArrayView bytes)
{
    // Bytes 4 to 7 hold a size and are passed over. The length check comes first, as slicing at 8
    // needs that many bytes.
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
    QByteArray bytes = read(path, maxPictureBytes).value_or(QByteArray());
    const auto type = getPicType(bytes);
    if (!type)
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, type->toLatin1());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    // Checked before the pixels are decoded, so that a small file cannot call for a huge image.
    // The product is taken in 64 bits, as 65536 × 65536 would overflow an int; exactly 4096 × 4096
    // still passes.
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
    // The digest is of the hexadecimal text, not of the bytes: 0A FF is hashed as the four
    // characters "0AFF". The comparison is exact, so a code written in capitals does not match.
    return content && (!code || md5(hex(*content)) == *code);
}

bool checkDirOK(const QString& path)
{
    return isDirExist(path) ? QFileInfo(path).isExecutable() : !path.isEmpty() && QDir().mkdir(path);
}

bool removeFile(const QString& path)
{
    // Opened as it is, so that neither a link's target nor a pipe is emptied, and nothing waits on a pipe.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat found {};
    if (file >= 0) {
        // Asked of the open descriptor, so the file tested is the very one emptied. Whether this
        // succeeds does not matter to the result, which is that of the removal.
        if (::fstat(file, &found) == 0 && S_ISREG(found.st_mode))
            ::ftruncate(file, 0);
        ::close(file);
    }
    return remove(path);
}

void delAllFilesInDirectory(const QString& ground, const QString& path)
{
    if (!path.isEmpty())
        removeFiles(ground, path);
}

} // namespace quorvel::files
