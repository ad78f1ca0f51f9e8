// Everything that a screen stands on. The application makes one, and a new one at the restart after an update.
#pragma once

#include "net/SocketBase.h"
#include "services/AppBase.h"
#include "services/Functions.h"
#include "ui/UiServices.h"

namespace quorvel {

struct Services : UiServices {
    Services(Device& device, Stage& stage);
    ~Services();

    AppBase app;
    SocketHelper socket;
    Functions functions{*this};
};

} // namespace quorvel
