// The SVIP ladder as the server describes it: the privileges of each level and the player's place on it.
#pragma once

#include "base/Json.h"
#include "base/Types.h"

#include <map>
#include <optional>

namespace quorvel {

struct SvipLevel {
    Chips dailyaward = 0;
    // Shown as they come.
    QString singaward;
    bool transfer = false;
    Chips transferlimit = 0;
    QString awardlimit;
    QString friendlimit;

    bool operator==(const SvipLevel&) const = default;
};

struct SvipStanding {
    int svip = 0;
    // 2 when the level has lapsed and can be restored.
    int status = 0;
    // Towards the next level: topped up so far, and still missing.
    double recharge = 0;
    double upgrade = 0;
    QString upgradeText;
    int nextlevel = 0;
    // The goods of the top-up; 0 for none.
    qint64 gid = 0;

    bool operator==(const SvipStanding&) const = default;
};

struct SvipInfo {
    static constexpr int lapsed = 2;

    // Only the levels present under a whole-number key above 0, whatever the count: the highest is the top.
    std::map<int, SvipLevel> levels;
    SvipStanding standing;
    QString rules;

    int topLevel() const { return levels.empty() ? 0 : levels.rbegin()->first; }

    bool operator==(const SvipInfo&) const = default;
    // Nothing for a `data` that is not an object.
    static std::optional<SvipInfo> decode(const Json& data);
};

// What the header shows of a standing on a ladder whose top is `topLevel`.
struct SvipProgress {
    enum class Line { Restore, ToNext, Top };

    Line line = Line::ToNext;
    int current = 0;
    // 0 to 1.
    double progress = 0;

    bool operator==(const SvipProgress&) const = default;
};
SvipProgress svipProgress(const SvipStanding& standing, int topLevel);

} // namespace quorvel
