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
        .gid = offer["gid"].text(),
        .money = offer["money"].text(),
        .exp_day = offer["exp_day"].text(),
        .dis = offer["dis"].text(),
        .gold = amountOf(offer["gold"]),
        .loginGold = amountOf(offer["loginGold"]),
        .magicProp = amountOf(offer["magicProp"]),
        .mark = offer["mark"].text(),
        .emotion = offer["emotion"].text(),
        .special_effect = offer["special_effect"].text(),
        .service = offer["service"].text(),
    };
}

std::optional<VipRenewData> VipRenewData::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    const Json user = data["user"];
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
        .login_gold = data["login_gold"].text(),
        .login_add_gold = data["login_add_gold"].text(),
    };
}

} // namespace quorvel
