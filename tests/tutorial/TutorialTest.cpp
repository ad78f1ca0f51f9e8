/*
 * Plays the scripted tutorial hand from the player's side, by taps and waits, and checks the
 * table, the reward claim and the end panel as it goes. The free helpers find the running scene,
 * wait for a control and play the whole hand; the `Tutorial` fixture wraps them for its own
 * player, and one test uses them on players it builds itself. The other seats and the server's
 * replies move while a test waits, so the lengths of the waits are part of what is tested. Two
 * tests do without the tutorial scene: one sends claims directly, the other steps the guide alone.
 * The picture tests repeat the hand for several districts and window sizes and measure where the
 * hints lie.
 */
#include "server/Tutorial.h"
#include "driver/Player.h"
#include "features/tutorial/GuideEndView.h"
#include "features/tutorial/GuideScene.h"
#include "routes/Scenes.h"
#include "server/SignIn.h"
#include "wire/Common.pb.h"
#include "wire/common_php.pb.h"

namespace quorvel {
namespace {

// Empty when the running scene is of another type, so callers can test the result to learn whether
// the tutorial is on stage. The pointer does not keep the scene: once the table is replaced it
// turns empty.
Weak<GuideScene> guideScene(const Player& player)
{
    return player.services().stage.runningScene().as<GuideScene>();
}

// Needs the tutorial scene to be running, since the scene is used without a check.
void tapTable(Player& player)
{
    player.tap(guideScene(player)->layout());
}

// Waits, a little at a time, until the control itself takes taps.
void awaitArmed(Player& player, const QString& path, Millis patience = 10s)
{
    // The control must exist, be enabled for touch and be reachable by a tap. It is looked up
    // afresh on each call, because it may not exist yet when the waiting starts.
    const auto armed = [&] {
        const Node control = player.find(path);
        return control && control.isTouchEnabled() && player.canTap(control);
    };
    // The state is checked before each wait, so a control that is already armed costs no time.
    // With the default 10 s that makes at most 200 waits of 50 ms. When patience runs out this
    // returns without failing the test; what the caller does next has to show it.
    for (Millis waited{0}; waited < patience && !armed(); waited += 50ms)
        player.wait(50ms);
}

void tapWhenArmed(Player& player, const QString& path)
{
    awaitArmed(player, path);
    player.tap(path);
}

using HintCheck = std::function<void(const char* moment)>;

// Plays the hand from its first hint by tapping only what the hand points at, picturing each hint when asked and
// handing each moment to `check`.
void playHand(Player& player, const QString& pictures = {}, const HintCheck& check = {})
{
    // Each picture also fails the test on a text that overflows its box.
    const auto took = [&](const char* picture) {
        // With `pictures` "tutorial-USA-1280x720" the first file is named
        // "tutorial-USA-1280x720-01-start". The picture comes before the check, so it exists even
        // when the check fails.
        if (!pictures.isEmpty())
            player.savePicture(pictures + "-" + picture);
        if (check)
            check(picture);
    };
    // The picture is taken before the tap and so shows the hint for the control about to be
    // tapped, not the result of the tap.
    const auto take = [&](const char* path, const char* picture) {
        awaitArmed(player, path);
        // The hint shows a moment after its control is armed.
        player.wait(300ms);
        took(picture);
        player.tap(path);
    };
    player.wait(1s);
    // Three taps on the hand lead from step 1 to step 4; from there on the table itself has to be
    // tapped.
    for (const char* picture : {"01-start", "02-stakes", "03-rounds"}) {
        took(picture);
        player.tap("guideHand");
    }
    took("04-deal");
    tapTable(player);
    player.wait(2s);
    took("05-dealt");
    take("Panel_game_btn/Button_genzhu", "06-call");
    take("Button_kanpai", "07-see");
    take("Panel_game_btn/Button_jiazhu", "08-raise");
    take("Panel_game_add/Button_10", "09-top-raise");
    take("Panel_game_btn/Button_bipai", "10-compare");
    take("Panel_bipai/Button_player5", "11-target");
    // No tap is needed here: the wait lets the comparison that the last tap began come into view.
    // The moments named "11-target" and "11-compare" share a number but are two pictures.
    player.wait(700ms);
    took("11-compare");
    // The names of the moments are also read by the checks: `expectHintClear` makes an exception
    // for a name that ends in "target", and the picture test compares a text at "12-follow-all".
    // Renaming one here means changing it there as well.
    take("Panel_other/Image_allGen", "12-follow-all");
    // The eighth round ends 2.2 s after the tap and the win comes 1.5 s later.
    player.wait(2600ms);
    took("13-showdown");
    // 2.6 s and 1.4 s make 4.0 s after the tap, which is 0.3 s past the win at 2.2 + 1.5 = 3.7 s.
    // Waits that a caller adds count from there.
    player.wait(1400ms);
    took("14-win");
}

// Shared by all the tests here. Its `tapTable`, `tapWhenArmed` and `playHand` hide the free
// functions of the same names, which is why those are called with `quorvel::` in front. The
// members act on the fixture's own player; another player, or pictures and a check, need the free
// ones.
struct Tutorial : Journey {
    Weak<GuideScene> scene() const { return guideScene(player); }

