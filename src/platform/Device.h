// Everything that the client asks of the machine it runs on. It outlives the restart after an update.
#pragma once

#include "platform/Audio.h"
#include "platform/Credentials.h"
#include "platform/Deployment.h"
#include "platform/Http.h"
#include "platform/NativeShell.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Tcp.h"
#include "platform/Zip.h"

namespace quorvel {

// The parts of a device that reach outside its writable directory.
struct Peripherals {
    std::unique_ptr<Keychain> keychain; // May be null.
    std::unique_ptr<Audio> audio;
    std::function<std::unique_ptr<NativeShell>(Settings&, Credentials&)> makeShell;
};

struct Device {
    // With the desktop's keychain, audio output and shell, none of which is started before it is used.
    Device(Clock& clock, const Deployment& deployment);
    Device(Clock& clock, const Deployment& deployment, Peripherals peripherals);
    // Once what it was asked to keep is on the disk.
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // True while a request, a connect or an unpacking waits for something other than the clock.
    bool busy() const { return http.inFlight() > 0 || tcp.dialling > 0 || zip.inFlight() > 0; }

    // Takes the keychain's answer, which it was asked for when the device was made, and with it the key of the
    // sealed files, and mends the device's id from the credentials. The first use of the key or of the credentials
    // settles the device as well; the application settles it before any screen asks for the device's id.
    void settle();
    // The deployment's, the keychain's, or else this install's own.
    const QByteArray& stateKey();

private:
    Keychain* m_keychain;
    std::optional<QByteArray> m_stateKey;

public:
    Clock& clock;
    const Deployment deployment;
    Resources resources;
    Settings settings;
    Credentials credentials;
    Http http;
    TcpTraffic tcp; // A socket is made as TcpSocket(device.clock, device.tcp).
    Unzipper zip;

private:
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<NativeShell> m_shell;
    Lifetime m_lifetime;

public:
    Audio& audio;
    NativeShell& shell;
};

} // namespace quorvel
