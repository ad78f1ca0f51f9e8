/*
 * Takes an uploaded head picture, stores it under a fresh name and points the player's `fid` at
 * it. The name and a running serial live in the player's `extras`, and `refresh` derives the
 * address from them, so it must run after they change. `read` and `remove` pass on only names of
 * the form that `upload` makes.
 */
#include "server/Heads.h"

#include "server/Pictures.h"
#include "server/Portrait.h"
#include "server/Server.h"
#include "server/SignIn.h"

#include <QRegularExpression>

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
    // One to 12 digits, a dash, one to 9 digits and `.png`, as in `10023-4.png`. An empty name
    // fails, which is how a player without an upload is told apart.
    static const QRegularExpression pattern(R"(^\d{1,12}-\d{1,9}\.png$)");
    return pattern.match(name).hasMatch();
}

} // namespace

Heads::Heads(Server& server) : m_server(server), m_shelf(server.options.pictureFolder)
{
    server.web.onUpload("user.upload", [this](const Query& form, const auto& file) { return upload(form, file); });
    server.web.onFolder(folder, [this](const QString& name) { return read(name); });
    // Gives everybody an address at the start, worked out from what their `extras` hold.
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
    // Bots, unknown players and wrong tokens get the same answer. A missing uid is looked up as 0.
    Player* player = m_server.accounts.find(form.integer("uid").value_or(0));
    if (!player || player->isBot || !SignIn::holdsToken(*player, form.value("token")))
        return refusal(NotSignedIn, "Sign in again");
    if (form.value("dir") != "face" || !file)
        return refusal(Refused, "No picture");
    // Checked before the picture is decoded; exactly 2,097,152 bytes still pass.
    if (file->bytes.size() > largestUpload)
        return refusal(Refused, "The picture is too large");
    const auto picture = storedPicture(file->bytes, largestSide, storedSide);
    if (!picture)
        return refusal(Refused, "A head picture is a PNG or a JPEG");

    // A new name for every picture, so that no cache keeps showing the old one.
    const int serial = player->extras["headSerial"].toInt() + 1;
    // For uid 10023 with a stored serial of 3 this gives `10023-4.png`, a form that `isStoredName`
    // must go on accepting.
    const QString name = QString("%1-%2.png").arg(player->uid).arg(serial);
    // Written before the old picture is removed, so a failed write leaves the old file, name and
    // serial in use.
    if (!write(name, *picture))
        return refusal(Refused, "The picture cannot be kept");
    // On a first upload the old name is empty, and `remove` ignores it.
    remove(player->extras["head"].toString());
    player->extras["head"] = name;
    player->extras["headSerial"] = serial;
    refresh(*player);
    m_server.accounts.saveSoon();
    return {{"code", Success}, {"msg", ""}, {"data", QJsonObject{{"file", player->fid}}}};
}

std::optional<QByteArray> Heads::read(const QString& name) const
{
    return isStoredName(name) ? m_shelf.read(name) : std::nullopt;
}

bool Heads::write(const QString& name, const QByteArray& bytes)
{
    return m_shelf.write(name, bytes);
}

void Heads::remove(const QString& name)
{
    if (isStoredName(name))
        m_shelf.remove(name);
}

} // namespace quorvel::server
