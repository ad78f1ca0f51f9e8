// Pictures that people send: checked by their bytes, drawn anew, and kept in a folder of the server's or in memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace quorvel::server {

// By the first bytes, whatever the post says the file is: a PNG or a JPEG.
bool isPictureType(const QByteArray& bytes);

// The picture drawn anew as a PNG of at most `storedSide` pixels a side, so that nothing of the upload but its pixels
// is kept. Nothing for what is no picture, or one larger than `largestSide` a side.
std::optional<QByteArray> storedPicture(const QByteArray& bytes, int largestSide, int storedSide);

// Files under names that the caller has checked.
class PictureShelf {
public:
    // An empty folder keeps the pictures in memory, until the server ends.
    explicit PictureShelf(QString folder) : m_folder(std::move(folder)) {}

    std::optional<QByteArray> read(const QString& name) const;
    bool write(const QString& name, const QByteArray& bytes);
    void remove(const QString& name);

private:
    QString m_folder;
    std::map<QString, QByteArray> m_kept;
};

} // namespace quorvel::server
