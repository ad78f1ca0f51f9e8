/*
 * Turns multiples of the base stake into raise levels, chip types and chips, both for a whole pot
 * and for one bet.
 */
#include "games/zjh/Stakes.h"

namespace quorvel::zjh {

// At multiple 5 with levels 3, 5, 8 and 10, the 10 and the 8 are dropped and 2 is returned.
int Stakes::spentLevels() const
{
    int levels = addmultiple.size();
    while (levels > 0 && multiple < addmultiple[levels - 1])
        --levels;
    return levels;
}

int Stakes::convertToJettonType(int times) const
{
    constexpr std::array raiseTypes{2, 4, 8, 10};
    if (times == 1)
        return 1;
    if (const auto level = std::ranges::find(addmultiple, times); level != addmultiple.end())
        return raiseTypes[level - addmultiple.begin()];
    return times == allInMultiple ? raiseTypes.back() : 1;
}

std::vector<Jetton> pileOf(Chips total, const Stakes& stakes, Remainder remainder)
{
    std::vector<Jetton> pile;
    // With base 1000, multiple 3 and total 7500, this lays two chips of 3000 and one of 1000,
    // leaving 500 for `remainder`.
    for (const Jetton chip : {Jetton{stakes.convertToJettonType(stakes.multiple), stakes.unit()}, {1, stakes.base}}) {
        for (; total >= chip.amount && pile.size() < largestPile; total -= chip.amount)
            pile.push_back(chip);
    }
    if (remainder == Remainder::OneChip && total > 0 && pile.size() < largestPile)
        pile.push_back({1, total});
    return pile;
}

std::vector<Jetton> thrownFor(Chips amount, const Stakes& stakes)
{
    const int type = stakes.convertToJettonType(stakes.multiple);
    if (stakes.multiple == allInMultiple || amount == stakes.unit())
        return {{type, amount}};
    return {{type, stakes.unit()}, {type, stakes.unit()}};
}

} // namespace quorvel::zjh
