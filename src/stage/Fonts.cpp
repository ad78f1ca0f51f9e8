#include "stage/Fonts.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace quorvel {

void listFontsAside()
{
    // The font database is shared among threads behind its own lock, and the first use from any thread fills it.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

} // namespace quorvel
