// The three ways in which the lobby sends a web-API action. They differ only while the connection is down.
#pragma once

#include "services/Services.h"

namespace quorvel::lobby {

// Bare: the query text is the body and a message of the lobby's schemas the reply. Dropped in silence.
template <class Reply>
void askBare(Services& services, Owner owner, Command cmd, const Query& query, DataProcessMgrBase::On<Reply> handler)
{
    services.hall.listen<Reply>(std::move(owner), cmd, std::move(handler));
    services.socket.sendPacketAndDelayCall(Packet::bare(cmd, query));
}

// Enveloped, and skipped in silence.
inline void askEnveloped(Services& services, Owner owner, Command cmd, const Query& query,
                         DataProcessMgrBase::On<Json> handler)
{
    services.hall.ask(std::move(owner), cmd, query, std::move(handler));
}

// Enveloped, and the player hears that the connection is down.
inline void askDirect(Services& services, Owner owner, Command cmd, const Query& query,
                      DataProcessMgrBase::On<Json> handler)
{
    services.hall.listenJson(std::move(owner), cmd, std::move(handler));
    services.socket.sendPacket(Packet::enveloped(cmd, query));
}

} // namespace quorvel::lobby
