// Everything that a screen stands on. The application makes one, and a new one at the restart after an update.
#pragma once

#include "net/SocketBase.h"
#include "routes/Friends.h"
#include "routes/Guide.h"
#include "routes/Lobby.h"
#include "services/AppBase.h"
#include "services/DataProcessMgrHall.h"
#include "services/Functions.h"
#include "services/Orders.h"
#include "services/ReconnectNotices.h"
#include "services/ServerLink.h"
#include "services/SignIn.h"
#include "ui/UiServices.h"

namespace quorvel {

class MyApp;
struct ServicesForTests;

// The right to the connection and the hall processor themselves, which only the services, the application, the tables
// and their adapters have: a screen reads and listens through `link` and asks through its request owner.
class ServicesKey {
    ServicesKey() = default;

    friend class DataProcessMgrHall;
    friend class Functions;
    friend class HallBroadcasts;
    friend class HallSignIn;
    friend class MyApp;
    friend class Orders;
    friend class ReconnectNotices;
    friend class TableAdapter;
    friend class TableEntry;
    friend class Waiting;
    friend struct ServicesForTests;
};

struct Services : UiServices {
    Services(Device& device, Stage& stage);
    ~Services();

    // By the name of the running scene.
    bool isInLobby() const { return stage.runningScene().node().name() == "HallScene"; }
    bool isAtTable() const { return stage.runningScene().node().name() == "GameSceneBase"; }

    // The login scene has been entered: whatever is kept for one sign-in starts afresh.
    Signal<> loginEntered;
    // A sign-in reply has been applied: the player is signed in, for the first time or again after a cut.
    Signal<> signedIn;

    SocketHelper& socket(ServicesKey) { return m_socket; }
    HallProcesser& hall(ServicesKey) { return m_hall; }

    AppBase app;

private:
    SocketHelper m_socket;

public:
    Functions functions{*this};
    ReconnectNotices reconnectNotices{*this};

private:
    HallProcesser m_hall{*this, reconnectNotices};

public:
    // The face of the connection that screens read and listen through.
    ServerLink link{m_socket, m_hall};
    // What the login scene connects and signs in through.
    SignIn signIn{m_socket, m_hall};
    // The announcements, which the lobby and the tables show one after another.
    Marquee& marquee = m_hall.marquee();
    Orders orders{*this};
    // What any screen may ask of the lobby, or of whoever shows the balance.
    LobbyCalls lobby;
    // The lobby's own popups, which outlive one visit.
    LobbyFlow lobbyFlow;
    // What the friends' dialogs take while they are open.
    FriendCalls friends;
    // The items of the last claim of the mailbox that still wait behind its popup, which may outlive the mailbox.
    const std::shared_ptr<RewardChain> rewardChain = std::make_shared<RewardChain>();
    // Made by its own folder when the routes are bound.
    std::unique_ptr<Onboarding> guide;
    // What the tables leave registered as they exit, each until the next table that hears it registers its own.
    struct {
        Lifetime kick;
        Lifetime joinFailure;
        Lifetime friendAnswer;
    } leftByTables;
};

} // namespace quorvel
