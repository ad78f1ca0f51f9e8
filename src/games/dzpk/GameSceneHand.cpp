// The half of the hold'em table that plays a hand: the deal, the bets, the streets, the showdown and the payout.
// Handlers change the state at once; the drawing follows in timed chains that a reset or the next start ends.
#include "games/dzpk/GameScene_dzpk.h"

#include "routes/Share.h"
#include "services/Services.h"
#include "table/JettonSprite.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr Millis sweepTime = 300ms;
constexpr Millis streetPause = 500ms;
constexpr Millis boardFlight = 300ms;
constexpr Millis boardRest = 200ms;
constexpr Millis flipTime = 200ms;
constexpr Millis foldTime = 400ms;
constexpr Millis returnTime = 400ms;
constexpr Millis payoutPause = 500ms;
constexpr Millis potFlight = 700ms;
constexpr Millis riseTime = 500ms;
// Behind every seat, the lowest of which lies at 0.
constexpr int winnerDepth = -1;
// A seat's shown cards hang below the middle of its head, so that the crown and the win badge above stay in sight.
constexpr Point revealDrop{0, -32};
// The amount won rises from over the head by this much. Where that would carry it off the screen, onto a corner button
// or onto the hand of the seat above, it starts lower, so that it ends at the highest point it may reach.
constexpr double winLabelRise = 120;
constexpr std::array<double, viewCount + 1> winLabelCeiling{0, 670, 611, 400, 720, 720, 720, 400, 611, 670};
// The own amount rises left of the own cards, whose left edge it would cover.
constexpr Point ownWinLabelAside{-20, 0};
constexpr Millis flopTurning = 300ms;
constexpr Millis laterStreetTurning = 0ms;
constexpr Millis dealFlight = 100ms;

struct Tag {
    const char* image;
    const char* text;
    bool literal = false;
};

// By the server's operation code, with the blinds as -1 and 0.
std::optional<Tag> tagOf(int status)
{
    switch (status) {
    case -1:
        return Tag{"game/purple.png", "small_blind"};
    case 0:
        return Tag{"game/purple.png", "big_blind"};
    case 1:
        return Tag{"game/red.png", "fold"};
    case 2:
        return Tag{"game/green.png", "check"};
    case 3:
        return Tag{"game/blue.png", "call"};
    case 4:
        return Tag{"game/yellow.png", "bet"};
    case 5:
        return Tag{"game/orange.png", "Allin", true};
    default:
        return std::nullopt;
    }
}

Callback once(Callback callback)
{
    return [callback = std::make_shared<Callback>(std::move(callback))] {
        if (const Callback run = std::exchange(*callback, {}))
            run();
    };
}

} // namespace

void GameScene_dzpk::vibrate() const
{
    services().bridge.shakeOneTime();
}

void GameScene_dzpk::startTurn(std::optional<Seat> seat, Millis time, bool clearsTag, bool playsCue)
{
    if (!seat)
        return;
    const int view = getViewIdBySeatId(*seat);
    PlayerBase& widget = *playerInfoList[view];
    widget.updateTime(std::max(time, Millis(0)));
    if (clearsTag)
        widget.resetStatus();
    updateLight(seatPos(view));
    if (seat == mySeatID && isSeated()) {
        vibrate();
        if (playsCue)
            services().sound.playSound("sound_self_xiazhu");
    }
}

void GameScene_dzpk::betAct(int view, Chips amount, Callback then)
{
    const Seat seat = getSeatIdByViewId(view);
    const auto chip = m_flights.add<JettonSprite>(services().stage, services().formats, 1, amount);
    chip->setScale(0.5);
    chip->setPosition(seatPos(view));
    chip->run(sequence(ease(QEasingCurve::InOutSine, moveTo(BET_ACT_TIME, chipBgPos(view) + Point(18, 0))),
                       call([this, view, seat, then] {
                           if (gameStatus == TableStatus::End || betData[seat.number] <= 0)
                               return;
                           setBetPlate(view, betData[seat.number]);
                           if (then)
                               then();
                       }),
                       removeSelf()));
}

