// What a bet costs, and which chips stand for an amount.
#pragma once

#include "table/Amounts.h"

#include <array>
#include <vector>

namespace quorvel::zjh {

using RaiseMultiples = std::array<int, 4>;

// The multiple that marks a bet of everything.
constexpr int allInMultiple = 255;

struct Bet {
    Chips amount = 0;
    int multiple = 1;

    bool operator==(const Bet&) const = default;
};

struct Stakes {
    Chips base = 1000;
    // That of the last bet.
    int multiple = 1;
    RaiseMultiples addmultiple{3, 5, 8, 10};

    // A player who has seen his cards pays double.
    constexpr Bet betAt(int times, bool seen) const
    {
        return {saturatedProduct(saturatedProduct(base, times), seen ? 2 : 1), times};
    }
    constexpr Bet call(bool seen) const { return betAt(multiple, seen); }
    constexpr Chips unit() const { return call(false).amount; }
    constexpr Chips cap() const { return betAt(addmultiple.back(), true).amount; }

    // How many of the raise levels, from the lowest, no longer raise.
    int spentLevels() const;
    int convertToJettonType(int times) const;
};

struct Jetton {
    int type = 1;
    Chips amount = 0;

    bool operator==(const Jetton&) const = default;
};

constexpr std::size_t largestPile = 100;

enum class Remainder { Dropped, OneChip };

// Chips of the unit, then chips of the base, then what is left below the base.
std::vector<Jetton> pileOf(Chips total, const Stakes& stakes, Remainder remainder);
// What a seat throws into the pot for a bet.
std::vector<Jetton> thrownFor(Chips amount, const Stakes& stakes);

} // namespace quorvel::zjh
