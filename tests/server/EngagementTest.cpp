/*
 * Drives the daily rewards through one connected client and compares each reply with the chips and
 * points the player really holds. Played games are only reported, by notifying server.handSettled,
 * and days pass only when a test calls advanceDays, so no table and no waiting is involved.
 * Requests go out either through ask, which reads a JSON reply, or through bare, which reads a
 * protobuf one. The steps within a test build on each other: claims, hands and days add up on the
 * same player, so their order matters.
 */
#include "server/engagement/Engagement.h"

#include "harness/TestClient.h"
#include "support/Testing.h"
#include "wire/Commands.h"
#include "wire/signcfg.pb.h"
#include "wire/statusnote.pb.h"
#include "wire/task.pb.h"

namespace quorvel::server {
namespace {

const Room threeCard{.gameId = 3001, .subGameId = 1, .level = 1};
const Room hundreds{.gameId = 4001, .subGameId = 1, .level = 1};

struct Daily : testing::Test {
    Engagement& engagement() { return server.module<Engagement>(); }

    // These actions share one command; the action text in the query tells the server which of the
    // features is meant.
    Json ask(const QString& action, Query::Pairs keys = {})
    {
        Query query(action);
        for (const auto& [key, value] : keys)
            query.add(key, value);
        return ann.ask(CMD::CLIENT_CAL_SIGN_INFO, query);
    }
    template <class Reply>
    Reply bare(Command cmd, const QString& text)
    {
        // Emptying the inbox first keeps an older reply under the same command from being taken
        // for the answer to this request.
        ann.clear();
        ann.send(Packet::bare(cmd, Query::parse(text.toUtf8())));
        return ann.last<Reply>(cmd);
    }
    // The net result is that of each hand, not of the series: play(threeCard, 4, -100) reports
    // four hands that lost 100 each.
    void play(const Room& room, int hands, Chips net)
    {
        for (int hand = 0; hand < hands; ++hand)
            server.handSettled.notify(ann.player(), room, {.net = net});
    }
    // What the player holds: chips and points.
    std::pair<Chips, qint64> purse() const { return {ann.player().money(), ann.player().score}; }

