/*
 * Signs players in and out over their hall connections. A sign-in must get past the maintenance
 * check, is matched to an account by a credential or an earlier token, and must not be banned; it
 * then binds the connection to the player and ends the sessions that stood in the way. Credentials
 * and tokens are compared as SHA-256 digests, and the digest is what the player's record receives.
 * Other modules complete the reply through the replying signal before it is sent.
 */
#include "server/SignIn.h"

#include "server/Server.h"
#include "server/StartUp.h"
#include "wire/Commands.h"
#include "wire/packet.pb.h"

#include <QCryptographicHash>
#include <QUuid>

namespace quorvel::server {
namespace {

enum Code { Success = 200, Unknown = 201, Banned = 203 };
// These numbers arrive as "thirdid" and are hashed into each identity, so changing one would cut
// its players off from their accounts.
enum LoginType { Guest = 0, Facebook = 3, Line = 4 };

constexpr qint64 secondsPerDay = 24 * 60 * 60;
constexpr int lastDistrict = 11;

QByteArray digest(const QString& secret)
{
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool isByToken(const Query& query)
{
    return query.action() == "login.token";
}

// Somebody who is no longer looking at their table leaves it now, or as soon as the game lets them.
void abandonTable(Player& player)
{
    if (player.table && player.table->leave(player))
        player.table->drop(player);
}

} // namespace

SignIn::SignIn(Server& server) : m_server(server)
{
    server.hall.onOpenCommand(CMD::CLIENT_LOGIN,
                              [this](Connection& connection, const Packet& packet) { signIn(connection, packet); });
    server.hall.onOpenCommand(CMD::CLIENT_LOGINOUT, [this](Connection& connection, const Packet&) {
        signOut(connection);
        connection.send(Packet(CMD::SERVER_LOGINOUT_SUCCESS));
    });
}

// The login type is part of the digest, so the same credential under two types belongs to two
// accounts. An unknown identity opens an account at once.
Player& SignIn::account(int loginType, const QString& credential)
{
    const QByteArray identity = digest(fill("%d:%s", loginType, credential));
    const auto& people = m_server.accounts.people();
    const auto known = std::ranges::find(people, identity, &Player::identity);
    return known == people.end() ? m_server.accounts.open(identity, loginType) : **known;
}

bool SignIn::holdsToken(const Player& player, const QString& token)
{
    return !token.isEmpty() && !player.token.isEmpty() && digest(token) == player.token;
}

// Takes seconds since the epoch and only bars later sign-ins; ending a running session is left to
// evict.
void SignIn::ban(Player& player, qint64 until)
{
    player.bannedUntil = until;
    m_server.accounts.saveSoon();
}

void SignIn::evict(Player& player)
{
    // Sent before the close, while there is still a connection to carry it.
    player.send(CMD::SERVER_LOGIN_ELIMINATE);
    if (player.connection)
        m_server.hall.close(*player.connection);
}

void SignIn::signIn(Connection& connection, const Packet& packet)
{
    const Query query = queryOf(packet);
    const auto refuse = [&](QJsonObject reply) {
        reply["act"] = query.action();
        connection.send(jsonPacket(CMD::SERVER_LOGIN_FAILED, reply));
    };
    // Comes before identify, which could otherwise open an account during maintenance.
    if (const auto& maintenance = m_server.module<StartUp>().maintenance)
        return refuse(maintenance->reply());
    Player* player = identify(query);
    if (!player)
        return refuse({{"code", Unknown}, {"msg", "Sign in again"}});
    // The ban ends at the very second it names: until 1000, a sign-in at 999 is refused and one at
    // 1000 is let in.
    if (player->bannedUntil > m_server.clock.wallTime().toSecsSinceEpoch())
        return refuse(
            {{"code", Banned}, {"data", QJsonObject{{"uid", player->uid}, {"sealtime", player->bannedUntil}}}});
    // The district that the player chose on the device, which the profile shows as a flag.
    if (const auto envelope = isEnveloped(packet) ? packet.read<packet_pb::ClientPhpReq>() : std::nullopt;
        envelope && envelope->schanid() >= 1 && envelope->schanid() <= lastDistrict)
        player->extras["region"] = envelope->schanid();
    admit(connection, *player, query);
}

Player* SignIn::identify(const Query& query)
{
    if (isByToken(query)) {
        const auto& people = m_server.accounts.people();
        const auto holder = std::ranges::find(people, digest(query.value("token")), &Player::token);
        return holder == people.end() ? nullptr : *holder;
    }
    const std::map<qint64, QString> credentialKeys{{Guest, "imei"}, {Facebook, "access_token"}, {Line, "token"}};
    // A missing type counts as a guest, whose credential is "imei". An unlisted type, another
    // action or an empty credential identifies nobody.
    const auto key = credentialKeys.find(query.integer("thirdid").value_or(Guest));
    if (query.action() != "login.sign" || key == credentialKeys.end() || query.value(key->second).isEmpty())
        return nullptr;
    return &account(int(key->first), query.value(key->second));
}

void SignIn::admit(Connection& connection, Player& player, const Query& query)
{
    const bool byToken = isByToken(query);
    // The connection may carry another player, and this player may be on another connection; both
    // are ended before the two are joined. A repeated sign-in on the same connection skips this.
    if (connection.player() != &player) {
        signOut(connection);
        evict(player);
    }
    // A token means a reconnect, so the seat is kept for the rejoin below; a fresh sign-in gives
    // it up.
    if (!byToken)
        abandonTable(player);
    m_server.hall.attach(connection, player);

    // A token outlasts a reconnect, so that a reply lost on the way does not lock the player out.
    const QString token = byToken ? query.value("token") : QUuid::createUuid().toString(QUuid::Id128);
    player.token = digest(token);
    QJsonObject data = describe(player);
    data["token"] = token;
    // Read before the flag is set on the next line, so it is true at the first sign-in only.
    data["register"] = !player.extras["hasSignedIn"].toBool();
    player.extras["hasSignedIn"] = true;
    replying.notify(player, data);
    m_server.accounts.saveSoon();

    player.send(jsonPacket(CMD::SERVER_LOGIN_SUCCESS, {{"act", query.action()}, {"code", Success}, {"data", data}}));
    // Follows the success reply, so the client knows that it is signed in before the table speaks
    // to it.
    if (byToken && player.table)
        player.table->rejoin(player);
}

void SignIn::signOut(Connection& connection)
{
    Player* player = connection.player();
    if (!player)
        return;
    m_server.hall.detach(connection);
    // Without a stored token, the old one no longer signs in; the next sign-in needs the
    // credential.
    player->token.clear();
    player->extras["lastSeen"] = m_server.clock.wallTime().toSecsSinceEpoch();
    m_server.accounts.saveSoon();
    abandonTable(*player);
}

QJsonObject SignIn::describe(const Player& player) const
{
    const qint64 now = m_server.clock.wallTime().toSecsSinceEpoch();
    // "registerdays" counts from 1: 90,000 seconds after registering, it is 2.
    return {{"uid", player.uid},
            {"nick", player.nick},
            {"sex", player.sex},
            {"fid", player.fid},
            {"thirdid", player.loginType},
            {"regtime", QDateTime::fromSecsSinceEpoch(player.registeredAt).toString("yyyy-MM-dd")},
            {"registerdays", (now - player.registeredAt) / secondsPerDay + 1},
            {"roomid", player.table ? player.table->id() : 0},
            {"vip", QJsonObject{{"level", player.vipLevel}, {"valid", int(player.isVip())}}},
            {"score", player.score},
            {"friend_gold", Table::friendRequestFee},
            {"traindays", 0},
            {"first", 0},
            {"isPay", 0}};
}

} // namespace quorvel::server
