// The events of one hand at the three-card table, in the order in which they come.
#include "games/zjh/GameScene_jindian.h"

#include "routes/Share.h"
#include "services/Services.h"
#include "table/ShortAmounts.h"

namespace quorvel::zjh {

namespace {

// The timed steps of the scene itself, which the next start cancels.
constexpr int sceneStep = 71;
constexpr Millis revealDelay = 300ms;
constexpr Millis clearDelay = 3500ms;
constexpr Millis resetDelay = 2s;
constexpr QPointF badgeOnHead{70, 100};

} // namespace

void GameScene_jindian::startTurnRing(std::optional<Seat> seat, Millis time)
{
    if (!seat || !m_table.roster.at(*seat))
        return;
    m_PalyerinfoList[m_table.viewOf(*seat)]->updateTime(time);
    if (m_table.isOwn(seat))
        services().bridge.shakeOneTime();
}

Bet GameScene_jindian::autoFollowAfterBet(int multiple) const
{
    if (multiple == allInMultiple)
        return {m_table.ownMoney(), allInMultiple};
    return m_table.call();
}

// The bar part of passing the turn: an auto-follow bet, the own turn, or the others' bar.
void GameScene_jindian::onBarAfterTurn(std::optional<Seat> next)
{
    withdrawOwnTurn();
    if (!next || !m_table.isOwn(next)) {
        m_bar.OtherBtnStutas();
        return;
    }
    if (const auto bet = autoFollowBet(m_table))
        SendJiaZhu(*bet);
    else
        offerOwnTurn();
}

void GameScene_jindian::passTurn(std::optional<Seat> next)
{
    startTurnRing(next);
    onBarAfterTurn(next);
}

// --- Start

void GameScene_jindian::onSocketStart(const HandStart& start)
{
    if (start.addmultiple)
        m_table.stakes.addmultiple = *start.addmultiple;
    m_table.limits = start.limits;
    m_table.round = 1;
    m_table.betTotal = start.betTotal;
    m_table.stakes.multiple = 1;
    m_table.curPlayerId = start.nextSeat;
    if (start.base)
        m_table.stakes.base = *start.base;
    m_bar.UpdateText();

    reSetData();
    m_table.isOver = false;
    SeeCarding = false;
    m_table.times = 0;
    m_table.allCustodyEnable = false;
    m_table.noSeeQuanYa = false;
    m_bar.setBeishuText();
    services().dialogs.clearDialog(routes::GameShareLayer);

    for (const PlayerInfo& player : start.players) {
        if (PlayerInfo* known = m_table.roster.seatedByUid(player.uid))
            known->UpdateInfo(player);
        else if (player.seatId)
            m_table.roster.put(player);
    }
    m_Widget.find("Label_GameTip").hide();
    m_bar.setAllBtnVisible(false);
    stopActions(sceneStep);
    for (Node& label : m_winMoney)
        std::exchange(label, {}).remove();

    for (const PlayerInfo& player : m_table.roster.seated())
        fillSeat(player);
    services().sound.playSound("sound_xiazhu");
    for (const PlayerInfo& player : m_table.roster.seated()) {
        if (player.isPlay)
            m_pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[m_table.viewOf(player)], {{1, m_table.stakes.base}});
    }
    setStatus(m_table.isZhan() ? Status::Standing : Status::Playing);

    const bool wasKnown = std::exchange(m_dealerKnown, true);
    m_table.curZhuang = start.bankSeat;
    const auto deal = [this] { m_cards.SendCardAnimation(dealtViews(), [this] { onDealt(); }); };
    placeDealer(wasKnown, deal);
    setStandUpStutas();
}

// The deal's end step also runs when nobody was dealt in.
void GameScene_jindian::onDealt()
{
    if (!m_table.isZhan())
        m_bar.KaiPaiBtnStutas(true);
    if (m_table.isOwnTurn())
        offerOwnTurn();
    else
        m_bar.OtherBtnStutas();
    m_cards.ClearSitPlayerCard(seatedViews());
    startTurnRing(m_table.curPlayerId);
}

// --- Bets and sights

