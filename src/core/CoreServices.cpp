/*
 * Builds the services in one go from the device and wires them to each other by reference, then
 * fixes the channel id.
 */
#include "core/CoreServices.h"

namespace quorvel {

// Members are built in the order the struct declares them, whatever this list says. A service must
// be declared after those it uses: `bridge` keeps references to `gameData` and `log`.
CoreServices::CoreServices(Device& device)
    : device(device), clock(device.clock),
      platform(device.deployment.platform), config{.WEB = device.deployment.web,
                                                   .WEB_DOWNLOAD_APP = device.deployment.downloadPage()},
      gameData(device, config, userInfo), console(clock, device.deployment, config, userInfo),
      log(config, clock, device.shell, console), publicUtils(config, platform, device.shell, events),
      sound(device.audio, device.resources, gameData), switches(config, userInfo, platform),
      http(device.http, config, publicUtils, log, device.deployment.requestKey), texts(config, device.resources),
      errors(config, device.resources), quickTalk(config, device.resources), formats(config, texts),
      bridge({device.shell, platform, log}, gameData, log, device.deployment.home),
      nativeLogin({device.shell, platform, log}, config), nativePayments({device.shell, platform, log})
{
    // Has to wait for the body, since it asks the finished `publicUtils`.
    config.CHANNEL_ID = publicUtils.getMChanID();
}

CoreServices::~CoreServices() = default;

} // namespace quorvel
