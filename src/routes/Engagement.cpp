/*
 * Turns protobuf messages and JSON replies into plain structs for the screens, bounding texts and
 * many of the numbers on the way. A list decoder calls its entry's decoder and keeps what that
 * returns, so one bad JSON entry is dropped without losing the rest. The protobuf decoders here
 * always give a value; the JSON ones give nothing when the shape or a needed id is wrong. No state
 * is kept between calls.
 */
#include "routes/Engagement.h"

#include "routes/Read.h"

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

constexpr int highest = std::numeric_limits<int>::max();

} // namespace

std::optional<TaskRow> TaskRow::decode(const Message& task)
{
    // Reads one character past the bound, so that an overlong text shows by its size. Returning it
    // cut short could make it equal to some other, valid key.
    const auto key = [](const std::string& text) {
        const QString read = textOf(text, bound::key + 1);
        return read.size() > bound::key ? QString() : read;
    };
    // Only the counts are raised to 0: a progress of -3 becomes 0, while status, id and level pass
    // through unchanged.
    return TaskRow{.parent_class = key(task.parent_class()),
                   .type = key(task.type()),
                   .status = task.status(),
                   .icon = textOf(task.icon(), bound::address),
                   .name = textOf(task.name(), bound::title),
                   .number = std::max(task.number(), 0),
                   .u_number = std::max(task.u_number(), 0),
                   .id = task.id(),
                   .level = task.level(),
                   .prop_num = std::max(task.prop_num(), 0)};
}

std::optional<TaskList> TaskList::decode(const Message& list)
{
    // Only a `reward` of exactly 1 sets the flag; the rows have no say in it.
    TaskList read{.anyToClaim = list.reward() == 1};
    for (const task_pb::atask& task : list.tasklist()) {
        // Tested before decoding, so 500 rows are kept and the 501st entry ends the loop.
        if (read.rows.size() == size_t(mostRows))
            break;
        if (const auto row = TaskRow::decode(task))
            read.rows.push_back(*row);
    }
    return read;
}

std::optional<SignCard> SignCard::decode(const Message& card)
{
    // A negative day becomes 0, the value for no day, while any `receive` other than 0 counts as
    // taken.
    SignCard read{.days = std::max(card.days(), 0), .received = card.receive() != 0};
    for (const signcfg_pb::Signlist& entry : card.signlist()) {
        // An eighth entry is left out, but a short list is not filled up, so `list` may hold fewer
        // than `cells` days.
        if (read.list.size() == size_t(cells))
            break;
        // The explicit `Chips` gives the three arguments of `clamp` one type, which its deduction
        // would otherwise demand of them.
        read.list.push_back({.day = textOf(entry.day(), bound::figure),
                             .gold = std::clamp<Chips>(entry.gold(), 0, mostChips),
                             .img = textOf(entry.img(), bound::address)});
    }
    return read;
}

std::optional<NoviceTask> NoviceTask::decode(const Json& task)
{
    if (!task.isObject())
        return std::nullopt;
    std::vector<Reward> rewards;
    // An item without a readable `prop_id` still adds a reward, with 0, which is neither chips nor
    // points.
    for (const Json& item : task["reward"].items())
        rewards.push_back({.prop_id = item["prop_id"].intOr(0), .prop_num = amountOf(item["prop_num"])});
    return NoviceTask{
        .id = keyOf(task["id"]),
        .parent_class = keyOf(task["parent_class"]),
        .type = keyOf(task["type"]),
        .level = intIn(task["level"], 0, highest).value_or(0),
        .name = textOf(task["name"], bound::title),
        .icon = textOf(task["icon"], bound::address),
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
    NoviceList list{.trainday = textOf(data["trainday"], bound::figure)};
    for (const Json& item : data["taskList"].items()) {
        if (auto task = NoviceTask::decode(item))
            list.taskList.push_back(std::move(*task));
    }
    return list;
}

std::optional<Activity> Activity::decode(const Json& entry)
{
    // The range starts at 1, so a missing id and an id of 0 are refused alike. For ids 4, 0 and 7,
    // `listOf` returns 4 and 7.
    const auto id = intIn(entry["id"], 1, highest);
    if (!id)
        return std::nullopt;
    return Activity{
        .id = *id,
        .title = textOf(entry["title"], bound::title),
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
    return ChargeAward{.num = amountOf(award["num"]),
                       .img = textOf(award["img"], bound::address),
                       .name = textOf(award["name"], bound::title)};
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
        .stime = textOf(data["stime"], bound::figure),
        .etime = textOf(data["etime"], bound::figure),
        .tips = textOf(data["tips"], bound::page),
        .paynum = data["paynum"].integerOr(0),
        .rules = textOf(data["rules"], bound::page),
        .CurTaskId = data["CurTaskId"].intOr(0),
    };
    for (const Json& tier : data["condition"].items()) {
        if (!tier.isObject())
            continue;
        // Only a `received` of 1 marks the tier as taken; a missing one reads as 0. The awards go
        // through the same decoder that reads a claim's.
        activity.condition.push_back({
            .unikey = keyOf(tier["unikey"]),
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
    // An object without amounts still decodes; `isEmpty()` then tells that there is nothing to
    // show.
    return InviteReward{
        .gold = amountOf(data["gold"]),
        .gold_icon = textOf(data["gold_icon"], bound::address),
        .score = amountOf(data["score"]),
        .score_icon = textOf(data["score_icon"], bound::address),
    };
}

} // namespace quorvel
