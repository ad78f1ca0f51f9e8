#include "platform/Device.h"

#include "platform/DesktopShell.h"

namespace quorvel {

Device::Device(Clock& clock, const Deployment& deployment)
    : Device(clock, deployment, {makeSystemKeychain(deployment.home), makeSystemAudio(), [&](Settings& store) {
                                     return std::make_unique<DesktopShell>(clock, store, deployment);
                                 }})
{}

Device::Device(Clock& clock, const Deployment& deployment, Peripherals peripherals)
    : clock(clock), deployment(deployment), settings(deployment.writablePath("settings")),
      stateKey(deployment.stateKey.isEmpty() ? QByteArray::fromHex(settings.randomOnce("stateKey"))
                                             : deployment.stateKey),
      credentials(std::move(peripherals.keychain), deployment.writablePath("credentials"), stateKey), http(clock),
      m_audio(std::move(peripherals.audio)), m_shell(peripherals.makeShell(settings)), audio(*m_audio), shell(*m_shell)
{
    resources.purged.listen(m_lifetime, [this] { audio.purge(); });
}

} // namespace quorvel
