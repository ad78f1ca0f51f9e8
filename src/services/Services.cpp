#include "services/Services.h"

#include "platform/Device.h"

namespace quorvel {

Services::Services(Device& device, Stage& stage) : UiServices(device, stage), app(*this), socket(clock, device.tcp) {}

// Screens and dialogs go first, while everything that they use on their way out is still here.
Services::~Services()
{
    socket.ExitSocket();
    stage.clear();
}

} // namespace quorvel
