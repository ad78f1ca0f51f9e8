// The marks of the two memberships: the names of the VIP titles, and the SVIP mark for a head.
#pragma once

#include "core/UserInfo.h"
#include "stage/Widgets.h"

namespace quorvel {

// The level while the membership is active, 0 once it has expired, and -1 for a player who never had one.
int getVipLevel(const Vip& vip);

// The player's own title, grey once it has expired. An active level that has no title gives the empty name.
std::optional<QString> getVipStr(const Vip& vip);
// The same for a head, where a level above the highest shows the highest.
std::optional<QString> getVipHeadTitleStr(const Vip& vip);
// Any player's title: nothing unless the membership is valid and of level 1 to 3.
std::optional<QString> getVipStrLevel(int valid, int level);

// These show the title of level 1 to 3, the first of the hall's set and the second of the heads', or hide the picture.
void setNadeVipimage(const Picture& image, int level);
void setNodeVipimage(const Picture& image, int level);

// 1 to 4 by level; 0, the grey mark, for a member who was downgraded to no level.
int svipMarkIndex(int level, bool downgraded);
// A new mark, anchored at its bottom centre and not yet added anywhere.
Node getHeadSVipLv(Stage& stage, int level, bool downgraded, Point position, double scale);

} // namespace quorvel
