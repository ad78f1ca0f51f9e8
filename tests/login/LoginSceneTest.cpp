/*
 * Runs the login screen of a simulated client against an in-process server under a manual clock,
 * so that waits are checked to the millisecond: one stops a millisecond short of the change, and
 * one more millisecond must bring it. The fixture holds a device directory, a server and a
 * replaceable client; a restart replaces only the client, which is how the automatic login can be
 * tried. A test usually prepares the server's replies first, then starts the client, taps,
 * advances time and looks at the screen and at what the server received.
 */
#include "driver/Player.h"
#include "routes/Scenes.h"
#include "server/SignIn.h"
#include "server/StartUp.h"

namespace quorvel {
namespace {

struct LoginSceneTest : ::testing::Test {
    // Ends the process and starts it again on the same device.
    void startAgain()
    {
        // Replaces the client while the directory and the server stay, so what the device saved
        // carries over. The record is cleared between the two clients, which lets logins() count
        // from this start. A failed assertion below leaves only this helper, not the test that
        // called it.
        player.reset();
        server.hall.forgetReceived();
        player.emplace(clock, server, Deployment{.home = home.path()});
        player->app.run();
        ASSERT_TRUE(player->waitUntil([&] { return player->sees("LoginScene"); }, 1s, 1ms));
    }

    size_t logins() const { return server.hall.received(CMD::CLIENT_LOGIN).size(); }
    bool isInLobby() const { return player->opened.contains(routes::HallScene.path); }

    void refuseNextLogin(const QByteArray& reply)
    {
        // Replaces the server's answer once; the login after that is handled normally again. Queue
        // it before the step that sends the login.
        server.hall.answerNext(CMD::CLIENT_LOGIN, {Packet(CMD::SERVER_LOGIN_FAILED, reply)});
    }

    // Members are destroyed in reverse order, so the client goes before the server, the clock and
    // the directory it was built with.
    QTemporaryDir home;
    ManualClock clock;
    server::Server server{clock};
    std::optional<Player> player{std::in_place, clock, server, Deployment{.home = home.path()}};
};

struct SignInWayTest : LoginSceneTest, ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(SignInWayTest, SignsInAndDoesSoByItselfTwoSecondsIntoTheNextStart)
{
    const auto [button, loginType] = GetParam();
    player->startAtLogin();
    player->tap(button);
    player->wait(1s);
    ASSERT_TRUE(isInLobby());
    const Uid uid = player->services().userInfo.uid;
    EXPECT_EQ(player->services().userInfo.loginType, loginType);
    EXPECT_EQ(player->services().userInfo._roomId, 0);

