/*
 * Keeps the widgets, sit buttons, plates and marks of the table in step with `SeatState`. An event
 * usually changes the state first, and the views are then drawn from it, since the ring decides
 * which view a seat has. When the own seat changes by a snapshot or by sitting down, the table
 * turns and the widgets are built anew; other events touch the widgets in place. Views count from
 * 1, so slot 0 of the widget array stays unused.
 */
#include "games/dzpk/Seats.h"

#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

// The sit button looks up its seat when tapped, not when built, so it asks for the right one after
// the table has turned.
Seats::Seats(Services& services, const Node& desk, const Node& roles, Hooks hooks)
    : Lifetime(desk.owner()), m_services(services), m_desk(desk), m_roles(roles), m_hooks(std::move(hooks)),
      m_marks(desk), m_sitButtons(desk, [this](int view) { m_hooks.sit(seatAt(view)); }), m_plates(services, roles)
{
    m_state.uid = services.userInfo.uid;
    for (int view = 1; view <= viewCount; ++view)
        createPlayerBase(view);
    updateDeskInfo();
}

void Seats::createPlayerBase(int view)
{
    // The view's former widget goes first, or a rebuilt view would show two.
    m_widgets[view].node().remove();
    const auto seat = m_roles.add<PlayerBase>(m_services);
    seat->setName(QString("PlayerBase%1").arg(view));
    seat->initTalk(TALK_DIRECTION[view] == 2 ? TalkBubble::Growth::Rightwards : TalkBubble::Growth::Leftwards,
                   TALK_POS[view]);
    seat->setPosition(SEAT_POS[view]);
    if (plateOnTheRight(view, isSeated()))
        seat->flipInfoBg();
    seat->setZOrder(seatDepth(view, isSeated()));
    // Hidden until `setPlayerView` gives it a player; `updateSeatView` reads this visibility to
    // tell which seats are taken.
    seat->hide();
    PlayerBase* widget = seat.get();
    // The callbacks read the uid at the time of the tap, so they follow the widget when it is
    // given another player.
    seat->addHeadTouchCallBack([this, widget] { m_hooks.profile(widget->player().uid); });
    seat->addVIPTouchCallBack([this, widget] { m_hooks.vipTitle(widget->player().uid); });
    seat->addVaritorCB([this, widget] { m_hooks.lateTurn(*widget); });
    m_widgets[view] = seat;
}

Point Seats::seatPos(int view) const
{
    return isOwnView(view) ? OWN_SEAT_POS : SEAT_POS[view];
}

void Seats::join(const Snapshot& snapshot)
{
    for (int view = 1; view <= viewCount; ++view) {
        at(view).StopTimeAction();
        at(view).hide();
    }
    // Read again before drawing, because `setPlayerView` compares each player with this uid.
    m_state.uid = m_services.userInfo.uid;
    m_state.join(snapshot);
    updateDeskInfo();
    resetShowView();
}

// Follows `join`, which has already placed the players. Every record must have a seat, since it is
// dereferenced without a test.
void Seats::drawJoined(std::chrono::seconds leftTime)
{
    for (const PlayerInfo& player : players()) {
        const int view = viewOf(*player.seatId);
        setPlayerView(view, player);
        PlayerBase& seat = at(view);
        if (isSelf(player.uid) && isSeated())
            seat.EffectType(player);
        // A player who is not in the hand gets a grey head and no ring, even if the turn names his
        // seat.
        if (!player.isPlay) {
            seat.setGeryHead();
            continue;
        }
        if (player.seatId == m_state.turn && status() == TableStatus::Bet)
            seat.updateTime(leftTime);
        else
            seat.StopTimeAction();
    }
    if (isHandRunning())
        setDealTipPos({});
    updateSeatView();
}

// Unlike `sat`, this never changes the own seat or turns the table. It clears the action tags of
// all seats, not just the newcomer's.
void Seats::enter(const PlayerInfo& player)
{
    const PlayerInfo& record = m_state.put(player);
    resetPlayerStatus();
    const int view = viewOf(*record.seatId);
    setPlayerView(view, record);
    at(view).handleOffLine(0);
    at(view).EffectType(record);
    updatePlayerView();
    updateSeatView();
}

void Seats::sat(const PlayerInfo& player)
{
    if (m_state.sat(player)) {
        // The own seat has moved to the bottom, so every view may now show a different player and
        // a single widget is not enough.
        resetShowView();
        updateDeskInfo();
    } else {
        const int view = viewOf(*player.seatId);
        // The lookup cannot fail here, as `m_state.sat` has just put this record.
        setPlayerView(view, *byUid(player.uid));
        at(view).handleOffLine(0);
    }
    updatePlayerView();
    updateSeatView();
}

bool Seats::stoodUp(Seat seat)
{
    // Has to be read before `m_state.stoodUp`, which clears both the own seat and the own status.
    const bool wasOwn = seat == mySeat() && own() != Own::Standing;
    // Nobody acts from an empty seat: the light that points at it goes, whoever's turn the server says it is.
    if (m_marks.lit() == seat)
        hideLight();
    const bool known = m_state.stoodUp(seat);
    if (known) {
        // Still the right view after the record has gone, because standing up does not turn the
        // ring.
        const int view = viewOf(seat);
        PlayerBase& widget = at(view);
        widget.StopTimeAction();
        widget.resetStatus();
        widget.setAllinShow(false);
        widget.hide();
        m_plates.hide(view);
    }
    if (wasOwn)
        updateDeskInfo();
    updateSeatView();
    return known;
}

