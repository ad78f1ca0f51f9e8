/*
 * Builds JSON packets, and passes packets to a player's connection or drops them when there is
 * none.
 */
#include "server/Player.h"

#include "server/Connection.h"
#include "wire/Commands.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel::server {

Packet hallBroadcast(HallEvent event, QJsonObject fields)
{
    // Set here, it replaces any event that the caller put into the fields.
    fields["event"] = int(event);
    return jsonPacket(CMD::SERVER_HALL_BROADCAST, fields);
}

Packet jsonPacket(Command cmd, const QJsonObject& body, ContentType type)
{
    return Packet(cmd, Json(body).encode(), type);
}

void Player::send(const Packet& packet) const
{
    if (connection)
        connection->send(packet);
}

void Player::send(Command cmd, const WireMessage& message) const
{
    // Wrapped only after the check, so no Packet is built for a player without a connection.
    if (connection)
        connection->send(Packet(cmd, message));
}

void Player::refuse(int gameId, int code, const std::vector<qint64>& values) const
{
    PrivateConfig_pb::ReportErrorCode report;
    report.set_errcode(code);
    report.set_gameid(gameId);
    report.mutable_para()->Add(values.begin(), values.end());
    send(CMD::ZJH_SUB_REPORT_ERR_CODE, report);
}

} // namespace quorvel::server
