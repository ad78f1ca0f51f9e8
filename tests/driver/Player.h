// The real client, offscreen on a manual clock, talking to the local server over real sockets.
#pragma once

#include "app/MyApp.h"
#include "driver/ServicesForTests.h"
#include "hands/Hands.h"
#include "server/Server.h"
#include "services/Services.h"
#include "support/TestDevice.h"
#include "support/Testing.h"

namespace quorvel {

// The parts of a client, in the order in which they are made.
struct Client {
    Client(ManualClock& clock, const Deployment& deployment);

    TestDevice device;
    Stage stage;
    MyApp app;
};

// Time never moves while a request or a packet is on its way, so every reply arrives "at once".
// One at a time to a server. For a second start, make another with the same `home`.
class Player : public Client, public Hands {
public:
    Player(ManualClock& clock, server::Server& server, Deployment deployment = {});
    ~Player();

    Services& services() const { return app.services(); }
    QString text(const QString& key, const auto&... values) const { return services().texts(key, values...); }
    // The signed-in player as the server knows them.
    server::Player& account() const;

    // An empty scene in that district's language, for a dialog or a view on its own.
    void openEmptyScene(const QString& district = "USA");
    // From the start of the process, with that district saved, to the login scene's buttons.
    void startAtLogin(const QString& district = "USA");
    // And on to the lobby, as a returning player. For a newcomer, tap "btnGuess" after `startAtLogin`.
    void signInAsGuest(const QString& district = "USA");
    // As a room list would. False when no table opens.
    [[nodiscard]] bool enterTable(int gameId, int subGameId, int level);

    // Every module path that was asked for, bound or not, oldest first.
    QStringList opened;
    bool hasExited = false;

private:
    void watch(Services& services);
    void settle();

    ManualClock& m_clock;
    server::Server& m_server;
};

struct Journey : ::testing::Test {
    explicit Journey(Deployment deployment = {}) : player(clock, server, std::move(deployment)) {}

    ManualClock clock;
    server::Server server{clock};
    Player player;
};

} // namespace quorvel
