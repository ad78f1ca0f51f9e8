/*
 * Ties the routes of the shop's dialogs to the classes that implement them, so that other code can
 * open a dialog by its route without including its class.
 */
#include "features/shop/Routes.h"

#include "features/shop/DailySpecials.h"
#include "features/shop/FirstPay.h"
#include "features/shop/PoChanView.h"
#include "features/shop/QuickBaiRenShopView.h"
#include "features/shop/QuickShopView.h"
#include "features/shop/ShopRecord.h"
#include "features/shop/ShopView.h"
#include "routes/Shop.h"
#include "services/Services.h"

namespace quorvel {

void bindShopRoutes(Services& services)
{
    // The services are handed on for the dialogs' constructors. The offer dialogs keep them by
    // reference, so they must outlive every dialog opened through these routes.
    services.dialogs.bind<ShopView>(routes::ShopView, services);
    services.dialogs.bind<ShopRecord>(routes::ShopRecord, services);
    services.dialogs.bind<QuickShopView>(routes::QuickShopView, services);
    services.dialogs.bind<QuickBaiRenShopView>(routes::QuickBaiRenShopView, services);
    services.dialogs.bind<PoChanView>(routes::PoChanView, services);
    services.dialogs.bind<FirstPay>(routes::FirstPay, services);
    services.dialogs.bind<DailySpecials>(routes::DailySpecials, services);
}

} // namespace quorvel
