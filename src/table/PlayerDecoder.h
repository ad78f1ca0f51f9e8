// Turns the player entries of table messages into records.
#pragma once

#include "table/PlayerInfo.h"
#include "wire/Message.h"

namespace PrivateConfig_pb {
class UserBasePB;
}

namespace quorvel {

// What the three-card and the hold'em entries of a player share, read the one way for both: the player is dealt in
// only when the entry says 1, as nothing else that the entry may say means dealt in. A seat that the ring lacks
// counts as standing. The money, the bets and the marks of the hand are each game's own.
template <class Entry>
void decodePlayerBase(const Entry& user, const SeatRing& ring, PlayerInfo& player)
{
    player.uid = user.uid();
    player.winTimes = user.wintimes();
    player.playTimes = user.playtimes();
    player.offline = user.offline();
    player.nickName = fromWire(user.nickname());
    player.fid = fromWire(user.fid());
    player.sign = fromWire(user.sign());
    player.seatId = ring.seat(user.seatid());
    player.isPlay = user.isplay() == 1;
    player.betTotal = user.bettotal();
    player.level = user.level();
    player.valid = user.valid();
    player.sex = user.sex();
    player.svipLevel = user.sviplevel();
}

// A player on a seat that the table lacks counts as standing.
PlayerInfo decodePlayer(const PrivateConfig_pb::UserBasePB& user, const SeatRing& ring);

} // namespace quorvel
