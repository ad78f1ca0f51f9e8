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

namespace routes {
inline constexpr Route<ShopData> ShopView{"app.publicSrc.Shop.ShopView"};
} // namespace routes

} // namespace quorvel
