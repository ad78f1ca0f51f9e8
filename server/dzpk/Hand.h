// One hand of no-limit hold'em, from the blinds to the pots: whose turn it is, what is legal and who is paid what.
// It knows no time, no message and no account; the table moves the chips that the settlement names.
#pragma once

#include "server/Deck.h"
#include "server/dzpk/HandRank.h"

#include <map>
#include <optional>
#include <vector>

namespace quorvel::server::dzpk {

constexpr int seatCount = 9;
constexpr int noSeat = -1;

// The numbers are those of `OperateType` on the wire.
enum class Action { Fold = 1, Check, Call, Raise, AllIn };

enum class Street { PreFlop, Flop, Turn, River };

struct Entrant {
    int seat = noSeat;
    // Chips on the table at the start.
    Chips stack = 0;
};

struct Contestant {
    std::array<Card, 2> cards;
    // Chips behind.
    Chips stack = 0;
    // Put in on this street and in the whole hand.
    Chips streetBet = 0;
    Chips totalBet = 0;
    bool folded = false;
    bool acted = false;

    bool isAllIn() const { return !folded && stack == 0; }
    bool canAct() const { return !folded && stack > 0; }
};

// What a move came to, for the broadcast.
struct Played {
    Action action = Action::Fold;
    Chips put = 0;
    bool closesStreet = false;
};

// The numbers of `SelfOPeratePB`.
struct Options {
    // To call, and the chips that the smallest raise puts in.
    Chips toCall = 0;
    Chips leastRaise = 0;
    Chips stack = 0;
};

struct PotShare {
    int seat = noSeat;
    // Put into this pot, and taken from it.
    Chips bet = 0;
    Chips won = 0;
};

// Main pot first. Everybody who put chips in is listed, folded or not.
struct Pot {
    Chips total = 0;
    std::vector<PotShare> shares;
};

struct Settlement {
    std::vector<Pot> pots;
    // The part of a bet that nobody called, and to whom it goes back.
    int returnedTo = noSeat;
    Chips returned = 0;
    // By seat: everything the seat gets back from the table.
    std::map<int, Chips> payouts;
    bool showdown = false;
};

class Hand {
public:
    // Two cards for each entrant, one at a time from the seat after the dealer, then the board. The blinds are in.
    Hand(Chips smallBlind, const std::vector<Entrant>& entrants, int dealer, Deck deck);

    Chips bigBlind() const { return 2 * m_smallBlind; }
    int dealer() const { return m_dealer; }
    int smallBlindSeat() const { return m_smallBlindSeat; }
    int bigBlindSeat() const { return m_bigBlindSeat; }
    Street street() const { return m_street; }
    // `noSeat` when the street is closed or the hand is decided.
    int turn() const { return m_turn; }
    bool isOver() const { return m_over; }
    Chips pot() const;
    // The bet to match on this street.
    Chips toMatch() const { return m_toMatch; }
    const Contestant* contestant(int seat) const;
    // In seat order.
    std::vector<int> seats() const;
    std::vector<int> seatsInHand() const;
    // The cards that are face up so far, and all five.
    std::vector<Card> board() const;
    const std::array<Card, 5>& fullBoard() const { return m_board; }
    HandRank rankAt(int seat) const;

    // What the seat will face at its next turn if nobody raises before it: on this street, or else on the next.
    Options optionsFor(int seat) const;

    // A raise is the chips put in by it: at least the smallest raise and less than the whole stack.
    bool refuses(int seat, Action action, Chips raise = 0) const;
    Played play(int seat, Action action, Chips raise = 0);
    // Out of turn too, for a player who leaves.
    void fold(int seat);

    // After a street has closed: deals the next one, or the rest of the board when nobody can bet any more.
    // False when the hand has come to its end.
    bool openNextStreet();
    // Whether the board runs out without betting.
    bool runsOut() const;

    Settlement settle() const;

private:
    bool owesAnAction(const Contestant& contestant) const;
    int nextActor(int after) const;
    int nextInHand(int after) const;
    void put(Contestant& contestant, Chips amount);
    void afterMove(int seat);
    bool streetIsClosed() const;

    Chips m_smallBlind;
    int m_dealer;
    int m_smallBlindSeat = noSeat;
    int m_bigBlindSeat = noSeat;
    std::map<int, Contestant> m_contestants;
    std::array<Card, 5> m_board{};
    int m_boardShown = 0;
    Street m_street = Street::PreFlop;
    int m_turn = noSeat;
    Chips m_toMatch = 0;
    // The size of the last full raise on this street.
    Chips m_raiseSize = 0;
    bool m_over = false;
};

} // namespace quorvel::server::dzpk
