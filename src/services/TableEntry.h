// The hand-over to a table's scene once the server has seated the player, and invitations to a table.
#pragma once

#include "base/Lifetime.h"
#include "wire/Packet.h"

namespace PrivateConfig_pb {
class UserLoginTableSuccessPB;
}

namespace quorvel {

struct Services;

class TableEntry : public Lifetime {
public:
    using JoinReply = PrivateConfig_pb::UserLoginTableSuccessPB;

    explicit TableEntry(Services& services) : m_services(services) {}

    void OnEnterGame(const JoinReply& reply);
    void onEnterRoomFail(const Packet* packet);
    void onInvitation(const Json& ext);

private:
    void OnEnterGameZJH(const JoinReply& reply);
    void showInviteDialog(const Json& ext);
    void answerInvitation(const Json& ext, bool accepted);

    Services& m_services;
};

} // namespace quorvel
