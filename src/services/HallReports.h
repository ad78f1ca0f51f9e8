// Replies that concern the whole client: the balance, the SVIP state, the text configuration, and the games' errors.
#pragma once

#include "wire/Packet.h"

namespace PrivateConfig_pb {
class ReportErrorCode;
}

namespace quorvel {

struct Services;

// A reply that is refused, or lacks what it should carry, changes nothing.
class HallReports {
public:
    explicit HallReports(Services& services) : m_services(services) {}

    void onReceiverUserinfo(const Json& reply);
    void onReceiveUserSvip(const Json& reply);
    void onRecBroadcastText(const Json& reply);
    void onSocketPHPResponse(const Packet* packet);
    void onSocketZJHError(const PrivateConfig_pb::ReportErrorCode& report);

private:
    Services& m_services;
};

} // namespace quorvel
