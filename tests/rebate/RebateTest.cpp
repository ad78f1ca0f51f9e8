/*
 * Checks the rebate ladder from its arithmetic up to the dialog a player sees. The plain tests
 * feed hand-built or parsed confs to progressOf, geometryOf and countdownText, and reply bodies to
 * the claim decoder. The fixture tests drive a lobby player against a fake server: a table result
 * or a queued reply sets the ladder, open() shows the dialog, and the test then reads nodes,
 * balances and counts of requests. Replies have to be queued before open(), because opening the
 * dialog is what asks for the ladder.
 */
#include "routes/Rebate.h"
#include "driver/InLobby.h"
#include "features/active/PointsCap.h"
#include "features/rebate/Ladder.h"
#include "server/Player.h"
#include "server/Request.h"
#include "server/Room.h"
#include "wire/Commands.h"

#include <QJsonArray>

namespace quorvel {
namespace {

// Builds a conf without going through JSON. Keys run from 1 in the order given, so conditions
// {100, 200, 400} become stages 1, 2 and 3, with an award of 10 apiece. Nothing is sorted here, so
// callers pass the conditions in rising order.
RebateConf ladder(Chips profit, std::vector<Chips> conditions)
{
    RebateConf conf{.profit = profit};
    for (size_t index = 0; index < conditions.size(); ++index)
        conf.config.push_back({.unikey = int(index) + 1, .condition = conditions[index], .award = 10});
    return conf;
}

TEST(RebateLadder, ProgressAndGeometryByTheStagesReached)
{
    // A profit exactly at a stage reaches it, with nothing yet of the next.
    const LadderProgress atSecond = progressOf(ladder(200, {100, 200, 400}));
    EXPECT_EQ(atSecond.reached, 2);
    // What is needed counts from the profit to the next stage: 400 - 200 = 200.
    EXPECT_EQ(atSecond.need, 200);
    EXPECT_DOUBLE_EQ(atSecond.fraction, 0);
    // Three stages share the bar equally, so two reached and none of the third gives 2/3.
    EXPECT_NEAR(geometryOf(ladder(200, {100, 200, 400})).filled, 2.0 / 3, 1e-9);

    // A profit of 50 is half way to the first stage at 100, so half of the first third is filled.
    // The markers stand at 830/3, 1660/3 and 830.
    const LadderGeometry three = geometryOf(ladder(50, {100, 200, 400}));
    EXPECT_DOUBLE_EQ(three.track, 830);
    EXPECT_NEAR(three.markers[0], 276.67, 0.01);
    EXPECT_NEAR(three.markers[1], 553.33, 0.01);
    EXPECT_DOUBLE_EQ(three.markers[2], 830);
    EXPECT_NEAR(three.filled, 0.5 / 3, 1e-9);

    // Four stages use fixed places instead of equal shares, and the last one, 840, lies past the
    // 830 track.
    const LadderGeometry four = geometryOf(ladder(150, {100, 200, 300, 400}));
    EXPECT_DOUBLE_EQ(four.track, 830);
    EXPECT_EQ(four.markers, (std::vector<double>{140, 380, 610, 840}));
    // 150 is half way from stage 100 to stage 200. The fill is the first marker's 140 plus half of
    // a 230 step, 255 of 830, and does not use the 240 between the first two drawn markers.
    EXPECT_NEAR(four.filled, (140 + 230 * 0.5) / 830, 1e-9);

    // Above the last stage: nothing more needed and a full bar.
    EXPECT_EQ(progressOf(ladder(900, {100, 200})).need, 0);
    EXPECT_DOUBLE_EQ(geometryOf(ladder(900, {100, 200})).filled, 1);
    // A loss, and stages that ask for nothing, give an empty bar rather than 0/0.
    EXPECT_DOUBLE_EQ(geometryOf(ladder(-500, {100})).filled, 0);
    EXPECT_FALSE(geometryOf(ladder(-500, {100})).showsDot());
    // With stages that ask for nothing, the sign of the profit decides: 0 already meets them and
    // gives 1, while -5 gives 0.
    EXPECT_DOUBLE_EQ(progressOf(ladder(0, {0, 0})).fraction, 1);
    EXPECT_DOUBLE_EQ(progressOf(ladder(-5, {0, 0})).fraction, 0);
    EXPECT_TRUE(geometryOf(ladder(0, {})).markers.empty());
}

TEST(RebateLadder, StagesAreSortedByTheirKeyAndTheCountdownReadsDaysThenTime)
{
    // The stages arrive as 3, 1, 2 and one condition is a string, so this covers both the sorting
    // and the lenient reading of numbers. 90061 seconds are 86400 + 3600 + 60 + 1, one of each
    // unit.
    const auto conf = RebateConf::decode(*Json::parse(R"({"profit": 150, "countdown": 90061, "config": [
        {"unikey": 3, "condition": 400}, {"unikey": 1, "condition": 100, "received": true},
        {"unikey": 2, "condition": "200", "award": 30}]})"));
    ASSERT_TRUE(conf);
    ASSERT_EQ(conf->config.size(), 3u);
    EXPECT_EQ(conf->config[0].unikey, 1);
    EXPECT_TRUE(conf->config[0].received);
    EXPECT_EQ(conf->config[1].award, 30);
    // Stage 3 came without an award, which reads as 0 and does not drop the stage.
    EXPECT_EQ(conf->config[2].award, 0);
    EXPECT_EQ(progressOf(*conf).reached, 1);
    EXPECT_EQ(countdownText(conf->countdown, " day"), "1 day 01:01:01");
    // A countdown already past its end shows zeros, not a negative time.
    EXPECT_EQ(countdownText(-3, "d"), "0d 00:00:00");
    EXPECT_FALSE(RebateConf::decode(Json()));

