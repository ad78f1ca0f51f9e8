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
    return user.registerDays <= user.trainDays;
}

void RoundFlow::onBarAfterTurn(std::optional<Seat> next)
{
    m_parts.variant.withdrawOwnTurn();
    if (!next || !m_state.isOwn(next)) {
        m_parts.bar.OtherBtnStutas();
        return;
    }
    if (const auto bet = autoFollowBet(m_state))
        m_follow(*bet);
    else
        m_parts.variant.offerOwnTurn();
}

void RoundFlow::passTurn(std::optional<Seat> next)
{
    m_parts.seats.startTurnRing(next);
    onBarAfterTurn(next);
}

bool RoundFlow::takeOwnBet(Bet bet)
{
    if (bet.amount > m_state.ownMoney() || bet.amount <= 0)
        return false;
    m_state.stakes.multiple = bet.multiple;
    return true;
}

void RoundFlow::takeOwnFold()
{
    m_seating.setStatus(m_state.isZhan() ? Status::Standing : Status::Folded);
}

// --- Start

void RoundFlow::onSocketStart(const HandStart& start)
{
    ActionBar& bar = m_parts.bar;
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

    m_showdown.reSetData();
    m_state.isOver = false;
    m_state.seeCarding = false;
    m_state.times = 0;
    m_state.allCustodyEnable = false;
    m_state.noSeeQuanYa = false;
    bar.setBeishuText();
    m_parts.services.dialogs.clearDialog(routes::GameShareLayer);

    for (const PlayerInfo& player : start.players) {
        if (PlayerInfo* known = m_state.roster.seatedByUid(player.uid))
            known->UpdateInfo(player);
        else if (player.seatId)
            m_state.roster.put(player);
    }
    m_parts.widget.find("Label_GameTip").hide();
    bar.setAllBtnVisible(false);
    m_showdown.cancel();

    for (const PlayerInfo& player : m_state.roster.seated())
        m_parts.seats.fill(player);
    m_parts.services.sound.playSound("sound_xiazhu");
    for (const PlayerInfo& player : m_state.roster.seated()) {
        if (player.isPlay)
            m_parts.pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[m_state.viewOf(player)], {{1, m_state.stakes.base}});
    }
    m_seating.setStatus(m_state.isZhan() ? Status::Standing : Status::Playing);

    const bool wasKnown = std::exchange(m_state.dealerKnown, true);
    m_state.curZhuang = start.bankSeat;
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
    if (m_state.stakes.multiple >= m_state.stakes.addmultiple.back())
        bar.disableRaise();
    bar.setGenzhuText();
    m_state.curPlayerId = bet.nextSeat;
    bar.UpdateText();
    if (bet.user.uid == m_state.uid)
        bar.AddGoldOnClick(true);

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
    if (bet.times == allInMultiple && bet.user.isSee == Sight::Blind)
        m_state.noSeeQuanYa = true;
    m_parts.services.bridge.shakeOneTime();
    m_parts.services.sound.playSound("sound_self_xiazhu");
    const Bet follow = m_parts.variant.autoFollowAfterBet(bet.times);
    if (m_state.allGen && m_state.ownMoney() >= m_state.call().amount && follow.amount <= m_state.ownMoney())
        m_follow(follow);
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
        m_state.seen = true;
        m_parts.bar.setJiaZhuText();
        m_parts.bar.setGenzhuText();
        if (m_state.isOwnTurn())
            m_parts.variant.offerOwnTurn();
        else
            m_parts.bar.OtherBtnStutas();
    }
    m_parts.seats.KanPaiVisivle(view, true, Badge::Seen);
}

void RoundFlow::onSocketKanPaiDan(const ShownHand& hand)
{
    if (!m_state.isOver && hand.cards) {
        m_parts.cards.GetCardType(hand.type, isNewcomer());
        m_state.seeCarding = true;
        const PlayerInfo* self = m_state.getSelfInfo();
        m_parts.cards.ShowOpenCard(*hand.cards, self && self->isLose == Loss::Folded);
        m_parts.later(250ms, [this] { m_state.seeCarding = false; });
    }
    m_parts.variant.onOwnCards(hand);
    m_parts.services.sound.playSound("sound_kanpai");
}

// --- Folds

void RoundFlow::throwAway(int view, std::optional<Hand> cards, HandType type)
{
    if (view == TableState::bottomView)
        m_parts.widget.find("Button_kanpai").hide();
    m_parts.cards.QiPaiAnimation(view, cards, type, [this, view] {
        const bool seen = m_state.isOwnView(view) && m_parts.cards.hasFaces(view);
        m_parts.seats.setGreyNode(view, GreyPart::Both, seen ? CardKind::Faces : CardKind::Backs);
    });
}

