// The half of the hold'em table that plays a hand: the start and its deal, the bets, the folds, the streets and the
// end. Each handler changes the parts' state at once; the drawing follows as steps that a reset or the next start
// ends.
#include "games/dzpk/GameScene_dzpk.h"

#include "games/dzpk/Steps.h"
#include "routes/Share.h"
#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr Millis streetPause = 500ms;
constexpr Millis payoutPause = 500ms;
// A street's turn is shorter by what its cards took to arrive: the pause, their flight and, on the flop, the turning.
constexpr Millis flopDelay = 1300ms;
constexpr Millis laterStreetDelay = 1000ms;

} // namespace

void GameScene_dzpk::onSocketStart(const Start& start)
{
    // Nothing of the last hand may spoil this one: neither its reset nor a chain still running.
    layout().stopActions(resetTag);
    resetData();
    m_bars.setMyBet(0);
    m_payout.setPot(start.betTotal);
    m_seats.setTurn(start.curPlayer);
    m_seats.setDealer(start.bankSeat);
    m_bars.setLimits(start.selfOperate);
    m_bars.setBalanceBet(2 * m_seats.base());
    m_seats.setStatus(TableStatus::Start);
    m_holeCards.expectDeal();
    services().dialogs.clearDialog(routes::GameShareLayer);
    services().sound.playSound("sound_xiazhu");
    m_seats.startHand(start.userList);
    // A player dealt in is told to wait no longer while the cards are still on their way.
    m_seats.updateDeskInfo();
    // The blinds count at once, so that a bet that comes during the deal is not overwritten; only the chips wait.
    for (const Blind& blind : start.userBet) {
        if (blind.seat == m_seats.mySeat())
            m_bars.setMyBet(blind.bet);
        m_payout.setBet(blind.seat, blind.bet);
    }

    runSteps({
        [this](Callback next) { m_seats.setDealTipPos(next); },
        // The first blind's chip to land goes on.
        [this, start](Callback next) {
            bool any = false;
            for (const Blind& blind : start.userBet) {
                if (blind.bet > 0) {
                    m_payout.flyBet(blind.seat, any ? Callback() : next);
                    any = true;
                }
            }
            if (!any)
                next();
        },
        [this, start](Callback next) { m_holeCards.deal(start.selfCards, m_flights, next); },
        [this, start](Callback) { onDealt(start); },
    });
}

void GameScene_dzpk::onDealt(const Start& start)
{
    m_seats.updateDeskInfo();
    m_seats.updatePlayerView();
    if (start.minChipUser)
        m_seats.updatePlayerStatus(m_seats.viewOf(*start.minChipUser), -1);
    if (start.maxChipUser)
        m_seats.updatePlayerStatus(m_seats.viewOf(*start.maxChipUser), 0);
    if (m_seats.isSeated())
        m_seats.updateCardType(MY_VIEW_ID, start.selfCards.cardType);
    m_seats.startTurn(m_seats.turnTime(), false, false);
    m_bars.updateOperationBtn();
}

void GameScene_dzpk::onSocketOperation(const BetRecord& bet)
{
    m_payout.setPot(bet.betTotal);
    m_seats.setTurn(bet.curPlayerId);
    m_bars.setBalanceBet(bet.balanceBet);
    m_bars.setLimits(bet.selfOperate);
    m_seats.setStatus(TableStatus::Bet);
    m_seats.updateDeskInfo();
    services().sound.playSound("sound_xiazhu");

    const BetMade& made = bet.preUserInfo;
    if (made.seatId) {
        const Seat seat = *made.seatId;
        const int view = m_seats.viewOf(seat);
        if (made.operateType != int(Operate::Check)) {
            if (seat == m_seats.mySeat())
                m_bars.setMyBet(made.betNum);
            m_payout.setBet(seat, made.betNum);
            m_payout.flyBet(seat);
        }
        if (made.operateType == int(Operate::AllIn))
            m_seats.at(view).setAllinShow(true);
        m_seats.updatePlayerStatus(view, made.operateType);
    }
    m_seats.startTurn(m_seats.turnTime(), true, true);
    if (made.seatId) {
        m_seats.at(m_seats.viewOf(*made.seatId)).StopTimeAction();
        m_seats.updateUserMoney(*made.seatId, made.remainNum);
    }
    m_bars.updateOperationBtn();
}

void GameScene_dzpk::onSocketGiveUp(const GiveUp& fold)
{
    m_seats.setTurn(fold.nextSeat);
    services().sound.playSound("sound_qipai");
    const bool known = fold.theSeat && m_seats.bySeat(fold.theSeat);
    if (fold.theSeat)
        m_seats.folded(*fold.theSeat);
    m_seats.startTurn(m_seats.turnTime(), true, false);

    // One who has left has nothing more to show.
    if (known) {
        const int view = m_seats.viewOf(*fold.theSeat);
        PlayerBase& widget = m_seats.at(view);
        widget.setGeryHead();
        widget.StopTimeAction();
        m_seats.updatePlayerStatus(view, int(Operate::Fold));
        m_holeCards.throwIn(view);
    }
    m_bars.updateOperationBtn();
}

