#include "platform/Device.h"

#include "platform/DesktopShell.h"
#include "platform/Files.h"

#include <QRandomGenerator>

namespace quorvel {
namespace {

constexpr auto keyName = "stateKey";
constexpr qsizetype keyBytes = 16;

bool isKey(const QByteArray& key)
{
    return key.size() == keyBytes;
}

// The deployment's key; else the keychain's, made there once; else the writable folder's own, which leaves what it
// seals only as safe as that folder. A key that an earlier run left in the folder moves into the keychain.
QByteArray stateKeyOf(const Deployment& deployment, Settings& settings, Keychain* keychain)
{
    if (!deployment.stateKey.isEmpty())
        return deployment.stateKey;
    const auto kept = keychain ? keychain->read(keyName) : std::nullopt;
    if (kept && isKey(*kept))
        return *kept;
    QByteArray key = QByteArray::fromHex(settings.value(keyName));
    if (kept) {
        if (!isKey(key)) {
            key.resize(keyBytes);
            QRandomGenerator::system()->generate(key.begin(), key.end());
        }
        if (keychain->write(keyName, key)) {
            settings.remove(keyName);
            return key;
        }
    }
    return QByteArray::fromHex(settings.randomOnce(keyName));
}

bool isDeviceId(const QByteArray& id)
{
    return id.size() == 2 * keyBytes && QByteArray::fromHex(id).toHex() == id.toLower();
}

// The device's id names a guest's account, so it is a credential. Earlier runs kept it in the plain settings: that
// one moves over unchanged, so the guest keeps his account, and leaves the settings once it is stored.
void keepDeviceId(Settings& settings, Credentials& credentials)
{
    const QByteArray name = Credentials::deviceIdKey;
    if (isDeviceId(credentials.value(name))) {
        settings.remove(name);
        return;
    }
    QByteArray id = settings.value(name);
    if (!isDeviceId(id)) {
        QByteArray random(keyBytes, Qt::Uninitialized);
        QRandomGenerator::system()->generate(random.begin(), random.end());
        id = random.toHex();
    }
    if (credentials.setValue(name, id))
        settings.remove(name);
}

// A folder of the ground, made anew when a link stands in its place: no value is written or read where it points.
QString ownFolder(const Deployment& deployment, const QString& name)
{
    files::mkdirPrivate(deployment.home, deployment.home);
    const QString folder = deployment.writablePath(name);
    files::mkdirPrivate(deployment.home, folder);
    return folder;
}

} // namespace

Device::Device(Clock& clock, const Deployment& deployment)
    : Device(clock, deployment,
             {makeSystemKeychain(deployment.home), makeSystemAudio(), [&](Settings& store, Credentials& credentials) {
                  return std::make_unique<DesktopShell>(clock, store, credentials, deployment);
              }})
{}

Device::Device(Clock& clock, const Deployment& deployment, Peripherals peripherals)
    : m_keychain(peripherals.keychain.get()), clock(clock), deployment(deployment),
      settings(ownFolder(deployment, "settings")),
      credentials(std::move(peripherals.keychain), ownFolder(deployment, "credentials"), [this] { return stateKey(); }),
      http(clock), zip(deployment.home), m_audio(std::move(peripherals.audio)),
      m_shell(peripherals.makeShell(settings, credentials)), audio(*m_audio), shell(*m_shell)
{
    // The keychain may take a while to answer, and the window need not wait for it.
    if (m_keychain && deployment.stateKey.isEmpty())
        m_keychain->readAhead(keyName);
    resources.purged.listen(m_lifetime, [this] { audio.purge(); });
}

Device::~Device()
{
    files::finishWrites();
}

void Device::settle()
{
    stateKey();
}

const QByteArray& Device::stateKey()
{
    if (!m_stateKey) {
        m_stateKey = stateKeyOf(deployment, settings, m_keychain);
        // Reads the credentials, which take the key just settled.
        keepDeviceId(settings, credentials);
    }
    return *m_stateKey;
}

} // namespace quorvel
