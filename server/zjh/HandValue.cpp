/*
 * Ranks three-card hands and picks the card most worth exchanging. valueOf() sets the wild cards
 * aside and goes by how many plain ones remain, while naturalValue() ranks three cards as they
 * are. A hand completed by wild cards gets a type one lower, which is why the natural types up to
 * ThreeOfAKind are even. weakestCard() tries out the possible replacements with naturalValue(), so
 * it takes no account of wild cards.
 */
#include "server/zjh/HandValue.h"

#include <algorithm>

namespace quorvel::server::zjh {

namespace {

// A wild-made hand is one below its plain twin.
enum Type { HighCard = 0, Pair = 2, Straight = 4, Flush = 6, StraightFlush = 8, ThreeOfAKind = 10, Top = 11 };

constexpr int highAce = Card::king + 1;

HandValue naturalValue(const Hand& hand)
{
    std::array ranks{hand[0].highRank(), hand[1].highRank(), hand[2].highRank()};
    std::ranges::sort(ranks, std::greater());
    if (ranks[0] == ranks[2])
        return {ThreeOfAKind, ranks};
    // Ace, 3, 2 becomes 3, 2, 1, so it passes the straight test below with 3 as its top card.
    if (ranks == std::array{highAce, 3, 2})
        ranks = {3, 2, 1};

    const bool straight = ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1;
    if (hand[0].suit() == hand[1].suit() && hand[1].suit() == hand[2].suit())
        return {straight ? StraightFlush : Flush, ranks};
    if (straight)
        return {Straight, ranks};
    // The pair goes first: 9, 4, 4 becomes 4, 4, 9.
    if (ranks[1] == ranks[2])
        return {Pair, {ranks[1], ranks[2], ranks[0]}};
    return {ranks[0] == ranks[1] ? Pair : HighCard, ranks};
}

HandValue bestWithThird(Card first, Card second)
{
    HandValue best;
    for (const Card third : fullDeck()) {
        if (third != first && third != second)
            best = std::max(best, naturalValue({first, second, third}));
    }
    return best;
}

} // namespace

HandValue valueOf(const Hand& hand, Card wildCard)
{
    std::vector<Card> plain;
    std::ranges::copy_if(hand, std::back_inserter(plain), [=](Card card) { return !card.isWildUnder(wildCard); });

    switch (plain.size()) {
    case 0:
        return {Top, {}};
    case 1:
        return {ThreeOfAKind - 1, {plain[0].highRank(), plain[0].highRank(), plain[0].highRank()}};
    case 2: {
        const HandValue best = bestWithThird(plain[0], plain[1]);
        // Two cards always make at least a pair with some third, so the type is 1 or more; two
        // sevens give 10 - 1 = 9.
        return {best.type - 1, best.ranks};
    }
    default:
        const HandValue value = naturalValue(hand);
        const bool threeAces = value.type == ThreeOfAKind && value.ranks[0] == highAce;
        return threeAces && wildCard.isBack() ? HandValue{Top, value.ranks} : value;
    }
}

int weakestCard(const Hand& hand)
{
    // Summed over every card that could come; among equal promises the lowest card goes.
    const auto promise = [&hand](int position) {
        int types = 0;
        for (const Card drawn : fullDeck()) {
            if (std::ranges::count(hand, drawn) > 0)
                continue;
            Hand changed = hand;
            changed[position] = drawn;
            types += naturalValue(changed).type;
        }
        return std::pair(types, -hand[position].highRank());
    };
    // Of 9, 9, 4 the 4 goes, since the pair then survives whatever is drawn.
    return std::ranges::max({0, 1, 2}, {}, promise);
}

} // namespace quorvel::server::zjh
