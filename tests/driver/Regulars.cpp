/*
 * Builds the list of games that can be played through, each with the player who knows it.
 */
#include "driver/Regulars.h"

#include "driver/HundredsRegular.h"
#include "routes/Scenes.h"

namespace quorvel {

std::vector<Game> regulars(Player& player, server::Server& server)
{
    std::vector<Game> games;
    const QStringList bound = player.services().app.boundPaths();
    const auto add = [&]<class T>(const QString& name, const char* scene, std::type_identity<T>) {
        // A game whose scene is not bound in this client is left out, so the list may be empty.
        if (bound.contains(scene))
            games.push_back({name, std::make_unique<T>(player, server)});
    };
    add("hundreds", routes::GameScene_hundreds.path, std::type_identity<HundredsRegular>());
    return games;
}

} // namespace quorvel
