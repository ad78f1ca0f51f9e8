/*
 * Registers the dialog under its route, with `services` passed along; nothing is opened here.
 */
#include "features/transfer/Routes.h"

#include "features/transfer/TransCoinLayer.h"
#include "services/Services.h"

namespace quorvel {

void bindTransferRoutes(Services& services)
{
    services.dialogs.bind<TransCoinLayer>(routes::TransCoinLayer, services);
}

} // namespace quorvel
