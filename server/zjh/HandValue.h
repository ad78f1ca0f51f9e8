// How strong a three-card hand is.
#pragma once

#include "wire/Card.h"

#include <array>

namespace quorvel::server::zjh {

using Hand = std::array<Card, 3>;

// Greater is stronger; suits never break a tie.
struct HandValue {
    // The code on the wire, 0 to 11.
    int type = 0;
    // Ranks in the order in which they decide, the ace counted 14.
    std::array<int, 3> ranks{};

    auto operator<=>(const HandValue&) const = default;
};

// With a wild card named, each card of its rank stands for whichever card makes the hand best.
HandValue valueOf(const Hand& hand, Card wildCard = {});

// The position of the card whose exchange promises most.
int weakestCard(const Hand& hand);

} // namespace quorvel::server::zjh