void GameScene_dzpk::onSendPublicCards(const StreetCards& street)
{
    m_bars.newRound();
    for (const PlayerInfo& player : m_seats.players()) {
        PlayerBase& widget = m_seats.of(player);
        widget.StopTimeAction();
        if (player.isLose != Loss::Folded)
            widget.resetStatus();
    }
    m_seats.setTurn(street.curPlayerId);
    const Chips pot = m_payout.pot();

    runSteps({
        [this](Callback next) { m_payout.sweep(next); },
        [this, pot](Callback next) {
            m_payout.showPot(pot);
            m_flights.after(streetPause, next);
        },
        [this, street](Callback next) { m_board.layStreet(street.round, street.cards, next); },
        [this, street](Callback) {
            if (m_seats.isSeated())
                m_seats.updateCardType(MY_VIEW_ID, street.cardType);
            m_bars.updateOperationBtn();
            m_seats.startTurn(m_seats.turnTime() - (street.round == 1 ? flopDelay : laterStreetDelay), true, true);
        },
    });
}

// The end of a hand: uncalled chips back, the bets into the pot, the hands shown and the board completed at a
// showdown, their names, and the pots paid one by one. The reset follows after the server's time, whatever is left.
void GameScene_dzpk::onSocketGameEnd(const GameResult& result)
{
    m_seats.setStatus(TableStatus::End);
    for (int view = 1; view <= viewCount; ++view) {
        m_seats.at(view).StopTimeAction();
        m_seats.at(view).setAllinShow(false);
    }
    m_seats.settled(result.settleInfo);

    const SettleEntry* returning = returningPlayer(result.settleInfo);
    const PlayerInfo* returner = returning ? m_seats.byUid(returning->uid) : nullptr;
    const std::optional<Seat> returnSeat = returner ? returner->seatId : std::nullopt;
    const Chips returned = returner ? landed(0, returning->backChip) : 0;
    if (returnSeat)
        m_payout.takeBack(*returnSeat, returned);
    const bool showdown = isShowdown(result.settleInfo);
    const auto shared = std::make_shared<const GameResult>(result);
    const Chips pot = m_payout.pot();

    runSteps({
        [this](Callback next) { m_payout.sweep(next); },
        [this, returnSeat, returned, pot](Callback next) {
            if (returnSeat)
                m_payout.flyBack(*returnSeat, returned);
            m_payout.showPot(pot - returned);
            next();
        },
        [this, shared, showdown](Callback next) { showdown ? m_holeCards.reveal(*shared, next) : next(); },
        [this, shared, showdown](Callback next) { showdown ? m_board.layMissing(shared->centerCards, next) : next(); },
        [this, shared, showdown](Callback next) {
            if (showdown)
                showHandTypes(*shared);
            m_flights.after(payoutPause, next);
        },
        [this, shared, showdown](Callback) {
            m_payout.setSidePots(std::max(0, int(shared->betPoolSettleInfo.size()) - 1));
            m_payout.pay(payoutPlan(shared->betPoolSettleInfo), [this, shared, showdown](const PoolUser& paid) {
                if (showdown)
                    highlightBestFive(*shared, paid.uid);
            });
        },
    });

    layout().after(
        result.time, [this] { resetData(); }, resetTag);
    m_bars.updateOperationBtn();
}

// At the view of each hand still in but the own, and at the own whether it folded or not.
void GameScene_dzpk::showHandTypes(const GameResult& result)
{
    for (const SettleEntry& entry : result.settleInfo) {
        const PlayerInfo* player = m_seats.byUid(entry.uid);
        if (player && (!entry.isFold || m_seats.isSelf(entry.uid)))
            m_seats.updateCardType(m_seats.viewOf(*player->seatId), entry.cardType);
    }
}

void GameScene_dzpk::highlightBestFive(const GameResult& result, Uid uid)
{
    const auto entry =
        std::ranges::find_if(result.settleInfo, [uid](const auto& e) { return e.uid == uid && !e.isFold; });
    if (entry == result.settleInfo.end())
        return;
    const PlayerInfo* winner = m_seats.byUid(uid);
    m_board.markBest(entry->endCards, entry->cardType);
    m_holeCards.markBest(result, winner ? winner->seatId : std::nullopt, entry->endCards);
}

void GameScene_dzpk::resetData()
{
    m_flights.stopAllActions();
    m_flights.removeAllChildren();
    m_holeCards.reset();
    m_board.clear();
    m_payout.clear();
    m_seats.clearHand();
    m_bars.clear();
}

} // namespace quorvel::dzpk
