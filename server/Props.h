// Items that an account holds by the piece: loudspeaker horns and rename cards, and the question of how many.
#pragma once

#include "server/Player.h"

namespace quorvel::server {

class Server;

namespace prop {
inline constexpr int horn = 101;
inline constexpr int renameCard = 102;
} // namespace prop

// What an account holds of a known item; a new account starts with a few of each.
int propCount(const Player& player, int prop);
// False, and nothing changes, when the player has none. The caller saves the account.
bool useProp(Player& player, int prop);
void addProps(Player& player, int prop, int count);

// Answers "prop.getPropInfo" for every known item.
struct Props {
    explicit Props(Server& server);
};

} // namespace quorvel::server
