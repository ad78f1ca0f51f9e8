/*
 * Connects the table's socket to the scene in both directions. The constructor registers one
 * handler for each incoming command; most decode the message and call one method of the scene,
 * while the colour pool goes to a dialog. Every handler registered through on() is silent until
 * the scene has joined. The senders are independent of each other: each fills a request if the
 * command needs one and sends it to the hall with the same servicesKey() and sendRight().
 */
#include "games/hundreds/DataProcessMgrZJH.h"

#include "games/hundreds/Decoder.h"
#include "games/hundreds/GameScene.h"
#include "services/Services.h"
#include "wire/HundredsCommands.h"

namespace quorvel::hundreds {

using namespace Hundreds_pb;

// Until the snapshot has come there is no table for a message to change.
template <class Message>
void DataProcessMgrZJH::on(Command cmd, std::function<void(const Message&)> handler)
{
    // The join is checked for each message rather than at registration, so the handlers can be
    // registered before the snapshot arrives. The handler is moved into the closure because it
    // runs long after this call has returned.
    m_services.link.listen<Message>(this, cmd, [this, handler = std::move(handler)](const Message& message) {
        if (m_scene.hasJoined())
            handler(message);
    });
}

// Each on() names its message type, since the generic lambdas cannot tell it. Capturing scene by
// reference binds to the scene itself and not to the parameter, so the handlers stay valid after
// the constructor returns.
DataProcessMgrZJH::DataProcessMgrZJH(Services& services, GameScene& scene)
    : Lifetime(scene), m_services(services), m_scene(scene)
{
    on<StartGameBroadPB>(CMD::SERVER_COMMAND_BROAD_START_GAME,
                         [&scene](const auto& message) { scene.onSocketSendCard(decode(message)); });
    on<GameStatusPB>(CMD::SERVER_COMMAND_BROAD_GAME_OVER,
                     [&scene](const auto& message) { scene.onSocketWaitGame(decode(message)); });
    on<UserBetBroadPB>(CMD::SERVER_COMMAND_BROAD_BET_SUCC, [&scene](const auto& message) {
        // The decoder gives nothing for a bet without a bettor or a known area, and such a bet
        // never reaches the scene.
        if (const auto bet = decode(message))
            scene.onSocketBetInfo(*bet);
    });
    on<GameEndCommonSettlePB>(CMD::SERVER_COMMAND_BROAD_GAME_END,
                              [&scene](const auto& message) { scene.onSocketGameEnd(decode(message)); });
    on<UserSitSuccessBroadPB>(CMD::SERVER_COMMAND_BROAD_USER_SIT, [&scene](const auto& message) {
        // The seat is judged after decoding, so the scene gets only users the record counts as
        // seated. Any non-zero ischange means a change.
        if (const PlayerInfo user = decode(message.user()); user.isSeated())
            scene.onSocketSitDown(user, message.ischange() != 0);
    });
    on<UserStandUpBroadPB>(CMD::SERVER_COMMAND_BROAD_USER_STAND, [&scene](const auto& message) {
        // The raw number is checked before a Seat is made of it, so the scene is not asked to
        // clear a place that is no player's.
        if (isPlayerSeat(message.theseat()))
            scene.onSocketStandUp(Seat{message.theseat()});
    });
    on<UserUpBankPB>(CMD::SERVER_COMMAND_BROAD_UP_BANK, [&scene](const auto& message) {
        // An absent user would decode to a record of default values, and the table would gain a
        // banker without an identity.
        if (message.has_user())
            scene.onSocketUpBank(decode(message.user()));
    });
    on<UserDownBankPB>(CMD::SERVER_COMMAND_BROAD_DOWN_BANK,
                       [&scene](const auto& message) { scene.onSocketDownBank(decode(message.user())); });
    on<ServerUserSelectBankSuccPB>(CMD::SERVER_COMMAND_USER_SELECT_BANK_SUCC, [&scene](const auto& message) {
        scene.onSocketApplyBank({message.code(), message.wait()});
    });
    on<ServerUpdateUserMoneyPB>(CMD::SERVER_COMMAND_BROAD_UPDATE_MONEY,
                                [&scene](const auto& message) { scene.onSocketUpdateMoney(decode(message)); });
    on<UserChangeMoneyBroadPB>(CMD::SERVER_COMMAND_BROAD_MONEY_CHANGE,
                               [&scene](const auto& message) { scene.onSocketUpdateVipinfo(decode(message)); });
    on<GameColorChangeBroadPB>(CMD::SERVER_COMMAND_BROAD_COLOR_CHANGE,
                               [&scene](const auto& message) { scene.onSocketUpdateColor(message.color()); });
    // The reply opens the dialog itself, so the scene is not involved, but it still passes the
    // join check in on().
    on<ServerColorPoolPB>(CMD::SERVER_COMMAND_USER_COLOR_INFO, [&services](const auto& message) {
        services.dialogs.showDialog(routes::ColorPoltLayer, decode(message));
    });

    // Other games give these ids a meaning; here they have none.
    for (const Command cmd :
         {CMD::SERVER_COMMAND_USER_GAME_END, CMD::SERVER_COMMAND_BROAD_JOIN, CMD::SERVER_COMMAND_LUDAN_LIST,
          CMD::SERVER_COMMAND_ODDS_LIST, CMD::SERVER_COMMAND_BROAD_UNSEAT_COUNT})
        services.link.listenFor(this, cmd, [] {});
}

void DataProcessMgrZJH::sendLogout() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_USER_LOGOUT);
}

// The enum's number goes onto the wire as it is, 0 to apply and 1 to withdraw, so BankRequest must
// not be renumbered.
void DataProcessMgrZJH::sendSelectBank(BankRequest flag) const
{
    UserSelectBankPB request;
    request.set_flag(int(flag));
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_SELECT_BANK, request);
}

// The area travels as its plot(), the number that Area::fromPlot turns back in the decoder. The
// table's labels and reveal delays go by number() instead, so the two must not be mixed.
void DataProcessMgrZJH::sendUserBet(Area area, Chips betNum) const
{
    UserBetPB request;
    request.set_plot(area.plot());
    request.set_betnum(betNum);
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_USER_BET, request);
}

void DataProcessMgrZJH::SendUserStandUp() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_USER_STAND_UP);
}

// Seats nobody by itself: the player appears when the sit broadcast reaches the handler in the
// constructor.
void DataProcessMgrZJH::sendUserSitDown(Seat seat) const
{
    UserSitPB request;
    request.set_seatid(seat.number);
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_USER_SIT_DOWD, request);
}

void DataProcessMgrZJH::reqMoneyChange() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_MONEY_CHANGE);
}

// Only asks for the figures; the pool dialog opens from the handler of
// SERVER_COMMAND_USER_COLOR_INFO.
void DataProcessMgrZJH::SendColorInfo() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_COLOR_INFO);
}

void DataProcessMgrZJH::SendUserChat() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_USER_CHAT);
}

void DataProcessMgrZJH::SendOddsList() const
{
    m_services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_ODDS_LIST);
}

// Static and given the services, so that a dialog can ask without holding this object. The page
// and the count are sent as they come.
void DataProcessMgrZJH::sendUnseatList(Services& services, int page, int count)
{
    ClientGetUnSeatListPB request;
    request.set_page(page);
    request.set_count(count);
    services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_UNSEAT_LIST, request);
}

void DataProcessMgrZJH::sendTrend(Services& services)
{
    services.hall(servicesKey()).send(sendRight(), CMD::CLIENT_COMMAND_LUDAN_LIST);
}

} // namespace quorvel::hundreds
