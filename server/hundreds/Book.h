// The stakes of one hand, and the limits on them.
#pragma once

#include "server/Table.h"
#include "server/hundreds/Showdown.h"

namespace quorvel::server::hundreds {

using ChipSet = std::array<Chips, 5>;

class Book {
public:
    std::optional<Refusal> refusal(const Player& player, int plot, Chips amount, Chips bankerMoney) const;
    void add(Uid uid, int plot, Chips amount);

    // The richer the player, the larger the chips.
    const ChipSet& chipSet(const Player& player) const;
    bool canAfford(const Player& player, Chips amount) const;
    // How much more can be staked before the banker could fail to pay every plot at the highest multiple.
    Chips coverLeft(Chips bankerMoney) const { return bankerMoney / highestMultiple - sum(m_totals); }

    const std::map<Uid, Stakes>& stakes() const { return m_stakes; }
    Stakes stakesOf(Uid uid) const;
    const Stakes& totals() const { return m_totals; }
    const std::vector<Chips>& chipsOn(int plot) const { return m_chips.at(plot); }

private:
    Chips holdings(const Player& player) const { return player.money() + sum(stakesOf(player.uid)); }

    std::map<Uid, Stakes> m_stakes;
    Stakes m_totals{};
    std::array<std::vector<Chips>, plotCount> m_chips;
};

} // namespace quorvel::server::hundreds
