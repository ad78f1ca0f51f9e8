// How a hand at the three-card table goes on after a move: the turn passed on, with its ring and then the own bar,
// an auto-follow bet or the others' bar, and a lost hand's cards thrown away.
#pragma once

#include "games/zjh/TableParts.h"

namespace quorvel::zjh {

class Turns {
public:
    // `follow` sends an auto-follow bet as a tap on the bar would.
    Turns(const TableParts& parts, std::function<void(Bet)> follow)
        : m_parts(parts), m_state(parts.state), m_follow(std::move(follow))
    {}

    // The bar part of passing the turn: an auto-follow bet, the own turn, or the others' bar.
    void onBarAfterTurn(std::optional<Seat> next);
    // After a fold, a compare or an all-in compare: the ring and then the bar.
    void passTurn(std::optional<Seat> next);
    void throwAway(int view, std::optional<Hand> cards, HandType type);
    void follow(Bet bet) const { m_follow(bet); }

private:
    TableParts m_parts;
    TableState& m_state;
    std::function<void(Bet)> m_follow;
};

} // namespace quorvel::zjh