void GameScene_dzpk::sendHandCardAct(const OwnCards& own, Callback then)
{
    std::vector<int> order;
    for (const PlayerInfo& player : m_PlayerList) {
        if (player.isPlay)
            order.push_back(getViewIdBySeatId(*player.seatId));
    }
    const int n = int(order.size());
    m_dealPending = false;
    if (n == 0)
        return then();
    for (int i = 0; i < cardsNumber; ++i) {
        for (int k = 0; k < n; ++k) {
            const int view = order[k];
            const bool mine = isOwnView(view);
            const Card face = mine && i < int(own.cards.size()) ? own.cards[i] : Card();
            const CardSprite card = createCard(face);
            if (mine)
                m_roleLayer.addChild(card, ownCardDepth);
            else
                m_cardLayer.addChild(card);
            card.setPosition(CARD_ORIGIN);
            card.setScale(0.1);
            card.hide();
            m_CardSprite[view].push_back(card);

            const int number = i * n + k + 1;
            const Point target = mine ? ownCardPos(i) : SEND_CARD_POS[view] + Point(10.0 * i, 0);
            card.run(dealTo(
                DEAL_STEP * number, target, mine ? ownCardScale : otherCardScale,
                [this] { services().sound.playSound("sound_fapai"); }, dealFlight));
        }
    }
    // When the last card has landed, even if the table was redrawn under the flying cards.
    m_flights.after(DEAL_STEP * (2 * n) + dealFlight, std::move(then));
}

void GameScene_dzpk::onSocketStart(const Start& start)
{
    // Nothing of the last hand may spoil this one: neither its reset nor a chain still running.
    layout().stopActions(resetTag);
    resetData();
    myBetCount = 0;

    betTotal = start.betTotal;
    curPlayerId = start.curPlayer;
    bankSeat = start.bankSeat;
    limits = start.selfOperate;
    balanceBet = 2 * base;
    gameStatus = TableStatus::Start;
    m_dealPending = true;
    services().dialogs.clearDialog(routes::GameShareLayer);
    services().sound.playSound("sound_xiazhu");

    for (const PlayerInfo& player : start.userList) {
        const PlayerInfo& record = putPlayer(player);
        if (isSelf(record.uid)) {
            isPartake = record.isPlay;
            myselfStatus = !isSeated()                                       ? Own::Standing
                           : !record.isPlay || record.isLose == Loss::Folded ? Own::SittingOut
                                                                             : Own::Playing;
        }
    }
    // A player dealt in is told to wait no longer while the cards are still on their way.
    updateDeskInfo();

    const auto dealt = [this, start] {
        sendHandCardAct(start.selfCards, [this, start] {
            updateDeskInfo();
            updatePlayerView();
            if (start.minChipUser)
                updatePlayerStatus(getViewIdBySeatId(*start.minChipUser), -1);
            if (start.maxChipUser)
                updatePlayerStatus(getViewIdBySeatId(*start.maxChipUser), 0);
            if (isSeated())
                updateCardType(MY_VIEW_ID, start.selfCards.cardType);
            startTurn(curPlayerId, BET_TIMEOUT, false, false);
            updateOperationBtn();
        });
    };
    // The blinds count at once, so that a bet that comes during the deal is not overwritten; only the chips wait.
    for (const Blind& blind : start.userBet) {
        if (blind.seat == mySeatID)
            myBetCount = blind.bet;
        betData[blind.seat.number] = blind.bet;
    }
    setDealTipPos([this, start, dealt] {
        Callback next = once(dealt);
        for (const Blind& blind : start.userBet) {
            if (blind.bet > 0)
                betAct(getViewIdBySeatId(blind.seat), blind.bet, std::exchange(next, {}));
        }
        if (next)
            next();
    });
}

void GameScene_dzpk::onSocketOperation(const BetRecord& bet)
{
    betTotal = bet.betTotal;
    curPlayerId = bet.curPlayerId;
    balanceBet = bet.balanceBet;
    limits = bet.selfOperate;
    gameStatus = TableStatus::Bet;
    updateDeskInfo();
    services().sound.playSound("sound_xiazhu");

    const BetMade& made = bet.preUserInfo;
    if (made.seatId) {
        const Seat seat = *made.seatId;
        const int view = getViewIdBySeatId(seat);
        if (made.operateType != int(Operate::Check)) {
            if (seat == mySeatID)
                myBetCount = made.betNum;
            betData[seat.number] = made.betNum;
            betAct(view, made.betNum);
        }
        if (made.operateType == int(Operate::AllIn))
            playerInfoList[view]->setAllinShow(true);
        updatePlayerStatus(view, made.operateType);
    }
    startTurn(curPlayerId, BET_TIMEOUT, true, true);
    if (made.seatId) {
        playerInfoList[getViewIdBySeatId(*made.seatId)]->StopTimeAction();
        updateUserMoney(*made.seatId, made.remainNum);
    }
    updateOperationBtn();
}

