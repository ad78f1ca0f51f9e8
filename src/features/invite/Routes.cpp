/*
 * Ties the route names of the invite activity to the dialog classes that stand behind them,
 * handing each binding the shared services.
 */
#include "features/invite/Routes.h"

#include "features/invite/InviteActBindIdTipsLayer.h"
#include "features/invite/InviteActiveAppShare.h"
#include "features/invite/InviteActiveRecordLayer.h"
#include "features/invite/InviteActiveRewardView.h"
#include "features/invite/InviteActiveTips.h"
#include "features/invite/InviteActiveView.h"
#include "services/Services.h"

namespace quorvel {

// Has to run before one of these routes is shown, since a route learns its class here. A new
// dialog of the activity needs its own line.
void bindInviteRoutes(Services& services)
{
    services.dialogs.bind<InviteActiveView>(routes::InviteActiveView, services);
    services.dialogs.bind<InviteActBindIdTipsLayer>(routes::InviteActBindIdTipsLayer, services);
    services.dialogs.bind<InviteActiveAppShare>(routes::InviteActiveAppShare, services);
    services.dialogs.bind<InviteActiveRecordLayer>(routes::InviteActiveRecordLayer, services);
    services.dialogs.bind<InviteActiveRewardView>(routes::InviteActiveRewardView, services);
    services.dialogs.bind<InviteActiveTips>(routes::InviteActiveTips, services);
}

} // namespace quorvel
