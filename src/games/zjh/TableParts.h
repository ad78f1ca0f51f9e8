// The parts of one three-card table, as the parts that act on several of the others reach them. The scene makes
// each part and hands this to the ones that need it; no part reaches the scene.
#pragma once

#include "games/zjh/VariantHooks.h"
#include "stage/Node.h"

namespace quorvel {
struct Services;
class Duel;
} // namespace quorvel

namespace quorvel::zjh {

class ActionBar;
class Pot;
class Seats;
class TableCards;

struct TableParts {
    // The timed steps of a hand that the next start cancels carry this tag.
    static constexpr int handStep = 71;

    Services& services;
    // The steps of a hand run on the scene itself.
    Node scene;
    Node widget;
    TableState& state;
    Seats& seats;
    TableCards& cards;
    Pot& pot;
    ActionBar& bar;
    Duel& duel;
    VariantHooks& variant;

    void later(Millis delay, Callback step) const { scene.after(delay, std::move(step), handStep); }
};

} // namespace quorvel::zjh
