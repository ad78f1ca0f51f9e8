// How strong a hold'em hand is: the best five of the cards a player can use.
#pragma once

#include "wire/Card.h"

#include <array>
#include <span>

namespace quorvel::server::dzpk {

// The codes on the wire, weakest first.
enum class Category {
    HighCard = 1,
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

using Five = std::array<Card, 5>;

// Greater is stronger; suits never break a tie.
struct HandRank {
    Category category = Category::HighCard;
    // The ranks in the order in which they decide, the ace counted 14 (1 in the five-high straight).
    std::array<int, 5> ranks{};
    // The cards that make it.
    Five cards{};

    auto operator<=>(const HandRank& other) const
    {
        if (const auto order = category <=> other.category; order != 0)
            return order;
        return ranks <=> other.ranks;
    }
    bool operator==(const HandRank& other) const { return (*this <=> other) == 0; }
};

HandRank rankFive(const Five& cards);
// Of up to seven cards. Fewer than five make no straight or flush, and the missing cards are backs.
HandRank bestOf(std::span<const Card> cards);

} // namespace quorvel::server::dzpk
