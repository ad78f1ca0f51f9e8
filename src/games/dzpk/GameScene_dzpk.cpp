/*
 * Builds the scene out of its layers and parts, and handles what happens around a hand: joining,
 * sitting down, standing up, changes to a player, and chat. A snapshot first clears the table,
 * then fills the parts with its numbers, and only then has them draw, because the drawing reads
 * the seats. Later messages name a player by uid or by seat; m_seats turns that into a view, and
 * an unknown uid or an empty seat is passed over. The view depends on the own seat, so when the
 * own player sits down, cards and bets have to be placed again.
 */
#include "games/dzpk/GameScene_dzpk.h"

#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

// Over the hand being dealt and the cards revealed.
constexpr int flightDepth = 50;

} // namespace

// The parts are built in the order the header declares them, not the order written here. The
// layers and m_flights must stay ahead of the parts that receive them, and m_seats ahead of
// Payout. The callbacks capture the scene, and lateTurn reaches m_bars, which is built after
// m_seats, so none may run during construction.
GameScene_dzpk::GameScene_dzpk(Services& services)
    : GameSceneBase(services, TableKind::Holdem, "GameScene_dzpk"), m_processer(services, *this),
      m_seats(services, m_deskLayer, m_roleLayer,
              {.sit = [this](Seat seat) { m_processer.sendSitDown(seat); },
               .profile = [this](Uid uid) { openProfile(uid); },
               .vipTitle = [this](Uid uid) { onVipTitleTapped(uid); },
               .lateTurn = [this](PlayerBase& seat) { m_bars.onLateTurn(seat); }}),
      m_payout(services, m_seats, layout(), m_deskLayer, m_flights),
      m_buyIn(services, *this, [this](Seat seat) { m_processer.sendSitDown(seat); })
{
    createView();
}

// Runs from the header's member initialisers, before the constructor's body, so it may use only
// what the base class has already set up.
Node GameScene_dzpk::addLayer(int z) const
{
    const Node made = layout().add<Node>();
    made.setSize(layout().size());
    made.setZOrder(z);
    return made;
}

void GameScene_dzpk::createView()
{
    const Node& desk = layout();
    m_flights.setZOrder(flightDepth);
    // The English layout lifts the dealer a little.
    const Node dealer = desk.find("dealer");
    dealer.setAnchor(anchor::centre);
    dealer.setPosition(640, services().config.language == Language::English ? 622 : 610);

    Services& services = this->services();
    onGrowingClick(services.ui, desk.find("btnMenu"), [this] { ShowMenuOnClick(); });
    onGrowingClick(services.ui, desk.find("btnChat"), [this] { chat(m_chatLayer).onShow(ChatPage::Faces); });
    onGrowingClick(services.ui, desk.find("btnShop"), [this] { openShop(); });
}

// The timer is stopped before anything else: left running from the last hand's end, it would call
// resetData later and wipe the table just drawn.
void GameScene_dzpk::onLoginSucc(const Snapshot& snapshot)
{
    // Whatever the last table or hand left: a snapshot draws on a clean table.
    layout().stopActions(resetTag);
    resetData();
    // Has to follow the reset, which clears the seats' hand, and precede the drawing: the hole
    // cards ask m_seats for the players, their views and the status.
    m_seats.join(snapshot);
    m_payout.setPot(snapshot.betTotal);
    m_bars.setBalanceBet(snapshot.balanceBet);
    m_bars.setMyBet(snapshot.myTurnBet);
    m_bars.setLimits(snapshot.selfOperate);
    m_buyIn.join(snapshot);
    setImageGold(snapshot.magicFee);
    setFreeImage(snapshot.myFreemagic);
    if (snapshot.isChangeTable)
        services().ui.showToast(services().texts("changed_the_table"));

    m_board.layJoined(snapshot.pubCards);
    m_seats.drawJoined(snapshot.leftTime);
    m_holeCards.layJoined(snapshot.cardData);
    if (m_seats.isSeated())
        m_seats.updateCardType(MY_VIEW_ID, snapshot.cardData.cardType);
    // Comes last, as the choice of buttons rests on the bets, limits and seats set above.
    m_bars.updateOperationBtn();
}

void GameScene_dzpk::playerEnter(const PlayerInfo& player)
{
    // Without a seat there is no place at the table to draw the player.
    if (player.seatId)
        m_seats.enter(player);
}

