/*
 * Picks a bot's next move by going down a list of options, usually behind a random roll, and
 * returning the first that comes up. The order is look, exchange, answer an all-in, fold, compare,
 * go all in, raise, and last match the current multiple. Betting is asked before a look, an
 * exchange or a comparison is returned.
 */
#include "server/zjh/Bot.h"

namespace quorvel::server::zjh {

namespace {

// Roughly the share of all hands that this one beats, in percent.
int strengthOf(const HandValue& value, Variant variant)
{
    constexpr std::array plain{0, 75, 80, 91, 92, 95, 96, 99, 99, 100, 100, 100};
    // A high card is rated by its top rank: 12 gives 144 / 3 = 48, or 36 outside Classic.
    const int strength = value.type == 0 ? value.ranks[0] * value.ranks[0] / 3 : plain[value.type];
    return variant == Variant::Classic || value.type > 2 ? strength : strength - 12;
}

} // namespace

Move chooseMove(const Betting& hand, Chips purse, Random& random)
{
    using enum Move::Kind;
    const int seat = hand.turn();
    const Contestant& self = *hand.contestant(seat);
    const bool blind = self.sight == Sight::Blind;

    if (!hand.refusesSee(seat) && random.chance(hand.multiple() > 1 ? 85 : 55))
        return {See};

    // Unseen cards count as 60, so a blind bot accepts an all-in 20 times in 100.
    const int strength = blind ? 60 : strengthOf(hand.valueAt(seat), hand.rules().variant);
    if (const int position = weakestCard(self.cards);
        strength < 75 && !hand.refusesExchange(seat, position) && random.chance(70))
        return {Exchange, position};

    const Move allIn{Bet, allInMultiple, purse};
    if (hand.facesAllIn())
        return random.chance(strength >= 75 ? 90 : strength / 3) ? allIn : Move{Fold};
    if (!blind && random.chance(80 - strength + 2 * hand.multiple()))
        return {Fold};

    std::vector<int> others = hand.seatsInHand();
    std::erase(others, seat);
    if (const int target = random.pick(others);
        !hand.refusesCompare(seat, target) && random.chance(hand.round() * (strength >= 90 ? 5 : 10)))
        return {Compare, target};
    if (hand.allowsAllIn() && strength >= 90 && random.chance(8))
        return allIn;

    const auto& multiples = hand.rules().addmultiple;
    // The multiples must be in ascending order; with 1, 2 and 5, a current multiple of 2 finds 5.
    if (const auto raise = std::ranges::upper_bound(multiples, hand.multiple());
        raise != multiples.end() && hand.costAt(seat, *raise) <= purse && random.chance(strength >= 75 ? 40 : 10))
        return {Bet, *raise, hand.costAt(seat, *raise)};
    return {Bet, hand.multiple(), std::min(purse, hand.costAt(seat, hand.multiple()))};
}

} // namespace quorvel::server::zjh
