/*
 * Copies a received record into a player that the table already holds, field by field, so that
 * local values such as handcardcount survive.
 */
#include "games/hundreds/PlayerInfo.h"

namespace quorvel::hundreds {

void PlayerInfo::UpdateInfo(const PlayerInfo& record)
{
    uid = record.uid;
    offline = record.offline;
    nickName = record.nickName;
    fid = record.fid;
    seatId = record.seatId;
    status = record.status;
    sex = record.sex;
    type = record.type;
    isLose = record.isLose;
    userBet = record.userBet;
    // Money travels with the membership fields here, so it needs no line of its own above.
    UpdateVip(record.valid, record.level, record.money);
    UpdateSVipInfo(record.svipLevel);
}

void PlayerInfo::UpdateVip(int isValid, int vipLevel, Chips amount)
{
    valid = isValid;
    level = vipLevel;
    money = amount;
}

} // namespace quorvel::hundreds
