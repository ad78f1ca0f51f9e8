#include "features/tasks/Routes.h"

#include "features/tasks/RewardLayer.h"
#include "services/Services.h"

namespace quorvel {

void bindTaskRoutes(Services& services)
{
    services.dialogs.bind<RewardLayer>(routes::RewardLayer, services);
}

} // namespace quorvel
