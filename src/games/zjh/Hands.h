// Three-card hands and their types. The server judges them; the client only names what it is told.
#pragma once

#include "table/HandClass.h"
#include "wire/Card.h"

#include <array>

namespace quorvel::zjh {

constexpr int GAME_PLAYER = 5;
constexpr int CARD_COUNT_NORMAL = 3;

using Hand = std::array<Card, CARD_COUNT_NORMAL>;

// The server's code, 0 to 11, weakest first. Each wild-made class lies one below its plain twin.
using HandType = int;

} // namespace quorvel::zjh
