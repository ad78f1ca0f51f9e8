// The rules of the rebate ladder: the stages, how far the period's profit has come, and where each thing stands on
// the track. Plain values in, plain values out.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Read.h"

#include <optional>
#include <vector>

namespace quorvel {

struct RebateStage {
    // The sort key, and what a claim sends.
    int unikey = 0;
    Chips condition = 0;
    // Points; missing counts as 0.
    qint64 award = 0;
    bool received = false;

    bool operator==(const RebateStage&) const = default;
};

// The `data` of the reply to "rebate.getConf", its stages sorted by `unikey`.
struct RebateConf {
    Chips profit = 0;
    // Seconds until the period ends; 0 when there is no countdown.
    qint64 countdown = 0;
    std::vector<RebateStage> config;

    bool isClaimable(const RebateStage& stage) const { return !stage.received && stage.condition <= profit; }
    // Nothing for a `data` that is not an object.
    bool operator==(const RebateConf&) const = default;
    static std::optional<RebateConf> decode(const Json& data);
};

// What a paid stage gives: its points, none when the reply names none or no whole amount.
struct RebatePaid {
    qint64 award = 0;

    bool operator==(const RebatePaid&) const = default;
    static std::optional<RebatePaid> decode(const Json& data) { return RebatePaid{amountOf(data["award"])}; }
};

struct LadderProgress {
    // How many stages the profit has reached, 0 to n.
    int reached = 0;
    // Within the stage under way: what was made of it and what is still needed.
    Chips done = 0;
    Chips need = 0;
    // done / (done + need), and 0 when these come to nothing.
    double fraction = 0;
};
LadderProgress progressOf(const RebateConf& conf);

struct LadderGeometry {
    // In design points.
    double track = 0;
    std::vector<double> markers;
    // The filled share of the track, 0 to 1.
    double filled = 0;

    // The dot stands at the end of the fill, and only once there is some.
    bool showsDot() const { return filled >= 0.01; }
};
LadderGeometry geometryOf(const RebateConf& conf);

// "1 day 01:01:01" as the layout writes it: the days, the day word, then hours, minutes and seconds.
QString countdownText(qint64 secondsLeft, const QString& dayWord);

} // namespace quorvel
