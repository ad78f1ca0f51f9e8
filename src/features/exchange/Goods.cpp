#include "features/exchange/Goods.h"

namespace quorvel {

std::optional<Prize> Prize::decode(const Json& goods)
{
    const auto id = goods["id"].integer();
    const auto score = goods["score"].integer();
    if (!goods.isObject() || !id || !score || *score < 0)
        return std::nullopt;
    return Prize{.id = *id,
                 .tabid = goods["tabid"].intOr(0),
                 .type = goods["type"].intOr(-1),
                 .name = goods["name"].text(),
                 .descr = goods["descr"].text(),
                 .score = *score,
                 .img = goods["img"].text(),
                 .count = std::max<qint64>(goods["count"].integerOr(0), 0)};
}

std::vector<PrizeGroup> prizeGroups(const Json& data)
{
    std::vector<PrizeGroup> groups;
    for (const Json& group : data.items()) {
        PrizeGroup& added = groups.emplace_back(PrizeGroup{.tabid = group["tabid"].intOr(0)});
        for (const Json& item : group["list"].items()) {
            if (auto goods = Prize::decode(item))
                added.list.push_back(std::move(*goods));
        }
    }
    return groups;
}

ScorePage scorePage(const Json& data)
{
    ScorePage page{.minid = data["minid"].integerOr(0)};
    if (page.minid == 0)
        return page;
    for (const Json& row : data["list"].items()) {
        if (!row.isArray())
            continue;
        page.rows.push_back({.event = row.at(0).text(),
                             .amount = row.at(1).text(),
                             .time = row.at(2).text(),
                             .timeStamp = row.at(3).integer()});
    }
    return page;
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
        const QString nick = record["nick"].text().left(textLimit);
        const auto stamp = record["timeStamp"].integer();
        records.rows.push_back(
            {.name = record["name"].text().left(nameLimit),
             .ctime = record["ctime"].text().left(nameLimit),
             .description = nick.isEmpty() ? record["descr"].text().left(textLimit) : nick,
             .timeStamp = stamp && *stamp >= 0 && *stamp <= lastSecond ? stamp : std::optional<qint64>()});
    }
    return records;
}

} // namespace quorvel
