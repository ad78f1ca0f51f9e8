// The hand-over to a table's scene once the server has seated the player, and invitations to a table.
#pragma once

#include "base/Lifetime.h"
#include "core/UserInfo.h"
#include "wire/Packet.h"

#include <deque>

namespace PrivateConfig_pb {
class UserLoginTableSuccessPB;
}

namespace quorvel {

struct Services;

// An invitation's `ext` as the server may write it: nothing without a whole table id that the wire can carry; a
// sender that is no player is 0, and a nick longer than its bound is cut.
std::optional<TableInvitation> readInvitation(const Json& ext);

class TableEntry : public Lifetime {
public:
    using JoinReply = PrivateConfig_pb::UserLoginTableSuccessPB;

    explicit TableEntry(Services& services) : m_services(services) {}

    void OnEnterGame(const JoinReply& reply);
    void onEnterRoomFail(const Packet* packet);
    void onInvitation(const Json& ext);

private:
    void OnEnterGameZJH(const JoinReply& reply);
    void showInviteDialog(const TableInvitation& invitation);
    void answerInvitation(const TableInvitation& invitation, bool accepted);

    Services& m_services;
    // An invitation shows one at a time; those that come meanwhile wait, in the order they came.
    bool m_isShowInvite = false;
    std::deque<TableInvitation> m_showInviteList;
};

} // namespace quorvel
