/*
 * Finds the strongest five-card hand by trying the five-card subsets of up to seven cards and
 * keeping the greatest in the order that HandRank defines. Each subset is sorted by rank, tested
 * for a flush and a straight, and grouped by equal ranks; the ranks then go out in the order that
 * breaks ties. Fewer than five cards take a shorter path that looks at equal ranks alone.
 */
#include "server/dzpk/HandRank.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

namespace quorvel::server::dzpk {

namespace {

// The top of the straight, or 0. The wheel counts as five-high.
int straightTop(const std::array<int, 5>& descending)
{
    // Equal ranks must go first: 9 9 7 6 5 also spans four, yet is no straight. Five distinct
    // descending ranks spanning four, as 9 8 7 6 5, have to be consecutive.
    const bool distinct = std::ranges::adjacent_find(descending) == descending.end();
    if (!distinct)
        return 0;
    if (descending[0] - descending[4] == 4)
        return descending[0];
    if (descending == std::array{14, 5, 4, 3, 2})
        return 5;
    return 0;
}

// Too few cards for a straight or a flush: only equal ranks count.
HandRank rankFew(std::span<const Card> cards)
{
    std::map<int, int> counts;
    for (const Card card : cards)
        ++counts[card.highRank()];
    std::vector<std::pair<int, int>> groups;
    for (const auto& [value, count] : counts)
        groups.emplace_back(count, value);
    // Pairs compare by count and then by rank, so K K 7 gives {2, 13} before {1, 7} and the ranks
    // 13 13 7.
    std::ranges::sort(groups, std::greater());

    using enum Category;
    HandRank rank;
    std::ranges::copy(cards, rank.cards.begin());
    for (int k = 0; const auto& [count, value] : groups) {
        for (int n = 0; n < count; ++n)
            rank.ranks[k++] = value;
    }
    // No cards at all give 0 here and end as a high card with zero ranks.
    const int largest = groups.empty() ? 0 : groups[0].first;
    const bool secondPair = groups.size() > 1 && groups[1].first == 2;
    rank.category = largest == 4   ? FourOfAKind
                    : largest == 3 ? ThreeOfAKind
                    : largest == 2 ? (secondPair ? TwoPairs : OnePair)
                                   : HighCard;
    return rank;
}

} // namespace

HandRank rankFive(const Five& cards)
{
    HandRank rank;
    rank.cards = cards;

    std::array<int, 5> values;
    std::ranges::transform(cards, values.begin(), &Card::highRank);
    std::ranges::sort(values, std::greater());
    const bool flush = std::ranges::all_of(cards, [&](Card card) { return card.suit() == cards[0].suit(); });
    const int top = straightTop(values);

    // Groups of equal rank, the largest first and then the highest; the unused ones, {0, 0}, sort last.
    std::array<std::pair<int, int>, 5> groups{};
    int groupCount = 0;
    for (const int value : values) {
        // Looking at the last group alone is enough because the values are sorted.
        if (groupCount > 0 && groups[groupCount - 1].second == value)
            ++groups[groupCount - 1].first;
        else
            groups[groupCount++] = {1, value};
    }
    // A K K 7 7 becomes {2, 13}, {2, 7}, {1, 14}, hence the ranks 13 13 7 7 14: the pairs decide
    // before the ace.
    std::ranges::sort(groups, std::greater());
    for (int i = 0, k = 0; i < groupCount; ++i) {
        for (int n = 0; n < groups[i].first; ++n)
            rank.ranks[k++] = groups[i].second;
    }

    using enum Category;
    if (top > 0) {
        // Written from the top and not from the values, so that the wheel reads 5 4 3 2 1 and
        // loses to a six-high straight.
        rank.ranks = {top, top - 1, top - 2, top - 3, top - 4};
        rank.category = flush ? (top == 14 ? RoyalFlush : StraightFlush) : Straight;
    } else if (flush) {
        rank.category = Flush;
    } else if (groups[0].first == 4) {
        rank.category = FourOfAKind;
    } else if (groups[0].first == 3) {
        rank.category = groups[1].first == 2 ? FullHouse : ThreeOfAKind;
    } else if (groups[0].first == 2) {
        rank.category = groups[1].first == 2 ? TwoPairs : OnePair;
    } else {
        rank.category = HighCard;
    }
    return rank;
}

HandRank bestOf(std::span<const Card> cards)
{
    const int count = int(cards.size());
    if (count < 5)
        return rankFew(cards);
    HandRank best;
    bool found = false;
    // Every way to leave out count - 5 cards.
    for (int mask = 0; mask < (1 << count); ++mask) {
        // Seven cards have 21 such masks among 128; five cards have just mask 0, which leaves
        // nothing out.
        if (std::popcount(unsigned(mask)) != count - 5)
            continue;
        Five five;
        for (int i = 0, k = 0; i < count; ++i) {
            if (!(mask & (1 << i)))
                five[k++] = cards[i];
        }
        const HandRank rank = rankFive(five);
        if (!found || rank > best) {
            best = rank;
            found = true;
        }
    }
    return best;
}

} // namespace quorvel::server::dzpk
