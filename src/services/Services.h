// Everything that a screen stands on. The application makes one, and a new one at the restart after an update.
#pragma once

#include "net/SocketBase.h"
#include "routes/Guide.h"
#include "services/AppBase.h"
#include "services/DataProcessMgrHall.h"
#include "services/Functions.h"
#include "services/Orders.h"
#include "services/ReConnDialog.h"
#include "services/ServerLink.h"
#include "ui/UiServices.h"

namespace quorvel {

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

    AppBase app;
    SocketHelper socket;
    Functions functions{*this};
    ReconnectNotices reconnectNotices{*this};
    HallProcesser hall{*this, reconnectNotices};
    // The face of the connection that screens read and listen through.
    ServerLink link{socket, hall};
    Orders orders{*this};
    // Made by its own folder when the routes are bound.
    std::unique_ptr<Onboarding> guide;
};

} // namespace quorvel
