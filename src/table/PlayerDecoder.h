// Turns the player entries of table messages into records.
#pragma once

#include "table/PlayerInfo.h"

namespace PrivateConfig_pb {
class UserBasePB;
}

namespace quorvel {

// A player on a seat that the table lacks counts as standing.
PlayerInfo decodePlayer(const PrivateConfig_pb::UserBasePB& user, const SeatRing& ring);

} // namespace quorvel