void GameScene_jindian::onSocketXiaZhu(const BetMade& bet)
{
    services().sound.playSound("sound_xiazhu");
    m_table.betTotal = bet.betTotal;
    m_table.round = bet.round;
    m_table.times = m_table.stakes.multiple = bet.times;
    if (m_table.stakes.multiple >= m_table.stakes.addmultiple.back())
        m_bar.disableRaise();
    m_bar.setGenzhuText();
    m_table.curPlayerId = bet.nextSeat;
    m_bar.UpdateText();
    const bool ownBet = bet.user.uid == m_table.uid;
    if (ownBet)
        m_bar.AddGoldOnClick(true);

    const PlayerInfo* bettor = m_table.roster.seatedByUid(bet.user.uid);
    if (bettor) {
        const int view = m_table.viewOf(*bettor);
        m_pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[view], thrownFor(bet.betNum, m_table.stakes));
    }
    startTurnRing(bet.nextSeat);
    if (bettor) {
        const Seat seat = *bettor->seatId;
        m_PalyerinfoList[m_table.viewOf(seat)]->StopTimeAction();
        UpdateUserMoney(seat, bet.user.money);
    }
    if (!m_table.roster.at(bet.nextSeat)) {
        withdrawOwnTurn();
        m_bar.OtherBtnStutas();
        return;
    }
    if (m_table.status == Status::Playing && m_table.isPastBlindRounds())
        m_bar.KaiPaiBtnStutas(!m_table.seen);

    if (!m_table.isOwn(bet.nextSeat)) {
        withdrawOwnTurn();
        m_bar.OtherBtnStutas();
        return;
    }
    withdrawOwnTurn();
    if (bet.times == allInMultiple && bet.user.isSee == Sight::Blind)
        m_table.noSeeQuanYa = true;
    services().bridge.shakeOneTime();
    services().sound.playSound("sound_self_xiazhu");
    const Bet follow = autoFollowAfterBet(bet.times);
    if (m_table.allGen && m_table.ownMoney() >= m_table.call().amount && follow.amount <= m_table.ownMoney())
        SendJiaZhu(follow);
    else
        offerOwnTurn();
}

void GameScene_jindian::onSocketKanPai(Seat seat)
{
    PlayerInfo* player = m_table.roster.at(seat);
    if (!player)
        return;
    player->isSee = Sight::Seen;
    const int view = m_table.viewOf(seat);
    if (m_table.isOwnView(view)) {
        m_table.seen = true;
        m_bar.setJiaZhuText();
        m_bar.setGenzhuText();
        if (m_table.isOwnTurn())
            offerOwnTurn();
        else
            m_bar.OtherBtnStutas();
    }
    KanPaiVisivle(view, true, 1);
}

void GameScene_jindian::onSocketKanPaiDan(const ShownHand& hand)
{
    if (!m_table.isOver && hand.cards) {
        m_cards.GetCardType(hand.type, isNewcomer());
        SeeCarding = true;
        const PlayerInfo* self = m_table.getSelfInfo();
        m_cards.ShowOpenCard(*hand.cards, self && self->isLose == Loss::Folded);
        after(
            250ms, [this] { SeeCarding = false; }, sceneStep);
    }
    onOwnCards(hand);
    services().sound.playSound("sound_kanpai");
}

// --- Folds and compares

void GameScene_jindian::throwAway(int view, std::optional<Hand> cards, HandType type)
{
    if (view == TableState::bottomView)
        m_Widget.find("Button_kanpai").hide();
    m_cards.QiPaiAnimation(view, cards, type, [this, view] {
        const bool seen = m_table.isOwnView(view) && m_cards.hasFaces(view);
        setGreyNode(view, GreyPart::Both, seen ? CardKind::Faces : CardKind::Backs);
    });
}

void GameScene_jindian::onSocketQiPai(const Fold& fold)
{
    m_table.round = fold.round;
    PlayerInfo* folder = m_table.roster.at(fold.theSeat);
    if (folder)
        folder->isLose = Loss::Folded;
    services().sound.playSound("sound_qipai");
    if (fold.nextSeat != m_table.curPlayerId && fold.nextSeat) {
        m_table.curPlayerId = fold.nextSeat;
        startTurnRing(fold.nextSeat);
    }
    if (folder) {
        const int view = m_table.viewOf(*fold.theSeat);
        m_PalyerinfoList[view]->StopTimeAction();
        KanPaiVisivle(view, true, 2);
        const bool own = m_table.isOwnView(view);
        if (own) {
            m_bar.BiPaiendOnClick();
            m_bar.AddGoldOnClick(true);
            withdrawOwnTurn();
            if (SeeCarding)
                after(
                    300ms, [this, view, fold] { throwAway(view, fold.hand.cards, fold.hand.type); }, sceneStep);
            else
                throwAway(view, fold.hand.cards, fold.hand.type);
        } else {
            throwAway(view, fold.hand.cards, fold.hand.type);
        }
        m_bar.removeTarget(view);
    }
    if (!m_table.roster.at(fold.nextSeat)) {
        m_bar.AddGoldOnClick(true);
        withdrawOwnTurn();
        m_bar.setAllBtnVisible(false);
        return;
    }
    onBarAfterTurn(fold.nextSeat);
}

