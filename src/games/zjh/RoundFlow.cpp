/*
 * Applies the server's hand events to the shared `TableState` and draws the result on the seats,
 * cards, pot and action bar. A start resets the table, throws the antes and places the dealer; the
 * marker's callback starts the deal, and the deal's callback runs `onDealt`, which opens the first
 * turn. Bets and folds then pass the turn on and leave the bar set for the next seat, or withdraw
 * the own turn when nobody sits there.
 */
#include "games/zjh/RoundFlow.h"

#include "games/zjh/ActionBar.h"
#include "games/zjh/Pot.h"
#include "games/zjh/Seating.h"
#include "games/zjh/Seats.h"
#include "games/zjh/Showdown.h"
#include "routes/Share.h"
#include "services/Services.h"

namespace quorvel::zjh {

bool RoundFlow::isNewcomer() const
{
    const UserInfo& user = m_parts.services.userInfo;
    // The limit is inclusive: with `trainDays` 7, a player registered for 7 days still counts and
    // one of 8 does not.
    return user.registerDays <= user.trainDays;
}

// Checks only the amount, so zero and negative bets fail too: with 500 in hand, 500 passes and 501
// does not. The multiple is stored at once, but the money changes only when `onSocketXiaZhu`
// brings the new total.
bool RoundFlow::takeOwnBet(Bet bet)
{
    if (bet.amount > m_state.ownMoney() || bet.amount <= 0)
        return false;
    m_state.stakes.multiple = bet.multiple;
    return true;
}

// Sets the status alone; the roster's loss, the badge and the thrown cards follow in
// `onSocketQiPai`.
void RoundFlow::takeOwnFold()
{
    m_seating.setStatus(m_state.isZhan() ? Status::Standing : Status::Folded);
}

// --- Start

void RoundFlow::onSocketStart(const HandStart& start)
{
    ActionBar& bar = m_parts.bar;
    // A start without raise steps or without a base keeps those of the hand before.
    if (start.addmultiple)
        m_state.stakes.addmultiple = *start.addmultiple;
    m_state.limits = start.limits;
    m_state.round = 1;
    m_state.betTotal = start.betTotal;
    m_state.stakes.multiple = 1;
    m_state.curPlayerId = start.nextSeat;
    if (start.base)
        m_state.stakes.base = *start.base;
    bar.UpdateText();

    // Has to come before the antes, since it empties the pot.
    m_showdown.reSetData();
    m_state.isOver = false;
    m_state.seeCarding = false;
    m_state.times = 0;
    m_state.allCustodyEnable = false;
    m_state.noSeeQuanYa = false;
    bar.setBeishuText();
    m_parts.services.dialogs.clearDialog(routes::GameShareLayer);

    // A player whom `refresh` does not take is added only with a seat.
    for (const PlayerInfo& player : start.players) {
        if (m_state.roster.refresh(player))
            continue;
        if (player.seatId)
            m_state.roster.put(player);
    }
    m_parts.widget.find("Label_GameTip").hide();
    bar.setAllBtnVisible(false);
    // Stops what is left of the last settlement; its late clearing steps would otherwise take away
    // the cards of the new deal.
    m_showdown.cancel();

    for (const PlayerInfo& player : m_state.roster.seated())
        m_parts.seats.fill(player);
    m_parts.services.sound.playSound("sound_xiazhu");
    // Seated players who are not in this hand put in no ante.
    for (const PlayerInfo& player : m_state.roster.seated()) {
        if (player.isPlay)
            m_parts.pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[m_state.viewOf(player)], {{1, m_state.stakes.base}});
    }
    m_seating.setStatus(m_state.isZhan() ? Status::Standing : Status::Playing);

    // Once a dealer has left, the marker has no place to slide from and is set down at the new
    // dealer at once.
    const bool wasKnown = std::exchange(m_state.dealerKnown, true);
    m_state.curZhuang = start.bankSeat;
    // Handed on as a callback, so the cards fly only when the marker has arrived; the dealt views
    // are read then, not now.
    const auto deal = [this] { m_parts.cards.SendCardAnimation(m_state.dealtViews(), [this] { onDealt(); }); };
    m_parts.seats.placeDealer(wasKnown, deal);
    m_seating.setStandUpStutas();
}

void RoundFlow::onDealt()
{
    if (!m_state.isZhan())
        m_parts.bar.KaiPaiBtnStutas(true);
    if (m_state.isOwnTurn())
        m_parts.variant.offerOwnTurn();
    else
        m_parts.bar.OtherBtnStutas();
    // Players who leave during the deal keep their cards on the table until now, so the views
    // still taken are read afresh.
    m_parts.cards.ClearSitPlayerCard(m_seating.seatedViews());
    m_parts.seats.startTurnRing(m_state.curPlayerId);
}

// --- Bets and sights

