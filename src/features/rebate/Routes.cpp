/*
 * Binds the profit rebate's route to RebateView, with the services as its argument.
 */
#include "features/rebate/Routes.h"

#include "features/rebate/RebateView.h"
#include "services/Services.h"

namespace quorvel {

void bindRebateRoutes(Services& services)
{
    services.dialogs.bind<RebateView>(routes::RebateView, services);
}

} // namespace quorvel
