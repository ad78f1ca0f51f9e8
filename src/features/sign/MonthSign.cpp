/*
 * Turns the calendar's replies into plain values and works out where its cells stand, which of
 * them are in view and which milestone comes next. The decoders leave out or zero what is beyond
 * the bounds below. byNumber puts cells and milestones in ascending order, and the milestone
 * functions depend on that. The grid functions keep no state and share rowsOf and the header's
 * sizes, so a changed size moves the cells and the window together.
 */
#include "features/sign/MonthSign.h"

#include "routes/Read.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// A keyed entry above its bound is left out, while a count above it becomes 0 and is not capped.
constexpr int longestMonth = 31;
constexpr int mostSignIns = 366;
constexpr int mostLevel = 100;
constexpr int longestRun = 10'000;

// The entries of an object keyed by whole numbers, in the order of the numbers; other keys are left out.
std::vector<std::pair<int, Json>> byNumber(const Json& object, int highest)
{
    std::vector<std::pair<int, Json>> entries;
    for (const auto& [key, value] : object.members()) {
        bool isNumber = false;
        const int number = key.toInt(&isNumber);
        if (isNumber && number >= 1 && number <= highest)
            entries.emplace_back(number, value);
    }
    // Sorted as numbers, because as texts "10" would come before "2".
    std::ranges::sort(entries, {}, &std::pair<int, Json>::first);
    return entries;
}

int countIn(const Json& value, int highest)
{
    return intIn(value, 0, highest).value_or(0);
}

} // namespace

// Keeps the order of the text, since signedToday looks at the last entry: "1, 2,x,40,5" gives 1,
// 2, 5.
std::vector<int> signedDaysOf(const QString& days)
{
    std::vector<int> list;
    for (const QString& part : days.split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int day = part.trimmed().toInt(&isNumber);
        if (isNumber && day >= 1 && day <= longestMonth)
            list.push_back(day);
    }
    return list;
}

// Points into `days`, so the result holds only while that list is unchanged; null if no cell has
// the number.
const MonthDay* MonthConfig::day(int number) const
{
    const auto found = std::ranges::find(days, number, &MonthDay::number);
    return found == days.end() ? nullptr : &*found;
}

std::optional<MonthConfig> MonthConfig::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    MonthConfig config;
    for (const auto& [number, cell] : byNumber(data["signaward"], mostSignIns)) {
        MonthDay day{.number = number,
                     .img = textOf(cell["img"], bound::address),
                     .reward = amountOf(cell["reward"]),
                     .svip = countIn(cell["svip"], mostLevel)};
        // Left unset when the reply has none, which the view tells apart from an amount of 0.
        if (cell["newuser"].isSet())
            day.newuser = amountOf(cell["newuser"]);
        config.days.push_back(std::move(day));
    }
    for (const auto& [days, unused] : byNumber(data["continueaward"], longestRun))
        config.milestones.push_back(days);
    const Json sign = data["signdata"];
    config.continueAward = countIn(sign["continueAward"], longestRun);
    config.continued = countIn(sign["continue"], longestRun);
    config.signedDays = signedDaysOf(textOf(sign["days"], bound::title));
    config.sequence = countIn(sign["sequence"], mostSignIns);
    config.today = countIn(data["today"], longestMonth);
    return config;
}

std::optional<MonthSignResult> MonthSignResult::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    MonthSignResult result{.goldaward = amountOf(data["goldaward"]),
                           .pointCard = amountOf(data["pointCard"]),
                           .signedDays = signedDaysOf(textOf(data["signdata"]["days"], bound::title)),
                           .continued = countIn(data["signdata"]["continue"], longestRun)};
    // Only a milestone with something to give opens the box.
    const Json reached = data["continueInfo"];
    if (reached.isObject() && !reached["reward"].items().empty()) {
        MilestoneReached milestone{.continueday = countIn(reached["continueday"], longestRun)};
        for (const Json& reward : reached["reward"].items())
            milestone.reward.append(textOf(reward, bound::title));
        result.continueInfo = std::move(milestone);
    }
    return result;
}

namespace month {

// 30 days give 29 / 5 + 1 = 6 rows and 31 give 7; max keeps 0 days at one row.
int rowsOf(int days)
{
    return std::max(days - 1, 0) / columns + 1;
}

double contentHeight(int days)
{
    return std::max(leastHeight, rowsOf(days) * rowHeight);
}

// Day 7 in a height of 936 is in row 2, second column: x is 152 and y is 936 - 302 = 634.
Point cellPlace(int day, double height)
{
    const int row = (day - 1) / columns + 1;
    return {((day - 1) % columns) * cellStepX, height - row * cellStepY};
}

double scrollPercent(int sequence, int days)
{
    const int rows = rowsOf(days);
    // The row of the next cell to sign: after 10 sign-ins it is 10 / 5 + 1 = 3, where day 11
    // stands. A month not begun or fully signed counts as row 1.
    const int current = sequence >= 1 && sequence < days ? sequence / columns + 1 : 1;
    // With two rows or fewer below the current one, the grid goes to its end: 17 of 30 is row 4 of
    // 6, so 100.
    if (rows <= current + 2)
        return 100;
    // 12 of 30 is row 3 of 6, so 2 / 6, about 33 percent.
    return double(current - 1) / rows * 100;
}

bool isInView(int day, double percent, int days)
{
    // From the content's top down: the grid's window is as tall as the least content.
    const double height = contentHeight(days);
    // For 30 cells at 33.3 percent, top is (936 - 510) / 3 = 142 and the window ends at 652. Row 1
    // ends at 151 and still counts; row 6 begins at 760 and does not.
    const double top = (height - leastHeight) * percent / 100;
    const double cellBottom = height - cellPlace(day, height).y();
    return cellBottom > top && cellBottom - cellHeight < top + leastHeight;
}

bool signedToday(const std::vector<int>& signedDays, int today)
{
    return !signedDays.empty() && signedDays.back() == today;
}

std::optional<int> nextMilestone(const std::vector<int>& milestones, int taken)
{
    if (milestones.empty())
        return std::nullopt;
    // With 3, 7 and 15: 7 taken gives 15, 15 taken stays at 15, and a value not in the list, such
    // as 0, gives 3.
    const auto at = std::ranges::find(milestones, taken);
    if (at == milestones.end())
        return milestones.front();
    return std::next(at) == milestones.end() ? *at : *std::next(at);
}

bool isLastMilestone(const std::vector<int>& milestones, int taken)
{
    return !milestones.empty() && milestones.back() == taken;
}

} // namespace month

std::optional<AwardCheck> AwardCheck::decode(const Json& data)
{
    // A boolean counts as it stands, anything else only if it reads as 1. This decoder always
    // gives a value, so an odd reply means no award.
    const Json have = data["haveAward"];
    return AwardCheck{have.value().isBool() ? have.value().toBool() : intIn(have, 1, 1).has_value()};
}

} // namespace quorvel
