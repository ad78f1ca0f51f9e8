// The five hands of a Hundreds deal, and what they mean for the stakes and for the pool.
#pragma once

#include "server/Deck.h"
#include "server/zjh/HandValue.h"

#include <map>

namespace quorvel::server::hundreds {

inline constexpr int plotCount = 4;
inline constexpr int handCount = plotCount + 1;
inline constexpr int highestMultiple = 5;

using Stakes = std::array<Chips, plotCount>;
Chips sum(const Stakes& stakes);

struct PoolPrize {
    int cardType;
    int percent;
};
// Three aces, three of a kind, straight flush.
inline constexpr std::array<PoolPrize, 3> poolPrizes{{{11, 50}, {10, 30}, {8, 10}}};

struct Bettor {
    Stakes stakes{};
    // The chips held besides the stakes.
    Chips behind = 0;
};

struct Banker {
    Uid uid = 0;
    Chips money = 0;
    // The system dealer takes nothing from the pool.
    bool isPlayer = false;
};

struct Result {
    // Signed, and without the stakes themselves.
    Stakes settle{};
    Chips poolPrize = 0;

    Chips net() const { return sum(settle); }
};

class Showdown {
public:
    // Three cards to the banker, then three to each plot.
    explicit Showdown(Deck deck);

    const zjh::Hand& hand(int pos) const { return m_hands.at(pos); }
    int cardType(int pos) const { return m_values.at(pos).type; }
    // A tie goes to the banker.
    bool plotWins(int plot) const { return m_values.at(plot + 1) > m_values.front(); }
    // That of the winning hand: 1 for a high card or a pair, up to 5 for three of a kind.
    int multiple(int plot) const;

    // The result of every bettor and of the banker. Losers pay first, and nobody pays more than they hold.
    std::map<Uid, Result> settle(const std::map<Uid, Bettor>& bettors, const Banker& banker, Chips pool) const;

private:
    Chips poolShare(int pos, Chips pool) const;
    void sharePool(std::map<Uid, Result>& results, const std::map<Uid, Bettor>& bettors, const Banker& banker,
                   Chips pool) const;

    std::array<zjh::Hand, handCount> m_hands;
    std::array<zjh::HandValue, handCount> m_values;
};

} // namespace quorvel::server::hundreds
