/*
 * Fills the dialog table and passes the same Services to the binder of each folder of screens, in
 * one run from top to bottom. MyApp::loadCfg calls this right after it has made a Services and
 * before a scene is entered. A restart makes a new Services and comes through here again, so a
 * binding must not count on anything kept from the run before.
 */
#include "app/Routes.h"

#include "features/backpack/Routes.h"
#include "features/exchange/Routes.h"
#include "features/friend/Routes.h"
#include "features/guide/Routes.h"
#include "features/mail/Routes.h"
#include "features/profile/Routes.h"
#include "features/reward/Routes.h"
#include "features/settings/Routes.h"
#include "features/shop/Routes.h"
#include "features/sign/Routes.h"
#include "features/tasks/Routes.h"
#include "features/transfer/Routes.h"
#include "features/vip/Routes.h"
#include "games/dzpk/Routes.h"
#include "games/hundreds/Routes.h"
#include "games/zjh/Routes.h"
#include "lobby/Routes.h"
#include "login/Routes.h"
#include "services/Services.h"
#include "startup/Routes.h"
#include "table/Routes.h"
#include "ui/TipsDialogL.h"
#include "ui/TipsDialogS.h"

namespace quorvel {

// Each folder of screens binds its own routes, so that a changed screen recompiles only its folder.
void bindRoutes(Services& services)
{
    // These two dialogs come straight from ui/, whose headers are included above without a
    // Routes.h, so they are bound here by hand.
    services.dialogs.bind<TipsDialogS>(routes::TipsDialogS, services);
    services.dialogs.bind<TipsDialogL>(routes::TipsDialogL, services);
    bindStartUpRoutes(services);
    bindLoginRoutes(services);
    bindTableRoutes(services);
    bindHundredsRoutes(services);
    bindZjhRoutes(services);
    bindHoldemRoutes(services);
    bindLobbyRoutes(services);
    bindGuideRoutes(services);
    bindRewardRoutes(services);
    bindSignRoutes(services);
    bindTaskRoutes(services);
    bindFriendRoutes(services);
    bindProfileRoutes(services);
    bindSettingsRoutes(services);
    bindMailRoutes(services);
    bindShopRoutes(services);
    bindVipRoutes(services);
    bindTransferRoutes(services);
    bindExchangeRoutes(services);
    bindBackpackRoutes(services);
}

} // namespace quorvel
