/*
 * Decodes the VIP replies leniently: once the data is an object, a level that cannot be used
 * becomes 0 and the rest of the record is kept. VipOffer::decode is the shared piece: the renewal
 * wraps one offer, and the upgrade list runs each item through it and then drops those without a
 * usable level.
 */
#include "routes/Vip.h"

#include "routes/Read.h"

namespace quorvel {
namespace {

constexpr int topVipLevel = 3;

} // namespace

std::optional<VipOffer> VipOffer::decode(const Json& offer)
{
    if (!offer.isObject())
        return std::nullopt;
    return VipOffer{
        .level = intIn(offer["level"], 1, topVipLevel).value_or(0),
        .gid = keyOf(offer["gid"]),
        .money = textOf(offer["money"], bound::figure),
        .exp_day = textOf(offer["exp_day"], bound::figure),
        .dis = textOf(offer["dis"], bound::figure),
        .gold = amountOf(offer["gold"]),
        .loginGold = amountOf(offer["loginGold"]),
        .magicProp = amountOf(offer["magicProp"]),
        .mark = textOf(offer["mark"], bound::title),
        .emotion = textOf(offer["emotion"], bound::title),
        .special_effect = textOf(offer["special_effect"], bound::title),
        .service = textOf(offer["service"], bound::title),
    };
}

std::optional<VipRenewData> VipRenewData::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    const Json user = data["user"];
    // A vip that is no object gives a default VipOffer, with level 0 and an empty gid, so the
    // player's own level and days still get through.
    return VipRenewData{
        .vip = VipOffer::decode(data["vip"]).value_or(VipOffer{}),
        .level = intIn(user["level"], 1, topVipLevel).value_or(0),
        .day = amountOf(user["day"]),
    };
}

std::vector<VipOffer> vipUpgrades(const Json& data)
{
    std::vector<VipOffer> offers;
    for (const Json& item : data.items()) {
        // decode() reports an out-of-range level as 0, so levels 1, 4, 3 leave the offers 1 and 3,
        // in that order.
        if (auto offer = VipOffer::decode(item); offer && offer->level > 0)
            offers.push_back(std::move(*offer));
    }
    return offers;
}

std::optional<VipLoginReward> VipLoginReward::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    return VipLoginReward{
        .gold = amountOf(data["gold"]),
        .login_gold = textOf(data["login_gold"], bound::figure),
        .login_add_gold = textOf(data["login_add_gold"], bound::figure),
    };
}

} // namespace quorvel
