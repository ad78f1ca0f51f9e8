/*
 * Ends a hand on a fixed timeline. The settlement sends the pot to the winners at once, turns the
 * cards after 300 ms, shows each win with the new money after 2 s and clears the table after about
 * 3 s, with a last clearing at 3.5 s. The settlement is kept in a member for the delayed steps.
 * `reSetData` brings the table back to its state before a hand, and `cancel` has to run before a
 * new deal so that no late step reaches into it.
 */
#include "games/zjh/Showdown.h"

#include "games/zjh/ActionBar.h"
#include "games/zjh/Pot.h"
#include "games/zjh/Seating.h"
#include "games/zjh/Seats.h"
#include "services/Services.h"
#include "table/ShortAmounts.h"

namespace quorvel::zjh {

namespace {

constexpr Millis revealDelay = 300ms;
constexpr Millis clearDelay = 3500ms;
constexpr Millis resetDelay = 2s;
// Of the win label, from the head's corner: the all-in badge's place.
constexpr QPointF winOnHead{70 - 75, 100 - 75};

} // namespace

void Showdown::clearLabels()
{
    m_state.round = 0;
    m_state.betTotal = 0;
    m_parts.bar.UpdateText();
}

// Nothing is revealed and no chips fly, so the pot lies there until the reset 2 s later empties
// it.
void Showdown::endWithoutWinners()
{
    m_seating.setStatus(m_state.isZhan() ? Status::Standing : Status::HandOver);
    m_state.curPlayerId.reset();
    clearLabels();
    m_parts.bar.AddGoldOnClick(true);
    m_parts.bar.setAllBtnVisible(false);
    if (!m_state.isZhan())
        m_parts.widget.find("Label_GameTip").show();
    m_parts.later(resetDelay, [this] { reSetData(); });
}

void Showdown::onSocketJieSuan(const Settlement& settlement)
{
    m_parts.variant.withdrawOwnTurn();
    if (settlement.winners.empty()) {
        endWithoutWinners();
        return;
    }
    // From here on own cards that arrive late are no longer turned, and sitting down clears the
    // old hand.
    m_state.isOver = true;
    // Copied because `AllUesrSeeCard` reads it 300 ms later, when the argument may be gone.
    m_settlement = settlement;
    const bool split = settlement.winners.size() > 1;
    if (split) {
        std::vector<Chips> plots;
        // One pile for each winner in list order, even one without a seat, so that pile `i` below
        // belongs to winner `i`.
        for (const Winner& winner : settlement.winners)
            plots.push_back(winner.plot);
        m_parts.pot.split(plots, m_state.stakes);
    }
    if (settlement.isFullRound && !m_state.isZhan()) {
        // One other winner is enough, so the sound also plays when the own player shares the pot.
        const bool othersWon = std::ranges::any_of(settlement.winners, [this](const Winner& winner) {
            return winner.seatId && !m_state.isOwn(winner.seatId);
        });
        if (othersWon)
            m_parts.services.sound.playSound("sound_lose");
    }
    m_parts.widget.find("Button_kanpai").hide();
    m_parts.seats.ClearAllinEffect();
    for (std::size_t i = 0; i < settlement.winners.size(); ++i) {
        const Winner& winner = settlement.winners[i];
        // A winner who has left the seat has no place to fly to. Without a split no pile is named
        // and the whole pot goes.
        if (winner.seatId)
            WinGoldAnimation(m_state.viewOf(*winner.seatId), winner, split ? std::optional(i) : std::nullopt);
    }
    m_parts.later(clearDelay, [this] { afterSettlement(); });
    m_parts.seats.stopRings();
    m_state.curPlayerId.reset();
    // Taken away before the reveal, which shows the types of the opened hands.
    m_parts.cards.types().ClearCardType();
    m_parts.later(revealDelay, [this] { AllUesrSeeCard(); });
    m_seating.setStatus(m_state.isZhan() ? Status::Standing : Status::HandOver);
    m_parts.bar.AddGoldOnClick(true);
    m_parts.bar.setAllBtnVisible(false);
    if (!m_state.isZhan())
        m_parts.widget.find("Label_GameTip").show();
}

void Showdown::WinGoldAnimation(int view, const Winner& winner, std::optional<std::size_t> pile)
{
    m_state.winShowing = true;
    const auto& seat = m_parts.seats.at(view);
    seat->StopTimeAction();
    const bool ownView = m_state.isOwnView(view);
    // With won chips the money waits for the label, so that the number changes as the win appears;
    // otherwise it is set at once.
    if (winner.wonChips) {
        seat->after(500ms, [seat, ownView] { seat->setWinShow(true, !ownView); });
        seat->after(1500ms, [this] { m_parts.services.sound.playSound("sound_xiazhu"); });
        if (ownView)
            m_parts.services.sound.playSound("sound_win");
        showWinLabel(view, winner);
    } else if (winner.seatId) {
        m_seating.UpdateUserMoney(*winner.seatId, winner.money);
    }
    m_parts.pot.flyTo(pile, TableCfg::HEAD_ICON_POS[view]);
}

void Showdown::showWinLabel(int view, const Winner& winner)
{
    Services& services = m_parts.services;
    // Above the revealed cards, which lie over the head.
    const QString amount = services.config.language == Language::English
                               ? services.formats.getStringGold(winner.wintotal)
                               : getWin(winner.wintotal);
    const Label label = m_parts.widget.add<Label>("+" + amount, 30, QColor(255, 217, 94));
    label.setBold(true);
    label.setOutline(QColor(90, 40, 0));
    label.setPosition(TableCfg::HEAD_ICON_POS[view] + winOnHead);
    label.setZOrder(7);
    label.hide();
    // Only one win label can stand at a view.
    m_winMoney[view].remove();
    m_winMoney[view] = label;
    // Copied, since the steps below run long after the reference to the winner may have ended.
    const std::optional<Seat> seatId = winner.seatId;
    const Chips money = winner.money;
    // Hidden for 2 s, then shown as the money changes, 500 ms of rising and 500 ms of rest: the
    // table is cleared 3 s after the start.
    label.run(sequence(delay(2s), appear(), call([this, seatId, money] {
                           if (seatId)
                               m_seating.UpdateUserMoney(*seatId, money);
                           clearLabels();
                       }),
                       moveBy(500ms, {0, 120}), delay(500ms), call([this] {
                           m_parts.seats.ClearEffect();
                           m_state.winShowing = false;
                           clearTableMarks();
                       }),
                       removeSelf()));
}

void Showdown::clearTableMarks() const
{
    m_parts.cards.types().hideBanner();
    m_parts.widget.find("Button_kanpai").hide();
    for (const int v : allViews) {
        m_parts.seats.KanPaiVisivle(v, false);
        m_parts.seats.unGreyNode(v, GreyPart::Both, CardKind::Backs);
        // The open cards are brightened separately; the heads were done with the backs.
        m_parts.seats.unGreyNode(v, GreyPart::Cards, CardKind::Faces);
    }
    m_parts.cards.clearCard();
    m_parts.variant.clearSpecialCard();
    m_parts.cards.types().ClearCardType();
}

// Who shows cards depends on how the hand ended. After a full round each player still in the hand
// does; after a compare only the winners do; otherwise a winner sees just the own cards. If all
// others folded without a compare, they learn nothing of the winning hand.
void Showdown::AllUesrSeeCard() const
{
    const auto show = [this](Seat seat) {
        const auto hand = m_settlement.hands.find(seat);
        // A seat without a hand in the settlement, or with its cards left out, stays closed.
        if (hand != m_settlement.hands.end() && hand->second.cards)
            m_parts.cards.OpenCardOnClick(m_state.viewOf(seat), *hand->second.cards, hand->second.type);
    };
    if (m_settlement.isFullRound) {
        for (const PlayerInfo& player : m_state.roster.seated()) {
            if (player.inHand())
                show(*player.seatId);
        }
    } else if (m_state.anyCompared) {
        for (const Winner& winner : m_settlement.winners) {
            if (winner.seatId)
                show(*winner.seatId);
        }
    } else if (m_state.seatId) {
        for (const Winner& winner : m_settlement.winners) {
            if (winner.seatId == m_state.seatId)
                show(*winner.seatId);
        }
    }
}

// Repeats part of the label's clearing because a winner without won chips gets no label, and the
// cards still have to go.
void Showdown::afterSettlement()
{
    m_parts.seats.ClearEffect();
    m_state.winShowing = false;
    m_parts.cards.clearCard();
    m_parts.variant.clearSpecialCard();
    clearLabels();
}

void Showdown::cancel()
{
    m_parts.scene.stopActions(TableParts::handStep);
    // Each slot is left empty, so a second call finds no old label.
    for (Node& label : m_winMoney)
        std::exchange(label, {}).remove();
}

void Showdown::reSetData()
{
    TableCards& cards = m_parts.cards;
    ActionBar& bar = m_parts.bar;
    cards.clearCard();
    m_parts.variant.clearSpecialCard();
    cards.types().ClearCardType();
    // Cleared before the bar's texts are renewed, or they would keep the double price of seen
    // cards.
    m_state.seen = false;
    bar.setJiaZhuText();
    bar.setGenzhuText();
    m_parts.seats.ClearEffect();
    m_parts.seats.ClearAllinEffect();
    // Back below the seats, which draw at depth 3, so that the badges lie over the cards.
    cards.layer().setZOrder(2);
    m_parts.pot.clear();
    m_state.anyCompared = false;
    cards.types().hideBanner();
    m_parts.widget.find("Button_kanpai").hide();
    bar.enableRaise();
    bar.setBtnEnable(true);
    for (const int view : allViews) {
        // The heads alone are enough, as the cards were cleared above.
        m_parts.seats.unGreyNode(view, GreyPart::Head, CardKind::Backs);
        m_parts.seats.KanPaiVisivle(view, false);
    }
    // The flag and the tick on the bar go together; a flag left set would go on following bets
    // with no tick to show it.
    m_state.allGen = false;
    bar.untickAutoFollow();
}

} // namespace quorvel::zjh
