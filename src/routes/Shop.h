// The shop and its offers.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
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

// The first-purchase and the daily offer.
struct OfferData {
    // The reply's `data`: `desc`, the offer's text in parts, and `gid`, the goods.
    Json data;
    Callback closeCallBack;
};

struct ExchangeData {
    // Marks the points-record tab.
    bool isRedPoint = false;
    Callback closeCallBack;
};

namespace routes {
inline constexpr Route<ShopData> ShopView{"app.publicSrc.Shop.ShopView"};
inline constexpr Route<QuickShopData> QuickShopView{"app.publicSrc.dialog.QuickShopView"};
// Takes the code of the error that calls for the offer.
inline constexpr Route<int> QuickBaiRenShopView{"app.publicSrc.dialog.QuickBaiRenShopView"};
inline constexpr Route<OfferData> FirstPay{"app.publicSrc.FirstPay"};
inline constexpr Route<OfferData> DailySpecials{"app.publicSrc.DailySpecials"};
inline constexpr Route<ExchangeData> ExchangeMainView{"app.publicSrc.exchange.ExchangeMainView"};
} // namespace routes

} // namespace quorvel
