// The chips of the hold'em table: each seat's bet of the betting round on its plate, the sweep of the bets into the
// pot, the uncalled chips handed back, and the pots paid out one by one, the last first, to their winners.
#pragma once

#include "games/dzpk/Seats.h"

namespace quorvel::dzpk {

class Payout : public Lifetime {
public:
    // The plates lie on the desk; `flights` holds whatever flies, and its timers, so that a reset ends them.
    Payout(Services& services, Seats& seats, const Node& table, const Node& desk, const Node& flights);

    Chips pot() const { return m_pot; }
    void setPot(Chips pot) { m_pot = pot; }
    // What the pot's plate says.
    Chips potShown() const;
    Chips betOf(Seat seat) const { return m_bets[seat.number]; }

    // The seat's bet in this betting round, counted at once; its chip flies when `flyBet` is called.
    void setBet(Seat seat, Chips amount) { m_bets[seat.number] = amount; }
    // A chip flies from the seat to its plate, which then shows the seat's bet; `then` after it, unless the hand has
    // ended meanwhile or the bet was swept.
    void flyBet(Seat seat, Callback then = {});
    // The seat's plates at the seats' new views, after the table has turned.
    void replace();
    // Every bet into the pot; `then` once, when the first arrives, or at once when nobody had bet.
    void sweep(Callback then);
    // Uncalled chips go back: off the seat's bet at once, and shown on its stack.
    void takeBack(Seat seat, Chips amount);
    // Their flight from the plate to the seat, after the sweep.
    void flyBack(Seat seat, Chips amount);
    // The pot's plate shows that much.
    void showPot(Chips amount) const;
    // How many side pots the hand has, for their names.
    void setSidePots(int count) { m_sidePots = count; }
    // Who is paid from each pot, the last first, each with `paying` just before; `then` once the last has been paid.
    void pay(std::vector<PotPayout> plan, std::function<void(const PoolUser&)> paying, Callback then = {});
    // Before a hand or a snapshot.
    void clear();

private:
    void setBetPlate(int view, Chips amount) const;
    Point chipBgPos(int view) const;
    void WinGoldAnimation(const PoolUser& paid, const QString& pot, Callback then);
    // A copy of the pot's plate, named, flies with the amount to the seat.
    void payOutAct(const QString& pot, Chips amount, int view, Callback then);
    Point winLabelStart(int view) const;

    Services& m_services;
    Seats& m_seats;
    Node m_flights;
    Node m_potPlate;
    Label m_potLabel;
    std::array<Node, TableCfg::viewCount + 1> m_plates;

    Chips m_pot = 0;
    // Each seat's bet in the betting round, by seat number.
    std::array<Chips, TableCfg::viewCount> m_bets{};
    // The view of the last pot's winner in this hand, 0 for none.
    int m_winnerView = 0;
    int m_sidePots = 0;
};

} // namespace quorvel::dzpk
