#include "routes/Engagement.h"

#include "routes/Read.h"

#include <limits>

namespace quorvel {
namespace {

constexpr int highest = std::numeric_limits<int>::max();

} // namespace

std::optional<NoviceTask> NoviceTask::decode(const Json& task)
{
    if (!task.isObject())
        return std::nullopt;
    std::vector<Reward> rewards;
    for (const Json& item : task["reward"].items())
        rewards.push_back({.prop_id = item["prop_id"].intOr(0), .prop_num = amountOf(item["prop_num"])});
    return NoviceTask{
        .id = task["id"].text(),
        .parent_class = task["parent_class"].text(),
        .type = task["type"].text(),
        .level = intIn(task["level"], 0, highest).value_or(0),
        .name = task["name"].text(),
        .icon = task["icon"].text(),
        .reward = std::move(rewards),
        .u_number = task["u_number"].integerOr(0),
        .number = task["number"].integerOr(0),
        .status = task["status"].intOr(0),
    };
}

std::optional<NoviceList> NoviceList::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    NoviceList list{.trainday = data["trainday"].text()};
    for (const Json& item : data["taskList"].items()) {
        if (auto task = NoviceTask::decode(item))
            list.taskList.push_back(std::move(*task));
    }
    return list;
}

std::optional<Activity> Activity::decode(const Json& entry)
{
    const auto id = intIn(entry["id"], 1, highest);
    if (!id)
        return std::nullopt;
    return Activity{
        .id = *id,
        .title = entry["title"].text(),
        .lable = entry["lable"].intOr(0),
        .type = entry["type"].intOr(0),
    };
}

std::vector<Activity> Activity::listOf(const Json& data)
{
    std::vector<Activity> list;
    for (const Json& item : data.items()) {
        if (auto activity = decode(item))
            list.push_back(std::move(*activity));
    }
    return list;
}

std::optional<ChargeAward> ChargeAward::decode(const Json& award)
{
    if (!award.isObject())
        return std::nullopt;
    return ChargeAward{.num = amountOf(award["num"]), .img = award["img"].text(), .name = award["name"].text()};
}

std::vector<ChargeAward> ChargeAward::listOf(const Json& awards)
{
    std::vector<ChargeAward> list;
    for (const Json& item : awards.items()) {
        if (auto award = decode(item))
            list.push_back(std::move(*award));
    }
    return list;
}

std::optional<ChargeActivity> ChargeActivity::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    ChargeActivity activity{
        .stime = data["stime"].text(),
        .etime = data["etime"].text(),
        .tips = data["tips"].text(),
        .paynum = data["paynum"].integerOr(0),
        .rules = data["rules"].text(),
        .CurTaskId = data["CurTaskId"].intOr(0),
    };
    for (const Json& tier : data["condition"].items()) {
        if (!tier.isObject())
            continue;
        activity.condition.push_back({
            .unikey = tier["unikey"].text(),
            .val = tier["val"].integerOr(0),
            .received = tier["received"].intOr(0) == 1,
            .award = ChargeAward::listOf(tier["award"]),
        });
    }
    return activity;
}

std::optional<InviteReward> InviteReward::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    return InviteReward{
        .gold = amountOf(data["gold"]),
        .gold_icon = data["gold_icon"].text(),
        .score = amountOf(data["score"]),
        .score_icon = data["score_icon"].text(),
    };
}

} // namespace quorvel
