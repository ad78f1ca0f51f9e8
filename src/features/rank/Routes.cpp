/*
 * Ties each leaderboard route to its dialog class, so that code elsewhere can open it by route
 * alone.
 */
#include "features/rank/Routes.h"

#include "features/rank/RankHelp.h"
#include "features/rank/RankView.h"
#include "services/Services.h"

namespace quorvel {

void bindRankRoutes(Services& services)
{
    services.dialogs.bind<RankView>(routes::RankView, services);
    services.dialogs.bind<RankHelp>(routes::RankHelp, services);
}

} // namespace quorvel
