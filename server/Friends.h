// The friend service: friend lists, recent co-players, recommended players, search, paid friend requests and their
// acceptance, deletion, friend chat, and following a friend into a table.
//
// A request waits until the player asked sends one back, which makes them friends; a bot does that by itself after a
// few seconds. A request costs the fee of the sign-in reply, once: a refused or repeated one costs nothing.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"

#include <vector>

namespace quorvel::server {

class Server;
struct Request;

class Friends : public Lifetime {
public:
    static constexpr int friendLimit = 100;
    static constexpr int pageSize = 6;
    // Over all pages of recommended players.
    static constexpr int recommended = 30;
    static constexpr int keptLines = 100;
    static constexpr int longestLine = 200;
    static constexpr Millis botThinksFrom = 3s;
    static constexpr Millis botThinksTo = 6s;

    enum AddStatus { Added = 0, FriendsAlready, OwnListFull, TheirListFull, NotFriends, TooFewChips, NoSuchPlayer };

    explicit Friends(Server& server);

    // A friend record as `viewer` sees `shown`: where the player is now, and for how long they have been away.
    QJsonObject record(const Player& shown, const Player& viewer) const;
    // Those who have asked the player and wait for an answer, oldest first.
    static std::vector<Uid> askedBy(const Player& player);
    // The lines with one partner, oldest first: {uid of the writer, content}.
    static std::vector<std::pair<Uid, QString>> chatWith(const Player& player, Uid partner);

private:
    void answerLists();
    void answerRequests();
    void answerChat();
    void answerFollow();

    AddStatus ask(Player& sender, Uid target);
    void befriend(Player& one, Player& other);
    void unfriend(Player& one, Player& other);
    void write(Player& writer, Player& partner, const QString& content);
    // What a bot does after a few seconds' thought.
    void answerLater(Callback answer);
    // The request's `uid`, where it has one, must be the sender's own.
    static bool speaksForItself(const Request& request);
    QJsonArray records(const std::vector<Player*>& players, const Player& viewer, bool withApply) const;
    std::vector<Player*> friendsOf(const Player& player, const QString& nick) const;

    Server& m_server;
};

} // namespace quorvel::server
