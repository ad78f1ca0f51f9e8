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

// A spectator sees every seat as another's, with the bots' chat, faces and props, hand after hand.
TEST_P(ThreeCardSoak, AStandingPlayerWatchesWithoutAFault)
{
    player.signInAsGuest();
    player.setDrawing(false);
    ZjhRegular regular(player, server, GetParam());
    regular.join();
    player.tap("Button_xiala");
    player.wait(600ms);
    player.tap("Button_set");
    if (player.sees("TipsDialogS"))
        player.tap("btn21");
    ASSERT_TRUE(regular.table()->table().isZhan());
    int hands = 0;
    bool wasOver = false;
    for (int second = 0; second < 1200; ++second) {
        player.wait(1s);
        const bool isOver = regular.table()->table().isOver;
        hands += isOver && !wasOver;
        wasOver = isOver;
    }
    EXPECT_GT(hands, 20);
    EXPECT_TRUE(regular.table()->table().isZhan() || regular.table()->table().seatId);
}

INSTANTIATE_TEST_SUITE_P(Variants, ThreeCardSoak, testing::Values(1, 2, 3));

} // namespace
} // namespace quorvel
