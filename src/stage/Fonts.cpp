#include "stage/Fonts.h"

#include "platform/Audio.h"
#include "stage/quick/Backstage.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace quorvel {

void listFontsAside()
{
    Backstage::chooseRenderLoop();
    chooseMediaBackend();
    // The font database is shared among threads behind its own lock, and the first use from any thread fills it.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

} // namespace quorvel
