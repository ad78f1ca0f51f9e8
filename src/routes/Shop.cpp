/*
 * Turns the replies about offers and the bankruptcy relief into records. An offer without a goods
 * id is refused whole, so a caller that gets a record has a gid to order with. The relief has
 * nothing to order and falls back to zeros.
 */
#include "routes/Shop.h"

#include "routes/Read.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr qsizetype mostParts = 8;

} // namespace

std::optional<QuickOffer> QuickOffer::decode(const Json& data)
{
    const auto coins = data["gold"].integer();
    const QString gid = keyOf(data["gid"]);
    if (!coins || *coins < 0 || gid.isEmpty())
        return std::nullopt;
    return QuickOffer{.money = textOf(data["money"], bound::figure), .coins = *coins, .gid = gid};
}

std::optional<Offer> Offer::decode(const Json& data)
{
    // The parts come joined by "@", or as a list. More than eight are left out.
    QStringList desc;
    if (data["desc"].isArray()) {
        for (const Json& part : data["desc"].items()) {
            if (desc.size() == mostParts)
                break;
            desc.append(textOf(part, bound::title));
        }
    } else if (const QString joined = textOf(data["desc"], mostParts * (bound::title + 1)); !joined.isEmpty()) {
        // split() gives one part more than there are "@", and first() must not be asked for more
        // than exist: "a@b@c" takes min(8, 3) = 3, ten parts take 8. An empty text is kept out of
        // this branch because split() would make one empty part of it, and desc would then pass
        // the check below.
        for (const QString& part : joined.split(u'@').first(std::min<qsizetype>(mostParts, joined.count(u'@') + 1)))
            desc.append(textOf(part, bound::title));
    }
    const QString gid = keyOf(data["gid"]);
    if (desc.isEmpty() || gid.isEmpty())
        return std::nullopt;
    return Offer{
        .desc = desc,
        .gid = gid,
        .money = textOf(data["money"], bound::figure),
        .local_name = textOf(data["local_name"], bound::title),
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
