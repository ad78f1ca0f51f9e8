// A person or a bot: the account, and the way to reach whoever is signed in to it.
#pragma once

#include "base/Types.h"
#include "wire/HallEvent.h"
#include "wire/Packet.h"

#include <QJsonObject>

#include <set>

namespace quorvel::server {

class Connection;
class Table;

// Somewhere that chips lie. They only ever move from one purse to another, through Accounts::transfer.
class Purse {
public:
    Purse() = default;
    Q_DISABLE_COPY_MOVE(Purse)

    Chips money() const { return m_money; }

private:
    friend class Accounts;
    Chips m_money = 0;
    Callback m_changed;
};

// The fields go beside `event`: "ext", "body" or "req".
Packet hallBroadcast(HallEvent event, QJsonObject fields = {});
Packet jsonPacket(Command cmd, const QJsonObject& body, ContentType type = ContentType::Ordinary);

// Lives as long as the server, so tables and timers may keep pointers to it.
struct Player : Purse {
    Uid uid = 0;
    bool isBot = false;
    QString nick;
    int sex = 1;
    // The address of the head picture.
    QString fid;
    QString sign;
    qint64 score = 0;
    // The VIP level stays when the membership runs out, so that the lapsed badge shows; `vipUntil` is in Unix seconds,
    // 0 for a membership without an end (the bots').
    int vipLevel = 0;
    qint64 vipUntil = 0;
    bool vipExpired = false;
    int svipLevel = 0;
    int freeProps = 0;
    int winTimes = 0;
    int playTimes = 0;
    std::set<Uid> friends;
    // What modules keep with the account, each under a key of its own.
    QJsonObject extras;

    // 0 guest, 3 Facebook, 4 LINE.
    int loginType = 0;
    // Digests: the file holds nothing that signs anybody in.
    QByteArray identity;
    QByteArray token;
    // Unix seconds; `bannedUntil` is 0 for an account in good standing.
    qint64 registeredAt = 0;
    qint64 bannedUntil = 0;

    Connection* connection = nullptr;
    Table* table = nullptr;

    bool isVip() const { return vipLevel > 0 && !vipExpired; }
    bool isOnline() const { return isBot || connection; }

    // Nothing is sent to a bot or to somebody who is offline.
    void send(const Packet& packet) const;
    void send(Command cmd, const WireMessage& message) const;
    void send(Command cmd) const { send(Packet(cmd)); }
    // Reports an error of a game on 11006. The values fill the places of the error's text.
    void refuse(int gameId, int code, const std::vector<qint64>& values = {}) const;
};

} // namespace quorvel::server
