// Buys a VIP membership, its renewal or its upgrade: in the store, or with LINE Pay where the player may choose,
// through the session's orders, so that one purchase is on its way at a time. The shop and the VIP screens each buy
// through it, and differ only in what the player is shown around the purchase.
#pragma once

#include "services/Functions.h"

namespace quorvel {

struct Services;

struct VipPurchase {
    // Where the player is told that the store cannot be reached.
    enum class Told { OnScreen, Anywhere };

    // The goods id, and "1" for a membership, "2" for a renewal or "3" for an upgrade.
    Goods goods;
    // The level bought, 1 to 3: the membership shown becomes it once the payment succeeds.
    int level = 0;
    // The price and the tier as the channel question names them.
    QString price;
    QString levelName;
    // The control that buys, held while the purchase is on its way.
    Node hold;
    // On the screen that bought while it lives, or wherever the player is by then.
    Told storeUnreachable = Told::OnScreen;
    // A store's payment made at a table asks for the chips again, since the table shows them.
    bool refreshesTable = false;
    // Called while the screen that bought lives, once a LINE Pay payment has gone through.
    Callback onLinePayPaid;
};

// Nothing without goods. The order service refuses it while another purchase is on its way. The membership is brought
// up to date even when the screen has closed before the payment ended.
void buyVip(Services& services, Owner screen, const VipPurchase& purchase);

} // namespace quorvel
