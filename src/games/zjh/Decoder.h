// Checks what the server sent, once, so that nothing behind it has to.
#pragma once

#include "games/zjh/Messages.h"
#include "routes/Share.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel::zjh {

namespace pb = PrivateConfig_pb;

// Empty for a number that is no seat, so test the result before reading it.
std::optional<Seat> decodeSeat(int number);
// 0 to 2.
std::optional<int> decodeCardPosition(int position);

// The overloads share one name so that the message type alone selects the decoder.
Snapshot decode(const pb::UserLoginTableSuccessPB& message);
HandStart decode(const pb::StartGameBroadPB& message);
BetMade decode(const pb::UserBetBroadPB& message);
// The cards are all three or none; the type comes along in both cases.
ShownHand decode(const pb::UserSeeCardsBackPB& message);
Fold decode(const pb::UserGiveUpBroadPB& message);
Compare decode(const pb::UserCompareCardsBroadPB& message);
// The opponents come without repeats and without the all-in player's own seat.
AllInCompare decode(const pb::AutoCompareCardsBroadPB& message);
Settlement decode(const pb::GameEndBroadCastPB& message);
SeatsGiven decode(const pb::TickORSitBroadPB& message);
Exchange decode(const pb::UserChangeCardSuccPB& message);
MoneyAndVip decode(const pb::UserChangeMoneyBroadPB& message);
ShareData decode(const pb::ShareTipPB& message);

} // namespace quorvel::zjh
