/*
 * Registers the table scene with services.app and its six dialogs with services.dialogs, each
 * under a route constant and with `services` as constructor argument. Since the classes keep
 * references to it, `services` must outlive whatever is opened through these routes.
 */
#include "games/hundreds/Routes.h"

#include "games/hundreds/BankLayer.h"
#include "games/hundreds/GameScene.h"
#include "games/hundreds/MenuLayer.h"
#include "routes/Scenes.h"
#include "services/Services.h"

namespace quorvel {

void bindHundredsRoutes(Services& services)
{
    services.app.bind<hundreds::GameScene>(routes::GameScene_hundreds, services);
    services.dialogs.bind<hundreds::MenuLayer>(routes::HundredsMenuLayer, services);
    services.dialogs.bind<hundreds::RuleLayer>(routes::RuleLayer, services);
    services.dialogs.bind<hundreds::BankLayer>(routes::BankLayer, services);
    services.dialogs.bind<hundreds::ColorLayer>(routes::ColorPoltLayer, services);
    services.dialogs.bind<hundreds::TrendLayer>(routes::TrendLayer, services);
    services.dialogs.bind<hundreds::UnSeatLayer>(routes::UnSeatLayer, services);
}

} // namespace quorvel
