/*
 * Turns the shop's JSON replies into plain records and formats the chips text of a goods cell.
 * ShopList::decode reads three sections of one object, "1" for coins, "2" for props and "3" for
 * VIP tiers, and cuts texts to their bounds on the way. A bad record is skipped without failing
 * the rest of the list.
 */
#include "features/shop/Goods.h"

#include "routes/Read.h"

namespace quorvel {

std::optional<PropPurchase> PropPurchase::decodeReply(const Json& reply)
{
    const auto code = intIn(reply["code"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!code)
        return std::nullopt;
    // Both conditions are needed: code 204 without `data` offers no chips, and `quickGood` is then
    // not read at all.
    const bool offersChips = *code == tooFewChips && reply["data"].isSet();
    return PropPurchase{.code = *code,
                        .msg = textOf(reply["msg"], msgLimit),
                        .offersChips = offersChips,
                        .quickGood = offersChips ? QuickOffer::decode(reply["data"]["quickGood"]) : std::nullopt};
}

namespace {

constexpr int tiers = 3;
constexpr int privilegeCount = 7;

} // namespace

// The pointer leads into this list's own map, so it must not outlive the ShopList. Null means the
// pay type has no entry; an entry may still hold no goods.
const std::vector<CoinGoods>* ShopList::coinsFor(int paytype) const
{
    const auto found = coins.find(paytype);
    return found == coins.end() ? nullptr : &found->second;
}

std::optional<ShopList> ShopList::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    ShopList list;
    for (const auto& [key, goods] : data["1"].members()) {
        bool number = false;
        const int paytype = key.toInt(&number);
        // Keys from 0 to 99 pass. Two keys that read as the same number, such as "7" and "07", add
        // to one list and share its limit.
        if (!number || paytype < 0 || paytype > highestPaytype)
            continue;
        // This creates the entry before any goods are read, so a pay type whose goods are all
        // skipped stays in the map with an empty list.
        std::vector<CoinGoods>& listed = list.coins[paytype];
        for (const Json& item : goods.items()) {
            const QString gid = keyOf(item["gid"]);
            // The limit counts goods kept, not records read: those without a goods id use up no
            // place.
            if (listed.size() == mostGoods)
                break;
            if (gid.isEmpty())
                continue;
            listed.push_back({.gid = gid,
                              .img = textOf(item["img"], bound::address),
                              .rate = textOf(item["rate"], bound::figure),
                              .money = textOf(item["money"], bound::figure),
                              .gold = textOf(item["gold"], bound::figure)});
        }
    }
    for (const Json& item : data["2"].items()) {
        const QString gid = keyOf(item["gid"]);
        if (list.tools.size() == mostGoods)
            break;
        if (gid.isEmpty())
            continue;
        list.tools.push_back({.gid = gid,
                              .img = textOf(item["img"], bound::address),
                              .desc = textOf(item["desc"], bound::title),
                              .money = textOf(item["money"], bound::figure),
                              .local_name = textOf(item["local_name"], bound::title)});
    }
    const std::vector<Json> offers = data["3"].items();
    // Entries 0 to 6 of a tier are its privileges, 7 its price and 8 its goods id. The level
    // follows from the place: index 0 gives 3, index 2 gives 1. No tier is skipped, which keeps
    // place and level in step.
    for (int index = 0; index < std::min(tiers, int(offers.size())); ++index) {
        const Json& entries = offers[size_t(index)];
        VipTier offer{.price = textOf(entries.at(privilegeCount), bound::figure),
                      .gid = keyOf(entries.at(privilegeCount + 1)),
                      .level = tiers - index};
        for (int entry = 0; entry < privilegeCount; ++entry)
            offer.privileges.append(textOf(entries.at(entry), bound::title));
        list.vips.push_back(std::move(offer));
    }
    return list;
}

QString coinText(const QString& gold, const std::function<QString(const QString&)>& numberFormat)
{
    // Only the first part is formatted: "50000*2" splits into "50000" and "2" and gives "50,000*2"
    // with a formatter that groups thousands. A third part would be dropped.
    const QStringList parts = gold.split(u'*');
    QString text = numberFormat(parts.value(0).trimmed());
    if (parts.size() > 1)
        text += "*" + parts[1].trimmed();
    return text;
}

} // namespace quorvel
