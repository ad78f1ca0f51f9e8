// The seats of a table, by number: who sits on each, if anybody. Each game's dealer fills them by its own rules.
#pragma once

#include "server/Player.h"
#include "server/Random.h"

#include <algorithm>
#include <array>

namespace quorvel::server {

template <int Count>
class Seats : public std::array<Player*, Count> {
public:
    static constexpr int none = -1;

    // The seat of the player, or `none`; of nobody, the first free seat.
    int seatOf(const Player* player) const
    {
        const auto found = std::ranges::find(*this, player);
        return found == this->end() ? none : int(found - this->begin());
    }
    int freeSeat() const { return seatOf(nullptr); }
    int botCount() const
    {
        return int(std::ranges::count_if(*this, [](const Player* player) { return player && player->isBot; }));
    }
};

// Whether a seated bot leaves between hands: when its chips run short, and at a lively table three times in a
// hundred besides, so that the faces change.
inline bool botLeaves(bool shortOfChips, bool lively, Random& random)
{
    return shortOfChips || (lively && random.chance(3));
}

} // namespace quorvel::server
