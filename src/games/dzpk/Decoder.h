// Turns the hold'em messages into records. Seats outside 0..8 become no seat; extra cards are dropped.
#pragma once

#include "games/dzpk/Records.h"

namespace TexasHoldem_pb {
class UserBasePB;
class UserLoginTableSuccessPB;
class CMD_S_GameStartPB;
class CMD_S_AddBetPB;
class CMD_S_GiveUpPB;
class CMD_S_SendCardPB;
class UserSitSuccessBroadPB;
class UserStandUpBroadPB;
class CMD_S_AutoExchangeChipsPB;
class SelfOPeratePB;
} // namespace TexasHoldem_pb

namespace GamePublic_pb {
class TexasFlowPB;
}

namespace PrivateConfig_pb {
class UserChangeMoneyBroadPB;
}

namespace quorvel::dzpk {

// The chips shown at the seat are the stack less this hand's bets.
PlayerInfo decode(const TexasHoldem_pb::UserBasePB& user);
SelfOperate decode(const TexasHoldem_pb::SelfOPeratePB& own);
Snapshot decode(const TexasHoldem_pb::UserLoginTableSuccessPB& message);
Start decode(const TexasHoldem_pb::CMD_S_GameStartPB& message);
BetRecord decode(const TexasHoldem_pb::CMD_S_AddBetPB& message);
GiveUp decode(const TexasHoldem_pb::CMD_S_GiveUpPB& message);
StreetCards decode(const TexasHoldem_pb::CMD_S_SendCardPB& message);
GameResult decode(const GamePublic_pb::TexasFlowPB& message);
SitResult decode(const TexasHoldem_pb::UserSitSuccessBroadPB& message);
StandUpRecord decode(const TexasHoldem_pb::UserStandUpBroadPB& message);
TopUp decode(const TexasHoldem_pb::CMD_S_AutoExchangeChipsPB& message);
MoneyChange decode(const PrivateConfig_pb::UserChangeMoneyBroadPB& message);

} // namespace quorvel::dzpk