void GameScene_dzpk::onSocketGiveUp(const GiveUp& fold)
{
    curPlayerId = fold.nextSeat;
    services().sound.playSound("sound_qipai");
    const PlayerInfo* seated = fold.theSeat ? getUserInfoBySeat(*fold.theSeat) : nullptr;
    PlayerInfo* folder = seated ? getUserInfoByUid(seated->uid) : nullptr;
    if (folder)
        folder->isLose = Loss::Folded;
    const int view = fold.theSeat ? getViewIdBySeatId(*fold.theSeat) : 0;
    if (view == MY_VIEW_ID && myselfStatus != Own::Standing)
        myselfStatus = Own::SittingOut;
    startTurn(curPlayerId, BET_TIMEOUT, true, false);

    // One who has left has nothing more to show.
    if (folder) {
        PlayerBase& widget = *playerInfoList[view];
        widget.setGeryHead();
        widget.StopTimeAction();
        updatePlayerStatus(view, int(Operate::Fold));
        for (const CardSprite& card : m_CardSprite[view]) {
            const Action throwIn =
                spawn(fadeOut(flipTime), moveTo(foldTime, CARD_ORIGIN), scaleTo(foldTime, isOwnView(view) ? 0.1 : 0.2));
            if (isOwnView(view)) {
                const Point place = card.position();
                card.run(sequence(throwIn, call([card, place] {
                                      card.setPosition(place);
                                      card.setScale(ownCardScale);
                                      card.setOpacity(255);
                                      card.ShowGery(true);
                                  })));
            } else {
                card.run(sequence(throwIn, removeSelf()));
            }
        }
        if (!isOwnView(view))
            m_CardSprite[view].clear();
    }
    updateOperationBtn();
}

void GameScene_dzpk::recoverChips(Callback then)
{
    Callback arrived = once(std::move(then));
    bool any = false;
    for (int view = 1; view <= viewCount; ++view) {
        const Seat seat = getSeatIdByViewId(view);
        const Chips amount = betData[seat.number];
        if (amount <= 0)
            continue;
        any = true;
        chipBg[view].hide();
        betData[seat.number] = 0;
        const auto copy = m_flights.add<JettonSprite>(services().stage, services().formats, 1, amount);
        copy->setScale(0.5);
        copy->setPosition(chipBgPos(view) + Point(18, 0));
        copy->run(sequence(moveTo(sweepTime, POT_POS), call(arrived), removeSelf()));
    }
    if (!any)
        arrived();
}

void GameScene_dzpk::layCard(int slot, Card card, Callback then)
{
    if (slot >= boardSize || card.isBack())
        return then();
    const CardSprite sprite = createCard(card);
    m_deskLayer.addChild(sprite);
    sprite.setPosition(CARD_ORIGIN);
    sprite.setScale(0.1);
    pubCardSp.push_back(sprite);
    sprite.run(sequence(spawn(moveTo(boardFlight, PUBLIC_CARD_POS[slot]), scaleTo(boardFlight, boardCardScale)),
                        delay(boardRest), call([this, then] {
                            services().sound.playSound("sound_fapai");
                            then();
                        })));
}

void GameScene_dzpk::layFlop(const std::vector<Card>& cards, Callback then)
{
    if (cards.size() < 3 || !pubCardSp.empty())
        return then();
    Callback turned = once(std::move(then));
    for (int slot = 0; slot < 3; ++slot) {
        const CardSprite sprite = createCard(Card());
        m_deskLayer.addChild(sprite);
        sprite.setPosition(CARD_ORIGIN);
        sprite.setScale(0.1);
        pubCardSp.push_back(sprite);
        Action last = slot == 2 ? call([this, turned] {
            services().sound.playSound("bairen/sound_kaipai");
            turned();
        })
                                : call([] {});
        sprite.run(sequence(spawn(moveTo(boardFlight, PUBLIC_CARD_POS[0]), scaleTo(boardFlight, boardCardScale)),
                            delay(boardRest), call([this, slot] {
                                if (slot == 0)
                                    services().sound.playSound("sound_fapai");
                            }),
                            moveTo(flopTurning, PUBLIC_CARD_POS[slot]), sprite.flipTo(cards[slot], flipTime),
                            std::move(last)));
    }
}

