/*
 * Reads two parts of the reply that comes before the login: the hall server's address and the news
 * of an update. A bad address yields no record at all, whereas the update news always yields one,
 * with newVersion false when there is nothing to offer.
 */
#include "routes/StartUp.h"

#include "routes/Read.h"

#include <QRegularExpression>

#include <utility>

namespace quorvel {
namespace {

bool isHost(const QString& host)
{
    // Names of letters, digits and hyphens between dots (an IPv4 address is one), or an IPv6 address.
    static const QRegularExpression name(
        R"(^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$)");
    static const QRegularExpression ipv6(R"(^[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*$)");
    // The name pattern limits each label to 63 characters but not the whole name, so the total
    // length is checked apart.
    return !host.isEmpty() && host.size() <= HallServer::longestHost &&
           (name.match(host).hasMatch() || ipv6.match(host).hasMatch());
}

} // namespace

std::optional<HallServer> HallServer::decode(const Json& data)
{
    const Json hall = data["svr"]["hall"].at(0);
    const QString host = hall.at(0).isText() ? hall.at(0).text() : QString();
    const auto port = intIn(hall.at(1), 1, 65535);
    if (!isHost(host) || !port)
        return std::nullopt;
    return HallServer{host, quint16(*port)};
}

std::optional<UpdateNews> UpdateNews::decode(const Json& upd)
{
    const Json newVer = upd["newVer"];
    return UpdateNews{newVer.isSet() && newVer.text() != "0" && newVer.value() != QJsonValue(false)};
}

} // namespace quorvel
