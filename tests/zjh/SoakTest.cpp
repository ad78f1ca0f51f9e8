#include "ZjhRegular.h"

namespace quorvel {
namespace {

struct ThreeCardSoak : Journey, testing::WithParamInterface<int> {};

// Random legal taps against the bots; after every hand the chips shown must be the server's.
TEST_P(ThreeCardSoak, EveryHandEndsWithTheServersChips)
{
    player.signInAsGuest();
    player.setDrawing(false);
    ZjhRegular regular(player, server, GetParam());
    regular.join();
    std::mt19937 random(GetParam());
    for (int hand = 0; hand < 200 && !HasFatalFailure(); ++hand) {
        SCOPED_TRACE(hand);
        regular.playHand(random);
    }
    EXPECT_EQ(server.chipsAstray(), 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, ThreeCardSoak, testing::Values(1, 2, 3));

} // namespace
} // namespace quorvel
