// The rain of coins, or of red packets, that celebrates a reward.
#pragma once

#include "stage/Node.h"

namespace quorvel {

class SoundManager;

inline constexpr Millis rainLifetime = 3s;

// Each plays its sound and rains over the screen's width from the host's lower left corner, at z-order 100. The pieces
// hang under the node that is returned, which goes after the lifetime, or earlier with the host.
Node GoldAnimation(const Node& host, SoundManager& sound, Millis lifetime = rainLifetime);
Node RedBagAnimation(const Node& host, SoundManager& sound, Millis lifetime = rainLifetime);

void preloadCoinRain(Stage& stage);

} // namespace quorvel
