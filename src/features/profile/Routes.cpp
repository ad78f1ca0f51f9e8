/*
 * Ties four dialog routes to the classes that serve them and passes each the shared services, so
 * other code opens a profile or the picture picker by its route.
 */
#include "features/profile/Routes.h"

#include "features/profile/UserInfoGame.h"
#include "features/profile/UserInfoMy.h"
#include "features/profile/UserInfoOther.h"
#include "features/profile/UserInfoPhoto.h"
#include "services/Services.h"

namespace quorvel {

void bindProfileRoutes(Services& services)
{
    services.dialogs.bind<UserInfoGame>(routes::UserInfoGame, services);
    services.dialogs.bind<UserInfoMy>(routes::UserInfoMy, services);
    services.dialogs.bind<UserInfoOther>(routes::UserInfoOther, services);
    services.dialogs.bind<UserInfoPhoto>(routes::UserInfoPhoto, services);
}

} // namespace quorvel