void GameScene_jindian::onSocketBiPai(const Compare& compare)
{
    m_table.betTotal = compare.betTotal;
    m_table.curPlayerId = compare.nextSeat;
    m_table.round = compare.round;
    m_bar.UpdateText();
    m_bar.AddGoldOnClick(true);

    const PlayerInfo* challenger = m_table.roster.at(compare.theSeat);
    const PlayerInfo* challenged = m_table.roster.at(compare.seatId);
    const bool seen = challenger && challenger->isSee != Sight::Blind;
    if (challenger)
        m_PalyerinfoList[m_table.viewOf(*compare.theSeat)]->StopTimeAction();
    m_table.anyCompared = true;
    withdrawOwnTurn();
    m_bar.setAllBtnVisible(false);
    if (challenger) {
        UpdateUserMoney(*compare.theSeat, compare.money);
        const Bet stake = m_table.stakes.call(seen);
        m_pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[m_table.viewOf(*compare.theSeat)],
                              thrownFor(stake.amount, m_table.stakes));
    }
    const std::optional<Seat> loser = compare.loser();
    if (!challenger || !challenged) {
        // Without both seats there is nothing to show, but the turn still passes.
        ShowNextStutas(loser);
        return;
    }
    BiPaiAnimationing = true;
    const int view = m_table.viewOf(*compare.theSeat);
    const int target = m_table.viewOf(*compare.seatId);
    const int loserView = m_table.viewOf(*loser);
    const ShownHand losing = compare.losingHand;
    m_duel.BiPaiAnimation(
        view, target, !compare.challengerWon, [this, loserView] { KanPaiVisivle(loserView, true, 3); },
        [this, loserView] {
            setGreyNode(loserView, GreyPart::Both, CardKind::Backs);
            setGreyNode(loserView, GreyPart::Cards, CardKind::Faces);
        },
        [this, loser, loserView, losing] {
            BiPaiAnimationing = false;
            throwAway(loserView, losing.cards, losing.type);
            ShowNextStutas(loser);
        });
}

// A compare whose loser has left still passes the turn.
void GameScene_jindian::ShowNextStutas(std::optional<Seat> loser)
{
    if (PlayerInfo* player = m_table.roster.at(loser))
        player->isLose = Loss::Folded;
    withdrawOwnTurn();
    if (m_table.curPlayerId)
        passTurn(m_table.curPlayerId);
}

void GameScene_jindian::onSocketAutoBiPai(const AllInCompare& allIn)
{
    m_table.round = allIn.round;
    m_table.betTotal = allIn.betTotal;
    m_table.curPlayerId = allIn.nextSeat;
    m_bar.UpdateText();
    if (PlayerInfo* player = m_table.roster.seatedByUid(allIn.user.uid)) {
        player->UpdateInfo(allIn.user);
        m_PalyerinfoList[m_table.viewOf(*player)]->updateJiFen(player->money);
    }
    withdrawOwnTurn();
    m_bar.setAllBtnVisible(false);
    m_table.anyCompared = true;
    if (!m_table.roster.at(allIn.theSeat)) {
        AutoNextStutas(allIn);
        return;
    }
    BiPaiAnimationing = true;
    const int view = m_table.viewOf(*allIn.theSeat);
    const auto& seat = m_PalyerinfoList[view];
    seat->StopTimeAction();
    seat->setAllinShow(true);

    m_allinText[view].remove();
    const Picture badge = seat->head().add<Picture>("game/game_img_allin.png");
    badge.setPosition(badgeOnHead);
    badge.setZOrder(100);
    m_allinText[view] = badge;
    services().sound.playSound("sound_allin");
    m_pot.XiaZhuAnimation(TableCfg::HEAD_ICON_POS[view], {{10, allIn.betNum}});

    std::vector<int> opponents;
    for (const Seat opponent : allIn.seatList) {
        if (m_table.roster.at(opponent))
            opponents.push_back(m_table.viewOf(opponent));
    }
    badge.run(sequence(moveBy(300ms, {0, 120}), delay(700ms), call([this, view, opponents, allIn] {
                           std::exchange(m_allinText[view], {}).remove();
                           m_duel.AutoBiPaiAnimation(
                               view, opponents, allIn.won, [this, view] { KanPaiVisivle(view, true, 3); },
                               [this, view, opponents, allIn] {
                                   BiPaiAnimationing = false;
                                   if (!allIn.won) {
                                       throwAway(view, allIn.losingHand.cards, allIn.losingHand.type);
                                       m_PalyerinfoList[view]->setAllinShow(false);
                                   } else {
                                       m_PalyerinfoList[view]->setAllinShow(true);
                                       if (opponents.size() == 1)
                                           throwAway(opponents.front(), allIn.losingHand.cards, allIn.losingHand.type);
                                   }
                                   AutoNextStutas(allIn);
                               });
                       })));
}

