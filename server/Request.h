// A web-API action that came over the hall socket, and the ways to answer it on its own command.
#pragma once

#include "server/Player.h"
#include "wire/Query.h"

namespace quorvel::server {

struct Request {
    Player& player;
    Command cmd;
    Query query;
    bool enveloped = false;

    // To an enveloped request: {code, msg, data}.
    void reply(const QJsonValue& data = QJsonObject()) const;
    void refuse(int code, const QString& msg = {}) const;
    // To a request to the friend service, whose replies have keys of their own.
    void replyWhole(const QJsonObject& body) const { player.send(jsonPacket(cmd, body)); }
    // To a bare request.
    void reply(const WireMessage& message) const { player.send(cmd, message); }
    // A failure reply, in either form.
    void fail(const QString& msg = {}) const { player.send(failureReply(cmd, msg)); }

    static Packet failureReply(Command cmd, const QString& msg);
};

// The query text of a packet in either form: an envelope begins with a byte that no query text does.
bool isEnveloped(const Packet& packet);
Query queryOf(const Packet& packet);

} // namespace quorvel::server
