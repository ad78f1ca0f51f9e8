/*
 * Ties the routes of four VIP dialogs to their view classes through the dialog service.
 */
#include "features/vip/Routes.h"

#include "features/vip/SVipView.h"
#include "features/vip/VipLoginView.h"
#include "features/vip/VipRenewView.h"
#include "features/vip/VipUpdateView.h"
#include "services/Services.h"

namespace quorvel {

void bindVipRoutes(Services& services)
{
    // The view's constructor takes only the services; its SVipData arrives later, through onShow.
    services.dialogs.bind<SVipView>(routes::SVipView, services);
    services.dialogs.bind<VipRenewView>(routes::VipRenewLayer, services);
    services.dialogs.bind<VipUpdateView>(routes::VipUpdateLayer, services);
    services.dialogs.bind<VipLoginView>(routes::VipLoginLayer, services);
}

} // namespace quorvel
