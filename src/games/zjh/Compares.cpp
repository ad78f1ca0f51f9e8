/*
 * Plays out the compares whose results the server has already decided. Each handler first stores
 * the new totals, round and next seat in the shared table state, then withdraws the own controls
 * and starts the duel drawing. The closing callback of the duel throws the loser's cards away and
 * passes the turn to the stored seat. While a duel is prepared or drawn, the state's comparing
 * flag is set; if a needed player is gone, the drawing is skipped and the turn passes straight
 * away.
 */
#include "games/zjh/Compares.h"

#include "games/zjh/ActionBar.h"
#include "games/zjh/Pot.h"
#include "games/zjh/Seating.h"
#include "games/zjh/Seats.h"
#include "games/zjh/Turns.h"
#include "services/Services.h"

namespace quorvel::zjh {

void Compares::onSocketBiPai(const Compare& compare)
{
    m_state.betTotal = compare.betTotal;
    // Stored now but acted on last: ShowNextStutas reads the seat back from the state when the
    // duel is over.
    m_state.curPlayerId = compare.nextSeat;
    m_state.round = compare.round;
    m_parts.bar.UpdateText();
    m_parts.bar.AddGoldOnClick(true);

    const PlayerInfo* challenger = m_state.roster.at(compare.theSeat);
    const PlayerInfo* challenged = m_state.roster.at(compare.seatId);
    // Anything but Blind counts as seen, so a challenger who has exchanged a card is shown
    // throwing the seen stake too.
    const bool seen = challenger && challenger->isSee != Sight::Blind;
    if (challenger)
        m_parts.seats.stopRing(compare.theSeat);
    m_state.anyCompared = true;
    m_parts.variant.withdrawOwnTurn();
    m_parts.bar.setAllBtnVisible(false);
    if (challenger) {
        m_seating.UpdateUserMoney(*compare.theSeat, compare.money);
        const Bet stake = m_state.stakes.call(seen);
        m_parts.pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[m_state.viewOf(*compare.theSeat)],
                                    thrownFor(stake.amount, m_state.stakes));
    }
    // Taken before the check below, because the turn-passing step needs the loser even when no
    // duel is drawn.
    const std::optional<Seat> loser = compare.loser();
    if (!challenger || !challenged) {
        // Without both seats there is nothing to show, but the turn still passes.
        ShowNextStutas(loser);
        return;
    }
    m_state.comparing = true;
    // The check above guarantees both seats, which these dereferences rely on. The views are
    // worked out once, and the callbacks keep using the same numbers through the whole duel.
    const int view = m_state.viewOf(*compare.theSeat);
    const int target = m_state.viewOf(*compare.seatId);
    const int loserView = m_state.viewOf(*loser);
    const ShownHand losing = compare.losingHand;
    Seats& seats = m_parts.seats;
    // The duel asks whether the challenger lost, hence the negated result.
    m_parts.duel.BiPaiAnimation(
        view, target, !compare.challengerWon,
        [&seats, loserView] { seats.KanPaiVisivle(loserView, true, Badge::Beaten); },
        [&seats, loserView] {
            seats.setGreyNode(loserView, GreyPart::Both, CardKind::Backs);
            seats.setGreyNode(loserView, GreyPart::Cards, CardKind::Faces);
        },
        [this, loser, loserView, losing] {
            m_state.comparing = false;
            m_turns.throwAway(loserView, losing.cards, losing.type);
            ShowNextStutas(loser);
        });
}

void Compares::ShowNextStutas(std::optional<Seat> loser)
{
    if (PlayerInfo* player = m_state.roster.at(loser))
        player->isLose = Loss::Folded;
    m_parts.variant.withdrawOwnTurn();
    // With no next seat in the message the turn stays with nobody, and a later message has to move
    // the game on.
    if (m_state.curPlayerId)
        m_turns.passTurn(m_state.curPlayerId);
}

void Compares::onSocketAutoBiPai(const AllInCompare& allIn)
{
    m_state.round = allIn.round;
    m_state.betTotal = allIn.betTotal;
    m_state.curPlayerId = allIn.nextSeat;
    m_parts.bar.UpdateText();
    if (const PlayerInfo* player = m_state.roster.refresh(allIn.user))
        m_parts.seats.showMoney(*player->seatId, player->money);
    m_parts.variant.withdrawOwnTurn();
    m_parts.bar.setAllBtnVisible(false);
    m_state.anyCompared = true;
    // Without the all-in player there is no seat to hang the badge on, so only the bookkeeping and
    // the passing of the turn remain.
    if (!m_state.roster.at(allIn.theSeat)) {
        AutoNextStutas(allIn);
        return;
    }
    m_state.comparing = true;
    const int view = m_state.viewOf(*allIn.theSeat);
    const auto& seat = m_parts.seats.at(view);
    seat->StopTimeAction();
    seat->setAllinShow(true);
    const Picture badge = m_parts.seats.putAllInBadge(view);
    m_parts.services.sound.playSound("sound_allin");
    m_parts.pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[view], {{10, allIn.betNum}});

    std::vector<int> opponents;
    // Opponents who have left are dropped, so this list can be shorter than the server's seat
    // list.
    for (const Seat opponent : allIn.seatList) {
        if (m_state.roster.at(opponent))
            opponents.push_back(m_state.viewOf(opponent));
    }
    // The badge rises for 300 ms and rests for 700 ms, so the compare starts one second later. The
    // lambda holds copies, since the message reference and the local list are gone by then.
    badge.run(sequence(moveBy(300ms, {0, 120}), delay(700ms),
                       call([this, view, opponents, allIn] { startAllInCompare(view, opponents, allIn); })));
}

void Compares::startAllInCompare(int view, const std::vector<int>& opponents, const AllInCompare& allIn)
{
    Seats& seats = m_parts.seats;
    seats.dropAllInBadge(view);
    m_parts.duel.AutoBiPaiAnimation(
        view, opponents, allIn.won, [&seats, view] { seats.KanPaiVisivle(view, true, Badge::Beaten); },
        [this, view, opponents, allIn] {
            m_state.comparing = false;
            // The message carries a single losing hand. After a loss it belongs to the all-in
            // player; after a win it is laid down only when there was one opponent, as with three
            // it could not be told whose it is.
            if (!allIn.won) {
                m_turns.throwAway(view, allIn.losingHand.cards, allIn.losingHand.type);
                m_parts.seats.at(view)->setAllinShow(false);
            } else {
                m_parts.seats.at(view)->setAllinShow(true);
                if (opponents.size() == 1)
                    m_turns.throwAway(opponents.front(), allIn.losingHand.cards, allIn.losingHand.type);
            }
            AutoNextStutas(allIn);
        });
}

void Compares::AutoNextStutas(const AllInCompare& allIn)
{
    // A win marks no opponent: the server's next messages say who is still in.
    if (!allIn.won) {
        if (PlayerInfo* player = m_state.roster.at(allIn.theSeat))
            player->isLose = Loss::Folded;
    }
    m_parts.variant.withdrawOwnTurn();
    if (m_state.curPlayerId)
        m_turns.passTurn(m_state.curPlayerId);
}

} // namespace quorvel::zjh
