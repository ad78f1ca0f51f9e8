// The one hand that the tutorial table plays: what the player taps at each step, what the bots do in between and
// after how long, and the win in the eighth round. Every event is a timer on the game's clock.
#include "features/tutorial/GuideScene.h"

namespace quorvel {
namespace {

constexpr Millis betAfterTick = 500ms;
constexpr Millis ownFollowAfter = 200ms;
constexpr Millis seatTwoThinks = 2s;
constexpr Millis showdownToWin = 1500ms;

} // namespace

void GuideScene::bet(int seat, int count)
{
    const Chips amount = m_multiple * ante;
    XiaZhuAnimation(seat, amount, count);
    m_pot += amount * count;
    setZongFenText(m_pot);
}

void GuideScene::setRound(int round)
{
    m_round = round;
    setLunshuText(m_round);
}

void GuideScene::passTurn(int from, int to)
{
    stopRing(from);
    startRing(to);
    m_turn = to;
}

void GuideScene::startDriver(Driver& driver, Millis period, void (GuideScene::*tick)())
{
    driver.life.renew();
    driver.running = true;
    m_services.clock.every(driver.life.owner(), period, [this, tick] { (this->*tick)(); });
}

void GuideScene::stopDriver(Driver& driver) const
{
    driver.life.renew();
    driver.running = false;
}

void GuideScene::stopDrivers()
{
    for (Driver* driver : {&m_auto, &m_autoVs, &m_autoGen})
        stopDriver(*driver);
}

// --- Steps 4 and 5: the deal, and the bots' first bets

void GuideScene::OnClickNext()
{
    if (m_guide.step() != 4)
        return;
    m_services.sound.playSound("sound_hall_click");
    m_guide.setStep(5);
    m_dealer.show();
    sendCard();
    clearDes();
}

void GuideScene::onDealt()
{
    OtherBtnStutas(true);
    startRing(m_turn);
    startDriver(m_auto, 1s, &GuideScene::DelayFunc);
    m_widget.find("Button_kanpai").show();
}

void GuideScene::DelayFunc()
{
    m_services.clock.after(m_auto.life.owner(), betAfterTick, [this] {
        const int seat = m_turn;
        bet(seat, 1);
        // The driver stops when the turn reaches the player, so it never passes the turn on from seat 3.
        passTurn(seat, seat == 5 ? 1 : seat + 1);
        if (m_turn == ownView) {
            stopDriver(m_auto);
            OtherBtnStutas(false);
            SelfBtnStutas(true);
            m_guide.next(m_guide.step() + 1);
        }
    });
}

// --- Steps 6 to 9: call, see, raise

void GuideScene::NextOnClick1()
{
    OtherBtnStutas(true);
    SelfBtnStutas(false);
    bet(ownView, 1);
    passTurn(ownView, 5);
    setRound(2);
    m_multiple = 5;
    setGenzhuText(m_multiple * ante);
    startDriver(m_auto, 1s, &GuideScene::DelayFunc);
}

void GuideScene::NextOnClick2()
{
    OpenCardOnClick(ownView);
    setGenzhuText(m_multiple * ante * 2);
    m_guide.next(8);
}

void GuideScene::NextOnClick3()
{
    m_services.sound.playSound("sound_hall_click");
    setJiaZhuText(2);
    AddGoldOnClick(false);
    m_guide.next(9);
}

void GuideScene::NextOnClick4()
{
    m_multiple = 8;
    setGenzhuText(m_multiple * ante * 2);
    bet(ownView, 2);
    AddGoldOnClick(true);
    OtherBtnStutas(true);
    SelfBtnStutas(false);
    passTurn(ownView, 5);
    setRound(3);
    clearDes();
    startDriver(m_autoVs, 1500ms, &GuideScene::DelayFuncVs);
}

void GuideScene::DelayFuncVs()
{
    if (m_turn == 5 || m_turn == 1)
        KanPaiVisivle(m_turn, true, SeatBadge::Seen);
    m_services.clock.after(m_autoVs.life.owner(), betAfterTick, [this] {
        switch (m_turn) {
        case 5:
            bet(5, 2);
            passTurn(5, 1);
            break;
        case 1:
            QiPaiAnimation(1);
            KanPaiVisivle(1, true, SeatBadge::Folded);
            passTurn(1, 2);
            break;
        case 2:
            bet(2, 1);
            passTurn(2, ownView);
            OtherBtnStutas(false);
            SelfBtnStutas(true);
            m_guide.next(m_guide.step() + 1);
            stopDriver(m_autoVs);
            break;
        default:
            break;
        }
    });
}

// --- Steps 10 and 11: the compare

void GuideScene::NextOnClick5()
{
    BipaiOnClick(2, 5);
    m_guide.next(11);
}

void GuideScene::NextOnClick6()
{
    bet(ownView, 2);
    stopRing(ownView);
    BiPaiendOnClick();
    BiPaiAnimation(ownView, 5);
}

void GuideScene::ShowNextStutas()
{
    OtherBtnStutas(true);
    SelfBtnStutas(false);
    startRing(2);
    m_turn = 2;
    setRound(4);
    KanPaiVisivle(2, true, SeatBadge::Seen);
    // Set before the step-12 hint, whose delay is as long, so that the clock lands the bet first.
    m_services.clock.after(this, seatTwoThinks, [this] {
        if (m_turn == 2)
            bet(2, 2);
    });
    m_guide.next(m_guide.step() + 1);
}

// --- Step 12: follow all, to the end

void GuideScene::NextOnClick7()
{
    if (m_overlay)
        m_overlay.removeAllChildren();
    stopRing(2);
    m_widget.find<CheckBox>("Panel_other/Image_allGen/CheckBox_allGen").setChecked(true);
    bet(ownView, 2);
    startRing(2);
    startDriver(m_autoGen, 500ms, &GuideScene::DelayFuncGen);
}

void GuideScene::DelayFuncGen()
{
    bet(2, 2);
    passTurn(2, ownView);
    m_services.clock.after(m_autoGen.life.owner(), ownFollowAfter, [this] {
        bet(ownView, 2);
        passTurn(ownView, 2);
        setRound(m_round + 1);
        if (m_round < lastRound)
            return;
        stopRing(2);
        stopDriver(m_autoGen);
        m_cardsLayer.setZOrder(12);
        // The seats' status tags stay readable over the cards that are now in front.
        m_widget.find("Panel_kanpai").setZOrder(13);
        OpenCardActionResult(2);
        OpenCardActionResult(ownView);
        HideCard();
        m_services.clock.after(this, showdownToWin, [this] {
            WinGoldAnimation(ownView);
            GameEnd();
        });
    });
}

} // namespace quorvel
