// A player of the hold'em table, who buys in, takes a free seat and taps whatever is legal, for the soak, the tour and
// the game's own tests.
#pragma once

#include "driver/Regular.h"

#include <set>

namespace quorvel {

namespace dzpk {
class GameScene_dzpk;
}
namespace server::dzpk {
class Dealer;
}

class DzpkRegular final : public Regular {
public:
    using Regular::Regular;

    // Enters the table and sits down with the buy-in dialog's first offer.
    void join() override;
    // One hand that the player was dealt into, to its reset; every stack shown must then be the server's.
    void playHand(std::mt19937& random) override;
    void leave() override;
    // A bar of his own to tap, a free seat to take, or the buy-in dialog.
    [[nodiscard]] bool waitUntilPlaying() override;
    void tour(const Camera& camera) override;

    dzpk::GameScene_dzpk* table() const;
    // The server's table at which the player is, or none.
    const server::dzpk::Dealer* dealer() const;

private:
    // Into the room, watching.
    void enter();
    // The table menu, ready for a tap.
    void openMenu();
    // The view of a seat that nobody holds at the server, if one is on offer.
    std::optional<int> freeSeatView() const;
    // Taps the sit button of a free seat; false when there is none.
    bool tapFreeSeat();
    // By the table menu, to the next table of the room.
    void changeTable();
    // Changes table until a seat is free.
    void findFreeSeat();
    // Buys in when the table asks for chips, and sits down again when stood up.
    void keepSeated();
    // True once the player has been dealt into a hand that runs.
    bool isDealtIn() const;
    // One of the own moves on offer, at random: an action on the own turn, now and then a pre-action while another
    // acts. False when there was none.
    bool tapSomethingLegal(std::mt19937& random);
    // The moments of the tour that have been taken.
    struct TourHand {
        bool deal = false;
        bool actionBar = false;
        bool raise = false;
        bool preAction = false;
        bool showdown = false;
        bool sidePot = false;
        std::set<int> streets;
        // A hand that never came or never ended ends the tour's play.
        bool stuck = false;
        bool complete() const
        {
            return deal && actionBar && raise && preAction && showdown && sidePot && streets.size() == 3;
        }
    };
    // Lays the decks of the tour's next deal ready, for the seats now taken at the player's table; a quiet deal
    // keeps the bots from pushing before the flop.
    void stackNextDeal(bool quiet) const;
    // One hand of the tour, called down, with the pictures of its moments not taken yet.
    void tourHand(const Camera& camera, TourHand& seen);
    // Waits out the reset after a hand, then compares every seat's chips with the server's.
    void expectStacksAsServer();
};

} // namespace quorvel
