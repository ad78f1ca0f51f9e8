/*
 * Binds the shared reward popup's route to CalSignRewardView, with the services as its argument.
 */
#include "features/reward/Routes.h"

#include "features/reward/CalSignRewardView.h"
#include "services/Services.h"

namespace quorvel {

void bindRewardRoutes(Services& services)
{
    services.dialogs.bind<CalSignRewardView>(routes::CalSignRewardView, services);
}

} // namespace quorvel
