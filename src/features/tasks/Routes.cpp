/*
 * Pairs each dialog class with its route in the dialog registry, passing `services` along as the
 * binding's further argument; nothing is opened here.
 */
#include "features/tasks/Routes.h"

#include "features/tasks/DailyRaceLayer.h"
#include "features/tasks/NoviceLayer.h"
#include "features/tasks/RewardLayer.h"
#include "services/Services.h"

namespace quorvel {

void bindTaskRoutes(Services& services)
{
    services.dialogs.bind<RewardLayer>(routes::RewardLayer, services);
    services.dialogs.bind<NoviceLayer>(routes::NoviceLayer, services);
    services.dialogs.bind<DailyRaceLayer>(routes::DailyRaceLayer, services);
}

} // namespace quorvel
