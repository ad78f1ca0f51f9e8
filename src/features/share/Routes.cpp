/*
 * Ties six share routes to the dialog classes that show them, so that a dialog can be opened by
 * its route alone, as GameShareLayer::share() does, without its caller knowing the class.
 */
#include "features/share/Routes.h"

#include "features/share/GameShareLayer.h"
#include "features/share/ShareCards.h"
#include "services/Services.h"

namespace quorvel {

void bindShareRoutes(Services& services)
{
    services.dialogs.bind<GameShareLayer>(routes::GameShareLayer, services);
    services.dialogs.bind<ShareWinLayer>(routes::ShareWinLayer, services);
    services.dialogs.bind<ShareCardTypeLayer>(routes::ShareCardTypeLayer, services);
    services.dialogs.bind<ShareWinAndCTLayer>(routes::ShareWinAndCTLayer, services);
    services.dialogs.bind<ShareRankLayer>(routes::ShareRankLayer, services);
    services.dialogs.bind<ShareUserInfo>(routes::ShareUserInfo, services);
}

} // namespace quorvel
