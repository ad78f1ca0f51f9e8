/*
 * Wraps answers in a body of code, msg and data, and takes the query text out of a packet in
 * either form. Failure replies differ from refusals in going out under a content type of their
 * own.
 */
#include "server/Request.h"

#include "wire/packet.pb.h"

namespace quorvel::server {

void Request::reply(const QJsonValue& data) const
{
    replyWhole({{"code", 200}, {"msg", ""}, {"data", data}});
}

void Request::refuse(int code, const QString& msg) const
{
    replyWhole({{"code", code}, {"msg", msg}, {"data", QJsonObject()}});
}

Packet Request::failureReply(Command cmd, const QString& msg)
{
    return jsonPacket(cmd, {{"code", 400}, {"status", 1}, {"msg", msg}}, ContentType::Failure);
}

bool isEnveloped(const Packet& packet)
{
    // Protobuf's tag for field 1 with a length before its value: 1 * 8 + 2 = 10.
    constexpr char tagOfData = 0x0a;
    return packet.readPb().startsWith(tagOfData);
}

Query queryOf(const Packet& packet)
{
    if (!isEnveloped(packet))
        return Query::parse(packet.readPb());
    // An envelope that cannot be parsed gives an empty query.
    const auto envelope = packet.read<packet_pb::ClientPhpReq>();
    return envelope ? Query::parse(QByteArray::fromStdString(envelope->data())) : Query();
}

} // namespace quorvel::server
