// How a three-card hand is shown: the server's code of a hand, 0 to 11, names one of six classes.
#pragma once

#include <array>

namespace quorvel {

// What is shown of a code: wild-made hands look like their plain twins, and three aces like any three of a kind.
// The numbers are those of the pictures.
enum class HandClass { HighCard = 1, Pair, Straight, Flush, StraightFlush, ThreeOfAKind };

// Codes run weakest first; each wild-made class lies one below its plain twin, and 11 is three aces. A code out of
// that range is shown as a high card.
constexpr HandClass classOf(int type)
{
    if (type < 1 || type > 11)
        return HandClass::HighCard;
    return type == 11 ? HandClass::ThreeOfAKind : static_cast<HandClass>((type + 1) / 2 + 1);
}

// The key of the class's name; with "_tip" appended, of the hint that a newcomer gets.
constexpr const char* textKeyOf(HandClass handClass)
{
    constexpr std::array keys{"high_cards", "one_pair", "straight", "flush", "straight_flush", "three_of_a_kind"};
    return keys[static_cast<int>(handClass) - 1];
}

} // namespace quorvel
