/*
 * Ties each start-up route to the scene or dialog class that serves it, scenes through
 * `services.app` and dialogs through `services.dialogs`, so that other code, such as UpdateScene
 * when it shows its prompt or moves on, names only the route.
 */
#include "startup/Routes.h"

#include "routes/Scenes.h"
#include "services/Services.h"
#include "startup/DistrictScene.h"
#include "startup/FirstLoginPop.h"
#include "startup/FlashScene.h"
#include "startup/PreScene.h"
#include "startup/UpdateDialogs.h"
#include "startup/UpdateScene.h"

namespace quorvel {

void bindStartUpRoutes(Services& services)
{
    services.app.bind<PreScene>(routes::PreScene, services);
    services.app.bind<UpdateScene>(routes::UpdateScene, services);
    services.app.bind<DistrictScene>(routes::DistrictScene, services);
    services.app.bind<FlashScene>(routes::FlashScene, services);
    services.dialogs.bind<FirstLoginPop>(routes::FirstLoginPop, services);
    services.dialogs.bind<updataView>(routes::updataView, services);
    services.dialogs.bind<updataReward>(routes::updataReward, services);
}

} // namespace quorvel
