#include "services/Services.h"

#include "platform/Device.h"
#include "platform/Files.h"

namespace quorvel {

Services::Services(Device& device, Stage& stage) : UiServices(device, stage), app(*this), m_socket(clock, device.tcp) {}

ServicesKey TableAdapter::servicesKey()
{
    return {};
}

// Screens and dialogs go first, while everything that they use on their way out is still here.
Services::~Services()
{
    m_socket.ExitSocket();
    stage.clear();
    // What the run asked to keep is on the disk before the next run, or another process, reads it.
    files::finishWrites();
}

} // namespace quorvel
