/*
 * Ties two route keys to their dialog classes, passing the services along for both.
 */
#include "features/active/Routes.h"

#include "features/active/ActiveLayer.h"
#include "features/active/ChargeActiveExplain.h"
#include "services/Services.h"

namespace quorvel {

void bindActiveRoutes(Services& services)
{
    services.dialogs.bind<ActiveLayer>(routes::ActiveLayer, services);
    services.dialogs.bind<ChargeActiveExplain>(routes::ChargeActiveExplain, services);
}

} // namespace quorvel