void GameScene_jindian::AutoNextStutas(const AllInCompare& allIn)
{
    if (!allIn.won) {
        if (PlayerInfo* player = m_table.roster.at(allIn.theSeat))
            player->isLose = Loss::Folded;
    } else if (allIn.seatList.size() == 1) {
        if (PlayerInfo* opponent = m_table.roster.at(allIn.seatList.front()))
            opponent->isLose = Loss::Beaten;
    }
    withdrawOwnTurn();
    if (m_table.curPlayerId)
        passTurn(m_table.curPlayerId);
}

// --- The end of a hand

void GameScene_jindian::onSocketJieSuan(const Settlement& settlement)
{
    withdrawOwnTurn();
    if (settlement.winners.empty()) {
        setStatus(m_table.isZhan() ? Status::Standing : Status::HandOver);
        m_table.curPlayerId.reset();
        m_table.round = 0;
        m_table.betTotal = 0;
        m_bar.UpdateText();
        m_bar.AddGoldOnClick(true);
        m_bar.setAllBtnVisible(false);
        if (!m_table.isZhan())
            m_Widget.find("Label_GameTip").show();
        after(
            resetDelay, [this] { reSetData(); }, sceneStep);
        return;
    }
    m_table.isOver = true;
    m_settlement = settlement;
    const bool split = settlement.winners.size() > 1;
    if (split) {
        std::vector<Chips> plots;
        for (const Winner& winner : settlement.winners)
            plots.push_back(winner.plot);
        m_pot.split(plots, m_table.stakes);
    }
    if (settlement.isFullRound && !m_table.isZhan()) {
        const bool othersWon = std::ranges::any_of(settlement.winners, [this](const Winner& winner) {
            return winner.seatId && !m_table.isOwn(winner.seatId);
        });
        if (othersWon)
            services().sound.playSound("sound_lose");
    }
    m_Widget.find("Button_kanpai").hide();
    ClearAllinEffect();
    for (std::size_t i = 0; i < settlement.winners.size(); ++i) {
        const Winner& winner = settlement.winners[i];
        if (winner.seatId)
            WinGoldAnimation(m_table.viewOf(*winner.seatId), winner, split ? std::optional(i) : std::nullopt);
    }
    after(
        clearDelay, [this] { afterSettlement(); }, sceneStep);
    for (const auto& seat : m_PalyerinfoList)
        seat->StopTimeAction();
    m_table.curPlayerId.reset();
    m_cards.ClearCardType();
    after(
        revealDelay, [this] { AllUesrSeeCard(); }, sceneStep);
    setStatus(m_table.isZhan() ? Status::Standing : Status::HandOver);
    m_bar.AddGoldOnClick(true);
    m_bar.setAllBtnVisible(false);
    if (!m_table.isZhan())
        m_Widget.find("Label_GameTip").show();
}

