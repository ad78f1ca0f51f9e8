/*
 * Keeps a VIP membership as one end moment in Unix seconds, from which days left, renewal and
 * lapse are reckoned.
 */
#include "server/Membership.h"

namespace quorvel::server {
namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

} // namespace

int vipDaysLeft(const Player& player, const QDateTime& now)
{
    if (!player.isVip() || player.vipUntil <= 0)
        return 0;
    const qint64 left = player.vipUntil - now.toSecsSinceEpoch();
    // Rounds up: 1 second left gives 1 day, 86,401 seconds give 2.
    return left <= 0 ? 0 : int((left + secondsPerDay - 1) / secondsPerDay);
}

void grantVip(Player& player, int level, int days, const QDateTime& now)
{
    level = std::clamp(level, 1, topVipLevel);
    const qint64 start =
        player.isVip() && player.vipUntil > now.toSecsSinceEpoch() ? player.vipUntil : now.toSecsSinceEpoch();
    // isVip() has to be read before vipExpired is cleared below: a lapsed level 3 that buys level
    // 1 gets 1, an active one stays at 3.
    player.vipLevel = player.isVip() ? std::max(player.vipLevel, level) : level;
    player.vipUntil = start + qint64(std::max(days, 0)) * secondsPerDay;
    player.vipExpired = false;
}

bool lapseVip(Player& player, const QDateTime& now)
{
    if (!player.isVip() || player.vipUntil <= 0 || now.toSecsSinceEpoch() < player.vipUntil)
        return false;
    player.vipExpired = true;
    return true;
}

} // namespace quorvel::server
