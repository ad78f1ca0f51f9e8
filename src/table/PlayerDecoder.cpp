/*
 * Decodes a three-card player entry: decodePlayerBase reads the shared fields, then the money and
 * the marks of the hand are added here.
 */
#include "table/PlayerDecoder.h"

#include "wire/PrivateConfig.pb.h"

namespace quorvel {

PlayerInfo decodePlayer(const PrivateConfig_pb::UserBasePB& user, const SeatRing& ring)
{
    PlayerInfo player;
    decodePlayerBase(user, ring, player);
    player.money = user.money();
    // Checked before the cast, so no unnamed enum value arises: an issee of 5 becomes Blind, an
    // islose of 5 Unmarked, which inHand does not count as playing.
    player.isSee = user.issee() == 1 || user.issee() == 2 ? static_cast<Sight>(user.issee()) : Sight::Blind;
    player.isLose = user.islose() >= 0 && user.islose() <= 2 ? static_cast<Loss>(user.islose()) : Loss::Unmarked;
    return player;
}

} // namespace quorvel
