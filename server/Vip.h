// The VIP membership's own actions: what a renewal and an upgrade cost, and the daily login reward of a member.
#pragma once

#include "base/Lifetime.h"

#include <QJsonObject>

namespace quorvel::server {

class Server;
struct Player;

class Vip : public Lifetime {
public:
    // The goods of a level's renewal or upgrade, which the shop sells and credits.
    struct Level {
        int level;
        const char* gid;
        const char* money;
        int days;
        int discount;
        qint64 gold;
        qint64 loginGold;
        int magicProps;
        const char* mark;
        const char* emotion;
        const char* effect;
        const char* service;
    };
    static const Level* level(int level);
    // Its lines in Thai for a player of the Thailand district.
    static QJsonObject offer(const Level& level, bool thai = false);

    explicit Vip(Server& server);

    // What the login reward holds today; 0 once it is taken, or for a player who is no member.
    qint64 loginReward(const Player& player) const;

private:
    void lapseNow();
    QString today() const;

    Server& m_server;
};

} // namespace quorvel::server
