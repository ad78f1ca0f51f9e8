// What the Hundreds table knows of one player: the banker, someone seated, or the own player.
#pragma once

#include "games/hundreds/Places.h"
#include "table/PlayerInfo.h"

namespace quorvel::hundreds {

struct PlayerInfo : PlayerInfoBase {
    static constexpr int systemDealerType = 2;

    int handcardcount = 0;
    Chips money = 0;
    int offline = 0;
    QString nickName;
    int type = 0;
    int isLose = 0;
    PerArea<Chips> userBet{};
    int level = 0;
    int valid = 0;
    int svipLevel = 0;

    // Takes every field that the server sends and keeps the rest.
    void UpdateInfo(const PlayerInfo& record);
    void UpdateMoney(Chips amount) { money = amount; }
    void UpdateVip(int isValid, int vipLevel, Chips amount);
    void UpdateSVipInfo(int newLevel) { svipLevel = newLevel; }

    bool isSystemDealer() const { return type == systemDealerType; }
    // On one of the six seats: neither standing nor banking.
    bool isSeated() const { return seatId && isPlayerSeat(seatId->number); }
};

} // namespace quorvel::hundreds
