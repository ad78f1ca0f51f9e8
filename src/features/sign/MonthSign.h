// What the monthly calendar's replies hold, and the rules of its grid and milestones: plain values, tested by tables.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "stage/Geometry.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace quorvel {

// One cell of the month: the reward of the j-th sign-in.
struct MonthDay {
    int number = 0;
    // A picture in the sign-in image folder.
    QString img;
    Chips reward = 0;
    // Above 0 the cell carries an SVIP badge of that level.
    int svip = 0;
    // Points for a new player, on the cells that give them.
    std::optional<qint64> newuser;

    bool operator==(const MonthDay&) const = default;
};

// The reply to "monthsign.getConf".
struct MonthConfig {
    // In the order of their numbers.
    std::vector<MonthDay> days;
    // The day counts of the continuous-sign milestones, ascending.
    std::vector<int> milestones;
    // The last milestone taken, as a day count.
    int continueAward = 0;
    // Days signed in a row.
    int continued = 0;
    // The days of the month already signed, in signing order.
    std::vector<int> signedDays;
    // Sign-ins of the month so far.
    int sequence = 0;
    // Today's day of the month.
    int today = 0;

    const MonthDay* day(int number) const;
    // Nothing for a `data` that is not an object.
    bool operator==(const MonthConfig&) const = default;
    static std::optional<MonthConfig> decode(const Json& data);
};

// A milestone reached by a sign-in, and what it gives: "picture number-amount-unit" texts.
// Whether a daily award still waits: `haveAward` true or 1; anything else is none.
struct AwardCheck {
    bool waiting = false;

    bool operator==(const AwardCheck&) const = default;
    static std::optional<AwardCheck> decode(const Json& data);
};

struct MilestoneReached {
    int continueday = 0;
    QStringList reward;

    bool operator==(const MilestoneReached&) const = default;
};

// The reply to "monthsign.signin".
struct MonthSignResult {
    Chips goldaward = 0;
    qint64 pointCard = 0;
    std::vector<int> signedDays;
    int continued = 0;
    std::optional<MilestoneReached> continueInfo;

    bool operator==(const MonthSignResult&) const = default;
    static std::optional<MonthSignResult> decode(const Json& data);
};

// The days of a "1,2,5" text; what is not a day of a month is left out.
std::vector<int> signedDaysOf(const QString& days);

namespace month {

inline constexpr int columns = 5;
inline constexpr double cellStepX = 152;
inline constexpr double cellStepY = 151;
inline constexpr double rowHeight = 156;
inline constexpr double leastHeight = 510;
inline constexpr double cellHeight = 146;

// Rows of a grid of `days` cells, at least one.
int rowsOf(int days);
double contentHeight(int days);
// The lower left corner of day `day` (from 1) in a content of that height, y up.
Point cellPlace(int day, double height);
// Where the grid first shows, in percent of its range from the top.
double scrollPercent(int sequence, int days);
// Whether any of day `day`'s cell shows in the grid's window when the grid is scrolled to `percent`.
bool isInView(int day, double percent, int days);
// Today's sign-in is done: the last day signed is today.
bool signedToday(const std::vector<int>& signedDays, int today);

// The milestone shown next, after `taken`; none without milestones.
std::optional<int> nextMilestone(const std::vector<int>& milestones, int taken);
bool isLastMilestone(const std::vector<int>& milestones, int taken);

} // namespace month

} // namespace quorvel