    // Members are built in this order and destroyed in reverse: the server needs the clock and the
    // client needs the server, so neither outlives what it was built on.
    ManualClock clock;
    Server server{clock};
    TestClient ann{server, "ann"};
};

TEST_F(Daily, TheSevenDayCardPaysOnceADayAndRunsOnWithTheDays)
{
    auto card = bare<signcfg_pb::Signcfg>(CMD::CLIENT_SIGN_GET_LIST, "act=user.signList");
    EXPECT_EQ(card.days(), 1);
    EXPECT_EQ(card.receive(), 0);
    ASSERT_EQ(card.signlist_size(), 7);
    const Chips before = ann.player().money();
    EXPECT_EQ(bare<signcfg_pb::Signresult>(CMD::CLIENT_SIGN_GET_JIANG, "act=user.signReward").gold(), 1'000);
    // A second claim on the same day is answered as a normal result with 0 gold, not as a failure.
    EXPECT_EQ(bare<signcfg_pb::Signresult>(CMD::CLIENT_SIGN_GET_JIANG, "act=user.signReward").gold(), 0);
    EXPECT_EQ(ann.player().money(), before + 1'000);
    EXPECT_EQ(bare<signcfg_pb::Signcfg>(CMD::CLIENT_SIGN_GET_LIST, "act=user.signList").receive(), 1);

    // Each round moves one day on, reads the card and then claims. The claim is needed for the
    // next round too, since it is what keeps the run of days unbroken.
    for (int day = 2; day <= 8; ++day) {
        engagement().advanceDays();
        card = bare<signcfg_pb::Signcfg>(CMD::CLIENT_SIGN_GET_LIST, "act=user.signList");
        EXPECT_EQ(card.days(), day);
        bare<signcfg_pb::Signresult>(CMD::CLIENT_SIGN_GET_JIANG, "act=user.signReward");
    }
    // Day 8 pays as day 7; a day missed starts the card again.
    EXPECT_EQ(ann.player().money(), before + 1'000 + 2'000 + 3'000 + 5'000 + 8'000 + 10'000 + 20'000 + 20'000);
    // The last claim was on day 8. Two days on, one whole day has gone by without a claim, so the
    // count is back at 1; a single day would have continued it, as in the loop.
    engagement().advanceDays(2);
    EXPECT_EQ(bare<signcfg_pb::Signcfg>(CMD::CLIENT_SIGN_GET_LIST, "act=user.signList").days(), 1);
}

TEST_F(Daily, TasksCountTheHandsReallyPlayedAndEachPaysOnce)
{
    // Lost hands count towards the first task as well: four losses give a progress of 4.
    play(threeCard, 4, -100);
    auto list = bare<task_pb::alist>(CMD::CLIENT_TASK_LIST, "act=task.getList&scmd=126");
    ASSERT_GE(list.tasklist_size(), 2);
    EXPECT_EQ(list.tasklist(0).u_number(), 4);
    EXPECT_EQ(list.reward(), 0);
    // A bot's hands and those of another player count for nobody here.
    play(threeCard, 1, 50);
    play(threeCard, 1, 50);
    list = bare<task_pb::alist>(CMD::CLIENT_TASK_LIST, "act=task.getList&scmd=126");
    // Six hands are reported by now, four lost and two won. The first task shows 5, so its
    // progress stops there, and the second shows 2, the number of hands won.
    EXPECT_EQ(list.tasklist(0).u_number(), 5);
    EXPECT_EQ(list.tasklist(1).u_number(), 2);
    // A flag, not a count: two rewards are waiting at this point, the 3,000 and the 5,000 claimed
    // below, and the value is still 1.
    EXPECT_EQ(list.reward(), 1);

    const Chips before = ann.player().money();
    // Sent by hand because bare would empty the inbox between the two requests, and both replies
    // must stay there to be counted.
    ann.clear();
    ann.send(Packet::bare(CMD::CLIENT_GET_TASK, Query::parse("act=task.getReward&task_id=1")));
    ann.send(Packet::bare(CMD::CLIENT_GET_TASK, Query::parse("act=task.getReward&task_id=1")));
    const auto claims = ann.all<statusnote_pb::notes>(CMD::CLIENT_GET_TASK);
    ASSERT_EQ(claims.size(), 1) << "the second is a failure reply";
    EXPECT_EQ(claims[0].num(), 3'000);
    // Claiming everything skips what was already paid singly, so one note is left: 3,000 before
    // and 5,000 here make the 8,000 checked at the end.
    const auto all = bare<statusnote_pb::statusnote>(CMD::CLIENT_GET_TASK_MORE, "act=task.getAllReward&scmd=126");
    ASSERT_EQ(all.note_size(), 1);
    EXPECT_EQ(all.note(0).num(), 5'000);
    // Nothing is left to claim, so no reply of the success type may arrive. Looking through a
    // freshly emptied inbox shows that; reading the last reply could not.
    ann.clear();
    ann.send(Packet::bare(CMD::CLIENT_GET_TASK_MORE, Query::parse("act=task.getAllReward&scmd=126")));
    EXPECT_TRUE(ann.all<statusnote_pb::statusnote>(CMD::CLIENT_GET_TASK_MORE).empty());
    EXPECT_EQ(ann.player().money(), before + 8'000);

    // A new day counts afresh.
    engagement().advanceDays();
    list = bare<task_pb::alist>(CMD::CLIENT_TASK_LIST, "act=task.getList&scmd=126");
    EXPECT_EQ(list.tasklist(0).u_number(), 0);
    EXPECT_EQ(list.tasklist(0).status(), 0);
}

TEST_F(Daily, TheCalendarSignsOnceADayAndPaysItsMilestonesOnce)
{
    EXPECT_TRUE(ask("monthsign.checkAward")["data"]["haveAward"].value().toBool());
    const Chips before = ann.player().money();
    const Json first = ask("monthsign.signin");
    ASSERT_EQ(first["code"].intOr(0), 200);
    EXPECT_EQ(first["data"]["goldaward"].integerOr(0), 2'500);
    // Signing twice is refused with another code, unlike the seven-day card, which answers a
    // second claim with 0 gold.
    EXPECT_NE(ask("monthsign.signin")["code"].intOr(0), 200);
    EXPECT_FALSE(ask("monthsign.checkAward")["data"]["haveAward"].value().toBool());
    EXPECT_EQ(ann.player().money(), before + 2'500);

    // Declared outside the loop to keep the reply of the last sign-in, the one that completes the
    // three days.
    Json third;
    for (int day = 2; day <= 3; ++day) {
        engagement().advanceDays();
        third = ask("monthsign.signin");
    }
    // Three days in a row reach the first milestone, unless the month turned in between.
    if (engagement().today().day() >= 3) {
        // On the 3rd of a month or later the three sign-ins share that month. Signing on the 30th,
        // the 31st and the 1st would leave today at 1, and this part is skipped.
        EXPECT_EQ(third["data"]["continueInfo"]["continueday"].intOr(0), 3);
        EXPECT_EQ(ask("monthsign.getConf")["data"]["signdata"]["continueAward"].intOr(0), 3);
    }
    // Asked whatever the date is: the run of days is 3 even where the month turned within it.
    EXPECT_EQ(ask("monthsign.getConf")["data"]["signdata"]["continue"].intOr(0), 3);
}

TEST_F(Daily, TheSvipAwardPaysItsLevelOnceADay)
{
    EXPECT_FALSE(ask("svip.checkAward")["data"]["haveAward"].value().toBool());
    // The level is set straight on the player and takes effect with the next request; before it
    // there was no award to collect.
    ann.player().svipLevel = 2;
    // Asking for the award only shows it: the full 20,000 can still be received afterwards.
    const Json award = ask("svip.getDailyAward");
    EXPECT_EQ(award["data"]["userdata"]["payable"].integerOr(0), 20'000);
    EXPECT_EQ(award["data"]["config"]["10"]["reward"].integerOr(0), 500'000);
    const Chips before = ann.player().money();
    // The fallback is -1 because 0 is a real answer here; a reply without the field must not pass
    // for one that pays nothing more.
    EXPECT_EQ(ask("svip.receiveAward")["data"]["nowreceived"].integerOr(-1), 20'000);
    EXPECT_EQ(ask("svip.receiveAward")["data"]["nowreceived"].integerOr(-1), 0);
    EXPECT_EQ(ann.player().money(), before + 20'000);
    engagement().advanceDays();
    EXPECT_TRUE(ask("svip.checkAward")["data"]["haveAward"].value().toBool());
}

TEST_F(Daily, NewcomerTasksAndTheQuizPayOnceAndEndAfterTheTrainingDays)
{
    Json list = ask("novice.getList");
    ASSERT_EQ(list["code"].intOr(0), 200);
    EXPECT_EQ(list["data"]["trainday"].intOr(0), Engagement::trainDays);
    // Refused while no hand has been played; the three hands reported next are what makes the same
    // claim succeed.
    EXPECT_NE(ask("novice.getReward", {{"task_id", "101"}})["code"].intOr(0), 200);
    play(threeCard, 3, 0);
    // Copies taken before the claim. The task pays in both kinds, 5,000 chips and 20 points, and
    // the comparison comes after the refused second claim, so it also shows that the refusal paid
    // nothing.
    const auto [chips, points] = purse();
    EXPECT_EQ(ask("novice.getReward", {{"task_id", "101"}})["data"].items().size(), 2);
    EXPECT_NE(ask("novice.getReward", {{"task_id", "101"}})["code"].intOr(0), 200);
    EXPECT_EQ(purse(), std::make_pair(chips + 5'000, points + 20));

    const std::vector<Json> questions = ask("novice.getqaList")["data"].items();
    ASSERT_EQ(questions.size(), 3);
    for (const Json& question : questions) {
        const QString id = question["id"].text();
        // Checks that the answer is accepted, not that it is the right one. A question takes one
        // answer, and once answered it drops out of the list.
        EXPECT_EQ(ask("novice.checkAnswer", {{"id", id}, {"answer", "A"}})["code"].intOr(0), 200);
        // A double tap answers nothing more.
        EXPECT_NE(ask("novice.checkAnswer", {{"id", id}, {"answer", "B"}})["code"].intOr(0), 200);
    }
    EXPECT_TRUE(ask("novice.getqaList")["data"].items().empty());

    // Moving on by exactly the number of training days is enough to end them; the list then
    // answers with its own code instead of 200.
    engagement().advanceDays(Engagement::trainDays);
    EXPECT_EQ(ask("novice.getList")["code"].intOr(0), Engagement::notNovice);
}

TEST_F(Daily, TheRebateCountsProfitAtThreeCardAndHundredsAndPaysEachStageOnce)
{
    play(threeCard, 1, 8'000);
    play(hundreds, 1, 4'000);
    // Profit in any other game is left out: 8,000 and 4,000 give the 12,000 expected below, and
    // the 900,000 won here adds nothing.
    play(Room{.gameId = 5001}, 1, 900'000);
    Json conf = ask("rebate.getConf");
    EXPECT_EQ(conf["data"]["profit"].integerOr(0), 12'000);
    EXPECT_GT(conf["data"]["countdown"].integerOr(0), 0);
    EXPECT_TRUE(ask("rebate.checkAward")["data"]["award"].value().toBool());
    const qint64 points = ann.player().score;
    // The rebate is paid in points, not chips. A profit of 12,000 reaches the first stage but not
    // the second, so after this claim nothing is left to collect.
    EXPECT_EQ(ask("rebate.getAward", {{"unikey", "1"}})["data"]["award"].integerOr(0), 50);
    EXPECT_NE(ask("rebate.getAward", {{"unikey", "1"}})["code"].intOr(0), 200);
    EXPECT_NE(ask("rebate.getAward", {{"unikey", "2"}})["code"].intOr(0), 200);
    EXPECT_EQ(ann.player().score, points + 50);
    EXPECT_FALSE(ask("rebate.checkAward")["data"]["award"].value().toBool());
}

TEST_F(Daily, AnInviterIsBoundOnceAndTheMilestonesPayOnce)
{
    TestClient bob{server, "bob"};
    // Takes the client as a parameter because the invited player does the binding, while ask
    // speaks for ann alone.
    const auto bind = [&](TestClient& client, const QString& id) {
        return client.ask(CMD::CLIENT_INV_ACT_BIND_ID, Query("invitescore.getReward").add("fromid", id))["code"].intOr(
            0);
    };
    // Each outcome has its own code: 202 for an empty id, 201 for one's own, 203 for an unknown
    // player, 207 for a binding made and 206 for a player already bound. The three refusals come
    // first and show that a failed try does not use up the one binding.
    EXPECT_EQ(bind(bob, ""), 202);
    EXPECT_EQ(bind(bob, QString::number(bob.uid())), 201);
    EXPECT_EQ(bind(bob, "99999999"), 203);
    EXPECT_EQ(bind(bob, QString::number(ann.uid())), 207);
    EXPECT_EQ(bind(bob, QString::number(ann.uid())), 206);

    Json explain = ask("invitescore.getExplain");
    // Bob is the one player ann has brought in, which opens node 1 and leaves node 2 refused.
    EXPECT_EQ(explain["data"]["nodenum"].intOr(0), 1);
    EXPECT_EQ(explain["data"]["node"]["1"]["status"].intOr(0), 1);
    const qint64 points = ann.player().score;
    EXPECT_EQ(ask("invitescore.getNode", {{"node", "1"}})["code"].intOr(0), 200);
    EXPECT_NE(ask("invitescore.getNode", {{"node", "1"}})["code"].intOr(0), 200);
    EXPECT_NE(ask("invitescore.getNode", {{"node", "2"}})["code"].intOr(0), 200);
    EXPECT_EQ(ann.player().score, points + 100);
    EXPECT_EQ(ask("invitescore.getLog")["data"]["score"].integerOr(0), 100);
    // The points history shows the reward, as it shows every change of the points.
    const Json newest = ann.ask(CMD::CLIENT_GET_EXCHANGE_SCORE, Query("user.getScoreLog"))["data"]["list"].at(0);
    // A player without a district reads Thai.
    EXPECT_EQ(newest.at(0).text(), QString::fromUtf8("รางวัลกิจกรรม"));
    EXPECT_EQ(newest.at(1).text(), "+100");

    // The newcomer's reward after his games, once.
    for (int hand = 0; hand < 10; ++hand)
        server.handSettled.notify(bob.player(), threeCard, {});
    const Chips before = bob.player().money();
    const auto newReward = [&] {
        return bob.ask(CMD::CLIENT_INV_ACT_BIND_ID_REWARD, Query("invitescore.getNewReward"))["data"]["gold"].integerOr(
            0);
    };
    EXPECT_EQ(newReward(), 20'000);
    EXPECT_EQ(newReward(), 0);
    EXPECT_EQ(bob.player().money(), before + 20'000);
}

TEST_F(Daily, ATopUpTierPaysOnceAndAskedPointsBeyondTheDaysLimitWaitForConsent)
{
    // The ignore key is the player's consent to lose what exceeds the day's limit; it is sent only
    // when given.
    const auto claim = [&](const QString& tier, bool ignore = false) {
        Query query = Query("act.reward").add("actid", 4).add("tid", tier);
        if (ignore)
            query.add("ignore", 1);
        return ann.ask(CMD::CLIENT_ACTIVE_TASK_REWARD, query);
    };
    EXPECT_NE(claim("t1")["code"].intOr(0), 200);
    // One top-up of 10,000 opens four tiers at once, and each is then claimed separately.
    engagement().addTopUp(ann.player(), 10'000);
    EXPECT_EQ(ask("act.getCnt")["data"]["count"].intOr(0), 4);
    EXPECT_EQ(claim("t1")["code"].intOr(0), 200);
    EXPECT_NE(claim("t1")["code"].intOr(0), 200);
    EXPECT_EQ(claim("t2")["code"].intOr(0), 200);
    EXPECT_EQ(claim("t3")["code"].intOr(0), 200);
    const Json capped = claim("t4");
    EXPECT_EQ(capped["code"].intOr(0), Engagement::pointsCap);
    // The reply names the points that still fit: a limit of 2,000 less the 1,850 already earned
    // leaves 150. Nothing is paid until the claim is repeated with consent.
    EXPECT_EQ(capped["data"]["score"].integerOr(0), 2'000 - 1'850);
    const qint64 points = ann.player().score;
    EXPECT_EQ(claim("t4", true)["code"].intOr(0), 200);
    EXPECT_EQ(ann.player().score, points + 150);
    // A tier paid in part counts as claimed; the points cut off by the limit cannot be fetched
    // later.
    EXPECT_NE(claim("t4", true)["code"].intOr(0), 200);
}

} // namespace
} // namespace quorvel::server
