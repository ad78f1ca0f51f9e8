// The tutorial table: a classic three-card table with the player and three bots that plays one scripted hand without
// a server, led step by step by tips and a pointing hand, and ends with a one-time reward.
#pragma once

#include "features/tutorial/TutorialSteps.h"
#include "services/Waiting.h"
#include "stage/View.h"
#include "stage/Widgets.h"
#include "table/CardSprite.h"
#include "table/Duel.h"
#include "table/JettonSprite.h"

namespace quorvel {

class GuideEndView;
struct TutorialReward;
enum class EndKind;

// What a seat's plate says of it.
enum class SeatBadge { Seen = 1, Folded = 2, Beaten = 3 };

class GuideScene final : public Scene {
public:
    explicit GuideScene(Services& services);

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    static constexpr Chips ante = 1'000;
    static constexpr int lastRound = 8;

    // What the table shows, for the script's checks.
    const TutorialSteps& guide() const { return m_guide; }
    Chips pot() const { return m_pot; }
    // The betting round, from 1.
    int round() const { return m_round; }
    int multiple() const { return m_multiple; }
    // The seat on turn.
    int seatOnTurn() const { return m_turn; }
    // The balance that a seat shows.
    Chips moneyOf(int seat) const { return m_money[seat]; }
    bool isDriving() const;
    const Weak<GuideEndView>& endView() const { return m_endView; }

    // --- The hints

    // Shows the hint after its delay, which ends with the scene.
    void DelayTime(const Hint& hint);
    void ShowDes(const Hint& hint);
    void clearDes();

    // --- The table

    void XiaZhuAnimation(int seat, Chips amount, int count = 1);
    void sendCard();
    void OpenCardOnClick(int seat);
    void OpenCardActionResult(int seat);
    void HideCard();
    void QiPaiAnimation(int seat);
    void KanPaiVisivle(int seat, bool show, SeatBadge kind);
    void BipaiOnClick(int a, int b);
    void BiPaiendOnClick();
    void BiPaiAnimation(int challenger, int target);
    void WinGoldAnimation(int seat);
    void setLunshuText(int round) const;
    void setZongFenText(Chips total) const;
    void setGenzhuText(Chips amount) const;
    void setJiaZhuText(int multiple) const;
    void AddGoldOnClick(bool forceHide);
    void OtherBtnStutas(bool show) const;
    void SelfBtnStutas(bool show) const;

private:
    // A bot turn driver: its ticks and the bets that follow them end together when it stops.
    struct Driver {
        explicit Driver(Owner scene) : life(scene) {}

        Lifetime life;
        bool running = false;
    };

    // Construction (GuideScene.cpp).
    void buildTable();
    void buildSeats();
    void lockControls();
    void startRing(int seat);
    void stopRing(int seat) const;
    Node control(HintAnchor anchor) const;
    // A tap on what the armed step points at: its control, the ring beside it, or the cards that it is about.
    void answer(HintAnchor anchor);

    // The script (GuideScript.cpp).
    void OnClickNext();
    void onDealt();
    void NextOnClick1();
    void NextOnClick2();
    void NextOnClick3();
    void NextOnClick4();
    void NextOnClick5();
    void NextOnClick6();
    void NextOnClick7();
    void DelayFunc();
    void DelayFuncVs();
    void DelayFuncGen();
    void ShowNextStutas();
    // The seat bets `count` chips of the multiple times the ante, and the pot grows by them.
    void bet(int seat, int count);
    void setRound(int round);
    void passTurn(int from, int to);
    void startDriver(Driver& driver, Millis period, void (GuideScene::*tick)());
    void stopDriver(Driver& driver) const;
    void stopDrivers();
    // From the armed control's tap: it is untouchable again and the hand goes.
    bool takeStep(int step, HintAnchor anchor);
    // The words of a line of the pot's plate, in the table's points.
    Rect lineWords(HintAnchor anchor) const;

    // The end (GuideEnd.cpp).
    void GameEnd();
    void ActionList(const TutorialReward& reward);
    void showEnd(EndKind kind, Chips gold = 0);
    void Gold();

    Services& m_services;
    Node m_widget;
    TutorialSteps m_guide;
    PerView<Weak<PlayerBase>> m_seats;
    PerView<Chips> m_money{};
    PerView<std::vector<CardSprite>> m_backs;
    PerView<std::vector<CardSprite>> m_faces;
    PerView<std::vector<CardSprite>> m_results;
    std::vector<Weak<JettonSprite>> m_chips;
    Node m_cardsLayer;
    Node m_overlay;
    Picture m_hand;
    Animation m_pointer;
    Picture m_dealer;
    Duel m_duel;
    Driver m_auto{owner()};
    Driver m_autoVs{owner()};
    Driver m_autoGen{owner()};
    Weak<GuideEndView> m_endView;
    Node m_rain;

    int m_round = 1;
    Chips m_pot = 4 * ante;
    int m_multiple = 1;
    int m_turn = 1;
    bool m_backKeyReady = false;

    // Declared last: its end settles the claim before anything that its handlers use.
    Waiting m_request;
};

} // namespace quorvel
