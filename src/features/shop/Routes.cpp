#include "features/shop/Routes.h"

#include "features/shop/ShopRecord.h"
#include "routes/Shop.h"
#include "services/Services.h"

namespace quorvel {

void bindShopRoutes(Services& services)
{
    services.dialogs.bind<ShopRecord>(routes::ShopRecord, services);
}

} // namespace quorvel
