/*
 * Turns the two SVIP replies into plain values and works out how the ladder is drawn and what can
 * be claimed. Decoding drops config entries whose key is no level from 1 to 100 and sorts the
 * rest, so the reply's order does not matter. The functions in svip keep no state; both bars take
 * the rows that rowsOf splits.
 */
#include "features/sign/SvipLadder.h"

#include "routes/Read.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr int mostLevel = 100;

} // namespace

const SvipLevelAward* SvipDailyAward::own() const
{
    // The result points into config, so it lasts only as long as this award and an unchanged
    // config.
    const auto found = std::ranges::find(config, level, &SvipLevelAward::level);
    return found == config.end() ? nullptr : &*found;
}

std::optional<SvipDailyAward> SvipDailyAward::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    SvipDailyAward award{.level = intIn(data["userdata"]["level"], 0, mostLevel).value_or(0),
                         .payable = amountOf(data["userdata"]["payable"])};
    for (const auto& [key, entry] : data["config"].members()) {
        bool isNumber = false;
        const int level = key.toInt(&isNumber);
        if (isNumber && level >= 1 && level <= mostLevel)
            award.config.push_back(
                {.level = level, .reward = amountOf(entry["reward"]), .img = textOf(entry["img"], bound::address)});
    }
    std::ranges::sort(award.config, {}, &SvipLevelAward::level);
    return award;
}

std::optional<SvipReceived> SvipReceived::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    return SvipReceived{.payable = amountOf(data["payable"]), .nowreceived = amountOf(data["nowreceived"])};
}

namespace svip {

Rows rowsOf(int levels)
{
    const int lower = std::max(levels, 0) / 2;
    // Seven levels give 4 above and 3 below; a negative count gives two empty rows.
    return {.upper = std::max(levels, 0) - lower, .lower = lower};
}

// A bar whose row has a single place is full as soon as it shows.
static double share(int steps, int places)
{
    return places <= 1 ? 100 : std::clamp(double(steps) / (places - 1) * 100, 0.0, 100.0);
}

std::optional<double> upperBar(int level, Rows rows)
{
    if (level < 2)
        return std::nullopt;
    return share(level - 1, rows.upper);
}

std::optional<double> lowerBar(int level, Rows rows)
{
    if (level - rows.upper <= 1)
        return std::nullopt;
    // With rows of 4 and 3, level 6 is one step of two, so 50 percent; level 5 stands on the first
    // place and hides the bar.
    return share(level - rows.upper - 1, rows.lower);
}

double iconX(int index, int count, double width)
{
    // Three icons on a width of 600 stand at 0, 300 and 600.
    return count <= 1 ? width / 2 : (index - 1) * width / (count - 1);
}

bool isClaimable(int level, Chips payable)
{
    return level <= 0 || payable > 0;
}

bool isWholeAward(const SvipDailyAward& award)
{
    if (award.level <= 0)
        return true;
    const SvipLevelAward* own = award.own();
    // A level that config leaves out counts as a reward of 0.
    return award.payable >= (own ? own->reward : 0);
}

} // namespace svip

} // namespace quorvel
