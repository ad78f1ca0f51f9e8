/*
 * Reads two JSON replies about a player into records. Only a `data` that is no object fails; a
 * missing or unreadable field falls back to its default, so callers get a record that may be
 * partly empty.
 */
#include "routes/Profile.h"

#include "routes/Read.h"

namespace quorvel {
namespace {

std::vector<Card> cardsOf(const Json& list)
{
    std::vector<Card> cards;
    // An unreadable entry becomes byte 0 instead of being skipped, so the later cards keep their
    // places.
    for (const Json& byte : list.items())
        cards.emplace_back(byte.integerOr(0));
    return cards;
}

} // namespace

std::optional<Profile> Profile::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    const Json vip = data["vip"];
    return Profile{
        .uid = uidOf(data["uid"]),
        .nick = textOf(data["nick"], bound::nick),
        .region = data["region"].intOr(0),
        .gold = data["gold"].integerOr(0),
        .sex = data["sex"].intOr(0),
        .fid = textOf(data["fid"], bound::address),
        .signature = textOf(data["signature"], bound::page),
        .vip = {.level = vip["level"].integer() ? std::optional(vip["level"].intOr(0)) : std::nullopt,
                .valid = vip["valid"].intOr(0)},
        .svipLevel = data["svip"]["level"].intOr(0),
        .playcnt = data["playcnt"].integerOr(0),
        .weekwin = data["weekwin"].integerOr(0),
        .roundwinmax = data["roundwinmax"].integerOr(0),
        .maxchips = data["maxchips"].integerOr(0),
        .winpercent = textOf(data["winpercent"], bound::figure),
        .maxcards = cardsOf(data["maxcards"]),
        .texasMaxcards = cardsOf(data["texasMaxcards"]),
        .isFriend = data["isFriend"].intOr(0) != 0,
    };
}

std::optional<ProfileEdit> ProfileEdit::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    // A status that is missing or out of range becomes -1, never 0, since 0 would report a change
    // that the reply did not confirm.
    return ProfileEdit{.status = intIn(data["status"], -1'000'000, 1'000'000).value_or(-1),
                       .note = textOf(data["note"], longestNote),
                       .nick = textOf(data["nick"], longestValue),
                       .signature = textOf(data["signature"], longestValue)};
}

} // namespace quorvel
