/*
 * Starts a coin rain and, one second later, a packet rain over it, and steps the clock to either
 * side of each change. Each rain removes its own node three seconds after its start, so the coins
 * go while the packets still fall.
 */
#include "ui/Rain.h"
#include "../core/CoreFixture.h"
#include "../stage/StageFixture.h"

namespace quorvel {
namespace {

struct RainTest : StageFixture {
    static int shownOf(const Node& rain) { return std::ranges::count_if(rain.children(), &Node::isShown); }

    TestCore core;
};

TEST_F(RainTest, EachRainShowsItsRowsInTurnAndRemovesItsOwnPieces)
{
    const Node coins = GoldAnimation(scene, core.sound);
    EXPECT_EQ(coins.children().size(), 180u);
    hands.wait(149ms);
    EXPECT_EQ(shownOf(coins), 0);
    hands.wait(1ms);
    // The first row of 20 appears at 150 ms exactly.
    EXPECT_EQ(shownOf(coins), 20);
    hands.wait(850ms);
    hands.savePicture("coin-rain");

    const Node packets = RedBagAnimation(scene, core.sound);
    EXPECT_EQ(packets.children().size(), 60u);
    hands.wait(1999ms);
    EXPECT_TRUE(coins);
    hands.wait(1ms);
    EXPECT_TRUE(!coins && packets);
    hands.wait(1s);
    EXPECT_FALSE(packets);
    EXPECT_THAT(core.speaker.effects, ::testing::ElementsAre("sound_diaoluo", "sound_diaoluo"));
}

} // namespace
} // namespace quorvel
