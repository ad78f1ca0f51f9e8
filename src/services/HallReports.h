// Replies that concern the whole client: the balance, the SVIP state, the text configuration, the games' errors and
// the service's stop.
#pragma once

#include "core/Config.h"
#include "wire/Packet.h"

#include <map>

namespace PrivateConfig_pb {
class ReportErrorCode;
class StopSvrMsgPB;
} // namespace PrivateConfig_pb

namespace quorvel {

struct Services;

// The notice that the service stops, which comes as a JSON object of texts by language name.
struct ServiceStop {
    static constexpr qsizetype mostLanguages = 8;
    static constexpr qsizetype longest = 300;

    // Those members that are texts, each cut to its bound; none when the notice is no JSON object.
    std::map<QString, QString> texts;

    bool operator==(const ServiceStop&) const = default;
    static ServiceStop decode(const std::string& notice);
    // Empty when the notice has none in that language.
    QString in(Language language) const;
};

// A reply that is refused, or lacks what it should carry, changes nothing.
class HallReports {
public:
    explicit HallReports(Services& services) : m_services(services) {}

    void onReceiverUserinfo(const Json& reply);
    void onReceiveUserSvip(const Json& reply);
    void onRecBroadcastText(const Json& reply);
    void onSocketPHPResponse(const Packet* packet);
    void onSocketZJHError(const PrivateConfig_pb::ReportErrorCode& report);
    // Wherever the player is, the notice leads to the login, once.
    void onStopService(const PrivateConfig_pb::StopSvrMsgPB& message);

private:
    Services& m_services;
};

} // namespace quorvel
