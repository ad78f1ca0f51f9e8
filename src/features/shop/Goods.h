// What the shop sells, as its list reply gives it: coins by pay type, props for chips and the three VIP tiers.
#pragma once

#include "base/Json.h"
#include "routes/Shop.h"
#include "routes/Vip.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace quorvel {

struct CoinGoods {
    QString gid;
    QString img;
    QString rate;
    // The real-money price.
    QString money;
    // The chips bought: an amount, or an amount, "*" and a second part.
    QString gold;

    bool operator==(const CoinGoods&) const = default;
};

struct ToolGoods {
    QString gid;
    QString img;
    QString desc;
    // The price in chips.
    QString money;
    QString local_name;

    bool operator==(const ToolGoods&) const = default;
};

// One VIP tier: seven privileges, its price and its goods id.
struct VipTier {
    QStringList privileges;
    QString price;
    QString gid;
    // 3 gold, 2 silver, 1 copper, by its place in the list.
    int level = 0;

    bool operator==(const VipTier&) const = default;
};

struct ShopList {
    // Of each kind of goods, and the pay types: what the shop's tabs can hold.
    static constexpr size_t mostGoods = 100;
    static constexpr int highestPaytype = 99;

    // Keyed by pay type.
    std::map<int, std::vector<CoinGoods>> coins;
    std::vector<ToolGoods> tools;
    // Gold first. Only the three tiers that exist are kept: a further entry sells nothing.
    std::vector<VipTier> vips;

    const std::vector<CoinGoods>* coinsFor(int paytype) const;
    // Nothing for a `data` that is not an object; records without goods ids, pay types out of range and goods past
    // the most are left out.
    static std::optional<ShopList> decode(const Json& data);
};

// How the server took a prop bought with chips: its reply's own code, the message it shows when paid (cut to its
// bound) and, when the chips were too few, whether a chip offer follows and the one it names, if that names one
// whole. Nothing without a whole code.
struct PropPurchase {
    static constexpr int paid = 200;
    static constexpr int tooFewChips = 204;
    static constexpr qsizetype msgLimit = 200;

    int code = 0;
    QString msg;
    // Too few chips, with `data`: the chip offer opens, showing `quickGood` or, without it, asking for one.
    bool offersChips = false;
    std::optional<QuickOffer> quickGood;

    bool operator==(const PropPurchase&) const = default;
    static std::optional<PropPurchase> decodeReply(const Json& reply);
};

// The chips text of a goods cell: "1,000,000", or "50,000*2".
QString coinText(const QString& gold, const std::function<QString(const QString&)>& numberFormat);

} // namespace quorvel
