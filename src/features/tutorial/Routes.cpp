/*
 * Ties the guide scene's route to its class, with its constructor's services argument.
 */
#include "features/tutorial/Routes.h"

#include "features/tutorial/GuideScene.h"
#include "routes/Scenes.h"

namespace quorvel {

void bindTutorialRoutes(Services& services)
{
    services.app.bind<GuideScene>(routes::GuideScene, services);
}

} // namespace quorvel
