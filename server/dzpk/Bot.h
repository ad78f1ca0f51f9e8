// How a bot plays its turn: by the strength of its cards against what it must pay, with a little bluffing.
#pragma once

#include "server/Random.h"
#include "server/dzpk/Hand.h"

namespace quorvel::server::dzpk {

struct Move {
    Action action = Action::Fold;
    // The chips that a raise puts in.
    Chips raise = 0;
};

// Always a legal move for the seat on turn.
Move chooseMove(const Hand& hand, Random& random);

} // namespace quorvel::server::dzpk
