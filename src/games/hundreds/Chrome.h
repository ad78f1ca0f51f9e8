// What frames the Hundreds table around its betting areas: the buttons along its edges, the taps on the seats and on
// the banker's panel, the jackpot's figure, the rebate's red point and the clock to the next round.
#pragma once

#include "games/hundreds/Pacing.h"
#include "games/hundreds/PlayerNode.h"
#include "games/hundreds/PlayerPanel.h"

namespace quorvel {
struct Services;
}

namespace quorvel::hundreds {

class GameScene;
struct TableModel;

class Chrome {
public:
    Chrome(Services& services, GameScene& scene, const Node& widget, const PlayerPanel& self, BankerPanel& banker);

    void onBankButton();
    // An empty seat is asked for, the own one left, and another player's opens his profile.
    void onSeatTapped(const PlayerNode& seat);
    void setColorPool(Chips amount) const;
    void refreshRebate(bool shown) const;

    // For the seconds given, or else the whole wait between rounds.
    void showNextRound(std::optional<int> seconds);
    void hideNextRound() const { m_nextRound.hide(); }
    void stopNextRound();

private:
    void wireButtons(const PlayerPanel& self);

    Services& m_services;
    GameScene& g_scene;
    const TableModel& m_model;
    Node m_widget;
    BankerPanel& m_banker;
    Node m_nextRound;
    Countdown m_nextTime;
};

} // namespace quorvel::hundreds
