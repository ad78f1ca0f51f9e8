// VIP membership by the calendar: a level, and the moment at which it runs out. The shop sells it, the VIP screens
// renew and upgrade it, and both read it here.
#pragma once

#include "server/Player.h"

#include <QDateTime>

namespace quorvel::server {

inline constexpr int topVipLevel = 3;

// Whole days left, a part of a day counting as one; 0 for a membership that has run out or never was.
int vipDaysLeft(const Player& player, const QDateTime& now);
// A bought membership of `days`: a new or lapsed one starts now at that level; an active one runs `days` longer at
// the higher of the two levels. The caller saves the account.
void grantVip(Player& player, int level, int days, const QDateTime& now);
// True when the membership has just run out: it keeps its level and is no longer valid. The caller saves the
// account and tells the player.
bool lapseVip(Player& player, const QDateTime& now);

} // namespace quorvel::server
