// What the lobby and the tables register with the hall lasts as long as its owner, once: a visit adds nothing that
// outlives it, however often the player comes and goes, and each pushed command has one handler of the session.
#include "driver/HundredsRegular.h"
#include "routes/Shop.h"
#include "routes/Vip.h"
#include "server/Membership.h"
#include "services/Waiting.h"

namespace quorvel {
namespace {

// The live listeners of each command that has any, by the command's key.
using Listeners = std::map<QString, size_t>;

enum class Place { Lobby, ThreeCard, Hundreds, Holdem };

struct SessionHandlers : Journey {
    SessionHandlers() { player.signInAsGuest(); }

    Listeners listeners() const
    {
        Listeners counts;
        for (const Command cmd : hall.registeredCommands()) {
            if (const size_t count = hall.listenersOf(cmd))
                counts[cmd.key()] = count;
        }
        return counts;
    }
    void backToLobby()
    {
        ASSERT_TRUE(player.waitUntil([this] { return player.services().isInLobby(); }, 10s));
        player.wait(1s);
        seen[Place::Lobby].push_back(listeners());
    }

    void visitThreeCardTable()
    {
        ASSERT_TRUE(player.enterTable(3001, 1, 1));
        player.wait(2s);
        seen[Place::ThreeCard].push_back(listeners());
        player.tap("Button_xiala");
        player.wait(600ms);
        player.tap("Button_back");
        if (player.sees("TipsDialogS"))
            player.tap("btn21");
        backToLobby();
    }
    void visitHundredsTable()
    {
        hundreds.join();
        player.wait(2s);
        seen[Place::Hundreds].push_back(listeners());
        hundreds.leave();
        backToLobby();
    }
    void visitHoldemTable()
    {
        ASSERT_TRUE(player.enterTable(5001, 1, 1));
        ASSERT_TRUE(player.waitUntil([this] { return player.services().isAtTable(); }, 5s));
        player.wait(2s);
        seen[Place::Holdem].push_back(listeners());
        player.tap("btnMenu");
        player.wait(600ms);
        player.tap("MenuLayer/Button_back");
        backToLobby();
    }
    void visitAll()
    {
        visitThreeCardTable();
        visitHundredsTable();
        visitHoldemTable();
    }

    // The player asks for his membership as a table's seat does, and nobody waits for the answer but the session.
    void askVipInfoUnawaited()
    {
        Waiting(player.services(), player.services().stage.runningScene())
            .tell(CMD::CLIENT_INFO_VIP, Query("user.vipInfo"));
        player.wait(1s);
    }

    HundredsRegular hundreds{player, server};
    HallProcesser& hall = hallOf(player.services());
    std::map<Place, std::vector<Listeners>> seen;
};

TEST_F(SessionHandlers, EachCommandHasAsManyListenersAfterTenVisitsAsAfterOne)
{
    for (int visit = 1; visit <= 10; ++visit)
        visitAll();
    for (const auto& [place, visits] : seen) {
        ASSERT_GE(visits.size(), 10u);
        EXPECT_EQ(visits.back(), visits.front()) << "at place " << int(place);
        // The membership's answer and the service's stop have one handler everywhere, the session's.
        for (const Command session : {CMD::CLIENT_INFO_VIP, CMD::ZJH_SUB_EXIT_APP_CMD})
            EXPECT_EQ(visits.back().at(session.key()), 1u) << "at place " << int(place);
    }
    // What only a table hears stays after it, once, until the next table takes it over.
    const Listeners& lobby = seen[Place::Lobby].back();
    for (const Command tableOnly :
         {CMD::SERVER_KICK_OUT_USER, CMD::SERVER_JOIN_GAME_FAIL, CMD::ZJH_SUB_SERVER_RESPONSE_ADD_FRIEND})
        EXPECT_EQ(lobby.at(tableOnly.key()), 1u) << qPrintable(tableOnly.key());
    EXPECT_EQ(seen[Place::ThreeCard].back().at(CMD::SERVER_KICK_OUT_USER.key()), 1u);
}

// The one handler answers alike after any visit: a refusal opens the shop's membership tab in the lobby and at the
// hold'em table, and nothing at the other tables; an offer opens the renewal, once.
TEST_F(SessionHandlers, AnUnawaitedMembershipAnswerIsAppliedOnceWhereverThePlayerIs)
{
    const auto opened = [this](const auto& route) { return player.opened.count(route.path); };
    visitAll();
    askVipInfoUnawaited();
    EXPECT_EQ(opened(routes::ShopView), 1);
    player.services().dialogs.CloseAllDialog();

    ASSERT_TRUE(player.enterTable(5001, 1, 1));
    ASSERT_TRUE(player.waitUntil([this] { return player.services().isAtTable(); }, 5s));
    player.wait(2s);
    askVipInfoUnawaited();
    EXPECT_EQ(opened(routes::ShopView), 2);
    player.services().dialogs.CloseAllDialog();
    player.tap("btnMenu");
    player.wait(600ms);
    player.tap("MenuLayer/Button_back");
    ASSERT_TRUE(player.waitUntil([this] { return player.services().isInLobby(); }, 10s));
    player.wait(1s);

    ASSERT_TRUE(player.enterTable(3001, 1, 1));
    player.wait(2s);
    askVipInfoUnawaited();
    EXPECT_EQ(opened(routes::ShopView), 2);

    server::grantVip(player.account(), 1, 30, clock.wallTime());
    askVipInfoUnawaited();
    EXPECT_EQ(opened(routes::VipRenewLayer), 1);
}

} // namespace
} // namespace quorvel
