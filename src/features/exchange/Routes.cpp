/*
 * Ties three routes to the dialog types that answer them, passing along the same Services
 * reference, which the main and record views take as their constructor argument.
 */
#include "features/exchange/Routes.h"

#include "features/exchange/ExchangeAddressView.h"
#include "features/exchange/ExchangeMainView.h"
#include "features/exchange/ExchangeRecordView.h"
#include "services/Services.h"

namespace quorvel {

void bindExchangeRoutes(Services& services)
{
    services.dialogs.bind<ExchangeMainView>(routes::ExchangeMainView, services);
    services.dialogs.bind<ExchangeAddressView>(routes::ExchangeAddressView, services);
    services.dialogs.bind<ExchangeRecordView>(routes::ExchangeRecordView, services);
}

} // namespace quorvel
