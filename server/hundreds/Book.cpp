/*
 * Judges bets on the plots and records them. refusal tests a bet against the player's holdings,
 * the plot's total and the banker's cover without changing anything. add then enters it in the
 * player's stakes, the plot's total and its list of chips; it tests no limit itself, so refusal
 * has to be asked first. Later refusals count what add has entered.
 */
#include "server/hundreds/Book.h"

#include "server/hundreds/Terms.h"
#include "wire/Hundreds.pb.h"

namespace quorvel::server::hundreds {

using namespace Hundreds_pb;

namespace {

struct Tier {
    Chips from;
    ChipSet chips;
};

// Ordered from the richest down, as chipSet takes the first match: 12,000,000 gets the second set.
// The last tier starts at 0, so the search finds one for any holdings that are not negative.
constexpr std::array<Tier, 5> tiers{{
    {50'000'000, {10'000, 50'000, 200'000, 1'000'000, 5'000'000}},
    {10'000'000, {5'000, 10'000, 50'000, 200'000, 1'000'000}},
    {1'000'000, {1'000, 5'000, 10'000, 50'000, 200'000}},
    {200'000, {500, 1'000, 5'000, 10'000, 50'000}},
    {0, {100, 500, 1'000, 5'000, 10'000}},
}};

bool isChip(Chips amount)
{
    return std::ranges::any_of(tiers, [=](const Tier& tier) { return std::ranges::count(tier.chips, amount) > 0; });
}

} // namespace

std::optional<Refusal> Book::refusal(const Player& player, int plot, Chips amount, Chips bankerMoney) const
{
    constexpr Chips million = 1'000'000;
    if (plot < 0 || plot >= plotCount || !isChip(amount))
        return Refusal{USER_BET_ERROR_PLOT};
    if (holdings(player) < terms::leastToBet)
        return Refusal{USER_BET_LESS_MONEY, {terms::leastToBet}};
    if (!canAfford(player, amount))
        return Refusal{USER_BET_MORE_THAN_MULTI};
    if (m_totals[plot] + amount > terms::plotLimit)
        return Refusal{USER_BET_MORE_THAN_TOTAL, {terms::plotLimit / million}};
    if (amount > coverLeft(bankerMoney))
        return Refusal{USER_BRT_MORE_THAN_BANK};
    return std::nullopt;
}

void Book::add(Uid uid, int plot, Chips amount)
{
    m_stakes[uid].at(plot) += amount;
    m_totals[plot] += amount;
    m_chips[plot].push_back(amount);
}

const ChipSet& Book::chipSet(const Player& player) const
{
    return std::ranges::find_if(tiers, [&](const Tier& tier) { return holdings(player) >= tier.from; })->chips;
}

bool Book::canAfford(const Player& player, Chips amount) const
{
    // The new amount is weighed together with the player's stakes on all plots, not just this one.
    return holdings(player) >= std::max(terms::leastToBet, (sum(stakesOf(player.uid)) + amount) * terms::backing);
}

Stakes Book::stakesOf(Uid uid) const
{
    const auto found = m_stakes.find(uid);
    return found == m_stakes.end() ? Stakes{} : found->second;
}

} // namespace quorvel::server::hundreds