void GameScene_jindian::WinGoldAnimation(int view, const Winner& winner, std::optional<std::size_t> pile)
{
    clearTime = true;
    const auto& seat = m_PalyerinfoList[view];
    seat->StopTimeAction();
    const bool ownView = m_table.isOwnView(view);
    if (winner.wonChips) {
        seat->after(500ms, [seat, ownView] { seat->setWinShow(true, !ownView); });
        seat->after(1500ms, [this] { services().sound.playSound("sound_xiazhu"); });
        if (ownView)
            services().sound.playSound("sound_win");

        // Above the revealed cards, which lie over the head.
        const QString amount = services().config.language == Language::English
                                   ? services().formats.getStringGold(winner.wintotal)
                                   : getWin(winner.wintotal);
        const Label label = m_Widget.add<Label>("+" + amount, 30, QColor(255, 217, 94));
        label.setBold(true);
        label.setOutline(QColor(90, 40, 0));
        label.setPosition(TableCfg::HEAD_ICON_POS[view] + badgeOnHead - Point(75, 75));
        label.setZOrder(7);
        label.hide();
        m_winMoney[view].remove();
        m_winMoney[view] = label;
        const std::optional<Seat> seatId = winner.seatId;
        const Chips money = winner.money;
        label.run(sequence(delay(2s), appear(), call([this, seatId, money] {
                               if (seatId)
                                   UpdateUserMoney(*seatId, money);
                               m_table.round = 0;
                               m_table.betTotal = 0;
                               m_bar.UpdateText();
                           }),
                           moveBy(500ms, {0, 120}), delay(500ms), call([this] {
                               ClearEffect();
                               clearTime = false;
                               m_cards.hideBanner();
                               m_Widget.find("Button_kanpai").hide();
                               for (const int v : allViews) {
                                   KanPaiVisivle(v, false);
                                   unGreyNode(v, GreyPart::Both, CardKind::Backs);
                                   unGreyNode(v, GreyPart::Cards, CardKind::Faces);
                               }
                               m_cards.clearCard();
                               clearSpecialCard();
                               m_cards.ClearCardType();
                           }),
                           removeSelf()));
    } else if (winner.seatId) {
        UpdateUserMoney(*winner.seatId, winner.money);
    }
    m_pot.flyTo(pile, TableCfg::HEAD_ICON_POS[view]);
}

void GameScene_jindian::AllUesrSeeCard()
{
    const auto show = [this](Seat seat) {
        const auto hand = m_settlement.hands.find(seat);
        if (hand != m_settlement.hands.end() && hand->second.cards)
            m_cards.OpenCardOnClick(m_table.viewOf(seat), *hand->second.cards, hand->second.type);
    };
    if (m_settlement.isFullRound) {
        for (const PlayerInfo& player : m_table.roster.seated()) {
            if (player.inHand())
                show(*player.seatId);
        }
    } else if (m_table.anyCompared) {
        for (const Winner& winner : m_settlement.winners) {
            if (winner.seatId)
                show(*winner.seatId);
        }
    } else if (m_table.seatId) {
        for (const Winner& winner : m_settlement.winners) {
            if (winner.seatId == m_table.seatId)
                show(*winner.seatId);
        }
    }
}

void GameScene_jindian::afterSettlement()
{
    ClearEffect();
    clearTime = false;
    m_cards.clearCard();
    clearSpecialCard();
    m_table.round = 0;
    m_table.betTotal = 0;
    m_bar.UpdateText();
}

void GameScene_jindian::ClearEffect() const
{
    for (const auto& seat : m_PalyerinfoList)
        seat->setWinShow(false);
}

void GameScene_jindian::ClearAllinEffect()
{
    for (const int view : allViews) {
        m_PalyerinfoList[view]->setAllinShow(false);
        std::exchange(m_allinText[view], {}).remove();
    }
}

void GameScene_jindian::reSetData()
{
    m_cards.clearCard();
    clearSpecialCard();
    m_cards.ClearCardType();
    m_table.seen = false;
    m_bar.setJiaZhuText();
    m_bar.setGenzhuText();
    ClearEffect();
    ClearAllinEffect();
    m_cards.layer().setZOrder(2);
    m_pot.clear();
    m_table.anyCompared = false;
    m_cards.hideBanner();
    m_Widget.find("Button_kanpai").hide();
    m_bar.enableRaise();
    m_bar.setBtnEnable(true);
    for (const int view : allViews) {
        unGreyNode(view, GreyPart::Head, CardKind::Backs);
        KanPaiVisivle(view, false);
    }
    m_table.allGen = false;
    m_bar.untickAutoFollow();
}

void GameScene_jindian::showAllCustody(bool enable)
{
    m_table.allCustodyEnable = enable;
    m_bar.showAllCustody();
}

} // namespace quorvel::zjh
