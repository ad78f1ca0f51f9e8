// Turns the table's messages into records. Entries that name an area, position or seat the table lacks are skipped.
#pragma once

#include "games/hundreds/Records.h"
#include "routes/Hundreds.h"
#include "wire/Hundreds.pb.h"

namespace quorvel::hundreds {

PlayerInfo decode(const Hundreds_pb::UserBasePB& user);
Snapshot decode(const Hundreds_pb::UserJoinTableSuccessPB& message);
Deal decode(const Hundreds_pb::StartGameBroadPB& message);
PhaseChange decode(const Hundreds_pb::GameStatusPB& message);
// Nothing without a bettor or an area.
std::optional<Bet> decode(const Hundreds_pb::UserBetBroadPB& message);
// A take-all or pay-all result sets every area's own result to match it.
Settlement decode(const Hundreds_pb::GameEndCommonSettlePB& message);
std::vector<MoneyChange> decode(const Hundreds_pb::ServerUpdateUserMoneyPB& message);
VipChange decode(const Hundreds_pb::UserChangeMoneyBroadPB& message);
PoolInfo decode(const Hundreds_pb::ServerColorPoolPB& message);
BankList decode(const Hundreds_pb::ServerBankListPB& message);
StandingPage decode(const Hundreds_pb::ServerUnSeatListPB& message);
// Newest first; an entry without values gives no row.
std::vector<TrendRow> decode(const Hundreds_pb::ServerLudanListPB& message);

} // namespace quorvel::hundreds
