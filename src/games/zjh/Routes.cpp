/*
 * Ties each table's module path to its scene class and hands the services along.
 */
#include "games/zjh/Routes.h"

#include "games/zjh/GameScene.h"
#include "games/zjh/GameScene_laizi.h"
#include "routes/Scenes.h"
#include "services/Services.h"

namespace quorvel {

void bindZjhRoutes(Services& services)
{
    services.app.bind<zjh::GameScene_jindian>(routes::GameScene_jindian, services);
    // The exchange table uses the plain `GameScene`; the other two classes share their path's
    // name.
    services.app.bind<zjh::GameScene>(routes::GameScene_exchange, services);
    services.app.bind<zjh::GameScene_laizi>(routes::GameScene_laizi, services);
}

} // namespace quorvel
