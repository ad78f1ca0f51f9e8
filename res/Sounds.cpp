// Adds the synthesised sounds to ":/res". They lie beside the program, not inside it, which keeps every link short.

#include <QCoreApplication>
#include <QResource>

namespace {

void registerSounds()
{
    QResource::registerResource(QCoreApplication::applicationDirPath() + "/sounds.rcc");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSounds)