void GameScene_dzpk::onSendPublicCards(const StreetCards& street)
{
    balanceBet = 0;
    myBetCount = 0;
    for (const PlayerInfo& player : m_PlayerList) {
        PlayerBase& widget = *playerInfoList[getViewIdBySeatId(*player.seatId)];
        widget.StopTimeAction();
        if (player.isLose != Loss::Folded)
            widget.resetStatus();
    }
    curPlayerId = street.curPlayerId;
    const Chips pot = betTotal;
    recoverChips([this, street, pot] {
        // The pot is written out whole, without units or separators.
        m_potLabel.setText(QString::number(pot));
        m_flights.after(streetPause, [this, street] {
            const Millis shorter = street.round == 1 ? 1300ms : 1000ms;
            const auto turn = [this, street, shorter] {
                if (isSeated())
                    updateCardType(MY_VIEW_ID, street.cardType);
                updateOperationBtn();
                startTurn(curPlayerId, BET_TIMEOUT - shorter, true, true);
            };
            if (street.round == 1)
                layFlop(street.cards, turn);
            // The turn goes to the fourth slot and the river to the fifth.
            else if (const int slot = street.round + 1; street.round == 2 || street.round == 3)
                layCard(slot, slot < int(street.cards.size()) ? street.cards[slot] : Card(), turn);
            else
                turn();
        });
    });
}

void GameScene_dzpk::onSocketGameEnd(const GameResult& result)
{
    gameStatus = TableStatus::End;
    for (int view = 1; view <= viewCount; ++view) {
        playerInfoList[view]->StopTimeAction();
        playerInfoList[view]->setAllinShow(false);
    }
    const auto own = std::ranges::find_if(result.settleInfo, [this](const auto& e) { return isSelf(e.uid); });
    if (own != result.settleInfo.end())
        myselfStatus = own->seatId ? Own::SittingOut : Own::Standing;

    const SettleEntry* returning = returningPlayer(result.settleInfo);
    const PlayerInfo* returner = returning ? getUserInfoByUid(returning->uid) : nullptr;
    const Chips returned = returner ? landed(0, returning->backChip) : 0;
    if (returner) {
        const int view = getViewIdBySeatId(*returner->seatId);
        betData[returner->seatId->number] = std::max<Chips>(0, betData[returner->seatId->number] - returned);
        PlayerBase& widget = *playerInfoList[view];
        widget.updateJiFen(landed(widget.player().money, returned));
    }
    const bool showdown = isShowdown(result.settleInfo);
    const auto shared = std::make_shared<const GameResult>(result);
    const std::optional<Seat> returnSeat = returner ? returner->seatId : std::nullopt;
    const Chips pot = betTotal;

    recoverChips([this, shared, showdown, returnSeat, returned, pot] {
        if (returnSeat) {
            const int view = getViewIdBySeatId(*returnSeat);
            const auto copy = m_flights.add<JettonSprite>(services().stage, services().formats, 1, returned);
            copy->setScale(0.5);
            copy->setPosition(chipBgPos(view));
            copy->run(sequence(moveTo(returnTime, seatPos(view)), removeSelf()));
        }
        m_potLabel.setText(QString::number(pot - returned));
        const auto pay = [this, shared, showdown] {
            m_flights.after(payoutPause, [this, shared, showdown] {
                payout(payoutPlan(shared->betPoolSettleInfo), showdown, shared);
            });
        };
        if (!showdown)
            return pay();
        showHandCards(*shared, [this, shared, pay] {
            layMissingCards(shared->centerCards, [this, shared, pay] {
                for (const SettleEntry& entry : shared->settleInfo) {
                    const PlayerInfo* player = getUserInfoByUid(entry.uid);
                    if (player && (!entry.isFold || isSelf(entry.uid)))
                        updateCardType(getViewIdBySeatId(*player->seatId), entry.cardType);
                }
                pay();
            });
        });
    });

    layout().after(
        result.time, [this] { resetData(); }, resetTag);
    updateOperationBtn();
}

