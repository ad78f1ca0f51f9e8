// The bots at a Hundreds table. They bet, sit, bank and chat by the same rules as people, and leave room for them.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"
#include "server/Random.h"

namespace quorvel::server::hundreds {

class Dealer;

class Crowd {
public:
    Crowd(Dealer& dealer, int size) : m_dealer(dealer), m_size(size) {}

    void gather();
    // What these two set in motion ends with the phase.
    void betweenHands(Owner phase);
    void bet(Owner phase);

private:
    void bringBot();
    void changeSeats();
    void considerTheBank();
    void chat();
    void placeChip(Player& bot, int plot);
    Player& anyBot() const;
    Random& random() const;

    Dealer& m_dealer;
    int m_size;
    std::vector<Player*> m_bots;
};

} // namespace quorvel::server::hundreds
