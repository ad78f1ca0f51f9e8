/*
 * Starts the real client against the local server and walks it to the login scene, the lobby or a
 * table. The manual clock calls back into settle(), which holds time until both the HTTP side and
 * the socket are at rest. Paths that open are noted for tests to read, also after a restart.
 */
#include "driver/Player.h"

#include "routes/Scenes.h"
#include "server/SignIn.h"

namespace quorvel {
namespace {

constexpr Millis slideInTime = 700ms;

// Only an empty address is filled in, so a test can still name its own.
Deployment pointedAt(Deployment deployment, const server::Server& server)
{
    if (deployment.web.isEmpty())
        deployment.web = server.web.base();
    return deployment;
}

} // namespace

Client::Client(ManualClock& clock, const Deployment& deployment)
    : device(clock, deployment), stage(clock, device.resources, deployment.frame), app(device, stage)
{}

Player::Player(ManualClock& clock, server::Server& server, Deployment deployment)
    : Client(clock, pointedAt(std::move(deployment), server)), Hands(stage, clock), m_clock(clock), m_server(server)
{
    watch(services());
    // A restart brings new services with signals of their own, which must be listened to afresh or
    // `opened` would stop growing.
    app.restarted.listen(app, [this](Services& fresh) { watch(fresh); });
    app.exited.listen(app, [this] { hasExited = true; });
    clock.setSettler([this] { settle(); });
}

Player::~Player()
{
    // The settler captures this player and the clock outlives it, so it is taken out first.
    m_clock.setSettler({});
    // The members that listen are about to go.
    app.end();
}

void Player::watch(Services& watched)
{
    const auto note = [this](const QString& path) { opened.append(path); };
    watched.dialogs.opening.listen(app, note);
    watched.app.opening.listen(app, note);
}

void Player::settle()
{
    const bool settled =
        eventually([this] { return !device.busy() && m_server.hall.isSettledWith(socketOf(services()).traffic()); });
    if (!settled) {
        ADD_FAILURE() << "the network did not come to rest";
        // Without the settler, a stuck network is reported once instead of at each later step of
        // the clock.
        m_clock.setSettler({});
    }
}

server::Player& Player::account() const
{
    // Needs a signed-in player: the result of the lookup is dereferenced unchecked.
    return *m_server.accounts.find(services().userInfo.uid);
}

void Player::startAtLogin(const QString& district)
{
    // Saved before the app runs, so that it starts with this district already in place.
    services().gameData.setGameData("district", district);
    app.run();
    ASSERT_TRUE(waitFor("LoginScene"));
    wait(slideInTime);
}

void Player::signInAsGuest(const QString& district)
{
    // For a player who has been here before, nothing opens by itself.
    m_server.module<server::SignIn>().account(LoginType::Guest, device.shell.deviceId()).extras["hasSignedIn"] = true;
    startAtLogin(district);
    // Nor does the day's calendar: as though the lobby had offered it already in this login.
    services().lobbyFlow.calendarOpened = true;
    tap("btnGuess");
    ASSERT_TRUE(opened.contains(routes::HallScene.path));
}

bool Player::enterTable(int gameId, int subGameId, int level)
{
    services().functions.EnterGameReq(gameId, subGameId, level);
    return waitUntil([this] { return services().isAtTable(); }, 5s);
}

void Player::openEmptyScene(const QString& district)
{
    services().publicUtils.setLanguageByDistrict(district);
    stage.show<Scene>(stage)->addLayout("Room");
}

} // namespace quorvel