void GameScene_dzpk::showHandCards(const GameResult& result, Callback then)
{
    Callback shown = once(std::move(then));
    bool any = false;
    for (const SettleEntry& entry : result.settleInfo) {
        const PlayerInfo* player = getUserInfoByUid(entry.uid);
        if (entry.isFold || isSelf(entry.uid) || !player)
            continue;
        const int view = getViewIdBySeatId(*player->seatId);
        std::vector<CardSprite>& cards = m_CardSprite[view];
        if (cards.size() < 2)
            continue;
        const bool first = !any;
        any = true;
        for (int i = 0; i < 2; ++i) {
            const CardSprite& card = cards[i];
            card.detach();
            m_roleLayer.addChild(card, 30);
            card.setScale(0.6);
            card.setPosition(seatPos(view) + revealDrop + Point(i == 0 ? -18 : 18, 0));
            const Card face = i < int(entry.handCards.size()) ? entry.handCards[i] : Card();
            card.run(first && i == 1 ? sequence(card.flipTo(face, flipTime), call(shown))
                                     : card.flipTo(face, flipTime));
        }
    }
    if (!any)
        shown();
}

void GameScene_dzpk::layMissingCards(const std::vector<Card>& cards, Callback then)
{
    if (pubCardSp.empty())
        return layFlop(cards, [this, cards, then] { layFrom(cards, 3, then); });
    layFrom(cards, int(pubCardSp.size()), then);
}

// One card after the other, from that slot to the end of the board.
void GameScene_dzpk::layFrom(const std::vector<Card>& cards, int slot, Callback then)
{
    if (slot >= int(cards.size()) || slot >= boardSize)
        return then();
    layCard(slot, cards[slot], [this, cards, slot, then] { layFrom(cards, slot + 1, then); });
}

void GameScene_dzpk::payout(std::vector<PotPayout> plan, bool showdown, std::shared_ptr<const GameResult> result)
{
    if (plan.empty())
        return;
    const PotPayout pot = plan.front();
    plan.erase(plan.begin());
    Callback next = once([this, plan, showdown, result] { payout(plan, showdown, result); });
    bool any = false;
    for (const PoolUser& paid : pot.paid) {
        if (!getUserInfoByUid(paid.uid))
            continue;
        if (showdown)
            highlightBestFive(*result, paid.uid, getUserInfoByUid(paid.uid)->seatId);
        WinGoldAnimation(paid, any ? Callback() : next);
        any = true;
    }
    if (!any)
        next();
}

void GameScene_dzpk::highlightBestFive(const GameResult& result, Uid uid, std::optional<Seat> seat)
{
    const auto entry =
        std::ranges::find_if(result.settleInfo, [uid](const auto& e) { return e.uid == uid && !e.isFold; });
    if (entry == result.settleInfo.end())
        return;
    const auto mark = [&](const CardSprite& card) {
        const bool best = std::ranges::count(entry->endCards, card.getNCardValue()) > 0;
        card.showBright(best);
        card.ShowGery(!best);
    };
    for (const CardSprite& card : pubCardSp) {
        card.showBright(false);
        card.ShowGery(false);
        mark(card);
    }
    for (const SettleEntry& other : result.settleInfo) {
        const PlayerInfo* player = other.isFold ? nullptr : getUserInfoByUid(other.uid);
        for (const CardSprite& card :
             player ? m_CardSprite[getViewIdBySeatId(*player->seatId)] : std::vector<CardSprite>()) {
            card.showBright(false);
            card.ShowGery(false);
        }
    }
    if (seat) {
        for (const CardSprite& card : m_CardSprite[getViewIdBySeatId(*seat)])
            mark(card);
    }
    const QStringList names = services().texts.getLocalTable("dzpk_card_type");
    if (isKnownCardType(entry->cardType) && entry->cardType <= names.size()) {
        m_centreCardType.find<Label>("text").setText(names[entry->cardType - 1]);
        m_centreCardType.show();
    }
}

