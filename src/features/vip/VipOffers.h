// What the renewal and the upgrade show of a VIP offer: its privileges, its gift, its level's name and its buy lines.
#pragma once

#include "routes/Vip.h"
#include "stage/Scrolling.h"

namespace quorvel {

struct Services;

inline constexpr int topVipLevel = 3;
inline constexpr double privilegeWidth = 216;

// "vip_type_copper", "vip_type_silver" or "vip_type_gold"; an empty text for any other level.
QString vipLevelName(const Services& services, int level);
// The gift picture of a level 1 to 3; an empty name otherwise.
QString vipGiftPicture(int level);

// The seven lines, each wrapped at `privilegeWidth` and as tall as its text, in place of what the list held.
void fillPrivileges(Services& services, const ListView& list, const VipOffer& offer);
// "vip_buy_offer" with the days and the discount, which reads the same with or without its own "%".
QString offerLine(const Services& services, const VipOffer& offer);

} // namespace quorvel
