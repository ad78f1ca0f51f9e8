/*
 * Turns JSON replies into plain structs, giving each text a length limit on the way. Data of the
 * wrong kind makes the whole decode return nothing, which keeps a malformed reply apart from an
 * empty one. A prize, history row or record that does not read is skipped and the rest are kept.
 */
#include "features/exchange/Goods.h"

#include "routes/Read.h"

namespace quorvel {

std::optional<Prize> Prize::decode(const Json& goods)
{
    const auto id = goods["id"].integer();
    const auto score = goods["score"].integer();
    // Id and price have no usable default, unlike the fields below. A price of 0 passes, -1 does
    // not.
    if (!goods.isObject() || !id || !score || *score < 0)
        return std::nullopt;
    // A missing type becomes -1, outside the contact kinds 0 to 2, so it is not taken for a prize
    // that needs no contact. A negative count becomes 0.
    return Prize{.id = *id,
                 .tabid = goods["tabid"].intOr(0),
                 .type = goods["type"].intOr(-1),
                 .name = textOf(goods["name"], PrizeList::nameLimit),
                 .descr = textOf(goods["descr"], PrizeList::textLimit),
                 .score = *score,
                 .img = textOf(goods["img"], PrizeList::addressLimit),
                 .count = std::max<qint64>(goods["count"].integerOr(0), 0)};
}

std::optional<PrizeList> PrizeList::decode(const Json& data)
{
    if (!data.isArray())
        return std::nullopt;
    PrizeList prizes;
    for (const Json& group : data.items()) {
        // The group is added before its items are read, so one whose items all fail stays as an
        // empty group.
        PrizeGroup& added = prizes.groups.emplace_back(PrizeGroup{.tabid = group["tabid"].intOr(0)});
        for (const Json& item : group["list"].items()) {
            if (auto goods = Prize::decode(item))
                added.list.push_back(std::move(*goods));
        }
    }
    return prizes;
}

std::optional<ScorePage> ScorePage::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    ScorePage page{.minid = data["minid"].integerOr(0)};
    // A missing minid also gives 0, and then a list in the reply is not read.
    if (page.minid == 0)
        return page;
    for (const Json& row : data["list"].items()) {
        if (!row.isArray())
            continue;
        // A row is read by position, not by key, which is why anything but an array is skipped
        // above.
        page.rows.push_back({.event = textOf(row.at(0), eventLimit),
                             .amount = textOf(row.at(1), textLimit),
                             .time = textOf(row.at(2), textLimit),
                             .timeStamp = row.at(3).integer()});
    }
    return page;
}

std::optional<ExchangeRules> ExchangeRules::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    return ExchangeRules{.rule = textOf(data["rule"], textLimit), .explain = textOf(data["explain"], textLimit)};
}

std::optional<ExchangeOutcome> ExchangeOutcome::decodeReply(const Json& reply)
{
    // The code stands beside data in the reply, so this decoder takes the whole reply and not its
    // data alone.
    const auto code = intIn(reply["code"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!code)
        return std::nullopt;
    return ExchangeOutcome{.code = *code, .limit = textOf(reply["data"]["limit"], limitLimit)};
}

std::optional<ExchangeRecords> ExchangeRecords::decode(const Json& data)
{
    // From 1970 to the end of the year 9999.
    constexpr qint64 lastSecond = 253'402'300'799;
    if (!data.isArray())
        return std::nullopt;
    ExchangeRecords records;
    for (const Json& record : data.items()) {
        if (!record.isObject())
            continue;
        const QString nick = textOf(record["nick"], textLimit);
        // A stamp of -1 or 253402300800 is dropped, but its record stays and can still be shown by
        // ctime.
        const auto stamp = record["timeStamp"].integer();
        records.rows.push_back(
            {.name = textOf(record["name"], nameLimit),
             .ctime = textOf(record["ctime"], nameLimit),
             .description = nick.isEmpty() ? textOf(record["descr"], textLimit) : nick,
             .timeStamp = stamp && *stamp >= 0 && *stamp <= lastSecond ? stamp : std::optional<qint64>()});
    }
    return records;
}

} // namespace quorvel