void GameScene_dzpk::WinGoldAnimation(const PoolUser& paid, Callback then)
{
    const PlayerInfo* player = getUserInfoByUid(paid.uid);
    const Seat seat = *player->seatId;
    const int view = getViewIdBySeatId(seat);
    PlayerBase& widget = *playerInfoList[view];
    if (isOwnView(view))
        services().sound.playSound("sound_win");
    const auto done = [then] {
        if (then)
            then();
    };
    // Added to what the seat shows when the chips land: the next pot may start while this seat's chips from the last
    // one are still on their way.
    const auto credit = [this, seat, amount = paid.backChip] {
        updateUserMoney(seat, landed(playerInfoList[getViewIdBySeatId(seat)]->player().money, amount));
    };
    if (paid.winLoseChip <= 0) {
        payOutAct(paid.backChip, view, [credit, done] {
            credit();
            done();
        });
        return;
    }
    // Its glow reaches past the head: behind the other seats it leaves their tags and names in sight.
    widget.setZOrder(winnerDepth);
    widget.setLightShow(true);
    widget.setWinShow(winPlayerViewId != view, view != MY_VIEW_ID);
    winPlayerViewId = view;
    m_flights.after(payoutPause, [this, paid, view, credit, done] {
        payOutAct(paid.backChip, view, [this, paid, view, credit, done] {
            const Label won =
                m_flights.add<Label>("+" + services().formats.getStringGold(paid.backChip), 34, QColor(255, 217, 94));
            won.setBold(true);
            won.setOutline(QColor(80, 40, 0));
            won.setAnchor(anchor::centre);
            won.setPosition(winLabelStart(view));
            credit();
            won.run(sequence(moveBy(riseTime, Point(0, winLabelRise)), delay(riseTime), call(done), removeSelf()));
        });
    });
}

Point GameScene_dzpk::winLabelStart(int view) const
{
    const Point head = isOwnView(view) ? OWN_SEAT_POS + ownWinLabelAside : SEAT_POS[view];
    return {head.x(), std::min(head.y(), winLabelCeiling[view] - winLabelRise)};
}

void GameScene_dzpk::payOutAct(Chips amount, int view, Callback then)
{
    const Picture copy = m_flights.add<Picture>("game/jetton_bg.png");
    copy.setName("potPayout");
    copy.setAnchor(anchor::centre);
    copy.setPosition(POT_POS);
    const Label label = copy.add<Label>(QString::number(amount), 26, QColor(255, 217, 94));
    label.setAnchor(anchor::centre);
    label.setPosition(copy.centre());
    label.setBold(true);
    m_potPlate.hide();
    copy.run(sequence(moveTo(potFlight, seatPos(view)), call(then), removeSelf()));
}

void GameScene_dzpk::resetData()
{
    betTotal = 0;
    limits.turnLessBet = 0;
    winPlayerViewId = 0;
    curPlayerId.reset();
    m_dealPending = false;
    m_flights.stopAllActions();
    m_flights.removeAllChildren();
    m_dealTip.stopAllActions();
    for (int view = 1; view <= viewCount; ++view) {
        for (const CardSprite& card : std::exchange(m_CardSprite[view], {}))
            card.remove();
        chipBg[view].hide();
        cardTypeBg[view].hide();
        playerInfoList[view]->setLightShow(false);
        playerInfoList[view]->setWinShow(false, false);
        playerInfoList[view]->setZOrder(seatDepth(view));
    }
    for (const CardSprite& card : std::exchange(pubCardSp, {}))
        card.remove();
    betData = {};
    m_centreCardType.hide();
    if (isSeated())
        myselfStatus = Own::SittingOut;
    m_selectedPreAction.reset();
    for (const auto& [type, button] : preOperateBtns)
        button.setLook("purple");
    if (m_PlayerList.size() < 2)
        m_dealTip.setPosition(DEALER_TIP_IDLE);
    m_light.hide();
    resetPlayerStatus();
    m_potLabel.setText("0");
    m_potPlate.show();
}

void GameScene_dzpk::updatePlayerStatus(int view, int status)
{
    const std::optional<Tag> tag = tagOf(status);
    if (!tag || view < 1 || view > viewCount)
        return;
    const bool allIn = status == int(Operate::AllIn);
    playerInfoList[view]->updateStatus(tag->image, tag->literal ? tag->text : services().texts(tag->text),
                                       allIn ? QColor(255, 246, 0) : QColor(20, 40, 94));
}

void GameScene_dzpk::resetPlayerStatus()
{
    for (int view = 1; view <= viewCount; ++view)
        playerInfoList[view]->resetStatus();
}

} // namespace quorvel::dzpk
