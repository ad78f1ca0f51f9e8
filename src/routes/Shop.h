// The shop and its offers, the purchase history, the bankruptcy relief and the prize exchange.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Route.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

struct ShopData {
    // The tab to open: "3" is VIP, "2" the props, anything else the coins.
    QString Goldtype;
    // "GAME_SCENE" at a table.
    QString viewType;
    // Both run when the shop closes, in this order. The second also keeps the SVIP entry hidden.
    Callback onRefreshCb;
    Callback svipRefreshCB;
};

// One chip product offered when the chips run short: the `data` of an offer reply, or a shop's suggestion.
struct QuickOffer {
    // The real-money price, as the server writes it (it may have a fraction).
    QString money;
    // The chips bought: `gold` in the reply.
    Chips coins = 0;
    QString gid;

    // Nothing without goods to order or without a whole number of chips that is not below 0.
    bool operator==(const QuickOffer&) const = default;
    static std::optional<QuickOffer> decode(const Json& data);
};

struct QuickShopData {
    // The game of the table the offer is for: 3001 or 5001; 0 for none. Read only without a ready offer.
    int gameId = 0;
    // Shown at once, without asking the server.
    std::optional<QuickOffer> offer;
};

// The first-purchase and the daily offer, from the `data` of the reply to "pay.quickPay" with qtype 1.
struct Offer {
    // The offer's texts: three parts for the first purchase, four for the daily offer.
    QStringList desc;
    QString gid;
    // The price and the product's name, for the question of the channel.
    QString money;
    QString local_name;

    // Nothing without texts or without goods: then there is no offer today.
    bool operator==(const Offer&) const = default;
    static std::optional<Offer> decode(const Json& data);
};

struct OfferData {
    Offer data;
    // Runs whenever the offer leaves the screen.
    Callback closeCallBack;
};

// What the bankruptcy relief may grant, as the relief reply gives it.
struct PoChanData {
    Chips gold = 0;
    // The server's two relief counters, shown as they come.
    qint64 cur = 0;
    qint64 count = 0;
};

// The reply to "user.broke". Each value that is missing or no number counts as 0.
struct ReliefState {
    qint64 current = 0;
    qint64 count = 0;
    // The chips that the relief would grant.
    Chips gold = 0;
    // 1 when the relief is used up.
    int done = 0;

    PoChanData relief() const { return {.gold = gold, .cur = current, .count = count}; }
    // Nothing for a `data` that is not an object.
    bool operator==(const ReliefState&) const = default;
    static std::optional<ReliefState> decode(const Json& data);
};

struct ExchangeData {
    // Marks the points-record tab.
    bool isRedPoint = false;
    Callback closeCallBack;
};

struct ExchangeAddressData {
    // Runs once the contact is saved: the exchange that waited for it.
    Callback callback;
};

namespace routes {
inline constexpr Route<ShopData> ShopView{"app.publicSrc.Shop.ShopView"};
inline constexpr Route<> ShopRecord{"app.publicSrc.Shop.ShopRecord"};
// The same history in another layout; nothing opens it.
inline constexpr Route<> PurchaseRecord{"app.publicSrc.Shop.PurchaseRecord"};
inline constexpr Route<QuickShopData> QuickShopView{"app.publicSrc.dialog.QuickShopView"};
// Takes the code of the error that calls for the offer.
inline constexpr Route<int> QuickBaiRenShopView{"app.publicSrc.dialog.QuickBaiRenShopView"};
// Without a record the relief asks the server first.
inline constexpr Route<std::optional<PoChanData>> PoChanView{"app.publicSrc.dialog.PoChanView"};
inline constexpr Route<OfferData> FirstPay{"app.publicSrc.FirstPay"};
inline constexpr Route<OfferData> DailySpecials{"app.publicSrc.DailySpecials"};
inline constexpr Route<ExchangeData> ExchangeMainView{"app.publicSrc.exchange.ExchangeMainView"};
inline constexpr Route<ExchangeAddressData> ExchangeAddressView{"app.publicSrc.exchange.ExchangeAddressView"};
inline constexpr Route<> ExchangeRecordView{"app.publicSrc.exchange.ExchangeRecordView"};
} // namespace routes

} // namespace quorvel
