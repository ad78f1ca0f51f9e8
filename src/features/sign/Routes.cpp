/*
 * Ties each route of the sign-in feature to the dialog class that serves it, handing every binding
 * the shared services. A further dialog of this feature needs its own line here.
 */
#include "features/sign/Routes.h"

#include "features/sign/CalSignSvipView.h"
#include "features/sign/CalSignTreasureView.h"
#include "features/sign/CalendarSignView.h"
#include "features/sign/SignView.h"
#include "routes/Engagement.h"
#include "services/Services.h"

namespace quorvel {

void bindSignRoutes(Services& services)
{
    services.dialogs.bind<SignView>(routes::SignView, services);
    services.dialogs.bind<CalendarSignView>(routes::CalendarSignView, services);
    services.dialogs.bind<CalSignTreasureView>(routes::CalSignTreasureView, services);
    services.dialogs.bind<CalSignSvipView>(routes::CalSignSvipView, services);
}

} // namespace quorvel
