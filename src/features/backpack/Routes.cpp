/*
 * Ties the backpack's route key to its dialog class, passing the services along.
 */
#include "features/backpack/Routes.h"

#include "features/backpack/BackpackLayer.h"
#include "services/Services.h"

namespace quorvel {

void bindBackpackRoutes(Services& services)
{
    services.dialogs.bind<BackpackLayer>(routes::BackpackLayer, services);
}

} // namespace quorvel
