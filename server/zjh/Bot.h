// How a bot plays its turn: by its own cards once it has seen them, with a little bluffing.
#pragma once

#include "server/zjh/Betting.h"

namespace quorvel::server::zjh {

struct Move {
    enum class Kind { Bet, Fold, See, Compare, Exchange };

    Kind kind = Kind::Fold;
    // The multiple of a bet, the seat to compare with, or the position of the card to exchange.
    int number = 0;
    // Of a bet.
    Chips amount = 0;
};

// Always a legal move for the seat on turn. After seeing or exchanging the turn stays, and the bot is asked again.
Move chooseMove(const Betting& hand, Chips purse, Random& random);

} // namespace quorvel::server::zjh
