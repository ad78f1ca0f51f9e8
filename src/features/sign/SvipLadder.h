// What the SVIP daily award's replies hold, and the rules of its ladder of levels: plain values, tested by tables.
#pragma once

#include "base/Json.h"
#include "base/Types.h"

#include <optional>
#include <vector>

namespace quorvel {

struct SvipLevelAward {
    int level = 0;
    // Daily chips of the level.
    Chips reward = 0;
    // A picture in the sign-in image folder.
    QString img;

    bool operator==(const SvipLevelAward&) const = default;
};

// The reply to "svip.getDailyAward".
struct SvipDailyAward {
    // 0 without SVIP.
    int level = 0;
    // Chips the player can claim now.
    Chips payable = 0;
    // By level, ascending.
    std::vector<SvipLevelAward> config;

    // Of the player's own level; none when the config leaves it out.
    const SvipLevelAward* own() const;
    bool operator==(const SvipDailyAward&) const = default;
    static std::optional<SvipDailyAward> decode(const Json& data);
};

// The reply to "svip.receiveAward".
struct SvipReceived {
    Chips payable = 0;
    Chips nowreceived = 0;

    bool operator==(const SvipReceived&) const = default;
    static std::optional<SvipReceived> decode(const Json& data);
};

namespace svip {

struct Rows {
    int upper = 0;
    int lower = 0;
    bool operator==(const Rows&) const = default;
};
// The upper row holds the odd one.
Rows rowsOf(int levels);
// The percent of each bar; none while it is hidden.
std::optional<double> upperBar(int level, Rows rows);
std::optional<double> lowerBar(int level, Rows rows);
// Where the i-th icon (from 1) of a row of `count` stands on a bar `width` long; a lone one stands in the middle.
double iconX(int index, int count, double width);
// The player can claim, or, without SVIP, go to the shop.
bool isClaimable(int level, Chips payable);
// The whole day's award is still there: the "all" wording, else the "what is left" one.
bool isWholeAward(const SvipDailyAward& award);

} // namespace svip

} // namespace quorvel
