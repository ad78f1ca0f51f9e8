/*
 * Builds the list of games afresh on each call from the scene paths the client has bound; the
 * names and the join by name both go through that list.
 */
#include "Regulars.h"

#include "DzpkRegular.h"
#include "ZjhRegular.h"
#include "driver/HundredsRegular.h"
#include "routes/Scenes.h"

namespace quorvel {

std::vector<Game> regulars(Player& player, server::Server& server)
{
    std::vector<Game> games;
    const QStringList bound = player.services().app.boundPaths();
    const auto add = [&](const QString& name, const char* scene, auto make) {
        // The maker runs only past this test, so an unbound game constructs nothing.
        if (bound.contains(scene))
            games.push_back({name, make()});
    };
    add("zjh", routes::GameScene_jindian.path, [&] { return std::make_unique<ZjhRegular>(player, server, 1); });
    add("zjh-exchange", routes::GameScene_exchange.path,
        [&] { return std::make_unique<ZjhRegular>(player, server, 2); });
    add("zjh-wild", routes::GameScene_laizi.path, [&] { return std::make_unique<ZjhRegular>(player, server, 3); });
    add("dzpk", routes::GameScene_dzpk.path, [&] { return std::make_unique<DzpkRegular>(player, server); });
    add("hundreds", routes::GameScene_hundreds.path, [&] { return std::make_unique<HundredsRegular>(player, server); });
    return games;
}

QStringList gameNames(Player& player, server::Server& server)
{
    QStringList names;
    for (const Game& game : regulars(player, server))
        names.append(game.name);
    return names;
}

void joinGame(Player& player, server::Server& server, const QString& name)
{
    // This list ends with the loop, and the joined Regular with it, so a caller that wants to play
    // on needs its own from `regulars`. An unknown or unbound name joins nothing, silently.
    for (Game& game : regulars(player, server)) {
        if (game.name == name)
            game.regular->join();
    }
}

} // namespace quorvel
