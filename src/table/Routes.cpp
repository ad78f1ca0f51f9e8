/*
 * Ties the four dialogs that tables share to their routes, each with the services it is built
 * from, so that they can be shown by route alone.
 */
#include "table/Routes.h"

#include "routes/Table.h"
#include "services/Services.h"
#include "table/HandRanks.h"
#include "table/MenuLayer.h"

namespace quorvel {

void bindTableRoutes(Services& services)
{
    services.dialogs.bind<MenuLayer>(routes::MenuLayer, services);
    services.dialogs.bind<PaiXingLayer>(routes::PaiXingLayer, services);
    services.dialogs.bind<TSPaiXingLayer>(routes::TSPaiXingLayer, services);
    services.dialogs.bind<CardTypeLayer>(routes::CardTypeLayer, services);
}

} // namespace quorvel