    // Returns the scene as it stands after the switch, empty if the tutorial did not come up, so a
    // test can stop there by asserting on the result.
    Weak<GuideScene> enter()
    {
        player.services().app.enterScene(routes::GuideScene);
        return scene();
    }

    // Leaves the player signed in with `newguide` still false, the state in which the end of the
    // hand claims the reward. Tests of a rewarded player sign in as a guest and set the flag
    // themselves before entering.
    void newcomer()
    {
        player.startAtLogin();
        player.tap("btnGuess");
        player.wait(1s);
    }

    // -1 stands for "no tutorial scene". `pot()` has no such fallback and may be called only while
    // the scene runs.
    int step() const { return scene() ? scene()->guide().step() : -1; }
    Chips pot() const { return scene()->pot(); }
    QString potLabel() const { return player.textOf("Panel_table_info/Label_zongfen"); }
    void tapTable() { quorvel::tapTable(player); }
    void tapWhenArmed(const QString& path) { quorvel::tapWhenArmed(player, path); }
    void playHand() { quorvel::playHand(player); }
};

TEST_F(Tutorial, AFirstTimePlayerWinsTheScriptedHandByTapsAndIsRewardedOnce)
{
    newcomer();
    ASSERT_FALSE(player.services().userInfo.newguide);
    const Chips before = player.account().money();
    ASSERT_TRUE(enter());
    EXPECT_EQ(pot(), 4'000);
    EXPECT_EQ(potLabel(), "4,000");

    // Only the hand leads through the first steps: the table does nothing until step 4.
    player.wait(1s);
    tapTable();
    EXPECT_EQ(step(), 1);
    for (int expected = 2; expected <= 4; ++expected) {
        player.tap("guideHand");
        EXPECT_EQ(step(), expected);
    }
    EXPECT_TRUE(player.sees("Guide_img_tip3"));
    // The second tap must change nothing: two taps at step 4 lead to step 5, not 6.
    tapTable();
    tapTable();
    EXPECT_EQ(step(), 5);
    // Covers the deal and the bets before the player's turn, which take the pot from 4,000 to
    // 6,000. The player's own call then adds 1,000 and makes 7,000.
    player.wait(6s);
    EXPECT_EQ(pot(), 6'000);
    EXPECT_EQ(step(), 6);
    // Nothing but the armed control takes a tap.
    for (const char* other : {"Panel_game_btn/Button_qipai", "Panel_game_btn/Button_bipai",
                              "Panel_game_btn/Button_jiazhu", "Button_kanpai"})
        EXPECT_FALSE(player.canTap(other)) << other;

    tapWhenArmed("Panel_game_btn/Button_genzhu");
    EXPECT_EQ(pot(), 7'000);
    player.wait(4s);
    EXPECT_EQ(pot(), 22'000);
    EXPECT_EQ(step(), 7);
    tapWhenArmed("Button_kanpai");
    // Seeing the cards changes the price of a call, and the button has to show the new one before
    // the next tap.
    EXPECT_EQ(player.find<Button>("Panel_game_btn/Button_genzhu").get("detail").toString(), "10K");
    tapWhenArmed("Panel_game_btn/Button_jiazhu");
    // Two steps since the 7 above: seeing the cards led to 8, opening the raise to 9.
    EXPECT_EQ(step(), 9);
    for (const char* spent : {"Panel_game_add/Button_3", "Panel_game_add/Button_5", "Panel_game_add/Button_8"})
        EXPECT_FALSE(player.canTap(spent)) << spent;
    // The player's raise adds 16,000 to 22,000 at once; the other seats bring the pot to 62,000
    // during the wait.
    tapWhenArmed("Panel_game_add/Button_10");
    EXPECT_EQ(pot(), 38'000);
    player.wait(5s);
    EXPECT_EQ(pot(), 62'000);
    EXPECT_EQ(step(), 10);
    tapWhenArmed("Panel_game_btn/Button_bipai");
    // Gives the choice of seats time to open. A button that is not up yet cannot be tapped either,
    // so checking at once would not show that seat 2 is locked.
    player.wait(300ms);
    EXPECT_FALSE(player.canTap("Panel_bipai/Button_player2"));
    tapWhenArmed("Panel_bipai/Button_player5");
    EXPECT_EQ(pot(), 78'000);
    // The quickest tap on follow-all still comes after seat 2's bet.
    tapWhenArmed("Panel_other/Image_allGen");
    // 32,000 more than after the comparison. It is read with no wait after the tap, so seat 2's
    // bet must already be in the pot.
    EXPECT_EQ(pot(), 110'000);
    EXPECT_TRUE(player.find<CheckBox>("Panel_other/Image_allGen/CheckBox_allGen").isChecked());
    // 2.3 s is just past the end of the eighth round at 2.2 s and well before the win at 3.7 s, so
    // the pot is read while it is full.
    player.wait(2300ms);
    EXPECT_EQ(pot(), 238'000);
    EXPECT_EQ(potLabel(), "238,000");
    EXPECT_EQ(scene()->round(), 8);
    EXPECT_FALSE(scene()->isDriving());
    // The four balances and the pot must account for the same chips: 993,000 + 905,000 + 978,000 +
    // 886,000 = 3,762,000, and with the 238,000 in the pot that makes 4,000,000.
    EXPECT_EQ(scene()->moneyOf(1), 993'000);
    EXPECT_EQ(scene()->moneyOf(2), 905'000);
    EXPECT_EQ(scene()->moneyOf(5), 978'000);
    EXPECT_EQ(scene()->moneyOf(3), 886'000);

    // 3.9 s after the tap, so the win at 3.7 s has emptied the pot.
    player.wait(1600ms);
    EXPECT_EQ(potLabel(), "0");
    EXPECT_TRUE(player.reads("+" + player.services().formats.getStringGold(209'700)));
    player.wait(1s);
    ASSERT_TRUE(scene()->endView());
    EXPECT_EQ(scene()->endView()->id(), EndKind::Reward);
    EXPECT_TRUE(player.services().userInfo.newguide);
    // The toast writes the plain number, and the toast alone tells the amount: the panel leaves it out.
    EXPECT_TRUE(player.reads(player.text("get_chips", QString::number(server::Tutorial::reward))));
    EXPECT_FALSE(player.reads("+" + player.services().formats.number_format(Chips(server::Tutorial::reward))));
    EXPECT_TRUE(player.sees("coinRain"));
    EXPECT_EQ(player.account().money(), before + server::Tutorial::reward);
    // The count is taken again after the replay and must still be 1, which shows that the replay
    // sends no claim.
    EXPECT_EQ(server.hall.received(CMD::SERVER_GUIDE).size(), 1U);
    EXPECT_EQ(server.hall.received(CMD::SERVER_GUIDE).front().readPb(), "scmd=43&act=user.newguide");
    // No popup covers the panel: its ways on take a tap at once. The own seat keeps the balance of the hand played
    // for show, also once the server has reported the real one.
    EXPECT_FALSE(player.sees("JiangView"));
    EXPECT_TRUE(player.canTap("Button_game"));
    player.wait(100ms);
    EXPECT_EQ(scene()->moneyOf(3), 886'000);
    EXPECT_EQ(player.textOf("seat_3/layer_name/jifen"), player.services().formats.getStringGold(886'000));

    // A replay starts again at step 1, asks for nothing and ends with the replay panel.
    player.tap("Panel_7");
    EXPECT_FALSE(player.sees("coinRain"));
    player.wait(1s);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(pot(), 4'000);
    playHand();
    player.wait(3s);
    ASSERT_TRUE(scene()->endView());
    EXPECT_EQ(scene()->endView()->id(), EndKind::NoReward);
    EXPECT_EQ(server.hall.received(CMD::SERVER_GUIDE).size(), 1U);
    EXPECT_EQ(player.account().money(), before + server::Tutorial::reward);
    EXPECT_EQ(scene()->moneyOf(3), 886'000);
    EXPECT_FALSE(player.sees("JiangView"));
}

// What each step points at answers: the words that the ring goes round, the spot under the fingertip, the own cards
// that seeing is about, and the head of the seat to compare with.
TEST_F(Tutorial, WhatEachStepPointsAtAnswersItsTap)
{
    newcomer();
    ASSERT_TRUE(enter());
    player.wait(1s);
    player.tap("guideHand");
    // The order matters: after the tap on the hand the guide stands at step 2, the first line
    // answers step 2 and the second step 3, which gives 4.
    for (const char* line : {"Panel_table_info/Label_beishu", "Panel_table_info/Label_lunshu"})
        player.tapAt(player.find(line).boundsInScene().center());
    EXPECT_EQ(step(), 4);
    tapTable();
    // The pointer's own origin is the fingertip. It is worked out at the moment of the tap,
    // because the pointer moves from control to control.
    const auto fingertip = [this] { return player.find("guidePointer").toScene({}); };
    awaitArmed(player, "Panel_game_btn/Button_genzhu");
    player.wait(300ms);
    player.tapAt(fingertip());
    EXPECT_EQ(pot(), 7'000);

    awaitArmed(player, "Button_kanpai");
    player.wait(300ms);
    // The own cards are told from the other seats' by their scale of 1; the last one found is
    // used. If the cards were drawn at another scale, none would be found and the assertion below
    // would stop the test.
    Node ownCard;
    for (const Node& card : player.find("layer_top").children()) {
        if (card.isShown() && card.scale() == 1)
            ownCard = card;
    }
    ASSERT_TRUE(ownCard);
    player.tap(ownCard);
    EXPECT_EQ(step(), 8);
    tapWhenArmed("Panel_game_btn/Button_jiazhu");
    tapWhenArmed("Panel_game_add/Button_10");
    tapWhenArmed("Panel_game_btn/Button_bipai");
    awaitArmed(player, "Panel_bipai/Button_player5");
    player.wait(300ms);
    // Beside the ring, which answers as well.
    const Node head = player.find("seat_5/head");
    // Halfway across the head and a tenth of the way along its height, so near the edge rather
    // than at the middle.
    player.tapAt(head.toScene({head.width() / 2, head.height() * 0.1}));
    EXPECT_EQ(pot(), 78'000);
}

TEST_F(Tutorial, TheRewardIsPaidOncePerAccountAndTheSignInSaysSo)
{
    newcomer();
    server::Player& account = player.account();
    const Chips before = account.money();
    // A reference to the server's own list, so the later size checks see entries added after this
    // line. Before `::` the name `server` means the namespace, before a dot the running server
    // object.
    const auto& ledger = server.module<server::Tutorial>().ledger();
    ASSERT_TRUE(enter());
    playHand();
    player.wait(3s);
    EXPECT_EQ(account.money(), before + server::Tutorial::reward);
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].uid, account.uid);
    EXPECT_EQ(ledger[0].amount, server::Tutorial::reward);

    // The sign-in reply now reads as rewarded, and a second claim pays nothing.
    QJsonObject signIn;
    // Asks the server module directly what it would add to a sign-in reply, without signing in
    // again.
    server.module<server::SignIn>().replying.notify(account, signIn);
    EXPECT_EQ(signIn["newguide"].toInt(), 1);
    Lifetime asking;
    // Sent past the tutorial scene, which would not ask again for a rewarded player. So it is the
    // server's own check that has to refuse the second payment.
    Waiting claim(player.services(), asking.owner());
    std::optional<Chips> granted;
    claim.change<common_php_pb::Newguide>(CMD::SERVER_GUIDE, Query("user.newguide"),
                                          [&](const common_php_pb::Newguide& reply) { granted = reply.gold(); },
                                          {.hold = Held::none()});
    player.wait(100ms);
    // An optional tells a reply of 0 from no reply at all: without an answer `granted` would stay
    // empty and this would fail.
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(ledger.size(), 1U);
    EXPECT_EQ(account.money(), before + server::Tutorial::reward);
}

TEST_F(Tutorial, TwoClaimsSentAtOncePayOnce)
{
    player.signInAsGuest();
    server::Player& account = player.account();
    const Chips before = account.money();
    Lifetime asking;
    std::vector<Chips> granted;
    // Each `Waiting` is held by pointer so that it keeps its address when the vector grows while
    // the first claim is still open.
    std::vector<std::unique_ptr<Waiting>> claims;
    for (int i = 0; i < 2; ++i) {
        claims.push_back(std::make_unique<Waiting>(player.services(), asking.owner()));
        // Both claims go out before any time passes, so the second is sent before the first has
        // been answered.
        claims.back()->change<common_php_pb::Newguide>(
            CMD::SERVER_GUIDE, Query().add("scmd", 43).add("act", "user.newguide"),
            [&](const common_php_pb::Newguide& reply) { granted.push_back(reply.gold()); }, {.hold = Held::none()});
    }
    player.wait(100ms);
    EXPECT_EQ(server.hall.received(CMD::SERVER_GUIDE).size(), 2U);
    // The order counts too: the first reply carries the reward and the second carries 0, while the
    // ledger has one entry.
    EXPECT_EQ(granted, (std::vector<Chips>{server::Tutorial::reward, 0}));
    EXPECT_EQ(server.module<server::Tutorial>().ledger().size(), 1U);
    EXPECT_EQ(account.money(), before + server::Tutorial::reward);
}

TEST_F(Tutorial, WithoutAReplyTheFirstTimePlayerStillGetsThePanelAndALateRewardStillCounts)
{
    newcomer();
    ASSERT_TRUE(enter());
    // The empty answer makes the server stay silent on the next claim. It has to be queued before
    // the hand ends, as that is when the claim is sent.
    server.hall.answerNext(CMD::SERVER_GUIDE, {});
    playHand();
    player.wait(3s);
    EXPECT_FALSE(scene()->endView());
    // After 3 s the scene is still waiting for the reply; 20 s more outlast its patience, and the
    // panel comes without a reward.
    player.wait(20s);
    ASSERT_TRUE(scene()->endView());
    EXPECT_EQ(scene()->endView()->id(), EndKind::NoReward);

    common_php_pb::Newguide late;
    late.set_gold(5'000);
    // Nobody is waiting for this reply any more, yet it must still set the flag and show the
    // toast, and must not open a second panel. The amount reads "5000", without a separator.
    server.hall.send(Packet(CMD::SERVER_GUIDE, late));
    player.wait(100ms);
    EXPECT_TRUE(player.services().userInfo.newguide);
    EXPECT_TRUE(player.reads(player.text("get_chips", "5000")));
    EXPECT_EQ(player.allInSight("GuideEndView").size(), 1U);
}

TEST_F(Tutorial, ARefusalNothingGrantedOrNoConnectionEndsWithThePanelAtOnce)
{
    enum class End { NothingGranted, Refused, NoConnection };
    for (const End end : {End::NothingGranted, End::Refused, End::NoConnection}) {
        SCOPED_TRACE(int(end));
        // Each ending gets its own clock, server and player, so no flag, balance or count carries
        // over from the one before. The clock is declared first because the other two are built on
        // it, and it is destroyed last.
        struct {
            ManualClock clock;
            server::Server server{clock};
            Player player{clock, server};
        } journey;
        journey.player.startAtLogin();
        journey.player.tap("btnGuess");
        journey.player.wait(1s);
        common_php_pb::Newguide none;
        none.set_gold(0);
        if (end != End::NoConnection)
            journey.server.hall.answerNext(
                CMD::SERVER_GUIDE, {end == End::NothingGranted ? Packet(CMD::SERVER_GUIDE, none)
                                                               : server::Request::failureReply(CMD::SERVER_GUIDE, {})});
        journey.player.services().app.enterScene(routes::GuideScene);
        const auto scene = journey.player.services().stage.runningScene().as<GuideScene>();
        ASSERT_TRUE(scene);
        // The fixture's `playHand()` would play for the fixture's own player, which is not the one
        // on this table.
        quorvel::playHand(journey.player);
        if (end == End::NoConnection) {
            // The line is cut after the hand but before the claim, so the server must have
            // received none. A silent server is waited for beyond 3 s; here the panel has to be up
            // within them.
            socketOf(journey.player.services()).ExitSocket();
            journey.player.services().userInfo.isConnect = false;
        }
        journey.player.wait(3s);
        ASSERT_TRUE(scene->endView());
        EXPECT_EQ(scene->endView()->id(), EndKind::NoReward);
        EXPECT_FALSE(journey.player.services().userInfo.newguide);
        EXPECT_EQ(journey.server.hall.received(CMD::SERVER_GUIDE).size(), end == End::NoConnection ? 0U : 1U);
        // And it leads on.
        journey.player.tap("Panel_7");
        journey.player.wait(1s);
        // The old table is gone and a new tutorial scene has taken its place, so the tap replayed
        // the hand.
        EXPECT_FALSE(scene);
        EXPECT_TRUE(journey.player.services().stage.runningScene().as<GuideScene>());
    }
}

TEST_F(Tutorial, ARewardedPlayerMayLeaveAtAnyStepAndNoBotPlaysOnAGoneTable)
{
    player.signInAsGuest();
    player.services().userInfo.newguide = true;
    ASSERT_TRUE(enter());
    player.wait(1s);
    for (int i = 0; i < 3; ++i)
        player.tap("guideHand");
    tapTable();
    // Stops in the middle of the other seats' play, with moves still to come, so that leaving has
    // something to interrupt.
    player.wait(3500ms);
    ASSERT_TRUE(scene()->isDriving());
    player.pressBack();
    EXPECT_TRUE(player.services().isInLobby());
    // Long enough for moves that were still due to come up after the table has gone. They must
    // neither touch it nor bring the player back.
    player.wait(10s);
    EXPECT_TRUE(player.services().isInLobby());

    ASSERT_TRUE(enter());
    player.wait(1s);
    player.tap("Button_xiala");
    EXPECT_TRUE(player.services().isInLobby());
}

// The end panel's play-now asks for a classic table at the first stake at each tap, with nothing held between taps;
// the table's own reply is what leaves.
TEST_F(Tutorial, PlayNowAsksForAClassicTableAgainOnceTheLastEntryHasEnded)
{
    player.signInAsGuest();
    player.services().userInfo.newguide = true;
    ASSERT_TRUE(enter());
    playHand();
    player.wait(3s);
    ASSERT_TRUE(scene()->endView());
    EXPECT_EQ(scene()->endView()->id(), EndKind::NoReward);
    EXPECT_TRUE(server.hall.received(CMD::SERVER_GUIDE).empty());
    // Requests from before this point are set aside, so the count and the loop below look at the
    // two taps alone.
    const size_t before = server.hall.received(CMD::CLIENT_COMM_USER_LOGIN_ROOM).size();
    // Two silent answers, one for each tap; a real reply to either would leave the scene.
    server.hall.answerNext(CMD::CLIENT_COMM_USER_LOGIN_ROOM, {});
    server.hall.answerNext(CMD::CLIENT_COMM_USER_LOGIN_ROOM, {});
    player.tap("Button_game");
    player.wait(100ms);
    // While the entry waits, its overlay takes the taps; once it has ended, a tap asks again.
    EXPECT_FALSE(player.canTap("Button_game"));
    player.wait(Functions::entryPatience + 300ms);
    ASSERT_TRUE(player.canTap("Button_game"));
    player.tap("Button_game");
    player.wait(100ms);
    const auto asked = server.hall.received(CMD::CLIENT_COMM_USER_LOGIN_ROOM);
    ASSERT_EQ(asked.size(), before + 2);
    for (size_t index = before; index < asked.size(); ++index) {
        const auto room = asked[index].read<Common_pb::CommLoginRoom>();
        ASSERT_TRUE(room);
        EXPECT_EQ((std::array{room->gameid(), room->subgameid(), room->level()}), (std::array{3001, 1, 1}));
    }
}

TEST_F(Tutorial, ANewcomerCannotLeaveBeforeTheEndAndTheFollowAllBoxWaitsForItsStep)
{
    newcomer();
    ASSERT_TRUE(enter());
    player.wait(1s);
    player.pressBack();
    player.tap("Button_xiala");
    // Neither the back key nor the button left the table. For a rewarded player both lead to the
    // lobby.
    ASSERT_TRUE(scene());
    for (int i = 0; i < 3; ++i)
        player.tap("guideHand");
    tapTable();
    player.wait(3s);
    // The box itself is tapped, not the panel around it, since it could take a tap of its own
    // before its step comes.
    const CheckBox box = player.find<CheckBox>("Panel_other/Image_allGen/CheckBox_allGen");
    player.tap(box);
    EXPECT_FALSE(box.isChecked());
}

TEST_F(Tutorial, WhileItWaitsForThePlayerTheOwnRingWarnsOnceAndStopsShortOfItsEnd)
{
    newcomer();
    ASSERT_TRUE(enter());
    player.wait(1s);
    for (int i = 0; i < 3; ++i)
        player.tap("guideHand");
    tapTable();
    awaitArmed(player, "Panel_game_btn/Button_genzhu");
    ASSERT_EQ(step(), 6);
    const Weak<PlayerBase> own(dynamic_cast<PlayerBase*>(player.find("seat_3").view()));
    ASSERT_TRUE(own && own->Progress());
    // Sounds from before the player's turn are dropped, so the count below covers the waiting
    // alone.
    player.device.speaker.effects.clear();

    player.wait(16s);
    ASSERT_TRUE(own->Progress());
    // The ring must have stopped above zero by now. The value has to be exactly the same a minute
    // later, which a ring still creeping on would fail.
    const double frozen = own->Progress()->percent();
    EXPECT_GT(frozen, 0);
    player.wait(60s);
    ASSERT_TRUE(own->Progress());
    EXPECT_EQ(own->Progress()->percent(), frozen);
    EXPECT_EQ(player.device.speaker.effects.count("sound_time"), 1);
    // The guide waits without limit: after 76 s no move has been made for the player, and the
    // control still answers.
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(pot(), 6'000);
    EXPECT_TRUE(player.sees("guidePointer"));
    EXPECT_TRUE(player.canTap("Panel_game_btn/Button_genzhu"));
}

TEST_F(Tutorial, OnlyTheNextStepIsTaken)
{
    player.openEmptyScene();
    std::vector<int> shown;
    // Run without a table. The callback notes each step that is shown, so a refused step can be
    // seen to show no hint.
    TutorialSteps guide(player.services().log, [&](const Hint& hint) { shown.push_back(hint.step); });
    EXPECT_FALSE(guide.next(3));
    EXPECT_TRUE(guide.next(1));
    // Step 3 is refused at the start and again after step 1, because 2 has to come between.
    EXPECT_FALSE(guide.next(3));
    EXPECT_EQ(guide.step(), 1);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(getNextdata(5).handshow, false);
    EXPECT_EQ(getNextdata(12).time, 2s);
}

// What the pointing animation draws, in the scene: the hand above its fingertip, unturned, at its configured size.
Rect drawnHand(const Node& pointer)
{
    // With 68 the box runs from -28.56 to 39.44 across and from 1.36 to 80.24 along the other
    // axis, measured from the fingertip. These figures are copied from the drawing, so a change
    // there has to be made here too.
    constexpr double size = 68;
    return QPolygonF({pointer.toScene({-0.42 * size, 0.02 * size}), pointer.toScene({0.58 * size, 0.02 * size}),
                      pointer.toScene({0.58 * size, 1.18 * size}), pointer.toScene({-0.42 * size, 1.18 * size})})
        .boundingRect();
}

std::string corners(const Rect& rect)
{
    return QString("(%1, %2)-(%3, %4)")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom())
        .toStdString();
}

// Where a label's words stand in its box, in the scene.
Rect wordsOf(const Player& player, const QString& path)
{
    // The box of a label can be wider than its words, and a hand over the empty margin does no
    // harm. The words are taken to stand in the middle of the box, with `textSize` used in scene
    // units as it is.
    const Label label = player.find<Label>(path);
    Rect words({}, label.textSize());
    words.moveCenter(label.boundsInScene().center());
    return words;
}

// Nothing of a hint covers a seat's head or plate, the tip stays clear of the hand, and the hand lies beside the pot's
// lines and the control it points at rather than over them.
void expectHintClear(const Player& player, const char* moment)
{
    // Moments without a hint on screen pass unchecked, so this can be called at every moment of
    // the hand.
    const Node overlay = player.find("guideHint");
    if (!overlay || !overlay.isShown())
        return;
    std::vector<std::pair<QString, Rect>> covered;
    for (const int seat : {1, 2, 3, 5}) {
        for (const char* part : {"head", "layer_name"})
            covered.emplace_back(QString("seat_%1/%2").arg(seat).arg(part),
                                 player.find(QString("seat_%1/%2").arg(seat).arg(part)).boundsInScene());
    }
    Node tip;
    for (const Node& child : overlay.children()) {
        if (child.name().startsWith("Guide_img_tip"))
            tip = child;
    }
    const Node pointer = player.find("guidePointer");
    const bool pointing = pointer && pointer.isShown();
    const Rect hand = pointing ? drawnHand(pointer) : Rect();
    // Nor does the tip lie on the pot, wherever its chips may land, on a card, or on a control that is in sight.
    if (tip) {
        std::vector<std::pair<QString, Rect>> beneath;
        for (const char* line : {"Panel_table_info/Label_zongfen", "Panel_table_info/Image_27",
                                 "Panel_table_info/Label_beishu", "Panel_table_info/Label_lunshu"})
            beneath.emplace_back(line, player.find(line).boundsInScene());
        const Node layout = player.services().stage.runningScene().as<GuideScene>()->layout();
        const std::vector<Node> chips = player.allInSight("JettonSprite");
        // The size of a chip is read from one in sight; while there is none, the landing area is
        // not checked.
        if (!chips.empty()) {
            // A chip is a picture around the point it lands on.
            const Size half = chips.front().children().front().size() / 2;
            // Chips land up to 100 across and 50 up or down from (640, 350), widened by half a
            // chip. A 40 by 40 chip gives 520 to 760 and 280 to 420. The mapping to the scene can
            // swap the corners, which `normalized()` puts right.
            const Rect landing(QPointF(640 - 100 - half.width(), 350 - 50 - half.height()),
                               QPointF(640 + 100 + half.width(), 350 + 50 + half.height()));
            beneath.emplace_back(
                "the pot's chips",
                QRectF(layout.toScene(landing.topLeft()), layout.toScene(landing.bottomRight())).normalized());
        }
        for (const Node& card : player.find("layer_top").children()) {
            if (card.isShown())
                beneath.emplace_back("a card", card.boundsInScene());
        }
        for (const char* bar : {"Panel_game_btn", "Panel_other", "Panel_game_add"}) {
            for (const Node& control : player.find(bar).children()) {
                if (control.isShown())
                    beneath.emplace_back(QString(bar) + "/" + control.name(), control.boundsInScene());
            }
        }
        if (const Node see = player.find("Button_kanpai"); see && see.isShown())
            beneath.emplace_back("Button_kanpai", see.boundsInScene());
        for (const auto& [name, bounds] : beneath) {
            EXPECT_FALSE(tip.boundsInScene().intersects(bounds))
                << moment << ": the tip " << corners(tip.boundsInScene()) << " over " << name.toStdString() << " "
                << corners(bounds);
        }
    }
    for (const auto& [name, bounds] : covered) {
        if (tip) {
            EXPECT_FALSE(tip.boundsInScene().intersects(bounds))
                << moment << ": the tip " << corners(tip.boundsInScene()) << " over " << name.toStdString() << " "
                << corners(bounds);
        }
        // At "11-target" the hand points at a seat's head and has to lie on it. The tip gets no
        // such exception.
        if (pointing && !QString(moment).endsWith("target")) {
            EXPECT_FALSE(hand.intersects(bounds)) << moment << ": the hand over " << name.toStdString();
        }
    }
    if (!pointing)
        return;
    if (tip) {
        EXPECT_FALSE(tip.boundsInScene().intersects(hand)) << moment << ": the hand over its tip";
    }
    for (const char* line :
         {"Panel_table_info/Label_des", "Panel_table_info/Label_beishu", "Panel_table_info/Label_lunshu"})
        EXPECT_FALSE(hand.intersects(wordsOf(player, line))) << moment << ": the hand over " << line;
    // A pointer that hangs under something other than the overlay hangs under the control it
    // points at, so its parent gives the area to keep free.
    if (pointer.parent() != overlay && !QString(moment).endsWith("target")) {
        EXPECT_FALSE(hand.intersects(pointer.parent().boundsInScene())) << moment << ": the hand over its control";
    }
}

// The same fixture, run once for each pair of district and window size.
struct TutorialPictures : Tutorial, ::testing::WithParamInterface<std::tuple<const char*, QSize>> {};

TEST_P(TutorialPictures, EveryStepReadsWellAndPointsAtItsControl)
{
    const auto [district, frame] = GetParam();
    // The window gets its size before the first scene is built, so everything is laid out for it
    // from the start.
    player.resizeWindow(frame);
    player.startAtLogin(district);
    player.tap("btnGuess");
    player.wait(1s);
    ASSERT_TRUE(enter());
    const QString name = QString("tutorial-%1-%2x%3").arg(district).arg(frame.width()).arg(frame.height());
    quorvel::playHand(player, name, [this](const char* moment) {
        expectHintClear(player, moment);
        // The tip names the box as the box itself reads.
        if (QString(moment) == "12-follow-all") {
            EXPECT_EQ(player.textOf("Guide_img_tip7/Label_title"), player.services().texts("zjh_auto_follow"));
        }
    });
    // The own seat stands whole on the screen.
    const Rect screen = player.find("Panel_kanpai").boundsInScene();
    EXPECT_TRUE(screen.contains(player.find("seat_3/layer_name").boundsInScene()));
    // The end panel must be up and the toast still in sight, as both are measured below.
    player.wait(1500ms);
    player.savePicture(name + "-15-end");
    ASSERT_TRUE(scene()->endView());
    // The reward's toast stands above the end panel's title, and nothing covers the panel.
    const Node toast = player.find("Toast");
    ASSERT_TRUE(toast);
    EXPECT_FALSE(toast.boundsInScene().intersects(player.find("GuideEndView/Image_bg/Image_3").boundsInScene()));
    EXPECT_FALSE(player.sees("JiangView"));
    EXPECT_TRUE(player.canTap("Button_game"));
    EXPECT_TRUE(player.canTap("Panel_7"));
}

// Two districts on three shapes of window: 16:9, 2:1 and 4:3.
INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialPictures,
    ::testing::Values(std::tuple{"USA", QSize(1280, 720)}, std::tuple{"Thailand", QSize(1280, 720)},
                      std::tuple{"USA", QSize(2160, 1080)}, std::tuple{"Thailand", QSize(2160, 1080)},
                      std::tuple{"USA", QSize(2048, 1536)}, std::tuple{"Thailand", QSize(2048, 1536)}));

} // namespace
} // namespace quorvel
