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
    // The parts come joined by "@", or as a list.
    QStringList desc;
    if (data["desc"].isArray()) {
        for (const Json& part : data["desc"].items())
            desc.append(part.text());
    } else if (const QString joined = data["desc"].text(); !joined.isEmpty()) {
        desc = joined.split(u'@');
    }
    const QString gid = data["gid"].text();
    if (desc.isEmpty() || gid.isEmpty())
        return std::nullopt;
    return Offer{
        .desc = desc,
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
