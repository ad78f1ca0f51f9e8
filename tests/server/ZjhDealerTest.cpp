/*
 * Plays whole hands on a Server whose time is a ManualClock, so timed steps come due only when a
 * test calls clock.advance. A test enters as one or two TestClients, sends commands, and then
 * checks the messages that came back and the chips in the account. The first two tests open a
 * quiet room before anyone enters; the third plays in the room the server sets up by itself.
 */
#include "server/zjh/Dealer.h"

#include "harness/TestClient.h"
#include "support/Testing.h"
#include "wire/ZjhCommands.h"

namespace quorvel::server::zjh {
namespace {

namespace CMD = quorvel::zjh::CMD;
using testing::ElementsAre;

struct ZjhDealer : testing::Test {
    // Bots that only call.
    void openQuietRoom(int bots)
    {
        // Repeats the hand's current multiple at the price for the seat whose turn it is, so a bot
        // never raises, folds or compares.
        const auto call = [](const Betting& hand, Chips, Random&) {
            return Move{Move::Kind::Bet, hand.multiple(), hand.costAt(hand.turn(), hand.multiple())};
        };
        server.rooms.add({.gameId = 3001, .base = 1000}, [=](const TableSetup& setup) {
            return std::make_unique<Dealer>(setup, HouseStyle{.bots = bots, .lively = false, .strategy = call});
        });
    }

    ManualClock clock;
    Server server{clock};
    TestClient ann{server, "ann"};
};

TEST_F(ZjhDealer, RefusesAnIllegalMoveAndFoldsAPlayerWhoseTimeRunsOut)
{
    openQuietRoom(1);
    ann.enter(3001, 1, 1);
    clock.advance(1s);
    ann.send(CMD::ZJH_SUB_SEE_CARDS_CMD);
    EXPECT_THAT(ann.refusals(), ElementsAre(pb::SEE_GAMESTATUS_ERROR));

    ann.clear();
    // Stops 1 ms short of 16.7 s and must bring nothing; the next 1001 ms cover that last
    // millisecond and one second more.
    clock.advance(1700ms + 15s - 1ms);
    EXPECT_THAT(ann.tableMessages(), testing::IsEmpty());
    clock.advance(1001ms);
    EXPECT_THAT(ann.tableMessages(), ElementsAre(10004, 10028));
    // The fold leaves only the bot, so no seat is next, and the player has lost just the ante of
    // 1000.
    EXPECT_EQ(ann.last<pb::UserGiveUpBroadPB>(CMD::ZJH_SUB_GIVE_UP_BROAD_CMD).nextseat(), -1);
    EXPECT_EQ(ann.player().money(), Accounts::startingChips - 1000);
}

TEST_F(ZjhDealer, AWinnerWhoLeavesBeforeTheSettlementIsStillPaid)
{
    openQuietRoom(0);
    TestClient bob(server, "bob");
    ann.enter(3001, 1, 1);
    bob.enter(3001, 1, 1);
    clock.advance(1s);
    bob.send(CMD::ZJH_SUB_GIVE_UP_CMD);
    ann.send(CMD::ZJH_SUB_EXIT_CMD);
    // Ann's own ante comes back along with Bob's 1000, so the gain is one ante although she left
    // first.
    EXPECT_EQ(ann.player().money(), Accounts::startingChips + 1000);
    EXPECT_EQ(bob.last<pb::GameEndBroadCastPB>(CMD::ZJH_SUB_BROAD_GAME_END_CMD).usercards_size(), 0);
}

TEST_F(ZjhDealer, BotsPlayOnForHoursWithoutLosingAChipOrShowingASpectatorTheirCards)
{
    for (const int variant : {1, 2, 3}) {
        ann.enter(3001, variant, 1);
        ann.send(CMD::ZJH_SUB_STANDUP_CMD);
        // Drops what entering and standing up brought, so the counts below belong to this
        // variant's two hours alone.
        ann.clear();
        clock.advance(2h);

        EXPECT_GT(ann.count(CMD::ZJH_SUB_BROAD_GAME_END_CMD), 100);
        EXPECT_GT(ann.count(CMD::ZJH_SUB_CHAT_BROAD_CMD), 0);
        EXPECT_EQ(ann.count(CMD::SERVER_CHANGECARDSUCCESS) > 0, variant == 2);
        EXPECT_EQ(ann.count(CMD::SERVER_SHOWLAIZI) > 0, variant == 3);
        EXPECT_EQ(ann.count(CMD::ZJH_SUB_SEE_CARDS_BACK_CMD), 0);
        for (const auto& fold : ann.all<pb::UserGiveUpBroadPB>(CMD::ZJH_SUB_GIVE_UP_BROAD_CMD))
            ASSERT_EQ(fold.cardlist_size(), 0);
        for (const auto& duel : ann.all<pb::UserCompareCardsBroadPB>(CMD::ZJH_SUB_COMPARE_CARDS_BROAD_CMD))
            ASSERT_EQ(duel.cardlist_size(), 0);
        // A spectator learns that a card was swapped; the card itself is sent as 0.
        for (const auto& swap : ann.all<pb::UserChangeCardSuccPB>(CMD::SERVER_CHANGECARDSUCCESS))
            ASSERT_EQ(swap.card(), 0);
        EXPECT_EQ(server.chipsAstray(), 0);
    }
}

} // namespace
} // namespace quorvel::server::zjh
