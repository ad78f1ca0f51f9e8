#include "DzpkRegular.h"
#include "driver/Player.h"
#include "games/dzpk/GameScene_dzpk.h"
#include "server/dzpk/Dealer.h"

#include <random>

namespace quorvel::dzpk {
namespace {

namespace srv = server::dzpk;

// Bots that play by their own strategy, and a player who taps whatever is legal at random.
struct SeededHands : Journey {
    SeededHands()
    {
        server.rooms.add({.gameId = 5001, .level = 1, .base = 50, .limitMin = 2000},
                         [](const server::TableSetup& setup) {
                             return std::make_unique<srv::Dealer>(setup, srv::HouseStyle{.bots = 3, .lively = false});
                         });
    }

    const srv::Dealer& dealer() const { return static_cast<const srv::Dealer&>(*server.rooms.tables().front()); }

    std::mt19937 random{20261228};
};

TEST_F(SeededHands, EveryStackShownAtTheEndOfAHandIsTheServers)
{
    player.signInAsGuest();
    DzpkRegular regular(player, server);
    regular.join();
    // Each hand that the player is dealt into ends with every stack compared with the server's.
    while (!HasFatalFailure() && dealer().handsSettled() < 200)
        regular.playHand(random);
    EXPECT_GT(player.account().playTimes, 150);
    EXPECT_EQ(server.chipsAstray(), 0);
}

} // namespace
} // namespace quorvel::dzpk
