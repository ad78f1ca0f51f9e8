// What the lobby and the tables register with the hall lasts as long as its owner, once: a visit adds nothing that
// outlives it, however often the player comes and goes.
#include "driver/HundredsRegular.h"

namespace quorvel {
namespace {

struct SessionHandlers : Journey {
    SessionHandlers() { player.signInAsGuest(); }

    void visitThreeCardTable()
    {
        ASSERT_TRUE(player.enterTable(3001, 1, 1));
        player.wait(2s);
        player.tap("Button_xiala");
        player.wait(600ms);
        player.tap("Button_back");
        if (player.sees("TipsDialogS"))
            player.tap("btn21");
        ASSERT_TRUE(player.waitUntil([this] { return player.services().isInLobby(); }, 5s));
        player.wait(1s);
    }

    void visitHundredsTable()
    {
        hundreds.join();
        player.wait(2s);
        hundreds.leave();
        ASSERT_TRUE(player.waitUntil([this] { return player.services().isInLobby(); }, 5s));
        player.wait(1s);
    }

    void visitBoth()
    {
        visitThreeCardTable();
        visitHundredsTable();
    }

    HundredsRegular hundreds{player, server};
    HallProcesser& hall = player.services().hall;
};

TEST_F(SessionHandlers, TheRegistryIsTheSameSizeAfterOneAndAfterTenVisitsOfTheTables)
{
    visitBoth();
    const size_t afterOne = hall.liveHandlers();
    for (int visit = 2; visit <= 10; ++visit)
        visitBoth();
    EXPECT_EQ(hall.liveHandlers(), afterOne);
}

} // namespace
} // namespace quorvel
