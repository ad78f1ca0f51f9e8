#include "features/shop/Routes.h"

#include "features/shop/ShopRecord.h"
#include "features/shop/ShopView.h"
#include "routes/Shop.h"
#include "services/Services.h"

namespace quorvel {

void bindShopRoutes(Services& services)
{
    services.dialogs.bind<ShopView>(routes::ShopView, services);
    services.dialogs.bind<ShopRecord>(routes::ShopRecord, services);
}

} // namespace quorvel
