/*
 * Copies server data into a kept player record and gives the name to show for a player.
 */
#include "table/PlayerInfo.h"

#include "base/Utf8.h"

namespace quorvel {

void PlayerInfo::UpdateInfo(const PlayerInfo& source)
{
    // Copied field by field, as a plain assignment would also overwrite myLocation and the base
    // fields that the decoders do not fill. A newly decoded field must be added here too.
    uid = source.uid;
    money = source.money;
    winTimes = source.winTimes;
    playTimes = source.playTimes;
    offline = source.offline;
    nickName = source.nickName;
    fid = source.fid;
    sign = source.sign;
    seatId = source.seatId;
    isPlay = source.isPlay;
    isSee = source.isSee;
    betTotal = source.betTotal;
    isLose = source.isLose;
    level = source.level;
    valid = source.valid;
    sex = source.sex;
    svipLevel = source.svipLevel;
}

void PlayerInfo::UpdateVipinfo(int isValid, int vipLevel, Chips amount)
{
    valid = isValid;
    level = vipLevel;
    money = amount;
}

QString shownName(const QString& nickName, Uid uid)
{
    // An empty nick falls back to the uid, which is not shortened.
    return nickName.isEmpty() ? QString::number(uid) : limitNickLength(nickName, 6);
}

} // namespace quorvel
