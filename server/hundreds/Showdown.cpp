/*
 * Deals five hands on construction and afterwards only reads them, so the same Showdown gives the
 * same result for the same bettors, banker and pool. Settling moves chips between the banker and
 * the bettors first, then shares out the pool, and both write into one map of results by uid.
 */
#include "server/hundreds/Showdown.h"

#include <numeric>

namespace quorvel::server::hundreds {

Chips sum(const Stakes& stakes)
{
    return std::accumulate(stakes.begin(), stakes.end(), Chips{0});
}

Showdown::Showdown(Deck deck)
{
    for (int pos = 0; pos < handCount; ++pos) {
        std::ranges::generate(m_hands[pos], [&] { return deck.draw(); });
        m_values[pos] = zjh::valueOf(m_hands[pos]);
    }
}

int Showdown::multiple(int plot) const
{
    // Halves the winning hand's type and clamps it: type 8 gives 4, types 10 and 11 give 5, and
    // types 0 to 3 give 1.
    return std::clamp(cardType(plotWins(plot) ? plot + 1 : 0) / 2, 1, highestMultiple);
}

std::map<Uid, Result> Showdown::settle(const std::map<Uid, Bettor>& bettors, const Banker& banker, Chips pool) const
{
    std::map<Uid, Result> results;
    Result& bank = results[banker.uid];
    // The losing plots go first because their payments raise bank.net(), out of which the winners
    // are then paid. If the banker runs short, lower uids are paid before higher ones.
    for (const bool winners : {false, true}) {
        for (const auto& [uid, bettor] : bettors) {
            Result& result = results[uid];
            for (int plot = 0; plot < plotCount; ++plot) {
                if (plotWins(plot) != winners)
                    continue;
                const Chips due = bettor.stakes[plot] * multiple(plot);
                // A loss is capped by what earlier losses left: with 1,000 staked at multiple 5
                // and 3,000 behind, 5,000 is due but 4,000 is paid.
                const Chips amount = winners ? std::min(due, banker.money + bank.net())
                                             : -std::min(due, bettor.behind + sum(bettor.stakes) + result.net());
                result.settle[plot] = amount;
                bank.settle[plot] -= amount;
            }
        }
    }
    sharePool(results, bettors, banker, pool);
    return results;
}

Chips Showdown::poolShare(int pos, Chips pool) const
{
    const auto prize = std::ranges::find(poolPrizes, cardType(pos), &PoolPrize::cardType);
    return prize == poolPrizes.end() ? 0 : pool * prize->percent / 100;
}

// Hand by hand out of what is left, and on a plot in proportion to the stakes.
void Showdown::sharePool(std::map<Uid, Result>& results, const std::map<Uid, Bettor>& bettors, const Banker& banker,
                         Chips pool) const
{
    const auto pay = [&](Uid uid, Chips prize) {
        results[uid].poolPrize += prize;
        pool -= prize;
    };
    if (banker.isPlayer)
        pay(banker.uid, poolShare(0, pool));
    for (int plot = 0; plot < plotCount; ++plot) {
        // Fixed before the plot's bettors are paid, since each payment shrinks the pool.
        const Chips share = poolShare(plot + 1, pool);
        Chips staked = 0;
        for (const auto& [uid, bettor] : bettors)
            staked += bettor.stakes[plot];
        for (const auto& [uid, bettor] : bettors) {
            // The check for a stake also keeps staked above zero here. The cast drops fractions.
            if (bettor.stakes[plot] > 0)
                pay(uid, static_cast<Chips>(static_cast<long double>(share) * bettor.stakes[plot] / staked));
        }
    }
}

} // namespace quorvel::server::hundreds
