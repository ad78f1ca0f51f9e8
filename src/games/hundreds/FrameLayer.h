// The whole visible Hundreds table: its betting areas, chips, cards and results, inside the chrome around them. It
// draws what the scene tells it and passes taps back as requests.
#pragma once

#include "games/hundreds/BetControls.h"
#include "games/hundreds/ChatBubbles.h"
#include "games/hundreds/ChipPiles.h"
#include "games/hundreds/Chrome.h"
#include "games/hundreds/DealtHands.h"
#include "games/hundreds/OwnResults.h"
#include "games/hundreds/PlayerPanel.h"
#include "games/hundreds/Seats.h"

namespace quorvel {
struct Services;
}

namespace quorvel::hundreds {

class GameScene;

class FrameLayer {
public:
    FrameLayer(Services& services, GameScene& scene);

    // Draws the model afresh, in the phase of the join.
    void showJoinedTable(const ChipsInfo& chips);
    void setChips(const ChipsInfo& chips);
    void setSitDown(const PlayerInfo& player, bool isChange);
    void setStandUp(Seat seat, Uid uid);
    // Every amount beside a head.
    void UpdataData() const;

    void deal(const FirstCards& firstCards);
    void StartBetting(std::optional<int> seconds);
    // The own chip flies at once; the others' wait their turn.
    void showBet(const Bet& bet, int origin);
    // Holds the own chips at what they were until the result has been shown.
    void beginSettlement(Chips moneyBeforeBets);
    void playStep(SettlementQueue::Step step, const Callback& done);
    void ClearTable();

    PlayerPanel& self() { return m_self; }
    BankerPanel& banker() { return m_banker; }
    Seats& seats() { return m_seats; }
    ChatBubbles& bubbles() { return m_bubbles; }
    Chrome& chrome() { return m_chrome; }

private:
    void setRoomConfig();
    void OnSceneStatus();

    void openBets(int seconds);
    void setCountDown(int seconds) const;
    void EndBetting();
    void flyQueued(const ChipQueue::Batch& bets);
    void CreateAndBetJetton(const QueuedChip& bet);

    void EndBettingAnimation(const Callback& done);
    void SeeCard(const Callback& done);
    void AllWin(const Callback& done);
    void JackPot(const Winner& winner, const Callback& done);
    void BigWinPlayer(const Winner& winner, const Callback& done);
    void showSettledMoney();

    Services& m_services;
    GameScene& g_scene;
    const TableModel& m_model;
    Node m_Widget;
    Node m_shows;
    Node m_countDown;
    Node m_openingBanner;

    PlayerPanel m_self;
    BankerPanel m_banker;
    Seats m_seats;
    BetAreas m_areas;
    ChipPanel m_chipPanel;
    DealtHands m_hands;
    ChipPiles m_piles;
    OwnResults m_results;
    ChatBubbles m_bubbles;

    Countdown m_bettingTime;
    ChipQueue m_chipQueue;
    Chrome m_chrome;
    // A settlement has come whose money is not on show yet.
    bool m_settling = false;
};

} // namespace quorvel::hundreds
