/*
 * Keeps the roster, the own seat and the own status in `TableState` in step with who is at the
 * table, and redraws the seats to match. On joining, `setRoomConfig` has to run before
 * `enterRoomSucc`, because it sets the own uid and turns the ring that maps seats to views. When
 * the own player sits down the ring turns again, so the whole table is rebuilt; another player's
 * coming or going touches one view. Changes of seat or queue end in `setStandUpStutas`, which
 * works out the spectator panel again from the state.
 */
#include "games/zjh/Seating.h"

#include "games/zjh/ActionBar.h"
#include "games/zjh/Pot.h"
#include "games/zjh/Seats.h"
#include "services/Services.h"

namespace quorvel::zjh {

// --- The snapshot

void Seating::setRoomConfig(const Snapshot& room)
{
    m_state.lefttime = room.lefttime;
    m_state.uid = room.myinfo.uid;
    m_state.seatId = room.myinfo.seatId;
    // Comes before the cards and the dealer are placed below, as both look up views through the
    // ring.
    m_state.ring.turnTo(m_state.seatId);
    m_state.curPlayerId = room.nextSeat;
    m_state.betTotal = room.betTotal;
    m_state.round = room.round;
    m_state.stakes.multiple = m_state.times = room.times;
    m_state.stakes.base = room.base;
    m_state.curZhuang = room.bankSeat;
    // Even "no dealer" from the snapshot counts as known: only a dealer who goes leaves it unknown.
    m_state.dealerKnown = true;
    // Without steps in the snapshot, the present ones stay.
    if (room.addmultiple)
        m_state.stakes.addmultiple = *room.addmultiple;
    m_state.limits = room.limits;
    m_state.allCustodyEnable = room.allCustodyEnable;
    // Seen cards cost double from the first bet after rejoining.
    const PlayerInfo* self = m_state.getSelfInfo();
    // Exchanged cards count as seen too; a spectator, or a seated player who was not dealt in,
    // counts as not having seen.
    m_state.seen = self && self->seatId && self->isPlay && self->isSee != Sight::Blind;

    ActionBar& bar = m_parts.bar;
    bar.setGenzhuText();
    bar.UpdateText();
    bar.setBeishuText();
    m_parts.cards.ShowCardToPoint(m_state.dealtViews(), false);
    setStandUpStutas();
    // Needs the bet total and the stakes set above, from which the lying chips are made.
    m_parts.pot.initGoldList(m_state.betTotal, m_state.stakes);
    bar.setJiaZhuText();
    m_parts.variant.setRoomConfigSpecial(room);
    showAllCustody(room.allCustodyEnable);
    // No slide on joining: the marker is put straight on its spot, with nothing to run afterwards.
    m_parts.seats.placeDealer(false, {});
}

// Sight comes first and loss second because both write the same plate: a player who looked and
// then folded ends up with the folded badge. `ownFaces` chooses whether the open cards or the
// backs turn grey.
void Seating::showSightAndLoss(const PlayerInfo& player, bool ownFaces) const
{
    const int view = m_state.viewOf(player);
    if (player.isSee != Sight::Blind)
        m_parts.seats.KanPaiVisivle(view, true, player.isSee == Sight::Exchanged ? Badge::Exchanged : Badge::Seen);
    if (player.isLose == Loss::Folded || player.isLose == Loss::Beaten) {
        m_parts.seats.setGreyNode(view, GreyPart::Both, ownFaces ? CardKind::Faces : CardKind::Backs);
        m_parts.seats.KanPaiVisivle(view, true, player.isLose == Loss::Folded ? Badge::Folded : Badge::Beaten);
    }
}

void Seating::enterRoomSucc(const Snapshot& room)
{
    Seats& seats = m_parts.seats;
    TableCards& cards = m_parts.cards;
    // All seats start hidden and `fill` shows the taken ones again, so empty seats need no step of
    // their own.
    for (const int view : allViews)
        seats.at(view)->hide();
    for (const PlayerInfo& player : m_state.roster.seated()) {
        const int view = m_state.viewOf(player);
        seats.fill(player);
        const bool own = m_state.isOwnView(view);
        if (own)
            seats.at(view)->EffectType(player);
        // Seated but not dealt in: no cards, a grey head, and for the own player the tip as well.
        if (!player.isPlay) {
            if (player.uid == m_state.uid)
                m_parts.widget.find("Label_GameTip").show();
            cards.CardVisible(view, false);
            seats.setGreyNode(view, GreyPart::Both, CardKind::Backs);
            continue;
        }
        cards.CardVisible(view, true);
        // The ring gets the time left in the running turn, not a full one.
        if (player.seatId == m_state.curPlayerId)
            seats.at(view)->updateTime(m_state.lefttime);
        if (player.isSee != Sight::Blind) {
            // The own cards lie open only if the snapshot carries them; otherwise they stay as
            // backs although they were seen.
            if (own && room.hand.cards) {
                cards.layOwnFaces(*room.hand.cards);
                cards.types().GetCardType(room.hand.type, false);
            }
        } else if (own) {
            m_parts.bar.KaiPaiBtnStutas(true);
        }
        // `hasFaces` is asked only after the faces were laid above, so that the right side of the
        // cards turns grey.
        showSightAndLoss(player, own && cards.hasFaces(view));
    }
    // Dealt in and not out means in the running hand, whatever came before.
    if (m_state.isInHand())
        setStatus(Status::Playing);
    // A spectator gets neither the turn nor the waiting buttons.
    if (m_state.isOwnTurn())
        m_parts.variant.offerOwnTurn();
    else if (!m_state.isZhan())
        m_parts.bar.OtherBtnStutas();
    m_parts.variant.onRejoined(room);
}

// --- Players who come and go

void Seating::playerEnter(const PlayerInfo& player)
{
    // A repeated entry for a known uid is ignored, so the record and the seat stay as they are.
    if (m_state.roster.byUid(player.uid))
        return;
    m_state.roster.put(player);
    // Without a seat the player is only kept in the roster, and no widget changes.
    if (player.seatId) {
        const int view = m_state.viewOf(player);
        const auto& seat = m_parts.seats.at(view);
        seat->setAllinShow(false);
        m_parts.seats.fill(player);
        seat->handleOffLine(0);
        seat->EffectType(player);
        m_parts.seats.setGreyNode(view, GreyPart::Both, CardKind::Backs);
    }
    setStandUpStutas();
}

void Seating::SitDown(const PlayerInfo& player)
{
    if (!player.seatId)
        return;
    Seats& seats = m_parts.seats;
    // Has to precede the rebuild, which fills the seats from the roster.
    m_state.roster.put(player);
    if (player.uid == m_state.uid) {
        if (m_state.isOver)
            seats.hideBadges();
        if (!player.isPlay) {
            setStatus(Status::Waiting);
            seats.KanPaiVisivle(TableState::bottomView, false);
        }
        m_state.seatId = player.seatId;
        // The own seat and the ring change before `AllShowViewChange`, or every player would be
        // drawn at the old view.
        m_state.ring.turnTo(player.seatId);
        // The wish to queue is fulfilled by the seat.
        m_state.autoStandUp = false;
        AllShowViewChange();
        seats.setGreyNode(TableState::bottomView, GreyPart::Both, CardKind::Backs);
        seats.placeDealer(false, {});
        if (m_state.isOver) {
            seats.ClearEffect();
            // While a win is still shown the cards stay for it and only the card type goes; the
            // settlement's own steps clear the rest later.
            if (m_state.winShowing) {
                m_parts.cards.types().ClearCardType();
            } else {
                m_parts.cards.clearCard();
                m_parts.variant.clearSpecialCard();
            }
        } else if (m_state.curPlayerId) {
            // The rebuilt widgets have no ring, so the one on turn is started again, with a full
            // turn.
            seats.startTurnRing(m_state.curPlayerId);
        }
    } else {
        const int view = m_state.viewOf(player);
        seats.fill(player);
        seats.at(view)->handleOffLine(0);
        seats.at(view)->EffectType(player);
        seats.setGreyNode(view, GreyPart::Both, CardKind::Backs);
        // Whoever sits down here has no cards in view until a later deal.
        m_parts.cards.CardVisible(view, false);
    }
    setStandUpStutas();
}

// Redraws the whole table after the ring has turned. Whatever lay at the old views is cleared,
// then the cards are laid again from the roster, with sight and loss on top.
void Seating::AllShowViewChange()
{
    TableCards& cards = m_parts.cards;
    // The duel gives its seats back before `rebuild` removes their widgets.
    m_parts.duel.restoreSeats();
    m_parts.seats.rebuild();
    for (const PlayerInfo& player : m_state.roster.seated())
        m_parts.seats.fill(player);
    cards.clearCard();
    m_parts.variant.clearSpecialCard();
    cards.types().ClearCardType();
    m_parts.seats.hideBadges();
    cards.ShowCardToPoint(m_state.dealtViews(), true);
    for (const PlayerInfo& player : m_state.roster.seated()) {
        if (!player.isPlay)
            cards.CardVisible(m_state.viewOf(player), false);
        // Only backs have been laid at this point, so the backs turn grey, for the own player as
        // well.
        showSightAndLoss(player, false);
    }
}

void Seating::removeDealer(Seat seat)
{
    // With no dealer set the two never compare equal, and nothing happens.
    if (seat != m_state.curZhuang)
        return;
    m_state.curZhuang.reset();
    // Tells the next start to set the marker down without a slide.
    m_state.dealerKnown = false;
    m_parts.seats.hideDealer();
}

// The ring is not turned back, so a player who stands up keeps seeing the others at the same
// views. The own seat gives up its turn and buttons; another's is only dropped as a compare
// target.
void Seating::StandUp(Seat seat)
{
    removeDealer(seat);
    const int view = m_state.viewOf(seat);
    if (m_state.roster.standUp(seat))
        m_parts.seats.hide(view);
    TableCards& cards = m_parts.cards;
    if (m_state.isOwn(seat)) {
        m_state.seatId.reset();
        setStatus(Status::Standing);
        m_parts.widget.find("Button_kanpai").hide();
        cards.types().hideBanner();
        m_parts.seats.at(TableState::bottomView)->hide();
        m_parts.variant.withdrawOwnTurn();
        // Cards still being turned are hidden 300 ms later, after the 250 ms for which
        // `seeCarding` is set.
        if (m_state.seeCarding)
            m_parts.widget.after(300ms, [&cards] { cards.CardVisible(TableState::bottomView, false); });
        else
            cards.CardVisible(TableState::bottomView, false);
        m_parts.bar.setAllBtnVisible(false);
    } else {
        m_parts.bar.removeTarget(view);
        // During a deal the cards are left alone; `onDealt` clears up after those who left.
        if (!cards.isDealing())
            cards.CardVisible(view, false);
    }
    setStandUpStutas();
}

// Clears the seat while the roster still knows it, and removes the record last, since `player`
// points into the roster. A spectator has no seat and is only removed.
void Seating::userExit(Uid uid)
{
    if (const PlayerInfo* player = m_state.roster.seatedByUid(uid)) {
        const Seat seat = *player->seatId;
        removeDealer(seat);
        const int view = m_state.viewOf(seat);
        m_parts.seats.hide(view);
        m_parts.bar.removeTarget(view);
        if (!m_parts.cards.isDealing())
            m_parts.cards.CardVisible(view, false);
    }
    m_state.roster.remove(uid);
    setStandUpStutas();
}

// --- The spectator panel

void Seating::setStandUpStutas() const
{
    const Node panel = m_parts.widget.find("Panel_zhanqi");
    const SpectatorOffer offer = spectatorOffer(m_state);
    if (!m_state.isZhan()) {
        panel.hide();
        return;
    }
    m_parts.widget.find("Label_GameTip").hide();
    panel.setVisible(offer != SpectatorOffer::Nothing);
    const Label tip = panel.find<Label>("Label_tip");
    tip.setVisible(offer == SpectatorOffer::QueuePlace);
    tip.setText(m_parts.services.texts("zjh_wait_sit", m_state.sitTopnum));
    panel.find("Button_zhuoxia").setVisible(offer == SpectatorOffer::SitDown);
    panel.find("Button_autosit").setVisible(offer == SpectatorOffer::Queue);
}

void Seating::queue()
{
    // `SitDown` takes this back once the own player has a seat.
    m_state.autoStandUp = true;
    setStandUpStutas();
}

void Seating::leave()
{
    m_state.changetable = true;
    setStandUpStutas();
}

void Seating::onSocketAutoSit(int queueNum)
{
    m_state.sitTopnum = queueNum;
    setStandUpStutas();
}

void Seating::onSocketGameEndAutoSit(const SeatsGiven& given)
{
    // Seats are given out before the waiting list is read. A player who is not on the list keeps
    // the old queue number.
    for (const PlayerInfo& player : given.sitUserList)
        SitDown(player);
    const auto place = std::ranges::find(given.waitList, m_state.uid, &QueuePlace::uid);
    if (place != given.waitList.end()) {
        m_state.sitTopnum = place->wait;
        setStandUpStutas();
    }
}

// --- Records

void Seating::UpdateUserMoney(Seat seat, Chips money)
{
    PlayerInfo* player = m_state.roster.at(seat);
    if (!player)
        return;
    player->UpdateMoney(money);
    m_parts.seats.showMoney(seat, money);
    if (m_state.isOwn(seat))
        m_parts.bar.updataButton();
}

bool Seating::updateUserVip(const MoneyAndVip& change)
{
    // Looks among seated players only, so a change for the own player while standing returns false
    // too.
    PlayerInfo* player = m_state.roster.seatedByUid(change.uid);
    if (!player)
        return false;
    player->UpdateVipinfo(change.valid, change.level, change.money);
    player->UpdateSVipInfo(change.svipLevel);
    const auto& seat = m_parts.seats.of(*player->seatId);
    seat->updateJiFen(change.money);
    seat->updateVip(change.valid, change.level);
    seat->showSVipHeadMark(change.svipLevel);
    if (player->uid != m_state.uid)
        return false;
    m_parts.bar.updataButton();
    return true;
}

void Seating::onSocketOfflineIcon(Uid uid, int flag) const
{
    // Any flag but zero counts as offline: 3 is passed on as 1. A player without a seat has no
    // icon to change.
    if (const PlayerInfo* player = m_state.roster.seatedByUid(uid))
        m_parts.seats.of(*player->seatId)->handleOffLine(flag != 0 ? 1 : 0);
}

void Seating::setStatus(Status status)
{
    m_state.status = status;
    // Shows the tip but never hides it; that is left to the start of a hand and to the spectator
    // panel.
    if (status == Status::Waiting)
        m_parts.widget.find("Label_GameTip").show();
    if (status == Status::HandOver)
        m_parts.widget.find("Panel_other").hide();
}

void Seating::showAllCustody(bool enable)
{
    // Stored first, because the bar is called without the value.
    m_state.allCustodyEnable = enable;
    m_parts.bar.showAllCustody();
}

std::vector<int> Seating::seatedViews() const
{
    std::vector<int> views;
    for (const PlayerInfo& player : m_state.roster.seated())
        views.push_back(m_state.viewOf(player));
    return views;
}

} // namespace quorvel::zjh
