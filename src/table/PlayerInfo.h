// What a table knows of one player, seated or standing.
#pragma once

#include "base/Types.h"
#include "table/SeatRing.h"

#include <QStringList>

namespace quorvel {

// The defaults that every game's player record starts from.
struct PlayerInfoBase {
    int gameId = 0;
    Uid uid = 0;
    QString nick;
    int sex = 0;
    QString fid;
    int tid = 0;
    // Nothing while the player stands.
    std::optional<Seat> seatId = Seat{0};
    int status = 0;
    int sitId = 0;
    qint64 score = 0;
    qint64 ingot = 0;
    int grade = 0;
    int winNum = 0;
    int lostNum = 0;
    qint64 experience = 0;
};

enum class Sight { Blind = 0, Seen = 1, Exchanged = 2 };
enum class Loss { None = 0, Folded = 1, Beaten = 2, Unmarked = 3 };

// The record of the three-card and hold'em tables.
struct PlayerInfo : PlayerInfoBase {
    Chips money = 0;
    qint64 winTimes = 0;
    qint64 playTimes = 0;
    int offline = 0;
    QString nickName;
    QString sign;
    bool isPlay = false;
    Sight isSee = Sight::Blind;
    Chips betTotal = 0;
    Loss isLose = Loss::None;
    int level = 0;
    int valid = 0;
    int svipLevel = 0;
    // The two coordinates of the last location report; only on the own record.
    QStringList myLocation;

    // Takes every field that the server sends and keeps the rest.
    void UpdateInfo(const PlayerInfo& source);
    void UpdateMoney(Chips amount) { money = amount; }
    void UpdateVipinfo(int isValid, int vipLevel, Chips amount);
    void UpdateSVipInfo(int newLevel) { svipLevel = newLevel; }

    bool inHand() const { return isPlay && isLose == Loss::None; }
};

// The nick as seats and chat lines show it: six characters and "...", or the whole uid when there is none.
QString shownName(const QString& nickName, Uid uid);

} // namespace quorvel
