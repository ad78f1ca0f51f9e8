// What the three-card and hold'em tables hear of the bankruptcy relief. Hundreds numbers the same commands for other
// things, so nothing goes there.
#pragma once

#include "base/Types.h"

namespace quorvel {

struct Services;
class Node;

namespace relief {

// The buttons of the chip offers and the relief give press feedback and play no sound.
void onPress(const Node& button, Callback callback);

// At a three-card or hold'em table.
bool atReliefTable(const Services& services);
// 0 when the relief was granted, 1 when it was turned down or there was nothing to grant.
void tellTable(Services& services, int ret);
// The used-up notice was dismissed without going to the shop.
void tellShopDeclined(Services& services);

} // namespace relief
} // namespace quorvel
