/*
 * Decodes the server's SVIP reply into plain records and turns a standing into what a progress bar
 * shows. Decoding gives up only when the reply itself is not an object; a bad level entry is left
 * out, and the amounts in the standing are held at zero or above so that later arithmetic can rely
 * on them. The progress calculation reads nothing but the standing and the top level handed to it.
 */
#include "features/vip/SvipInfo.h"

#include "routes/Read.h"

namespace quorvel {
namespace {

constexpr double restoreProgress = 0.99;

std::optional<SvipLevel> levelOf(const Json& level)
{
    if (!level.isObject())
        return std::nullopt;
    return SvipLevel{
        .dailyaward = amountOf(level["dailyaward"]),
        .singaward = textOf(level["singaward"], bound::title),
        // Absent or unreadable counts as not a privilege.
        .transfer = level["transfer"].integerOr(0) != 0,
        .transferlimit = amountOf(level["transferlimit"]),
        .awardlimit = textOf(level["awardlimit"], bound::figure),
        .friendlimit = textOf(level["friendlimit"], bound::figure),
    };
}

} // namespace

std::optional<SvipInfo> SvipInfo::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    SvipInfo info;
    // A key "3" is stored as level 3, while "x", "0" and "-1" are skipped.
    for (const auto& [key, value] : data["levelconf"].members()) {
        bool whole = false;
        const int level = key.toInt(&whole);
        if (!whole || level <= 0)
            continue;
        if (auto record = levelOf(value))
            info.levels[level] = std::move(*record);
    }
    const Json user = data["userSvip"];
    info.standing = {
        .svip = std::max(user["svip"].intOr(0), 0),
        .status = user["status"].intOr(0),
        .recharge = std::max(user["recharge"].number().value_or(0), 0.0),
        .upgrade = std::max(user["upgrade"].number().value_or(0), 0.0),
        .upgradeText = textOf(user["upgrade"], bound::figure),
        .nextlevel = std::max(user["nextlevel"].intOr(0), 0),
        .gid = std::max<qint64>(user["gid"].integerOr(0), 0),
    };
    info.rules = textOf(data["rules"], bound::page);
    return info;
}

SvipProgress svipProgress(const SvipStanding& standing, int topLevel)
{
    // Tested before the top level, so a lapsed player on the highest level still gets the restore
    // line, with a fixed bar.
    if (standing.status == SvipInfo::lapsed)
        return {.line = SvipProgress::Line::Restore, .current = standing.svip, .progress = restoreProgress};
    if (standing.svip >= topLevel)
        return {.line = SvipProgress::Line::Top, .current = standing.svip - 1, .progress = 1};
    // With 30 topped up and 70 missing the whole is 100 and the bar stands at 0.3.
    const double whole = standing.recharge + standing.upgrade;
    // Nothing topped up and nothing missing: an empty bar rather than a division by nothing.
    return {.line = SvipProgress::Line::ToNext,
            .current = standing.svip,
            .progress = whole > 0 ? std::clamp(standing.recharge / whole, 0.0, 1.0) : 0};
}

} // namespace quorvel