    // Figures past the game's range are taken at its ends, so what is still needed never runs past 64 bits.
    const auto far = RebateConf::decode(*Json::parse(R"({"profit": -9000000000000000000, "config": [
        {"unikey": 1, "condition": 9000000000000000000}]})"));
    // The profit is held at -mostChips and the condition at mostChips, so the distance is twice
    // that. Taken as sent, the difference would be 18 * 10^18, more than a signed 64-bit number
    // holds.
    EXPECT_EQ(progressOf(*far).need, 2 * mostChips);
    EXPECT_DOUBLE_EQ(progressOf(*far).fraction, 0);
}

struct Rebate : InLobby {
    void win(Chips net) { play(GameID::ZJH, 1, net); }
    // Shows the dialog and gives it half a second to appear with its ladder. The fatal assertion
    // returns from this helper alone, so the calling test still runs on after a failure.
    void open()
    {
        services.dialogs.showDialog(routes::RebateView, {.refreshCb = [this] { ++closings; }});
        player.wait(500ms);
        ASSERT_TRUE(player.sees("RebateLayer"));
    }
    // Counts the claims that went out, which tells a repeated claim apart from one whose second
    // payment was merely refused.
    size_t claims() const { return sent(CMD::REBATE_GET_REWARD); }

    int closings = 0;
};

// The same lobby for a player of another district, which changes the texts and pictures on show.
// The override has to be in the type because the district comes from a virtual call.
struct RebateInThai : Rebate {
    QString district() const override { return "Thailand"; }
};

// The markers stand on the ladder's row where its formula puts them; only the bar, its fill and the dot start 10 in.
TEST_F(Rebate, TheMarkersStandWhereTheFormulaPutsThem)
{
    struct Case {
        std::vector<Chips> conditions;
        std::vector<double> markers;
    };
    const std::vector<Case> cases{{{100, 200, 400}, {830.0 / 3, 1660.0 / 3, 830}},
                                  {{100, 200, 300, 400}, {140, 380, 610, 840}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions.size());
        QJsonArray stages;
        for (size_t index = 0; index < c.conditions.size(); ++index)
            stages.append(QJsonObject{{"unikey", int(index) + 1}, {"condition", c.conditions[index]}, {"award", 10}});
        // The profit of 150 passes the first stage in both cases, so the fill has a length and its
        // left edge can be checked.
        server.hall.answerNext(
            CMD::REBATE_INFO,
            {server::jsonPacket(CMD::REBATE_INFO,
                                {{"code", 200}, {"data", QJsonObject{{"profit", 150}, {"config", stages}}}})});
        open();
        for (size_t index = 0; index < c.markers.size(); ++index) {
            const Node marker = player.find(QString("ladderRow/marker%1").arg(index + 1));
            EXPECT_NEAR(marker.position().x(), c.markers[index], 0.01) << "stage " << index + 1;
        }
        EXPECT_NEAR(player.find("ladderRow/imgFill").position().x(), 10, 0.01);
        // The first ladder has to be gone before the next case opens, or the search for ladderRow
        // could find the old row.
        services.dialogs.clearDialog(routes::RebateView);
        player.wait(300ms);
    }
}

