/*
 * Picks seats and views out of the roster for the hand in progress, in the roster's order.
 */
#include "games/zjh/TableState.h"

namespace quorvel::zjh {

std::vector<Seat> TableState::getPlaying() const
{
    std::vector<Seat> seats;
    for (const PlayerInfo& player : roster.seated()) {
        if (player.uid != uid && player.inHand())
            seats.push_back(*player.seatId);
    }
    return seats;
}

std::vector<int> TableState::dealtViews() const
{
    std::vector<int> views;
    for (const PlayerInfo& player : roster.seated()) {
        if (player.isPlay)
            views.push_back(viewOf(player));
    }
    return views;
}

} // namespace quorvel::zjh
