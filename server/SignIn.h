// Signing in as a guest, with a social account or by token, and signing out.
#pragma once

#include "base/Signal.h"
#include "server/Connection.h"
#include "server/Player.h"
#include "wire/Query.h"

namespace quorvel::server {

class Server;

class SignIn {
public:
    explicit SignIn(Server& server);

    // The account of a device (type 0) or of a social access token (3, 4); opened if it is new. No provider is asked:
    // any access token stands for an account of its own.
    Player& account(int loginType, const QString& credential);
    // Refuses the account's sign-ins until then, in Unix seconds.
    void ban(Player& player, qint64 until);
    // Whether the token is the one that the account's latest sign-in gave out.
    static bool holdsToken(const Player& player, const QString& token);
    // Acts as if the account had just signed in on another device.
    void evict(Player& player);

    // Before a success reply goes out: modules add their fields to its `data`, in which "register" is already set.
    Signal<Player&, QJsonObject&> replying;

private:
    void signIn(Connection& connection, const Packet& packet);
    Player* identify(const Query& query);
    void admit(Connection& connection, Player& player, const Query& query);
    void signOut(Connection& connection);
    QJsonObject describe(const Player& player) const;

    Server& m_server;
};

} // namespace quorvel::server
