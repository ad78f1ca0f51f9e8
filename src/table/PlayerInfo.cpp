#include "table/PlayerInfo.h"

namespace quorvel {

void PlayerInfo::UpdateInfo(const PlayerInfo& source)
{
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

QString firstCharacters(const QString& text, qsizetype count)
{
    const std::u32string characters = text.toStdU32String();
    return QString::fromStdU32String(characters.substr(0, count));
}

QString shownName(const QString& nickName, Uid uid)
{
    constexpr qsizetype longest = 6;
    if (nickName.isEmpty())
        return QString::number(uid);
    const QString start = firstCharacters(nickName, longest);
    return start.size() < nickName.size() ? start + "..." : nickName;
}

std::optional<QString> vipTitlePicture(int valid, int level)
{
    if (valid != 1 || level < 1 || level > 3)
        return std::nullopt;
    return QString("Hall/common/icon_Vip_Title_%1.png").arg(level);
}

} // namespace quorvel
