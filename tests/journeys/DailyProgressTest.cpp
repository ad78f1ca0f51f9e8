// The daily features, each from a fresh account that earns its progress as a player does: by buying, playing hands,
// signing in day after day, answering the quiz and being named as somebody's inviter. Nothing is set on the server.
#include "driver/Player.h"
#include "harness/TestClient.h"
#include "platform/PayDesk.h"
#include "server/Shop.h"
#include "server/engagement/Engagement.h"
#include "server/zjh/Dealer.h"
#include "services/Orders.h"
#include "services/Waiting.h"
#include "wire/Commands.h"
#include "wire/PayTypes.h"
#include "wire/ZjhCommands.h"
#include "wire/statusnote.pb.h"
#include "wire/task.pb.h"

namespace quorvel {
namespace {

using server::TestClient;

// Scenery shared by the tests below; `server`, `clock` and `player` come from Journey. Tests that
// need two people at a table make TestClients of their own, while the one that needs a screen goes
// through `player`.
struct DailyProgress : Journey {
    // A three-card table of the lowest level without bots, where the people play alone.
    void openQuietTable()
    {
        using namespace server::zjh;
        // With no bots seated, the folder's give-up leaves nobody but the winner in the hand, so
        // playHands can settle beforehand who takes the pot.
        server.rooms.add({.gameId = 3001, .base = 1000}, [](const server::TableSetup& setup) {
            return std::make_unique<Dealer>(setup, HouseStyle{.bots = 0, .lively = false});
        });
    }
    // Hands at that table in which `folder` gives up at once and `winner` takes the pot.
    void playHands(TestClient& winner, TestClient& folder, int hands)
    {
        // 3001 is the game that openQuietTable adds, so a test calls that first. Both enter with
        // the same three values in order to meet at one table.
        winner.enter(3001, 1, 1);
        folder.enter(3001, 1, 1);
        for (int hand = 0; hand < hands; ++hand) {
            // Taken anew for each hand. The winner's own stake may pull the money below this mark
            // while the hand runs, so only a rise above it counts as a win.
            const Chips before = winner.player().money();
            // The give-up is sent again each second, so the loop need not know when the hand
            // starts or whose turn it is. Sixty seconds without a win end the wait.
            for (int second = 0; second < 60 && winner.player().money() <= before; ++second) {
                clock.advance(1s);
                folder.send(zjh::CMD::ZJH_SUB_GIVE_UP_CMD);
            }
            // A failed ASSERT returns from playHands alone, before the two leave the table, and
            // the calling test runs on. A caller that loops has to look at HasFatalFailure itself.
            ASSERT_GT(winner.player().money(), before) << "hand " << hand << " was not won";
        }
        // Both leave, and the second that follows lets the exits take effect, so that the next
        // call can enter them afresh.
        winner.send(zjh::CMD::ZJH_SUB_EXIT_CMD);
        folder.send(zjh::CMD::ZJH_SUB_EXIT_CMD);
        clock.advance(1s);
    }
    // What the lobby opens by itself on the way in.
    void closeDialogs()
    {
        // Closing one dialog may let another open, hence the half second and the next look. Six
        // rounds, three seconds at most, keep a dialog that returns for ever from hanging the
        // test.
        for (int step = 0; step < 6 && player.services().dialogs.getDialogCount() > 0; ++step) {
            player.services().dialogs.CloseAllDialog();
            player.wait(500ms);
        }
    }
    server::Engagement& engagement() const { return server.module<server::Engagement>(); }
};

TEST_F(DailyProgress, APurchaseCountsTowardsTheTopUpActivityWhoseTierIsThenClaimedOnce)
{
    player.signInAsGuest();
    player.wait(1s);
    closeDialogs();
    PayDesk store{clock, player.device.http, server.web.base(), server.module<server::Shop>().storeKey(),
                  PayDesk::always(PayAnswer::Approve)};
    store.offerOn(player.device.phone);
    // A list and not a flag: a callback that ran twice would leave two entries and fail the
    // comparison with the single "paid".
    QStringList results;
    ASSERT_TRUE(player.services().orders.buy(
        {.goods = {.gid = "202"}, .paytype = paytype::google, .always = [&](const PayResult& result) {
             results.append(result == PayResult::Paid ? "paid" : "not paid");
         }}));
    player.wait(2s);
    EXPECT_EQ(results, QStringList{"paid"});
    closeDialogs();
    // Both marks are taken after the purchase has been paid out, so the differences below hold the
    // tier's 20,000 chips and 50 points without the chips that were bought.
    const Chips chips = player.account().money();
    const qint64 points = player.account().score;

    player.tap("bgTop/btnPnlActivity");
    player.wait(1s);
    ASSERT_TRUE(player.reads("100/100")) << "the purchase of 100 reaches the first tier";
    const Node claim = player.find<ListView>("ListView_charge").rows().at(0).find("Button_go");
    player.tap(claim);
    player.wait(1s);
    EXPECT_EQ(player.account().money() - chips, 20'000);
    EXPECT_EQ(player.account().score - points, 50);
    // Claimed, the tier shows as done; asked again, it pays nothing.
    player.tap("Button_close");
    player.wait(1s);
    EXPECT_FALSE(player.canTap(player.find<ListView>("ListView_charge").rows().at(0).find("Button_go")));
    // The button no longer takes a tap, so the second claim goes out without it. This puts the
    // question to the server itself and not just to the screen.
    Waiting(player.services(), player.services().stage.runningScene())
        .tell(CMD::CLIENT_ACTIVE_TASK_REWARD, Query("act.reward").add("actid", 4).add("tid", "t1"));
    player.wait(1s);
    EXPECT_EQ(player.account().money() - chips, 20'000) << "a tier pays once";
}

TEST_F(DailyProgress, HandsReallyPlayedCountTheDailyTasks)
{
    openQuietTable();
    TestClient ann{server, "ann"};
    TestClient bob{server, "bob"};
    // Fetches the list anew at each call, so the answer is the server's present count. A task
    // whose status is 1 is not claimable however high its count, and an id that is not in the list
    // gives false.
    const auto claimable = [&ann](int id) {
        ann.ask(CMD::CLIENT_TASK_LIST, Query("task.getList").add("scmd", 126));
        const auto list = ann.last<task_pb::alist>(CMD::CLIENT_TASK_LIST);
        for (const auto& task : list.tasklist()) {
            if (task.id() == id)
                return task.u_number() >= task.number() && task.status() != 1;
        }
        return false;
    };
    playHands(ann, bob, 4);
    EXPECT_FALSE(claimable(1)) << "four hands of five";
    EXPECT_TRUE(claimable(2)) << "two hands won";
    // Ann and Bob left after the fourth hand and enter again here, so the fifth also shows that
    // the count carries over from one visit of the table to the next.
    playHands(ann, bob, 1);
    ASSERT_TRUE(claimable(1));
    const Chips before = ann.player().money();
    ann.ask(CMD::CLIENT_GET_TASK, Query("task.getReward").add("task_id", 1));
    // The same claim at once again. Paid twice, the difference below would be 6,000 and not 3,000.
    ann.ask(CMD::CLIENT_GET_TASK, Query("task.getReward").add("task_id", 1));
    EXPECT_EQ(ann.player().money() - before, 3'000);
    EXPECT_FALSE(claimable(1));
}

TEST_F(DailyProgress, TheWeeksProfitAtTheTablesReachesTheFirstRebateStage)
{
    openQuietTable();
    TestClient ann{server, "ann"};
    TestClient bob{server, "bob"};
    // A reply without the field reads as 0, which keeps the loop below going until its limit of 40
    // hands and then fails the ASSERT after it.
    const auto profit = [&ann] {
        return ann.ask(CMD::REBATE_INFO, Query("rebate.getConf"))["data"]["profit"].intOr(0);
    };
    const Chips start = ann.player().money();
    int hands = 0;
    // Plays until the stage is reached, for 40 hands at most. HasFatalFailure stops it after a
    // hand that was not won, since the ASSERT in playHands does not end this test.
    while (profit() < 10'000 && hands < 40 && !HasFatalFailure()) {
        playHands(ann, bob, 1);
        ++hands;
    }
    EXPECT_EQ(profit(), ann.player().money() - start) << "the profit is what the hands won";
    ASSERT_GE(profit(), 10'000);
    const qint64 points = ann.player().score;
    EXPECT_EQ(ann.ask(CMD::REBATE_GET_REWARD, Query("rebate.getAward").add("unikey", 1))["code"].intOr(0), 200);
    // The same claim a second time: any code but 200 will do, and the points below must have grown
    // by 50 once, not by 100.
    EXPECT_NE(ann.ask(CMD::REBATE_GET_REWARD, Query("rebate.getAward").add("unikey", 1))["code"].intOr(0), 200);
    EXPECT_EQ(ann.player().score - points, 50);
}

// The start is first moved on until two more days fit into the month. With 30 days, the 28th may
// stay (28, 29, 30), while the 29th and the 30th run on to the 1st.
TEST_F(DailyProgress, ThreeDaysInARowOnTheCalendarOpenItsFirstMilestone)
{
    TestClient ann{server, "ann"};
    // Three days of one month.
    while (engagement().today().day() > engagement().today().daysInMonth() - 2)
        engagement().advanceDays();
    Json reply;
    for (int day = 0; day < 3; ++day) {
        // The first day is signed as it stands. On the others the date moves before the client
        // connects again, so the new connection already belongs to the new day.
        if (day > 0) {
            engagement().advanceDays();
            ann.drop();
            ann.reconnect();
        }
        reply = ann.ask(CMD::CLIENT_CAL_SIGN_CUR_DAY, Query("monthsign.signin"));
        ASSERT_EQ(reply["code"].intOr(0), 200) << "day " << day;
    }
    // `reply` outlives the loop and now holds the third day's answer, so both counts must read 3.
    EXPECT_EQ(reply["data"]["signdata"]["continue"].intOr(0), 3);
    EXPECT_EQ(reply["data"]["continueInfo"]["continueday"].intOr(0), 3);
    EXPECT_NE(ann.ask(CMD::CLIENT_CAL_SIGN_CUR_DAY, Query("monthsign.signin"))["code"].intOr(0), 200) << "once a day";
}

TEST_F(DailyProgress, TheDailyQuizAnsweredWholeFinishesItsNewcomerTask)
{
    TestClient ann{server, "ann"};
    const std::vector<Json> questions = ann.ask(CMD::NOVICE_GET_QA_LIST, Query("novice.getqaList"))["data"].items();
    ASSERT_FALSE(questions.empty());
    const Chips before = ann.player().money();
    Json last;
    // Every question is answered "B", right or wrong, since the task asks for a whole quiz and not
    // for a correct one. `last` keeps the answer to the final question.
    for (const Json& question : questions)
        last = ann.ask(CMD::NOVICE_CHECK_ANSWER,
                       Query("novice.checkAnswer").add("id", question["id"].text()).add("answer", "B"))["data"];
    EXPECT_TRUE(last["status"].isSet()) << "the quiz is over";
    // The payment is checked against the sum the server names. The -1 keeps a reply without `num`
    // from passing as a quiz that paid 0.
    EXPECT_EQ(ann.player().money() - before, last["num"].intOr(-1));
    const qint64 points = ann.player().score;
    EXPECT_EQ(ann.ask(CMD::CLIENT_ACTIVE_TASK_REWARD, Query("novice.getReward").add("task_id", 106))["code"].intOr(0),
              200);
    EXPECT_EQ(ann.player().score - points, 30);
}

TEST_F(DailyProgress, ANewcomerWhoBindsTheInvitersIdAndPlaysBringsBothTheirRewards)
{
    openQuietTable();
    TestClient ann{server, "ann"};
    TestClient newcomer{server, "newcomer"};
    // Status of the first node as the server tells it: 0 before anybody is invited, 1 when the
    // reward can be fetched, 2 once it has been. A reply without it gives -1.
    const auto milestone = [&ann] {
        return ann.ask(CMD::CLIENT_INV_ACT_INFO, Query("invitescore.getExplain"))["data"]["node"]["1"]["status"].intOr(
            -1);
    };
    EXPECT_EQ(milestone(), 0);
    EXPECT_EQ(newcomer
                  .ask(CMD::CLIENT_INV_ACT_BIND_ID,
                       Query("invitescore.getReward").add("fromid", QString::number(ann.uid())))["code"]
                  .intOr(0),
              207);
    ASSERT_EQ(milestone(), 1) << "one newcomer invited";
    const qint64 points = ann.player().score;
    EXPECT_EQ(
        ann.ask(CMD::CLIENT_INV_ACT_GET_FINISH_POINT, Query("invitescore.getNode").add("node", 1))["code"].intOr(0),
        200);
    EXPECT_EQ(ann.player().score - points, 100);
    EXPECT_EQ(milestone(), 2);

    // The newcomer's own reward waits for the games he plays.
    const auto newReward = [&newcomer] {
        return newcomer.ask(CMD::CLIENT_INV_ACT_BIND_ID_REWARD, Query("invitescore.getNewReward"))["data"]["gold"]
            .intOr(0);
    };
    // Asking is also claiming. This early ask brings 0 and must not use the reward up, for the
    // same ask pays 20,000 after ten games and 0 again after that.
    EXPECT_EQ(newReward(), 0);
    playHands(newcomer, ann, 10);
    EXPECT_EQ(newReward(), 20'000);
    EXPECT_EQ(newReward(), 0) << "paid once";
}

} // namespace
} // namespace quorvel
