// Fixed Hundreds deals: three cards for the banker, then three for each plot. A byte is suit, then rank.
#pragma once

#include "wire/Card.h"

#include <vector>

namespace quorvel::server::hundreds::decks {

using Cards = std::vector<Card>;

inline Cards deal(std::initializer_list<std::array<int, 3>> hands)
{
    Cards cards;
    for (const auto& hand : hands) {
        for (const int byte : hand)
            cards.emplace_back(byte);
    }
    return cards;
}

// A pair of nines loses to a straight (x2), beats a high card, loses to a flush (x3), and wins a tie.
inline Cards mixed()
{
    return deal({{0x09, 0x19, 0x22}, {0x05, 0x16, 0x27}, {0x0d, 0x1b, 0x23}, {0x31, 0x34, 0x3c}, {0x29, 0x39, 0x12}});
}

// A straight flush (x4) against high cards.
inline Cards bankerTakesAll()
{
    return deal({{0x39, 0x3a, 0x3b}, {0x02, 0x15, 0x27}, {0x0d, 0x1b, 0x23}, {0x01, 0x14, 0x2c}, {0x06, 0x18, 0x2a}});
}

// A high card against a better one (x1), a pair (x1), a straight (x2) and a flush (x3).
inline Cards bankerPaysAll()
{
    return deal({{0x02, 0x14, 0x27}, {0x01, 0x1b, 0x23}, {0x08, 0x18, 0x2c}, {0x09, 0x1a, 0x2b}, {0x32, 0x36, 0x3d}});
}

// Three kings on the first plot (x5, and 30% of the pool); the banker's pair beats the rest.
inline Cards poolWin()
{
    return deal({{0x09, 0x19, 0x22}, {0x0d, 0x1d, 0x2d}, {0x0c, 0x1a, 0x23}, {0x01, 0x14, 0x2c}, {0x06, 0x18, 0x2a}});
}

} // namespace quorvel::server::hundreds::decks
