/*
 * The table is bound through `app` and the buy-in through `dialogs`, and both binds are handed the
 * same services.
 */
#include "games/dzpk/Routes.h"

#include "games/dzpk/BuyChipsLayer.h"
#include "games/dzpk/GameScene_dzpk.h"
#include "routes/Scenes.h"
#include "services/Services.h"

namespace quorvel {

void bindHoldemRoutes(Services& services)
{
    services.app.bind<dzpk::GameScene_dzpk>(routes::GameScene_dzpk, services);
    services.dialogs.bind<dzpk::BuyChipsLayer>(routes::BuyChipsLayer, services);
}

} // namespace quorvel
