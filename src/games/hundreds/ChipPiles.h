// The chips on the four areas: one for each bet, and their flights to and from the banker at the settlement.
#pragma once

#include "games/hundreds/Pacing.h"
#include "table/JettonSprite.h"

#include <random>

namespace quorvel {
struct UiServices;
}

namespace quorvel::hundreds {

class ChipPiles {
public:
    // More than this would only hide each other.
    static constexpr int mostChipsPaid = 300;

    ChipPiles(UiServices& services, Node host);

    void CreateAndBetJetton(const QueuedChip& bet);
    // Chips that lay there before the player joined. They belong to the crowd.
    void CreateJettonToPoint(Area area, const std::vector<Chips>& amounts);
    // The point to which this player's chips will go back.
    void ChangeChipsSeat(Uid uid, int point);
    // `done` comes on time even when the table is cleared before.
    void ChipsResult(GameResult result, const PerArea<AreaOutcome>& outcomes, const Callback& done);
    void ClearJutton();

private:
    using Chip = Weak<JettonSprite>;

    Chip createJettonSprite(const QueuedChip& bet, Point position);
    Point landingPoint(Area area);
    void ChipsUserToBank(Area area);
    void ChipsBankToUser(Area area, int odds);
    void ChipsBankToTable();
    void playFlowSound(qint64 chips) const;

    UiServices& m_services;
    Node m_host;
    PerArea<std::vector<Chip>> m_betChips;
    // Ends when the table is cleared.
    Lifetime m_hand;
    std::mt19937 m_random{std::random_device()()};
};

} // namespace quorvel::hundreds
