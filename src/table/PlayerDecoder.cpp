#include "table/PlayerDecoder.h"

#include "wire/Message.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {

PlayerInfo decodePlayer(const PrivateConfig_pb::UserBasePB& user, const SeatRing& ring)
{
    PlayerInfo player;
    player.uid = user.uid();
    player.money = user.money();
    player.winTimes = user.wintimes();
    player.playTimes = user.playtimes();
    player.offline = user.offline();
    player.nickName = fromWire(user.nickname());
    player.fid = fromWire(user.fid());
    player.sign = fromWire(user.sign());
    player.seatId = ring.seat(user.seatid());
    player.isPlay = user.isplay() != 0;
    player.isSee = user.issee() == 1 || user.issee() == 2 ? static_cast<Sight>(user.issee()) : Sight::Blind;
    player.betTotal = user.bettotal();
    player.isLose = user.islose() >= 0 && user.islose() <= 2 ? static_cast<Loss>(user.islose()) : Loss::Unmarked;
    player.level = user.level();
    player.valid = user.valid();
    player.sex = user.sex();
    player.svipLevel = user.sviplevel();
    return player;
}

} // namespace quorvel
