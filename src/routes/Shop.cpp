#include "routes/Shop.h"

namespace quorvel {

std::optional<QuickOffer> QuickOffer::decode(const Json& data)
{
    const auto coins = data["gold"].integer();
    const QString gid = data["gid"].text();
    if (!coins || *coins < 0 || gid.isEmpty())
        return std::nullopt;
    return QuickOffer{.money = data["money"].text(), .coins = *coins, .gid = gid};
}

std::optional<Offer> Offer::decode(const Json& data)
{
    const QString desc = data["desc"].text();
    const QString gid = data["gid"].text();
    if (desc.isEmpty() || gid.isEmpty())
        return std::nullopt;
    return Offer{
        .desc = desc.split(u'@'),
        .gid = gid,
        .money = data["money"].text(),
        .local_name = data["local_name"].text(),
    };
}

std::optional<ReliefState> ReliefState::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    return ReliefState{
        .current = data["current"].integerOr(0),
        .count = data["count"].integerOr(0),
        .gold = data["gold"].integerOr(0),
        .done = data["done"].intOr(0),
    };
}

} // namespace quorvel
