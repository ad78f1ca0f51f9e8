/*
 * Joins the table's socket commands to the scene in both directions. The constructor registers a
 * handler for each command, and most of these decode the message and pass the result to one scene
 * method, so game rules stay out of this class. The senders work the other way: each one builds a
 * request where the command needs one and sends it over the table's connection.
 */
#include "games/zjh/DataProcessMgrZJH.h"

#include "games/zjh/Decoder.h"
#include "games/zjh/GameScene_jindian.h"
#include "services/Services.h"
#include "wire/ZjhCommands.h"

namespace quorvel::zjh {

using namespace PrivateConfig_pb;

// The message type has to be named at each call, because it cannot be deduced from a lambda that
// is converted to std::function.
template <class Message>
void DataProcessMgrZJH::on(Command cmd, std::function<void(const Message&)> handler)
{
    // Passing this as the listener ties the handler to the object's lifetime, which is what lets
    // the handlers hold the scene by reference.
    m_services.link.listen<Message>(this, cmd, std::move(handler));
}

DataProcessMgrZJH::DataProcessMgrZJH(Services& services, GameScene_jindian& scene)
    : Lifetime(scene), m_services(services), m_scene(scene)
{
    // The static type of the message picks the decode overload, so the type named here must be the
    // one the command carries.
    on<UserBetBroadPB>(CMD::ZJH_SUB_BET_BROAD_CMD,
                       [&scene](const auto& message) { scene.onSocketXiaZhu(decode(message)); });
    on<UserSeeCardsBroadPB>(CMD::ZJH_SUB_SEE_CARDS_BROAD_CMD, [&scene](const auto& message) {
        // A number that is no seat at this table drops the message, and the scene is not told.
        if (const auto seat = decodeSeat(message.theseat()))
            scene.onSocketKanPai(*seat);
    });
    on<UserSeeCardsBackPB>(CMD::ZJH_SUB_SEE_CARDS_BACK_CMD,
                           [&scene](const auto& message) { scene.onSocketKanPaiDan(decode(message)); });
    on<UserCompareCardsBroadPB>(CMD::ZJH_SUB_COMPARE_CARDS_BROAD_CMD,
                                [&scene](const auto& message) { scene.onSocketBiPai(decode(message)); });
    on<UserGiveUpBroadPB>(CMD::ZJH_SUB_GIVE_UP_BROAD_CMD,
                          [&scene](const auto& message) { scene.onSocketQiPai(decode(message)); });
    on<AutoCompareCardsBroadPB>(CMD::ZJH_SUB_AUTO_COMPARE_BROAD_CMD,
                                [&scene](const auto& message) { scene.onSocketAutoBiPai(decode(message)); });
    on<StartGameBroadPB>(CMD::ZJH_SUB_START_GAME_BROAD_CMD,
                         [&scene](const auto& message) { scene.onSocketStart(decode(message)); });
    // An end of hand that carries nothing still clears the table.
    takePackets(services.hall(servicesKey()), this, CMD::ZJH_SUB_BROAD_GAME_END_CMD, [&scene](const Packet* packet) {
        // A missing packet, a failure and an empty body all end as nullopt, and then the table is
        // reset in place of showing a settlement. The null test has to stand first, since the
        // others go through the pointer.
        const auto message = packet && !packet->isFailure() && !packet->readPb().isEmpty()
                                 ? packet->read<GameEndBroadCastPB>()
                                 : std::nullopt;
        if (message)
            scene.onSocketJieSuan(decode(*message));
        else
            scene.reSetData();
    });
    // A negative queue number is raised to 0, so the scene never gets one below that.
    on<UserSitBackPB>(CMD::ZJH_SUB_USER_SIT_BACK_CMD,
                      [&scene](const auto& message) { scene.onSocketAutoSit(std::max(message.queuenum(), 0)); });
    on<TickORSitBroadPB>(CMD::ZJH_SUB_TICK_OR_SIT_BROAD_CMD,
                         [&scene](const auto& message) { scene.onSocketGameEndAutoSit(decode(message)); });
    // Both values go on as they came, without a decoder.
    on<UserOffline>(CMD::SERVER_OFFLINEICON,
                    [&scene](const auto& message) { scene.onSocketOfflineIcon(message.uid(), message.flag()); });
    on<UserChangeMoneyBroadPB>(CMD::ZJH_SUB_MONEY_CHANGE_RES,
                               [&scene](const auto& message) { scene.updateUserVip(decode(message)); });
    on<ShareTipPB>(CMD::ZJH_SUB_SHARE_TIP_CARDS,
                   [&scene](const auto& message) { scene.onReceiveGameShare(decode(message)); });
    // Only 1 switches it on; 0 and any other number switch it off.
    on<UserAllCustodyPB>(CMD::ZJH_SUB_ALL_CUSTODY,
                         [&scene](const auto& message) { scene.showAllCustody(message.isenable() == 1); });
    on<UserRemandChangeCard>(CMD::SERVER_INTRODUCECARDS, [&scene](const auto& message) {
        // The server counts the cards from 0 and the scene's slots count from 1, so position 2
        // reaches the scene as 3. Positions outside 0 to 2 are dropped.
        if (const auto position = decodeCardPosition(message.remandcard()))
            scene.onSocketRemandCards(*position + 1);
    });
    on<UserChangeCardSuccPB>(CMD::SERVER_CHANGECARDSUCCESS,
                             [&scene](const auto& message) { scene.onSocketChangeCardsSuccess(decode(message)); });
    on<JokerCardPB>(CMD::SERVER_SHOWLAIZI, [&scene](const auto& message) { scene.showLaizi(Card(message.joker())); });
    // This one only goes to the log; the table does not change.
    on<GameEndUserPB>(CMD::ZJH_SUB_BROAD_FORWARD_USER, [&services](const auto& message) {
        services.log.d("Forward", QString::number(message.wintotal()));
    });
    // The two commands below are acted on by their arrival alone, so their handlers take no
    // message.
    services.link.listenFor(this, CMD::ZJH_SUB_BANKRUPT_CMD, [&scene] { scene.openQuickShop(); });
    services.link.listenFor(this, CMD::ZJH_SUB_SERVER_BANKRUPT_MONEY_LESS,
                            [&services] { services.ui.showToast(services.texts("chip_is_not_enough")); });
    // The server tells these, and the table has nothing to show for them.
    for (const Command cmd : {CMD::SERVER_CHANGECARDFALSE, CMD::ZJH_SUB_GAME_END_BROAD_CMD, CMD::SERVER_RECONNECT})
        services.link.listenFor(this, cmd, [] {});
}

void DataProcessMgrZJH::sendSitDown() const
{
    // The connection is looked up at each send and not kept, here and in the other senders.
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_USER_SIT_CMD);
}