void RoundFlow::onSocketQiPai(const Fold& fold)
{
    ActionBar& bar = m_parts.bar;
    m_state.round = fold.round;
    PlayerInfo* folder = m_state.roster.at(fold.theSeat);
    if (folder)
        folder->isLose = Loss::Folded;
    m_parts.services.sound.playSound("sound_qipai");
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
            m_parts.later(300ms, [this, view, fold] { throwAway(view, fold.hand.cards, fold.hand.type); });
        else
            throwAway(view, fold.hand.cards, fold.hand.type);
        bar.removeTarget(view);
    }
    if (!m_state.roster.at(fold.nextSeat)) {
        bar.AddGoldOnClick(true);
        m_parts.variant.withdrawOwnTurn();
        bar.setAllBtnVisible(false);
        return;
    }
    onBarAfterTurn(fold.nextSeat);
}

// --- Compares

void RoundFlow::onSocketBiPai(const Compare& compare)
{
    m_state.betTotal = compare.betTotal;
    m_state.curPlayerId = compare.nextSeat;
    m_state.round = compare.round;
    m_parts.bar.UpdateText();
    m_parts.bar.AddGoldOnClick(true);

    const PlayerInfo* challenger = m_state.roster.at(compare.theSeat);
    const PlayerInfo* challenged = m_state.roster.at(compare.seatId);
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
    const std::optional<Seat> loser = compare.loser();
    if (!challenger || !challenged) {
        // Without both seats there is nothing to show, but the turn still passes.
        ShowNextStutas(loser);
        return;
    }
    m_state.comparing = true;
    const int view = m_state.viewOf(*compare.theSeat);
    const int target = m_state.viewOf(*compare.seatId);
    const int loserView = m_state.viewOf(*loser);
    const ShownHand losing = compare.losingHand;
    Seats& seats = m_parts.seats;
    m_parts.duel.BiPaiAnimation(
        view, target, !compare.challengerWon,
        [&seats, loserView] { seats.KanPaiVisivle(loserView, true, Badge::Beaten); },
        [&seats, loserView] {
            seats.setGreyNode(loserView, GreyPart::Both, CardKind::Backs);
            seats.setGreyNode(loserView, GreyPart::Cards, CardKind::Faces);
        },
        [this, loser, loserView, losing] {
            m_state.comparing = false;
            throwAway(loserView, losing.cards, losing.type);
            ShowNextStutas(loser);
        });
}

void RoundFlow::ShowNextStutas(std::optional<Seat> loser)
{
    if (PlayerInfo* player = m_state.roster.at(loser))
        player->isLose = Loss::Folded;
    m_parts.variant.withdrawOwnTurn();
    if (m_state.curPlayerId)
        passTurn(m_state.curPlayerId);
}

void RoundFlow::onSocketAutoBiPai(const AllInCompare& allIn)
{
    m_state.round = allIn.round;
    m_state.betTotal = allIn.betTotal;
    m_state.curPlayerId = allIn.nextSeat;
    m_parts.bar.UpdateText();
    if (PlayerInfo* player = m_state.roster.seatedByUid(allIn.user.uid)) {
        player->UpdateInfo(allIn.user);
        m_parts.seats.showMoney(*player->seatId, player->money);
    }
    m_parts.variant.withdrawOwnTurn();
    m_parts.bar.setAllBtnVisible(false);
    m_state.anyCompared = true;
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
    for (const Seat opponent : allIn.seatList) {
        if (m_state.roster.at(opponent))
            opponents.push_back(m_state.viewOf(opponent));
    }
    badge.run(sequence(moveBy(300ms, {0, 120}), delay(700ms),
                       call([this, view, opponents, allIn] { startAllInCompare(view, opponents, allIn); })));
}

void RoundFlow::startAllInCompare(int view, const std::vector<int>& opponents, const AllInCompare& allIn)
{
    Seats& seats = m_parts.seats;
    seats.dropAllInBadge(view);
    m_parts.duel.AutoBiPaiAnimation(
        view, opponents, allIn.won, [&seats, view] { seats.KanPaiVisivle(view, true, Badge::Beaten); },
        [this, view, opponents, allIn] {
            m_state.comparing = false;
            if (!allIn.won) {
                throwAway(view, allIn.losingHand.cards, allIn.losingHand.type);
                m_parts.seats.at(view)->setAllinShow(false);
            } else {
                m_parts.seats.at(view)->setAllinShow(true);
                if (opponents.size() == 1)
                    throwAway(opponents.front(), allIn.losingHand.cards, allIn.losingHand.type);
            }
            AutoNextStutas(allIn);
        });
}

void RoundFlow::AutoNextStutas(const AllInCompare& allIn)
{
    // A win marks no opponent: the server's next messages say who is still in.
    if (!allIn.won) {
        if (PlayerInfo* player = m_state.roster.at(allIn.theSeat))
            player->isLose = Loss::Folded;
    }
    m_parts.variant.withdrawOwnTurn();
    if (m_state.curPlayerId)
        passTurn(m_state.curPlayerId);
}

} // namespace quorvel::zjh
