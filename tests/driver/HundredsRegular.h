// A player of the Hundreds table, who bets a few chips on a few areas and leaves between hands.
#pragma once

#include "driver/Regular.h"

namespace quorvel {

namespace hundreds {
class GameScene;
}

class HundredsRegular final : public Regular {
public:
    using Regular::Regular;

    void join() override;
    void playHand(std::mt19937& random) override;
    void leave() override;
    // The areas take bets.
    [[nodiscard]] bool waitUntilPlaying() override;
    void tour(const Camera& camera) override;

private:
    hundreds::GameScene* table() const;
    // Until the hand that is being settled has ended.
    [[nodiscard]] bool waitForNextRound();
    void bet(std::mt19937& random, int count);
};

} // namespace quorvel