void DataProcessMgrZJH::sendJiaZhu(Bet bet) const
{
    // The amount and its multiple travel together. Nothing is compared with the player's money
    // here, so that has to be settled before the call, as autoFollowBet does for its own bets.
    UserBetPB request;
    request.set_betnum(bet.amount);
    request.set_times(bet.multiple);
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_BET_CMD, request);
}

void DataProcessMgrZJH::sendKanPai() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_SEE_CARDS_CMD);
}

void DataProcessMgrZJH::sendBiPai(Seat seat) const
{
    UserCompareCarsPB request;
    // The request names the table seat, not the view it is drawn at; a caller that starts from a
    // view must translate it first.
    request.set_seatid(seat.number);
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_COMPARE_CARDS_CMD, request);
}

void DataProcessMgrZJH::sendQipai() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_GIVE_UP_CMD);
}

void DataProcessMgrZJH::SendExit() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_EXIT_CMD);
}

void DataProcessMgrZJH::SendZhanQi() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_STANDUP_CMD);
}

void DataProcessMgrZJH::SendChangeTable() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_CHANGE_TABLE_CMD);
}

void DataProcessMgrZJH::reqMoneyChange() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::ZJH_SUB_MONEY_CHANGE_REQ);
}

void DataProcessMgrZJH::SendRemandCard(int changeCard) const
{
    UserChangeCardPB request;
    // Counted from 0, unlike the slot names on the panel: a tap on Image_card_3 arrives here as 2.
    request.set_changecard(changeCard);
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_CHANGECARDS, request);
}

} // namespace quorvel::zjh
