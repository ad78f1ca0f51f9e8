// A player of the three-card game, for the soak of random hands and the journeys.
#pragma once

#include "driver/Regular.h"
#include "games/zjh/GameScene_jindian.h"

namespace quorvel {

class ZjhRegular : public Regular {
public:
    ZjhRegular(Player& player, server::Server& server, int subGameId) : Regular(player, server), m_subGameId(subGameId)
    {}

    void join() override;
    void playHand(std::mt19937& random) override;
    void leave() override;
    void tour(const Camera& camera) override;

    zjh::GameScene_jindian* table() const;

private:
    // One of the controls on show, at random; false when there is none.
    bool tapSomething(std::mt19937& random);
    // A player who has lost everything, or came to a full table, buys in again and takes the next free seat.
    void sitDown();

    int m_subGameId;
};

} // namespace quorvel
