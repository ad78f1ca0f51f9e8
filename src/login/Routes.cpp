/*
 * Ties the login scene and the ban notice to their routes, through which the app and the dialogs
 * then open them.
 */
#include "login/Routes.h"

#include "login/LoginScene.h"
#include "login/NoLoginLayer.h"
#include "routes/Scenes.h"
#include "services/Services.h"

namespace quorvel {

void bindLoginRoutes(Services& services)
{
    services.app.bind<LoginScene>(routes::LoginScene, services);
    services.dialogs.bind<NoLoginLayer>(routes::NoLoginLayer, services);
}

} // namespace quorvel