void RoundFlow::onSocketXiaZhu(const BetMade& bet)
{
    ActionBar& bar = m_parts.bar;
    m_parts.services.sound.playSound("sound_xiazhu");
    m_state.betTotal = bet.betTotal;
    m_state.round = bet.round;
    m_state.times = m_state.stakes.multiple = bet.times;
    // At the top step no raise is left: with steps 1, 2, 5 and 10, a bet at 10 disables it.
    // `back()` needs a list that is not empty.
    if (m_state.stakes.multiple >= m_state.stakes.addmultiple.back())
        bar.disableRaise();
    bar.setGenzhuText();
    m_state.curPlayerId = bet.nextSeat;
    bar.UpdateText();
    if (bet.user.uid == m_state.uid)
        bar.AddGoldOnClick(true);

    // Null when the bettor has already left the seat; the totals above still count, but no chips
    // fly and no money is shown.
    const PlayerInfo* bettor = m_state.roster.seatedByUid(bet.user.uid);
    if (bettor)
        m_parts.pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[m_state.viewOf(*bettor)],
                                    thrownFor(bet.betNum, m_state.stakes));
    m_parts.seats.startTurnRing(bet.nextSeat);
    if (bettor) {
        const Seat seat = *bettor->seatId;
        m_parts.seats.stopRing(seat);
        m_seating.UpdateUserMoney(seat, bet.user.money);
    }
    // With nobody on the next seat there is no turn to offer, so the auto-follow below must not be
    // reached.
    if (!m_state.roster.at(bet.nextSeat)) {
        m_parts.variant.withdrawOwnTurn();
        bar.OtherBtnStutas();
        return;
    }
    if (m_state.status == Status::Playing && m_state.isPastBlindRounds())
        bar.KaiPaiBtnStutas(!m_state.seen);

    m_parts.variant.withdrawOwnTurn();
    if (!m_state.isOwn(bet.nextSeat)) {
        bar.OtherBtnStutas();
        return;
    }
    // Noted only when the turn comes to the own seat, and kept until the next start clears it.
    if (bet.times == allInMultiple && bet.user.isSee == Sight::Blind)
        m_state.noSeeQuanYa = true;
    m_parts.services.bridge.shakeOneTime();
    m_parts.services.sound.playSound("sound_self_xiazhu");
    const Bet follow = m_parts.variant.autoFollowAfterBet(bet.times);
    // The money must cover both the plain call and the variant's follow: with a call of 200, a
    // follow of 400 and 300 in hand, the bar is offered instead.
    if (m_state.allGen && m_state.ownMoney() >= m_state.call().amount && follow.amount <= m_state.ownMoney())
        m_turns.follow(follow);
    else
        m_parts.variant.offerOwnTurn();
}

void RoundFlow::onSocketKanPai(Seat seat)
{
    PlayerInfo* player = m_state.roster.at(seat);
    if (!player)
        return;
    player->isSee = Sight::Seen;
    const int view = m_state.viewOf(seat);
    if (m_state.isOwnView(view)) {
        // Set before the bar's texts and offer are renewed, because seen cards cost double.
        m_state.seen = true;
        m_parts.bar.setJiaZhuText();
        m_parts.bar.setGenzhuText();
        if (m_state.isOwnTurn())
            m_parts.variant.offerOwnTurn();
        else
            m_parts.bar.OtherBtnStutas();
    }
    // Draws nothing on the own view, which has no badge.
    m_parts.seats.KanPaiVisivle(view, true, Badge::Seen);
}

void RoundFlow::onSocketKanPaiDan(const ShownHand& hand)
{
    // After the end of the hand, or without cards, nothing is turned, though the variant and the
    // sound still run.
    if (!m_state.isOver && hand.cards) {
        m_parts.cards.types().GetCardType(hand.type, isNewcomer());
        m_state.seeCarding = true;
        const PlayerInfo* self = m_state.getSelfInfo();
        m_parts.cards.ShowOpenCard(*hand.cards, self && self->isLose == Loss::Folded);
        // Folding and standing up wait 300 ms while this flag is set, a little longer than the 250
        // ms it lasts.
        m_parts.later(250ms, [this] { m_state.seeCarding = false; });
    }
    m_parts.variant.onOwnCards(hand);
    m_parts.services.sound.playSound("sound_kanpai");
}

// --- Folds

void RoundFlow::onSocketQiPai(const Fold& fold)
{
    ActionBar& bar = m_parts.bar;
    m_state.round = fold.round;
    PlayerInfo* folder = m_state.roster.at(fold.theSeat);
    if (folder)
        folder->isLose = Loss::Folded;
    m_parts.services.sound.playSound("sound_qipai");
    // A fold out of turn leaves the running ring alone: if seat 4 folds while seat 2 is on turn
    // and stays so, the ring of seat 2 goes on.
    if (fold.nextSeat != m_state.curPlayerId && fold.nextSeat) {
        m_state.curPlayerId = fold.nextSeat;
        m_parts.seats.startTurnRing(fold.nextSeat);
    }
    if (folder) {
        const int view = m_state.viewOf(*fold.theSeat);
        m_parts.seats.stopRing(fold.theSeat);
        m_parts.seats.KanPaiVisivle(view, true, Badge::Folded);
        if (m_state.isOwnView(view)) {
            bar.BiPaiendOnClick();
            bar.AddGoldOnClick(true);
            m_parts.variant.withdrawOwnTurn();
        }
        // The own cards still being turned are thrown once they lie face up.
        if (m_state.isOwnView(view) && m_state.seeCarding)
            m_parts.later(300ms, [this, view, fold] { m_turns.throwAway(view, fold.hand.cards, fold.hand.type); });
        else
            m_turns.throwAway(view, fold.hand.cards, fold.hand.type);
        bar.removeTarget(view);
    }
    if (!m_state.roster.at(fold.nextSeat)) {
        bar.AddGoldOnClick(true);
        m_parts.variant.withdrawOwnTurn();
        bar.setAllBtnVisible(false);
        return;
    }
    m_turns.onBarAfterTurn(fold.nextSeat);
}

} // namespace quorvel::zjh
