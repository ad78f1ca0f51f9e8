// The SVIP ladder, climbed by the money that a player has topped up: its levels, their privileges, and a player's
// place on it.
#pragma once

#include "base/Types.h"

#include <QJsonObject>

namespace quorvel::server {

class Server;
struct Player;

class Svip {
public:
    static constexpr int topLevel = 10;
    // Chip transfer is a privilege from this level on.
    static constexpr int transferLevel = 1;
    // The goods of the top-up that the SVIP screen sells; the shop prices and credits it.
    static constexpr int topUpGoods = 901;

    struct Level {
        int level;
        // What must have been topped up in all, in the currency of the prices.
        qint64 recharge;
        Chips dailyAward;
        const char* signAward;
        Chips transferLimit;
        qint64 awardLimit;
    };
    static const Level* level(int level);
    // What a player may still send today at their level; 0 below the transfer level.
    static Chips transferLimit(const Player& player);

    // Counts a top-up towards the ladder; the level only ever rises. The caller saves the account.
    static void addRecharge(Player& player, qint64 amount);

    explicit Svip(Server& server);

private:
    QJsonObject standing(const Player& player) const;
};

} // namespace quorvel::server