    startAgain();
    // Counted after the restart, so that the check below can tell that the screen makes no native
    // call during its two-second wait.
    const size_t nativeCalls = player->device.phone.calls.size();
    player->wait(1999ms);
    EXPECT_EQ(logins(), 0);
    EXPECT_FALSE(player->sees(button));
    EXPECT_EQ(player->device.phone.calls.size(), nativeCalls);
    player->wait(1ms);
    EXPECT_TRUE(isInLobby());
    EXPECT_EQ(player->services().userInfo.uid, uid);
}

INSTANTIATE_TEST_SUITE_P(Each, SignInWayTest,
                         ::testing::Values(std::pair{"btnGuess", LoginType::Guest},
                                           std::pair{"btnFB", LoginType::Facebook},
                                           std::pair{"btnLine", LoginType::Line}),
                         [](const auto& way) { return std::string(way.param.first); });

// The automatic login ticks every 2 s, so the fifth tick falls at 5 x 2 s = 10 s, here 9999 ms
// plus 1 ms. Giving up takes the overlay away and shows no dialog.
TEST_F(LoginSceneTest, AutoLoginGivesUpAtItsFifthTickWithoutAWord)
{
    player->signInAsGuest();
    server.hall.setListening(false);
    startAgain();
    player->wait(9999ms);
    player->savePicture("login-waiting-en");
    EXPECT_TRUE(player->sees("loadingLayer"));
    player->wait(1ms);
    EXPECT_FALSE(player->sees("loadingLayer") || player->sees("TipsDialogS"));
    // Leaves the buttons time to fade in; 255 is full opacity.
    player->wait(700ms);
    EXPECT_EQ(player->find("btnLine").opacity(), 255);
}

TEST_F(LoginSceneTest, ARefusedAutoLoginBringsTheButtonsOnScreen)
{
    player->signInAsGuest();
    refuseNextLogin(R"({"code": 500})");
    startAgain();
    // Goes past the automatic login at 2 s, which takes the queued refusal. That reply is then
    // used up, so the guest login after the dialog succeeds.
    player->wait(3s);
    EXPECT_TRUE(player->reads(player->text("login_failed")));
    player->tap("btn22");
    player->tap("btnGuess");
    EXPECT_TRUE(isInLobby());
}

TEST_F(LoginSceneTest, ATapWithoutAConnectionWaitsFifteenSecondsAndARetryFetchesTheAddressAgain)
{
    // Three failed web replies keep the client without an address through the first wait. The
    // fourth request gets a normal reply, hence the 4 expected after the tap on pnlMask.
    for (int post = 0; post < 3; ++post)
        server.web.answerNext(500);
    player->startAtLogin("Thailand");
    player->savePicture("login-th");
    player->tap("btnGuess");
    player->wait(2s);
    EXPECT_EQ(player->textOf("dots"), "...");
    player->savePicture("login-waiting-th");
    // Two seconds have gone already: 2000 + 12,999 + 1 = 15,000 ms.
    player->wait(12999ms);
    EXPECT_FALSE(player->sees("TipsDialogS"));
    player->wait(1ms);
    EXPECT_TRUE(player->reads(player->text("try_again")));

    player->tap("pnlMask");
    EXPECT_EQ(server.web.received().size(), 4);
    EXPECT_EQ(server.web.received().back().value("imei"), player->device.shell.deviceId());
    EXPECT_EQ(logins(), 0);
    EXPECT_TRUE(socketOf(player->services()).isConnected());
}

TEST_F(LoginSceneTest, AConnectionThatOpensLateDoesNotCutTheWaitShort)
{
    server.hall.setListening(false);
    player->startAtLogin();
    player->tap("btnGuess");
    // The tap found nobody listening, and the server opens only now. The login still goes out when
    // the 15 s are over, not when the connection comes up.
    server.hall.setListening(true);
    player->wait(14999ms);
    EXPECT_TRUE(socketOf(player->services()).isConnected());
    EXPECT_EQ(logins(), 0);
    player->wait(1ms);
    EXPECT_TRUE(isInLobby());
}

TEST_F(LoginSceneTest, Code201OnlyBringsTheButtonsBackUntilTheRequestTimesOut)
{
    player->startAtLogin();
    player->savePicture("login-en");
    // This reply gives the buttons back but does not end the request, whose time-out still fires
    // at 19,999 + 1 ms = 20 s and shows the failure.
    refuseNextLogin(R"({"code": 201})");
    player->tap("btnGuess");
    player->wait(19999ms);
    EXPECT_TRUE(player->canTap("btnGuess"));
    player->wait(1ms);
    EXPECT_TRUE(player->reads(player->text("login_failed")));
}

TEST_F(LoginSceneTest, TheTimeOutOfARefusedReLoginIsNoFailureOfTheNextLoginScreen)
{
    player->signInAsGuest();
    player->openEmptyScene();
    refuseNextLogin(R"({"code": 500})");
    server.hall.dropConnections();
    player->wait(1s);
    // Keeps the login screen from connecting, so that the 30 s cover the old request's 20 s
    // time-out and no new login can hide its effect.
    server.hall.setListening(false);
    player->tap("Button_sure");
    player->wait(30s);
    EXPECT_FALSE(player->sees("TipsDialogS"));
    EXPECT_TRUE(player->canTap("btnGuess"));
}

TEST_F(LoginSceneTest, ABanAndMaintenanceShowTheirNoticesOverTheOverlay)
{
    auto& signIn = server.module<server::SignIn>();
    server::Player& banned = signIn.account(LoginType::Guest, player->device.shell.deviceId());
    signIn.ban(banned, clock.wallTime().addDays(3).toSecsSinceEpoch());
    player->startAtLogin();
    player->tap("btnGuess");
    EXPECT_TRUE(player->reads(QString::number(banned.uid)));
    EXPECT_TRUE(player->sees("loadingLayer"));
    player->savePicture("login-ban");
    // The refusal leaves the request's time-out running.
    player->wait(19999ms);
    EXPECT_TRUE(player->sees("loadingLayer"));
    player->wait(1ms);
    EXPECT_FALSE(player->sees("loadingLayer"));
    EXPECT_TRUE(player->reads(player->text("login_failed")));

    startAgain();
    // Set only now, with the login scene already up and the automatic login still two seconds
    // away.
    server.module<server::StartUp>().maintenance = {.english = "Back soon"};
    player->wait(2s);
    EXPECT_TRUE(player->reads("Back soon"));
    EXPECT_FALSE(isInLobby());
}

TEST_F(LoginSceneTest, ABansIdOfAnyLengthIsCutBeforeTheNoticeLaysItOut)
{
    player->startAtLogin();
    // 1 << 20 makes 1,048,576 digits, of which the label may get only the first 64.
    refuseNextLogin(fill(R"({"code": 203, "data": {"uid": "%s"}})", QString(1 << 20, u'7')).toUtf8());
    player->tap("btnGuess");
    EXPECT_EQ(player->find<Label>("NoLoginLayer/Text_id").text(), QString(64, u'7'));
}

TEST_F(LoginSceneTest, ACancelledSocialSignInSaysSoAndTheSwitchHidesTheGuestButton)
{
    server.module<server::StartUp>().switches["visitor_login"] = 0;
    // Scripted without a result, the native call stays open until the test runs its callback with
    // the cancellation.
    player->device.phone.script("onLineSDKLogin");
    player->startAtLogin();
    player->tap("btnLine");
    player->device.phone.calls.back().callback(Json(R"({"result": "Cancel"})"));
    EXPECT_TRUE(player->reads(player->text("failed_to_connect_to_facebook")));
    EXPECT_TRUE(player->sees("btnFB"));
    EXPECT_FALSE(player->sees("btnGuess"));
}

TEST_F(LoginSceneTest, TheBackKeyClosesADialogOrAsksToQuit)
{
    player->startAtLogin();
    // The first press asks whether to quit, the second closes that dialog, and the third asks
    // again so that btn21 can confirm.
    player->pressBack();
    player->pressBack();
    EXPECT_FALSE(player->sees("TipsDialogS"));
    player->pressBack();
    player->tap("btn21");
    EXPECT_TRUE(player->hasExited);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_LOGINOUT).size(), 1);
}

} // namespace
} // namespace quorvel
