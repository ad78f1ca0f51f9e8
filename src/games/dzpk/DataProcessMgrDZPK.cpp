/*
 * Joins the hold'em scene to the socket in both directions. The constructor registers the
 * listeners; a message that comes in is decoded into a record where it has one and passed straight
 * to a scene method, so no table state is kept here. Most listeners go through on(), which drops
 * messages until the scene has joined, while the snapshot is listened for directly because it is
 * what the others wait for. The senders each put one command on the hall connection and return
 * without touching the scene.
 */
#include "games/dzpk/DataProcessMgrDZPK.h"

#include "games/dzpk/Decoder.h"
#include "games/dzpk/GameScene_dzpk.h"
#include "routes/Shop.h"
#include "services/Services.h"
#include "wire/DzpkCommands.h"
#include "wire/GamePublic.pb.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/TexasHoldem.pb.h"

namespace quorvel::dzpk {

namespace pb = TexasHoldem_pb;

// Until the snapshot has come there is no table for a message to change.
template <class Message>
void DataProcessMgrDZPK::on(Command cmd, std::function<void(const Message&)> handler)
{
    // The join is tested as each message arrives, not when the listener is registered, so all
    // listeners can be set up before the snapshot. A message dropped here is not kept for later.
    m_services.link.listen<Message>(this, cmd, [this, handler = std::move(handler)](const Message& message) {
        if (m_scene.hasJoined())
            handler(message);
    });
}

// The handlers hold the scene by reference, so they must not outlive it; being a Lifetime of the
// scene and the owner of each listener ties them to it. Since on() takes a std::function, the
// message type cannot be deduced from the lambda and has to be named, and that type also picks the
// decode() overload.
DataProcessMgrDZPK::DataProcessMgrDZPK(Services& services, GameScene_dzpk& scene)
    : Lifetime(scene), m_services(services), m_scene(scene)
{
    on<pb::CMD_S_AddBetPB>(CMD::SUB_BET_BROAD_CMD, [&scene](const auto& m) { scene.onSocketOperation(decode(m)); });
    on<pb::CMD_S_GiveUpPB>(CMD::SUB_GIVE_UP_BROAD_CMD, [&scene](const auto& m) { scene.onSocketGiveUp(decode(m)); });
    on<pb::CMD_S_GameStartPB>(CMD::SUB_START_GAME_BROAD_CMD,
                              [&scene](const auto& m) { scene.onSocketStart(decode(m)); });
    // No record is made for this one: the scene gets the user id and the flag as they came.
    on<PrivateConfig_pb::UserOffline>(CMD::SERVER_OFFLINEICON,
                                      [&scene](const auto& m) { scene.onSocketOfflineIcon(m.uid(), m.flag()); });
    on<GamePublic_pb::TexasFlowPB>(CMD::SUB_GAME_END_BROAD_CMD,
                                   [&scene](const auto& m) { scene.onSocketGameEnd(decode(m)); });
    // Listeners set with listenFor take no message body and skip the join test, so this one also
    // acts before the snapshot has come.
    services.link.listenFor(this, CMD::SUB_BANKRUPT_CMD, [&scene] { scene.openQuickShop(); });
    services.link.listenFor(this, CMD::ZJH_SUB_SERVER_BANKRUPT_MONEY_LESS,
                            [&services] { services.ui.showToast(services.texts("chip_is_not_enough")); });
    on<pb::UserSitSuccessBroadPB>(CMD::SUB_USER_SIT_BROAD_CMD,
                                  [&scene](const auto& m) { scene.onSocketSitDown(decode(m)); });
    on<PrivateConfig_pb::UserChangeMoneyBroadPB>(CMD::ZJH_SUB_MONEY_CHANGE_RES,
                                                 [&scene](const auto& m) { scene.updateUserVip(decode(m)); });
    on<pb::CMD_S_SendCardPB>(CMD::SUB_SEND_CENTRE_CARD_CMD,
                             [&scene](const auto& m) { scene.onSendPublicCards(decode(m)); });
    // A second snapshot comes after a reconnection.
    services.link.listen<pb::UserLoginTableSuccessPB>(this, CMD::SUB_USER_JOIN_SUCC,
                                                      [&scene](const auto& m) { scene.onLoginSucc(decode(m)); });
    // The base reads the exit broadcast for every table; seats are freed by stand-ups.
    services.link.listenFor(this, CMD::SUB_EXIT_BROAD_CMD, [] {});
    // Not held back by the join test either, so an exit is answered even if no snapshot ever came.
    services.link.listenFor(this, CMD::SUB_EXIT_BACK_CMD, [&scene] { scene.onSocketSelfExit(); });
    on<pb::UserBasePB>(CMD::SUB_JOIN_BROAD_CMD, [&scene](const auto& m) { scene.playerEnter(decode(m)); });
    on<pb::UserStandUpBroadPB>(CMD::SUB_STANDUP_BROAD_CMD, [&scene](const auto& m) { scene.standUp(decode(m)); });
    // The type is passed on as a plain number, not checked against PreAction here.
    on<pb::CMD_CS_PreOperatePB>(CMD::SUB_S_PRE_OPERATE,
                                [&scene](const auto& m) { scene.onSocketPreOperation(m.preoperatetype()); });
    on<pb::CMD_S_AutoExchangeChipsPB>(CMD::SUB_S_AUTO_EXCHANGE_CHIPS,
                                      [&scene](const auto& m) { scene.autoExchangeChips(decode(m)); });
}

// Only asks for the seat. The outcome, a refusal included, comes back through
// SUB_USER_SIT_BROAD_CMD.
void DataProcessMgrDZPK::sendSitDown(Seat seat) const
{
    pb::UserRequestSitPB request;
    request.set_seatid(seat.number);
    m_services.hall(servicesKey()).send(sendRight(), CMD::SUB_USER_SIT_CMD, request);
}

// Check, call, raise and all-in share this one command and differ in the operate type; giving up
// has a command of its own.
void DataProcessMgrDZPK::sendBet(Operate type, Chips amount) const
{
    pb::CMD_C_AddBetPB request;
    request.set_operatetype(int(type));
    request.set_bet(amount);
    m_services.hall(servicesKey()).send(sendRight(), CMD::SUB_BET_CMD, request);
}

void DataProcessMgrDZPK::sendCheck() const
{
    sendBet(Operate::Check, 0);
}

// The message carries 0, not the price of the call, so the type alone tells the server what is
// meant.
void DataProcessMgrDZPK::sendCall() const
{
    sendBet(Operate::Call, 0);
}

// The amount goes out unchecked, so the caller must keep it within the stack and the table's
// rules.
void DataProcessMgrDZPK::sendRaise(Chips amount) const
{
    sendBet(Operate::Bet, amount);
}

void DataProcessMgrDZPK::sendAllin() const
{
    sendBet(Operate::AllIn, 0);
}

void DataProcessMgrDZPK::sendQipai() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::SUB_GIVE_UP_CMD);
}

void DataProcessMgrDZPK::sendPreOperation(PreAction type) const
{
    pb::CMD_CS_PreOperatePB request;
    request.set_preoperatetype(int(type));
    m_services.hall(servicesKey()).send(sendRight(), CMD::SUB_C_PRE_OPERATE, request);
}

void DataProcessMgrDZPK::SendExit() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_EXIT_CMD);
}

// Gives up the seat but not the table, for which SendExit has a separate command.
void DataProcessMgrDZPK::SendZhanQi() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::SUB_STANDUP_CMD);
}

void DataProcessMgrDZPK::SendChangeTable() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::SUB_CHANGE_TABLE_CMD);
}

// The response is handled by updateUserVip, and only once the table has been joined.
void DataProcessMgrDZPK::reqMoneyChange() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_MONEY_CHANGE_REQ);
}

} // namespace quorvel::dzpk
