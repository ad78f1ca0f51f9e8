// What the three-card and hold'em tables hear of the bankruptcy relief. Hundreds numbers the same commands for other
// things, so nothing goes there.
#pragma once

namespace quorvel {

struct Services;

namespace relief {

// At a three-card or hold'em table.
bool atReliefTable(const Services& services);
// 0 when the relief was granted, 1 when it was turned down or there was nothing to grant.
void tellTable(Services& services, int ret);
// The used-up notice was dismissed without going to the shop.
void tellShopDeclined(Services& services);

} // namespace relief
} // namespace quorvel