void Seats::clearHand()
{
    m_state.clearHand();
    m_marks.stopDealer();
    m_plates.hideAll();
    for (int view = 1; view <= viewCount; ++view) {
        at(view).setLightShow(false);
        at(view).setWinShow(false, false);
        // The depth of the own view depends on whether the player is seated, which may have
        // changed since the widget was built.
        at(view).setZOrder(seatDepth(view, isSeated()));
    }
    if (players().size() < 2)
        placeIdleDealer();
    hideLight();
    resetPlayerStatus();
}

// Takes the player by value: the own name is blanked in this copy only, and the record keeps it.
void Seats::setPlayerView(int view, PlayerInfo player)
{
    if (isSelf(player.uid))
        player.nickName = " ";
    PlayerBase& seat = at(view);
    seat.show();
    seat.setPalyerInfo(player, !isOwnView(view));
    m_plates.place(view, isOwnView(view));
    if (isOwnView(view)) {
        seat.setPosition(OWN_SEAT_POS);
        m_sitButtons.place(view, OWN_SEAT_POS);
        seat.changeInfoBg();
    } else if (view == MY_VIEW_ID) {
        seat.flipInfoBg();
        seat.setPosition(SEAT_POS[view]);
        m_sitButtons.place(view, SEAT_POS[view]);
    }
}

// Replaces every widget, so a `PlayerBase&` taken from `at` earlier must not be used afterwards.
// Turn rings are not restarted here; `drawJoined` and `startTurn` do that.
void Seats::resetShowView()
{
    for (int view = 1; view <= viewCount; ++view) {
        createPlayerBase(view);
        m_sitButtons.place(view, SEAT_POS[view]);
        // A hand type belongs to the seat's old view; the own one is shown again when a hand runs.
        m_plates.place(view, false);
    }
    m_plates.hideAll();
    for (const PlayerInfo& player : players())
        setPlayerView(viewOf(*player.seatId), player);
    // The seat with the turn may now be drawn elsewhere, so the light has to be aimed again.
    if (m_state.turn)
        updateLight(*m_state.turn);
    if (isHandRunning())
        setDealTipPos({});
    updatePlayerView();
}

void Seats::updateSeatView()
{
    // A standing player gets all the buttons, a seated one only those where a widget is visible.
    // Call this after widgets have been shown or hidden.
    for (int view = 1; view <= viewCount; ++view)
        m_sitButtons.setShown(view, !isSeated() || at(view).isVisible());
}

void Seats::updatePlayerView()
{
    for (const PlayerInfo& player : players()) {
        PlayerBase& seat = of(player);
        seat.updateJiFen(player.money);
        if (!player.isPlay || player.isLose == Loss::Folded)
            seat.setGeryHead();
        else
            seat.setBackGeryHead();
    }
}

void Seats::updateUserMoney(Seat seat, Chips money)
{
    // The record is changed along with the widget, or the next `updatePlayerView` would draw the
    // old sum. An empty seat is passed over.
    PlayerInfo* found = m_state.bySeat(seat) ? byUid(m_state.bySeat(seat)->uid) : nullptr;
    if (!found)
        return;
    found->money = money;
    at(viewOf(seat)).updateJiFen(money);
}

// A base of 50 reads 50/100. The waiting text shows for a seated player who was not dealt in, or
// once the hand has ended.
void Seats::updateDeskInfo()
{
    // The blinds are written out whole.
    m_desk.parent()
        .find<Label>("txtDeskInfo")
        .setText(m_services.texts("stakes") + ":" + QString::number(base()) + "/" + QString::number(2 * base()));
    m_desk.parent().find("txtWait").setVisible(isSeated() && (!m_state.partake || status() == TableStatus::End));
}

void Seats::updateCardType(int view, int type)
{
    if (view < 1 || view > viewCount)
        return;
    const QStringList names = m_services.texts.getLocalTable("dzpk_card_type");
    // The type is also checked against the names loaded, since the text table may be shorter than
    // the known types. Types count from 1, so type 1 takes `names[0]`.
    if (!isKnownCardType(type) || !at(view).isVisible() || type > names.size())
        return m_plates.hide(view);
    m_plates.show(view, names[type - 1]);
}

// `setTurn` has to come first, as the seat is read from the state. Rings on other seats keep
// running unless `stopRings` is called.
void Seats::startTurn(Millis time, bool clearsTag, bool playsCue)
{
    if (!m_state.turn)
        return;
    const int view = viewOf(*m_state.turn);
    PlayerBase& widget = at(view);
    // A turn that has already run out gives a negative time, which is taken as 0.
    widget.updateTime(std::max(time, Millis(0)));
    if (clearsTag)
        widget.resetStatus();
    updateLight(*m_state.turn);
    if (isMyTurn()) {
        m_services.bridge.shakeOneTime();
        if (playsCue)
            m_services.sound.playSound("sound_self_xiazhu");
    }
}

void Seats::stopRings()
{
    for (int view = 1; view <= viewCount; ++view)
        at(view).StopTimeAction();
}

void Seats::updateLight(Seat seat)
{
    m_marks.light(seat, seatPos(viewOf(seat)));
}

void Seats::setDealTipPos(Callback callback)
{
    // With no dealer there is nothing to move, but the callback is still called so that whatever
    // waits on it goes on.
    if (!m_state.dealer) {
        if (callback)
            callback();
        return;
    }
    const int view = viewOf(*m_state.dealer);
    m_marks.moveDealer(isOwnView(view) ? OWN_DEALER_TIP_POS : DEALER_TIP_POS[view], std::move(callback));
}

void Seats::updatePlayerStatus(int view, int status)
{
    // A view outside 1 to 9 is ignored, as it would miss the widget array or hit its unused slot.
    if (view >= 1 && view <= viewCount)
        at(view).showAction(status);
}

void Seats::resetPlayerStatus()
{
    for (int view = 1; view <= viewCount; ++view)
        at(view).resetStatus();
}

} // namespace quorvel::dzpk
