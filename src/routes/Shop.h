// The shop and its offers.
#pragma once

#include "routes/Route.h"

#include <QString>

namespace quorvel {

struct ShopData {
    // The tab to open: "3" is VIP.
    QString Goldtype;
    // "GAME_SCENE" at a table.
    QString viewType;
};

struct QuickShopData {
    int gameId = 0;
};

namespace routes {
inline constexpr Route<ShopData> ShopView{"app.publicSrc.Shop.ShopView"};
inline constexpr Route<QuickShopData> QuickShopView{"app.publicSrc.dialog.QuickShopView"};
// Takes the code of the error that calls for the offer.
inline constexpr Route<int> QuickBaiRenShopView{"app.publicSrc.dialog.QuickBaiRenShopView"};
} // namespace routes

} // namespace quorvel
