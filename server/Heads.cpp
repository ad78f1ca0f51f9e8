#include "server/Heads.h"

#include "server/Portrait.h"
#include "server/Server.h"
#include "server/SignIn.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

namespace quorvel::server {
namespace {

enum Code { Success = 200, Refused = 400, NotSignedIn = 401 };

const QString folder = "head/";

QJsonObject refusal(int code, const QString& msg)
{
    return {{"code", code}, {"msg", msg}};
}

// Only names that the server gave, so that no request can reach past the folder.
bool isStoredName(const QString& name)
{
    static const QRegularExpression pattern(R"(^\d{1,12}-\d{1,9}\.png$)");
    return pattern.match(name).hasMatch();
}

// By the first bytes, whatever the post says the file is.
bool isPictureType(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff");
}

// The picture drawn anew, so that nothing of the upload but its pixels is kept. Nothing for what is no picture.
std::optional<QByteArray> storedPicture(const QByteArray& bytes)
{
    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source);
    // A phone's photo says which way up it was taken.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > Heads::largestSide || size.height() > Heads::largestSide)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (std::max(image.width(), image.height()) > Heads::storedSide)
        image = image.scaled(Heads::storedSide, Heads::storedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer stored;
    stored.open(QIODevice::WriteOnly);
    if (!image.save(&stored, "PNG"))
        return std::nullopt;
    return stored.data();
}

} // namespace

Heads::Heads(Server& server) : m_server(server), m_folder(server.options.pictureFolder)
{
    server.web.onUpload("user.upload", [this](const Query& form, const auto& file) { return upload(form, file); });
    server.web.onFolder(folder, [this](const QString& name) { return read(name); });
    for (Player* player : server.accounts.people())
        refresh(*player);
}

void Heads::refresh(Player& player) const
{
    const QString uploaded = player.extras["head"].toString();
    player.fid = isStoredName(uploaded) ? m_server.web.cdn() + folder + uploaded
                                        : m_server.web.cdn() + "face/" + portraitName(player.uid, player.sex);
}

QJsonObject Heads::upload(const Query& form, const std::optional<FilePart>& file)
{
    Player* player = m_server.accounts.find(form.integer("uid").value_or(0));
    if (!player || player->isBot || !SignIn::holdsToken(*player, form.value("token")))
        return refusal(NotSignedIn, "Sign in again");
    if (form.value("dir") != "face" || !file)
        return refusal(Refused, "No picture");
    if (file->bytes.size() > largestUpload)
        return refusal(Refused, "The picture is too large");
    const auto picture = isPictureType(file->bytes) ? storedPicture(file->bytes) : std::nullopt;
    if (!picture)
        return refusal(Refused, "A head picture is a PNG or a JPEG");

    // A new name for every picture, so that no cache keeps showing the old one.
    const int serial = player->extras["headSerial"].toInt() + 1;
    const QString name = QString("%1-%2.png").arg(player->uid).arg(serial);
    if (!write(name, *picture))
        return refusal(Refused, "The picture cannot be kept");
    remove(player->extras["head"].toString());
    player->extras["head"] = name;
    player->extras["headSerial"] = serial;
    refresh(*player);
    m_server.accounts.saveSoon();
    return {{"code", Success}, {"msg", ""}, {"data", QJsonObject{{"file", player->fid}}}};
}

std::optional<QByteArray> Heads::read(const QString& name) const
{
    if (!isStoredName(name))
        return std::nullopt;
    if (m_folder.isEmpty()) {
        const auto kept = m_kept.find(name);
        return kept == m_kept.end() ? std::nullopt : std::optional(kept->second);
    }
    QFile file(QDir(m_folder).filePath(name));
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Heads::write(const QString& name, const QByteArray& bytes)
{
    if (m_folder.isEmpty()) {
        m_kept[name] = bytes;
        return true;
    }
    QSaveFile file(QDir(m_folder).filePath(name));
    return QDir().mkpath(m_folder) && file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void Heads::remove(const QString& name)
{
    if (!isStoredName(name))
        return;
    if (m_folder.isEmpty())
        m_kept.erase(name);
    else
        QFile::remove(QDir(m_folder).filePath(name));
}

} // namespace quorvel::server
