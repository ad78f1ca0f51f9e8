// Player profiles: the record that the profile screens show, the changes of nick, signature and sex that the own
// profile makes, and the fields of the sign-in reply that the profile, friend and daily screens read.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"

namespace quorvel::server {

class Server;
struct Request;

class Profiles : public Lifetime {
public:
    static constexpr int longestNick = 20;
    static constexpr int longestSignature = 200;
    // Renames that a new account may make without a rename card.
    static constexpr int freeRenames = 1;

    explicit Profiles(Server& server);

    QJsonObject record(const Player& viewed, const Player& viewer) const;
    // The district code of the flag; 1 to 11.
    static int regionOf(const Player& player);

private:
    void update(const Request& request);
    void rename(const Request& request);
    void sign(const Request& request);
    void changeSex(const Request& request);

    Server& m_server;
};

} // namespace quorvel::server