// Any code but Success goes to the buy-in, which handles the refusal. A success that carries no
// user or no seat changes nothing.
void GameScene_dzpk::onSocketSitDown(const SitResult& sat)
{
    if (sat.sitResult != int(SitCode::Success))
        return m_buyIn.onSitRefused(sat);
    if (sat.user && sat.user->seatId)
        sitSucceed(*sat.user);
}

void GameScene_dzpk::sitSucceed(const PlayerInfo& player)
{
    const bool turns = m_seats.isSelf(player.uid);
    m_seats.sat(player);
    // The own seat turns the table: the cards and the bets go to the seats' new places.
    if (turns) {
        m_holeCards.relay();
        m_payout.replace();
    }
}

void GameScene_dzpk::standUp(const StandUpRecord& stood)
{
    if (!stood.seatId)
        return;
    // The own seat and the view are both read while the player still sits. The view must be the
    // one his cards were laid under, or clearAt would empty another place.
    m_buyIn.onStoodUp(stood, m_seats.mySeat());
    const int view = m_seats.viewOf(*stood.seatId);
    if (m_seats.stoodUp(*stood.seatId))
        m_holeCards.clearAt(view);
}

void GameScene_dzpk::onSocketOfflineIcon(Uid uid, int flag)
{
    // Any flag other than 0 counts as 1, so a 2 is passed on as 1.
    if (const PlayerInfo* player = m_seats.byUid(uid))
        m_seats.of(*player).handleOffLine(flag == 0 ? 0 : 1);
}

void GameScene_dzpk::updateUserVip(const MoneyChange& change)
{
    PlayerInfo* player = m_seats.byUid(change.uid);
    if (!player)
        return;
    // The pointer leads into the seats' own list, so the new levels last beyond this redraw.
    player->svipLevel = change.svipLevel;
    player->level = change.level;
    player->valid = change.valid;
    PlayerBase& seat = m_seats.of(*player);
    seat.updateVip(change.valid, change.level);
    seat.showSVipHeadMark(change.svipLevel);
    if (m_seats.isSelf(change.uid))
        setFreeImage(change.freemagic);
}

void GameScene_dzpk::autoExchangeChips(const TopUp& topUp)
{
    if (topUp.seatID)
        m_seats.updateUserMoney(*topUp.seatID, topUp.chips);
}

// --- Chat

PlayerBase* GameScene_dzpk::widgetOf(Uid uid) const
{
    const PlayerInfo* player = m_seats.byUid(uid);
    return player ? &m_seats.of(*player) : nullptr;
}

void GameScene_dzpk::Chat(const ChatLine& line)
{
    const PlayerInfo* sender = m_seats.byUid(line.uid);
    if (!sender)
        return;
    m_seats.of(*sender).ShowTalk(line.text);
    // A copy, because the own lines go into the chat record with a blank name; changing the sender
    // himself would blank his name at the table.
    PlayerInfo shown = *sender;
    if (m_seats.isSelf(shown.uid))
        shown.nickName = " ";
    chat(m_chatLayer).addItemToJilu(shown, line.text);
}

void GameScene_dzpk::ChatImage(const ChatLine& line)
{
    if (PlayerBase* seat = widgetOf(line.uid))
        seat->ShowImage(line.number);
}

void GameScene_dzpk::ChatVipImage(const ChatLine& line)
{
    if (PlayerBase* seat = widgetOf(line.uid))
        seat->ShowVipImage(line.number);
}

void GameScene_dzpk::ChatImageface(Uid from, int prop, Uid to, Chips)
{
    const PlayerInfo* sender = m_seats.byUid(from);
    const PlayerInfo* target = m_seats.byUid(to);
    // The throw needs both ends: if either player is unknown, nothing is played.
    if (sender && target)
        playHongDong(seatPosOf(*sender), seatPosOf(*target), prop);
}

void GameScene_dzpk::addFriend(Uid from, Uid to, Chips)
{
    const PlayerInfo* requester = m_seats.byUid(from);
    const PlayerInfo* target = m_seats.byUid(to);
    if (!requester || !target)
        return;
    // The mail hangs on the role layer and not on m_flights, so the emptying of m_flights in
    // resetData does not cut it short. It removes itself on arrival, after 500 ms.
    const Picture mail = m_roleLayer.add<Picture>("friend/game_friend_mail.png");
    mail.setAnchor(anchor::centre);
    mail.setPosition(seatPosOf(*requester));
    mail.setZOrder(60);
    mail.run(sequence(moveTo(500ms, seatPosOf(*target)), removeSelf()));
}

} // namespace quorvel::dzpk
