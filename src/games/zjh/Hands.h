// Three-card hands and their types. The server judges them; the client only names what it is told.
#pragma once

#include "wire/Card.h"

#include <array>

namespace quorvel::zjh {

constexpr int GAME_PLAYER = 5;
constexpr int CARD_COUNT_NORMAL = 3;

using Hand = std::array<Card, CARD_COUNT_NORMAL>;

// The server's code, 0 to 11, weakest first. Each wild-made class lies one below its plain twin.
using HandType = int;

// What is shown of a code: wild-made hands look like their plain twins. The numbers are those of the pictures.
enum class HandClass { HighCard = 1, Pair, Straight, Flush, StraightFlush, ThreeOfAKind };

constexpr HandClass classOf(HandType type)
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

} // namespace quorvel::zjh