TEST_F(Rebate, AStageReachedAtAThreeCardTablePaysItsPointsOnce)
{
    win(15'000);
    open();
    EXPECT_TRUE(player.reads(services.formats.getStringGold(15'000.0)));
    EXPECT_TRUE(player.sees("marker1/ring"));
    EXPECT_FALSE(player.sees("marker2/ring"));
    player.savePicture("rebate-ladder");
    // Read before the first tap, so that the difference afterwards is the claim's payment.
    const qint64 points = player.account().score;
    // The second tap goes through if the marker can still be tapped, imitating an impatient
    // player. One claim sent and 50 points added must hold either way.
    player.tap("marker1");
    if (player.canTap("marker1"))
        player.tap("marker1");
    player.wait(300ms);
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(player.account().score, points + 50);
    ASSERT_TRUE(player.sees("JiangView"));
    player.savePicture("rebate-reward");
    player.tap("Button_close");
    player.wait(300ms);
    EXPECT_TRUE(player.find("marker1/iconPointFinish").isShown());
    EXPECT_FALSE(player.sees("marker1/ring"));
    player.tap("RebateLayer/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("RebateLayer"));
    EXPECT_EQ(closings, 1);
    // Closing both popups must not pay again.
    EXPECT_EQ(player.account().score, points + 50);
}

TEST_F(Rebate, TheEndOfThePeriodAsksOnceForTheNextLadder)
{
    const QJsonObject ending{
        {"profit", 0}, {"countdown", 2}, {"config", QJsonArray{QJsonObject{{"unikey", 1}, {"condition", 100}}}}};
    // Replies are used in the order queued: this one answers the opening, and the empty one below
    // answers the request made when the two seconds run out.
    server.hall.answerNext(CMD::REBATE_INFO, {server::jsonPacket(CMD::REBATE_INFO, {{"code", 200}, {"data", ending}})});
    // The request at the end goes unanswered.
    server.hall.answerNext(CMD::REBATE_INFO, {});
    open();
    EXPECT_TRUE(player.reads("00:00:02"));
    player.wait(3s);
    // One request from opening and one from the end of the period.
    EXPECT_EQ(server.hall.received(CMD::REBATE_INFO).size(), 2u);
    // Not one a second with a new overlay.
    player.wait(5s);
    EXPECT_EQ(server.hall.received(CMD::REBATE_INFO).size(), 2u);
    // Once that ask has given up, the next second asks again, and its answer ends the asking.
    player.wait(12s);
    // The unanswered request is given up somewhere between about 8.5 and 20.5 seconds after
    // opening, the moments of the checks before and after this wait.
    EXPECT_EQ(server.hall.received(CMD::REBATE_INFO).size(), 3u);
    player.wait(20s);
    EXPECT_EQ(server.hall.received(CMD::REBATE_INFO).size(), 3u);
}

TEST_F(RebateInThai, ReadsTheLadderInThaiAndAtTheHundredsTableToo)
{
    win(15'000);
    play(GameID::Hundred, 1, 100'000);
    open();
    // Both tables count towards one profit: 15,000 + 100,000 = 115,000. That reaches the second
    // stage, which 15,000 alone did not.
    EXPECT_TRUE(player.reads(services.formats.getStringGold(115'000.0)));
    EXPECT_TRUE(player.reads(player.text("rebate_base_info3")));
    EXPECT_TRUE(player.sees("marker2/ring"));
    player.savePicture("rebate-ladder-th");
    player.tap("marker1");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("JiangView"));
    player.savePicture("rebate-reward-th");
}

TEST(PointsClaims, ReadPaidCapOrRefusalByTheirCode)
{
    // Text that fails to parse becomes an empty Json, which would then be refused for having no
    // code.
    const auto json = [](const QByteArray& text) { return Json::parse(text).value_or(Json()); };
    using Claim = PointsClaim<RebatePaid>;
    // The code picks which member is filled: 200 gives paid, 1005 gives capLeft and another whole
    // number gives msg. Negative or missing amounts count as 0, while a missing or fractional code
    // makes the whole reply unreadable.
    const struct {
        QByteArray reply;
        std::optional<Claim> claim;
    } cases[] = {
        {R"({"code": 200, "data": {"award": 500}})", Claim{.paid = RebatePaid{500}}},
        {R"({"code": 200, "data": {"award": -500}})", Claim{.paid = RebatePaid{0}}},
        {R"({"code": 200})", Claim{.paid = RebatePaid{0}}},
        {R"({"code": 1005, "data": {"score": "120"}})", Claim{.capLeft = 120}},
        {R"({"code": 1005, "data": {"score": -3}})", Claim{.capLeft = 0}},
        {R"({"code": 1005})", Claim{.capLeft = 0}},
        {R"({"code": 301, "msg": "Not yet"})", Claim{.msg = "Not yet"}},
        {R"({"code": 301, "msg": ")" + QByteArray(10'000, 'm') + R"("})", Claim{.msg = QString(Claim::msgLimit, 'm')}},
        {R"({"code": 200.5})", std::nullopt},
        {R"({"msg": "paid"})", std::nullopt},
    };
    // The failure text quotes 80 bytes of the reply, since one case carries a message of 10,000
    // characters.
    for (const auto& [reply, claim] : cases)
        EXPECT_EQ(Claim::decodeReply(json(reply)), claim) << reply.left(80).toStdString();
}

} // namespace
} // namespace quorvel
