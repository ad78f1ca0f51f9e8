/*
 * Puts the whole table on screen and moves it through a round: deal, betting, reveal, settlement
 * and clearing. It reads the state from the shared model and leaves the drawing to its panels, so
 * the model must be up to date before these methods are called. Taps go the other way, to the
 * scene as requests or to a dialog. Settlement runs as steps, each of which calls its done
 * callback to let the next one begin. m_settling remembers that the settled money has not been
 * shown yet, so that clearing the table early can still show it.
 */
#include "games/hundreds/FrameLayer.h"

#include "games/hundreds/GameScene.h"
#include "games/hundreds/HundredsAnimation.h"
#include "games/hundreds/WinnerShows.h"
#include "routes/Hundreds.h"
#include "services/Services.h"

namespace quorvel::hundreds {

namespace {

constexpr int warningSeconds = 5;

} // namespace

// Many members are built from m_Widget or m_model, so those two must be declared before them in
// the class: initialisation follows the declaration order and not this list. The callbacks capture
// this and use members initialised later, so they must not run during construction.
FrameLayer::FrameLayer(Services& services, GameScene& scene)
    : m_services(services), g_scene(scene), m_model(scene.model()), m_Widget(scene.layout()),
      m_shows(m_Widget.find("shows")), m_countDown(m_Widget.find("countDown")), m_nextRound(m_Widget.find("nextRound")),
      m_self(services, m_Widget.find("self"), 0.75),
      m_banker(
          services, m_Widget,
          {.head = [this](Uid uid, Chips money) { m_services.functions.openUserInfoUi(uid, false, &g_scene, money); },
           .button = [this] { onBankButton(); }}),
      m_seats(services, m_Widget,
              {.frame = [this](const PlayerNode& seat) { onSeatTapped(seat); },
               .vipMark = [this](const PlayerNode& seat) { g_scene.onVipTitleTapped(seat.uid().value_or(0)); }}),
      m_areas(services.formats, m_Widget,
              [this](Area area) {
                  // Without a chosen chip there is no stake, and the tap on the area does nothing.
                  if (const auto stake = m_chipPanel.stake())
                      g_scene.sendUserBet(area, *stake);
              }),
      m_chipPanel(services.formats, m_Widget.find("chipPanel")), m_hands(services.sound, m_model, m_Widget),
      m_piles(services, m_Widget.find("chips")), m_results(services, m_model, m_Widget.find("ownResults")),
      m_bubbles(services, m_Widget.find("bubbles")),
      m_bettingTime(
          services.clock, scene, [this](int seconds) { setCountDown(seconds); }, [this] { EndBetting(); }),
      m_nextTime(
          services.clock, scene,
          [label = m_nextRound.find<Label>("txtNext")](int seconds) { label.setText(QString::number(seconds)); }),
      m_chipQueue(services.clock, scene, [this](const ChipQueue::Batch& bets) { flyQueued(bets); })
{
    wireButtons();
}

void FrameLayer::wireButtons()
{
    const auto onClick = [this](const char* name, Callback action) {
        m_services.ui.onClick(m_Widget.find(name), std::move(action));
    };
    onClick("btnUnSeat", [this] { m_services.dialogs.showDialog(routes::UnSeatLayer); });
    onClick("btnTrend", [this] { m_services.dialogs.showDialog(routes::TrendLayer); });
    onClick("btnMenu", [this] { m_services.dialogs.showDialog(routes::HundredsMenuLayer, {.table = &g_scene}); });
    onClick("btnShop", [this] { g_scene.openShop(); });
    onClick("btnChat", [this] { g_scene.ShowChatOnClick(); });
    onClick("btnRebate", [this] { g_scene.openRebate(); });
    m_Widget.find("btnRebate").setVisible(m_services.userInfo.rebate_switch == 1);
    m_Widget.find("pool").onTap([this] { g_scene.sendColorInfo(); });
    m_self.vipMark().onTap([this] { g_scene.onVipTitleTapped(m_model.m_selfInfo.uid); });
}

void FrameLayer::onBankButton()
{
    if (!m_model.isBanker()) {
        m_services.dialogs.showDialog(routes::BankLayer, &g_scene);
        return;
    }
    // The panel shows the stepping down at once, because the request does not wait for a reply.
    m_banker.showSteppingDown();
    g_scene.sendSelectBank(BankRequest::Withdraw);
}

void FrameLayer::onSeatTapped(const PlayerNode& seat)
{
    // The empty seat is tested first, since both other cases read the uid.
    if (!seat.uid())
        g_scene.sendUserSitDown(seat.seatId());
    else if (m_model.isOwn(*seat.uid()))
        g_scene.SendUserStandUp();
    else
        m_services.functions.openUserInfoUi(*seat.uid(), false, &g_scene, seat.gold());
}

void FrameLayer::showJoinedTable(const ChipsInfo& chips)
{
    // The flag is dropped before ClearTable, which would otherwise take the settlement as
    // unfinished and show its money.
    m_settling = false;
    ClearTable();
    EndBetting();
    m_nextTime.stop();
    m_nextRound.hide();
    m_shows.removeAllChildren();
    m_seats.setBigWinnerUID({});
    // All seats are vacated before setRoomConfig fills them from the model, so players who left in
    // the meantime do not stay on screen.
    for (int seat = 1; seat <= seatCount; ++seat)
        m_seats.vacate(Seat{seat});

    setChips(chips);
    setRoomConfig();
    OnSceneStatus();
}

void FrameLayer::setRoomConfig()
{
    setColorPool(m_model.m_ColorPlot);
    m_self.setInfo(m_model.m_selfInfo);
    m_banker.setBankInfo(m_model.m_BankInfo);
    m_banker.setBankButton(m_model.isBanker());
    // The own seat is passed as no change and the others as a change, so on joining only the own
    // seat plays the sit-down effect.
    for (const PlayerInfo& player : m_model.m_SitDownUserList)
        setSitDown(player, !m_model.isOwn(player.uid));
}

// Brings a joining player to the point the round has reached. During settlement he sees only the
// clock to the next round, since the reveal is not replayed. After the deal he gets the cards, and
// during betting also the clock, the totals and the chips already lying on the areas.
void FrameLayer::OnSceneStatus()
{
    switch (m_model.m_TableStatus) {
    case Phase::GAME_STATE_READY_ROUND:
    case Phase::GAME_STATE_SETTLE_ROUND:
        return updataNextTime(m_model.lefttime);
    case Phase::GAME_STATE_START_ROUND:
        return m_hands.CreateCard(m_model.m_Cards);
    case Phase::GAME_STATE_CHIPIN_ROUND:
        m_hands.CreateCard(m_model.m_Cards);
        openBets(m_model.lefttime);
        for (const Area area : Area::all()) {
            m_areas.setBetText(area, m_model.m_betCountTab[area]);
            m_areas.setSelfText(area, m_model.m_betSelfCountTab[area]);
            m_piles.CreateJettonToPoint(area, m_model.m_PoltChips[area]);
        }
        return;
    case Phase::GAME_STATE_IDLE_ROUND:
        return;
    }
}

void FrameLayer::setColorPool(Chips amount) const
{
    m_Widget.find<Label>("pool/txtPool").setText(m_services.formats.number_format(amount));
}

void FrameLayer::refreshRebate(bool shown) const
{
    m_Widget.find("imgRebateRedDot").setVisible(shown);
}

void FrameLayer::setChips(const ChipsInfo& chips)
{
    m_chipPanel.setChipsInfo(chips.betNum);
    m_chipPanel.setChipsTouchStutas(chips.status, m_model.isBanker());
}

void FrameLayer::setSitDown(const PlayerInfo& player, bool isChange)
{
    const PlayerNode& seat = m_seats.seat(player);
    if (m_model.isOwn(player.uid)) {
        m_services.sound.playSound("bairen/sound_ruzuo");
        // The own seat copies its gold from the own panel rather than from the record, so that the
        // two figures agree.
        seat.updateGoldstr(m_self.goldText());
    } else {
        // Chips this player has already bet are tied to his new seat; setStandUp ties them back to
        // the crowd.
        m_piles.ChangeChipsSeat(player.uid, seat.seatId().number);
    }
    if (!isChange)
        seat.EffectType(player);
}

void FrameLayer::setStandUp(Seat seat, Uid uid)
{
    m_seats.vacate(seat);
    // When the own player stands up, only the seat is cleared: there is no sound, and his chips
    // keep their origin.
    if (m_model.isOwn(uid))
        return;
    m_services.sound.playSound("bairen/sound_lizuo");
    m_piles.ChangeChipsSeat(uid, crowdPoint);
}

void FrameLayer::UpdataData() const
{
    m_self.setGold(m_model.m_selfInfo.money);
    // A system dealer's money is left alone. The loop below reads seatId without a check, so every
    // player in the list must have a seat.
    if (!m_model.m_BankInfo.isSystemDealer())
        m_banker.setBankMoney(m_model.m_BankInfo.money);
    for (const PlayerInfo& player : m_model.m_SitDownUserList)
        m_seats.at(player.seatId->number).updateGold(player.money);
}

void FrameLayer::updataNextTime(std::optional<int> seconds)
{
    m_nextTime.start(seconds.value_or(TableCfg::GAME_STATE_READY_ROUND));
    m_nextRound.show();
}

void FrameLayer::deal(const FirstCards& firstCards)
{
    // The old round must go first: ClearTable removes whatever cards are held, so after the deal
    // it would take the new ones. It also shows settled money that is still outstanding.
    ClearTable();
    m_hands.CreateAndSendCard(firstCards);
    m_nextRound.hide();
}

void FrameLayer::StartBetting(std::optional<int> seconds)
{
    for (const Area area : Area::all())
        m_areas.setBetArea(area);
    // An earlier banner is removed first, so that two of them do not both go on to open the
    // betting.
    m_openingBanner.remove();
    // The areas light up now, but bets are accepted only when the banner ends. The seconds are
    // captured by value because this call has returned by then.
    m_openingBanner = HundredsAnimation::BetStart(m_services, m_shows, [this, seconds] {
        openBets(seconds.value_or(TableCfg::GAME_STATE_CHIPIN_ROUND));
        m_services.sound.playSound("bairen/sound_bengChips");
        m_areas.ClearBetEffect();
    });
}

// The banker cannot bet, but sees the others' chips come in like everybody else.
void FrameLayer::openBets(int seconds)
{
    m_countDown.show();
    m_bettingTime.start(seconds);
    m_areas.setTouchBet(!m_model.isBanker());
    m_chipQueue.ChipsPoltSch();
}

void FrameLayer::setCountDown(int seconds) const
{
    m_countDown.find<Label>("txtTime").setText(QString::number(seconds));
    // At 6 seconds it is silent, from 5 to 1 each second plays sound_time5, and 0 has a sound of
    // its own.
    if (seconds <= warningSeconds)
        m_services.sound.playSound(seconds == 0 ? "bairen/sound_time0" : "bairen/sound_time5");
}

// Can run twice in one round, first when the clock runs out and again at the game-end step, so
// everything in it must bear repeating.
void FrameLayer::EndBetting()
{
    m_openingBanner.remove();
    m_bettingTime.stop();
    m_countDown.hide();
    m_areas.setTouchBet(false);
    m_chipQueue.closeChipSch();
    m_areas.ClearBetEffect();
}

void FrameLayer::showBet(const Bet& bet, int origin)
{
    m_areas.setBetText(bet.area, bet.plotBetTotal);
    UpdataData();
    // The area's total changes at once for everybody, but other players' chips wait in the queue
    // and fly in batches. The own chip skips the queue so that a tap is answered immediately.
    const QueuedChip chip{bet.betUser.uid, bet.betNum, origin, bet.area};
    if (origin != ownPoint)
        return m_chipQueue.push(chip);
    m_areas.setSelfText(bet.area, bet.userPlotTotal);
    setChips(bet.selectBet);
    flyQueued({chip});
}

void FrameLayer::flyQueued(const ChipQueue::Batch& bets)
{
    // The sound plays once for the batch, however many chips it holds.
    m_services.sound.playSound("bairen/sound_xiaChips");
    for (const QueuedChip& bet : bets)
        CreateAndBetJetton(bet);
}

void FrameLayer::CreateAndBetJetton(const QueuedChip& bet)
{
    // A chip from the crowd or from the own panel has no seat whose head could shake.
    if (isPlayerSeat(bet.seatid))
        m_seats.at(bet.seatid).shakeHead();
    m_piles.CreateAndBetJetton(bet);
}

void FrameLayer::beginSettlement(Chips moneyBeforeBets)
{
    m_settling = true;
    // The own panel goes back to the amount before the bets and stays there until
    // showSettledMoney, so the result is not given away before the reveal.
    m_self.setGold(moneyBeforeBets);
    m_seats.HideBigWinHat();
    m_seats.hideAllCrown();
    m_seats.setBigWinnerUID({});
    m_chipQueue.closeChipSch();
}

void FrameLayer::playStep(SettlementQueue::Step step, const Callback& done)
{
    using Step = SettlementQueue::Step;
    // Each step must lead to done, or the steps after it never start. A missing winner is replaced
    // by an empty one, so the step still runs and ends.
    switch (step) {
    case Step::GameEnd:
        return EndBettingAnimation(done);
    case Step::SeeCard:
        return SeeCard(done);
    case Step::Chips:
        return m_piles.ChipsResult(m_model.m_GameResult, m_model.m_outcomes, done);
    case Step::Win:
    case Step::AllWin:
        return AllWin(done);
    case Step::ColorPlot:
        return JackPot(m_model.m_bigColor.value_or(Winner{}), done);
    case Step::BigWin:
        return BigWinPlayer(m_model.m_BigWinPlayer.value_or(Winner{}), done);
    }
}

void FrameLayer::EndBettingAnimation(const Callback& done)
{
    EndBetting();
    HundredsAnimation::BetEnd(m_services, m_shows, done);
}

void FrameLayer::SeeCard(const Callback& done)
{
    m_hands.SeeCard(m_model.m_Cards, [this, done](Area area, Point amountPoint) {
        m_results.setResultWinNumber(area, amountPoint);
        // Every area shows its own amount here, but only the last one ends the step. DealtHands
        // brings each area here once and area 4 last, so done is called exactly once.
        if (area != Area::all().back())
            return;
        done();
        m_areas.ResultPoltEffect(m_model.m_outcomes);
    });
}

// With a banner the step ends with the banner, and otherwise when the own amounts have flown.
void FrameLayer::AllWin(const Callback& done)
{
    const GameResult result = m_model.m_GameResult;
    if (result == GameResult::BankerPaysAll)
        HundredsAnimation::PassPay(m_services, m_shows, done);
    else if (result == GameResult::BankerTakesAll)
        HundredsAnimation::Passkill(m_services, m_shows, done);

    // With a banner done already belongs to it, so the flight gets an empty callback; passing done
    // to both would end the step twice.
    const Callback flown = result == GameResult::Mixed ? done : Callback([] {});
    // With no own amounts nothing flies, and the settled money is shown straight away.
    if (!m_results.hasAmounts()) {
        showSettledMoney();
        return flown();
    }
    m_results.ResultPoltText(flown, [this] {
        showSettledMoney();
        setChips(m_model.m_chips);
    });
}

void FrameLayer::JackPot(const Winner& winner, const Callback& done)
{
    // The prize is copied out because winner may refer to a temporary of playStep, which is gone
    // when the callback runs. The step ends before the prize flies, so the next step does not wait
    // for the flight, and a prize of 0 flies nothing.
    showJackPot(m_services, m_shows, winner, [this, prize = winner.winColor, done] {
        done();
        if (prize > 0)
            m_results.CaiPoolAnimetion(prize, [this] { UpdataData(); });
    });
}

void FrameLayer::BigWinPlayer(const Winner& winner, const Callback& done)
{
    showBigWinPlayer(m_services, m_shows, winner, [this, uid = winner.uid, done] {
        // The step ends only when the hat has reached the winner, after the pool shows its new
        // amount.
        m_seats.BigWinHat(uid, m_model.getUserSeat(uid), [this, done] {
            setColorPool(m_model.m_ColorPlot);
            done();
        });
    });
}

void FrameLayer::showSettledMoney()
{
    m_settling = false;
    // The order matters: UpdataData sets the own panel from the model's player record, and the
    // settled amount must then replace it.
    UpdataData();
    m_self.setGold(m_model.m_settlemoney);
}

void FrameLayer::ClearTable()
{
    m_hands.HideCardType();
    m_hands.ClearCard();
    m_piles.ClearJutton();
    m_areas.ClearBetText();
    m_areas.ClearBetEffect();
    m_results.clear();
    // A round cleared before its AllWin step still ends with the right figures: the panel would
    // otherwise keep the amount from before the bets.
    if (m_settling)
        showSettledMoney();
}

} // namespace quorvel::hundreds
