/*
 * Picks a move for the seat on turn from an estimate of its cards, shifted at random by up to 10
 * either way. The tests run in order and the first that holds decides, so later ones see only what
 * earlier ones left.
 */
#include "server/dzpk/Bot.h"

namespace quorvel::server::dzpk {

namespace {

// Roughly the share of hands that these cards beat, in percent.
int strengthOf(const Hand& hand, int seat)
{
    const Contestant& self = *hand.contestant(seat);
    if (hand.street() == Street::PreFlop) {
        const int high = std::max(self.cards[0].highRank(), self.cards[1].highRank());
        const int low = std::min(self.cards[0].highRank(), self.cards[1].highRank());
        const bool suited = self.cards[0].suit() == self.cards[1].suit();
        if (high == low)
            return 60 + 3 * high;
        // A suited 9 and 8 score 18 + 8 + 8 + 6 = 40, while a pair of eights scores 84 above.
        return std::min(95, 2 * high + low + (suited ? 8 : 0) + (high - low <= 2 ? 6 : 0));
    }
    constexpr std::array byCategory{0, 25, 55, 75, 82, 88, 91, 95, 98, 100, 100};
    return byCategory[int(hand.rankAt(seat).category)];
}

} // namespace

Move chooseMove(const Hand& hand, Random& random)
{
    const int seat = hand.turn();
    const Options options = hand.optionsFor(seat);
    const int strength = strengthOf(hand, seat) + random.between(-10, 10);
    const Chips pot = std::max<Chips>(hand.pot(), hand.bigBlind());

    const auto raiseBy = [&](Chips wanted) -> Move {
        // Too small a raise is lifted to the minimum, and one that would use up the stack becomes
        // an all-in.
        const Chips raise = std::max(options.leastRaise, wanted);
        if (raise >= options.stack)
            return {Action::AllIn};
        return {Action::Raise, raise};
    };

    if (strength >= 96 && random.chance(30))
        return {Action::AllIn};
    if (options.toCall == 0) {
        if (strength >= 70 && random.chance(45))
            return raiseBy(options.leastRaise + pot / 2);
        if (strength < 40 && random.chance(8))
            return raiseBy(options.leastRaise);
        // With nothing to pay, a refused check is played as a call.
        return {hand.refuses(seat, Action::Check) ? Action::Call : Action::Check};
    }

    // What it costs against what may be won.
    const int price = int(100 * options.toCall / (pot + options.toCall));
    if (strength >= 85 && random.chance(35))
        return raiseBy(options.leastRaise + pot / 2);
    // Calling 100 into a pot of 300 gives a price of 25, so a strength of 55 is needed.
    if (strength >= price + 30 || (strength >= 50 && price < 25) || random.chance(5))
        return {options.toCall >= options.stack ? Action::AllIn : Action::Call};
    return {Action::Fold};
}

} // namespace quorvel::server::dzpk
