// Tells pictures by their content, decodes those from outside within limits, and checks and clears downloaded files.
#pragma once

#include <QImage>

#include <optional>

namespace quorvel::files {

bool isPng(QByteArrayView bytes);
bool isJpg(QByteArrayView bytes);
bool isTiff(QByteArrayView bytes);
bool isWebp(QByteArrayView bytes);
// "png", "jpg", "tiff" or "webp".
std::optional<QString> getPicType(QByteArrayView bytes);
std::optional<QString> readPicFileType(const QString& path);

inline constexpr qint64 maxPicturePixels = 4096 * 4096;
// As much as a download brings: a larger file is none that the client wrote, and is not read in.
inline constexpr qint64 maxPictureBytes = 8 << 20;

struct DecodedPicture {
    QImage image; // Null when the file is missing, of no known type, damaged, too large or of too many bytes.
    bool tooLarge = false;
};

DecodedPicture decodePicture(const QString& path);

// Two capital hexadecimal digits for each byte.
QString hex(const QByteArray& bytes);
// 32 small hexadecimal digits.
QString md5(const QString& text);
// Whether the file can be read and, when a code is given, the digest of its `hex` text equals that code.
bool checkFile(const QString& path, const std::optional<QString>& code = {});
// Whether the directory can be entered or made; its parent must exist.
bool checkDirOK(const QString& path);
// Empties the file first, when it is a regular file that the path itself names.
bool removeFile(const QString& path);
// Keeps the directories and follows no link; the directory lies in the ground, the writable directory.
void delAllFilesInDirectory(const QString& ground, const QString& path);

} // namespace quorvel::files
