/*
 * Fills the player's record from JSON, where a missing field takes its default instead of keeping
 * the old value, and stores the room's join reply.
 */
#include "core/UserInfo.h"

namespace quorvel {

void UserInfo::initData(const Json& info)
{
    if (!info.isObject())
        return;
    uid = info["uid"].integerOr(1000);
    nick = info["nick"].text("Player");
    sex = info["sex"].intOr(1);
    headIcon = info["headIcon"].text();
    money = info["money"].integerOr(0);
}

UserInfo& UserInfo::setRoomInfo(RoomInfo info)
{
    roomInfo = std::move(info);
    return *this;
}

} // namespace quorvel
