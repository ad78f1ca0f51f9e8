// Buys a VIP renewal or upgrade: in the store, or with LINE Pay where the player may choose, through the session's
// orders, so that one purchase is on its way at a time.
#pragma once

#include "services/Functions.h"

namespace quorvel {

struct Services;

struct VipPurchase {
    // The goods id, and "2" for a renewal or "3" for an upgrade.
    Goods goods;
    // The level bought, 1 to 3: the membership shown becomes it once the payment succeeds.
    int level = 0;
    // The price as the channel question shows it.
    QString price;
    // The control that buys, held while the purchase is on its way.
    Node hold;
};

// The order service refuses it while another purchase is on its way. The membership is brought up to date even
// when the screen has closed before the payment ended; only a store that cannot be reached is told on the screen,
// while it lives.
void buyVip(Services& services, Owner screen, const VipPurchase& purchase);

} // namespace quorvel
