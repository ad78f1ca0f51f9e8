/*
 * Plays sign-ins, lost connections and bans against a scripted hall server, and checks the login
 * packets it received, the player's record, the saved login and the dialogs on the screen. A test
 * queues a reply with answerNext() before it signs in or drops the line, because the next login
 * uses that reply up; with nothing queued the server answers by its own accounts. How the sign-ins
 * ended is gathered in outcomes, to which a reconnection adds nothing. Time moves through
 * player.wait(), and several tests rely on it to the millisecond.
 */
#include "HallFixture.h"
#include "routes/Login.h"
#include "routes/Read.h"
#include "routes/Settings.h"
#include "routes/Tips.h"
#include "wire/packet.pb.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Looks at a login from both ends: what the server received and what the game saved. Reconnect is
// another name for this fixture, so its tests share the helpers but run as a suite of their own.
struct SignIn : HallFixture {
    std::vector<Packet> logins() const { return server.hall.received(CMD::CLIENT_LOGIN); }
    // Needs at least one login at the server, as it takes the last of the list.
    packet_pb::ClientPhpReq lastLogin() const { return logins().back().read<packet_pb::ClientPhpReq>().value(); }
    Json savedLogin() const { return services.gameData.getGameData<Json>("LoginMsg"); }

    void signInTo(const QByteArray& reply)
    {
        server.hall.answerNext(CMD::CLIENT_LOGIN, {Packet(CMD::SERVER_LOGIN_SUCCESS, reply)});
        signIn();
    }

    // The wait gives the link time to notice the loss and try again. If the server listens, the
    // new sign-in may already be over when this returns.
    void drop()
    {
        server.hall.dropConnections();
        player.wait();
    }
};
using Reconnect = SignIn;
using Ban = HallFixture;

TEST_F(SignIn, SendsTheQueryOfItsKindInAFullEnvelope)
{
    // The model holds characters that mean something in a query. Unescaped, its "&" would end the
    // parameter early; it has to arrive as A%26B%20%3D1.
    services.config.PhoneModel = "A&B =1";
    services.config.RealPhone = 1;
    connect();
    // The kind chooses the tail: 3 sends the token as access_token, 4 as token, 0 sends just its
    // thirdid, and 7 adds nothing.
    const std::pair<int, std::string> tails[]{
        {3, "&access_token=t%26k&thirdid=3"}, {4, "&token=t%26k&thirdid=4"}, {7, ""}, {0, "&thirdid=0"}};
    for (const auto& [kind, tail] : tails) {
        services.signIn.sendLogin(kind, "t&k", "other id");
        player.wait();
        EXPECT_EQ(lastLogin().data(),
                  "act=login.sign&imei=other%20id&phoneMode=A%26B%20%3D1&realPhone=1&AFID=&ADID=" + tail);
        EXPECT_EQ(lastLogin().logintype(), kind);
    }
    // Type 0, net 1, platform 1, app 2, channel 1002, district 0, "1.5.5", language 4.
    EXPECT_TRUE(
        logins().back().readPb().endsWith(QByteArray::fromHex("1000 1801 2001 2802 30ea07 3800 4205312e352e35 4804")));
}

TEST_F(SignIn, FillsThePlayersRecordAndAsksForTheRest)
{
    signIn();
    EXPECT_EQ(user.nick, player.account().nick);
    // This sign-in names no district, so the server names the currency as to a player of Thailand.
    EXPECT_EQ(user.unit, QString::fromUtf8("บาท"));
    EXPECT_EQ(user.frientLimit, 100);
    EXPECT_EQ(savedLogin()["token"].text(), user.token);

    // These two values are not in the next reply and must survive it; the loginType saved below
    // must not.
    user.exchangeIcon = 1;
    user.money = 5;
    services.gameData.setGameData("LoginMsg", Json(QJsonObject{{"loginType", 3}}));
    // The code is 500, yet the sign-in succeeds, because the reply names a player.
    signInTo(R"({"act": "login.sign", "code": 500, "data": {"uid": "77", "fid": "f.png", "headimgurl": "",
        "score": "12", "register": true, "award": [[{"prop_id": 1}], [{"prop_id": 2}], [{"prop_id": 3}]], "invite_switch": true, "thirdid": 4}})");
    EXPECT_THAT(outcomes, ElementsAre("in", "in"));
    // Texts and booleans are read as numbers, the empty headimgurl gives way to the fid, and
    // thirdid becomes the login type.
    EXPECT_EQ(std::tuple(user.uid, user.headIcon, user.score, user.invite_switch, user.loginType),
              std::tuple(77, "f.png", 12, 1, 4));
    // Fields that the reply leaves out go back to their defaults, so nothing of the previous
    // player shows through.
    EXPECT_EQ(std::tuple(user.nick, user.vip, user.frientLimit), std::tuple("", Vip(), 0));
    EXPECT_EQ(std::tuple(user.exchangeIcon, user.money), std::tuple(1, 5));
    // The record has room for two gifts, so the third of the reply is left out.
    EXPECT_EQ(user.regAward, (std::array{RegAward{{.prop_id = 1}}, RegAward{{.prop_id = 2}}}));
    // The saved login is replaced as a whole, and its values stay as they came: the uid is still
    // the text "77".
    EXPECT_EQ(savedLogin().encode(), R"({"act":"login.sign","code":500,"fid":"f.png","headimgurl":"","uid":"77"})");
}

TEST_F(SignIn, TheSavedLoginHoldsEachTextWithinItsBoundAndNoKeyCutShort)
{
    const QString huge(1 << 20, 'x');
    QJsonObject data{{"uid", 77},   {"nick", huge},  {"headimgurl", huge}, {"msg", huge},
                     {"pid", huge}, {"token", huge}, {"mcid", "m1"},       {"scid", QJsonArray{huge}}};
    signInTo(QJsonDocument(QJsonObject{{"code", 200}, {"act", huge}, {"data", data}}).toJson());
    const Json saved = savedLogin();
    EXPECT_EQ(saved["uid"].integer(), 77);
    EXPECT_EQ(saved["mcid"].text(), "m1");
    EXPECT_EQ(saved["nick"].text(), QString(bound::nick, 'x'));
    EXPECT_EQ(saved["headimgurl"].text().size(), bound::address);
    EXPECT_EQ(saved["msg"].text().size(), Outcome::msgLimit);
    // These are dropped instead of cut: a shortened token or id would be a different one.
    for (const char* cut : {"act", "pid", "token", "scid"})
        EXPECT_FALSE(saved[cut].isSet()) << cut;
}

TEST_F(SignIn, AReplyThatNamesNoPlayerIsAFailure)
{
    // The uid must be a whole number above zero. The last reply holds the smallest 64-bit integer,
    // written as a text.
    for (const char* reply : {"junk", R"({"code": 200})", R"({"data": {"uid": "../x"}})", R"({"data": {"uid": 1.5}})",
                              R"({"data": {"uid": 0}})", R"({"data": {"uid": "-9223372036854775808"}})"})
        signInTo(reply);
    EXPECT_EQ(outcomes, QStringList(6, "nothing"));
    EXPECT_EQ(user.uid, 0);
    EXPECT_FALSE(savedLogin()["code"].isSet());
}

TEST_F(SignIn, RepliesThatNobodyAskedForChangeNothing)
{
    // Taken as bytes, the packets can be joined and reach the client in a single write.
    const QByteArray stranger = *Packet(CMD::SERVER_LOGIN_SUCCESS, R"({"data": {"uid": 66, "token": "t"}})").writeEnd();
    const QByteArray refusal = *Packet(CMD::SERVER_LOGIN_FAILED, R"({"code": 500})").writeEnd();
    const QByteArray elsewhere = *Packet(CMD::SERVER_LOGIN_ELIMINATE).writeEnd();
    connect();
    // The line is open but no login has been sent, so even a well-formed success must not sign
    // anybody in.
    server.hall.sendRaw(stranger + refusal + elsewhere);
    player.wait();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_EQ(user.uid, 0);

    services.signIn.sendLogin(LoginType::Guest);
    player.wait();
    const Json saved = savedLogin();
    const qint64 uid = user.uid;
    // Now the login has been answered already, and a hundred more replies must change neither the
    // record nor the saved login.
    server.hall.sendRaw(stranger.repeated(50) + refusal.repeated(50));
    player.wait(30s);
    EXPECT_THAT(outcomes, ElementsAre("in"));
    EXPECT_EQ(std::pair(user.uid, savedLogin()), std::pair(uid, saved));
}

TEST_F(SignIn, ABurstOfTheSameNoticeLeavesOneDialogStanding)
{
    signIn();
    server.hall.send(Packet(CMD::SERVER_LOGIN_ELIMINATE));
    player.wait();
    const Weak<Dialog> first = services.dialogs.getDialog(routes::TipsDialogS);
    ASSERT_TRUE(first);
    // The dialog must be the very one that stood before, neither replaced nor stacked upon 3000
    // times.
    server.hall.sendRaw(Packet(CMD::SERVER_LOGIN_ELIMINATE).writeEnd()->repeated(3000));
    player.wait(1s);
    EXPECT_EQ(services.dialogs.getDialog(routes::TipsDialogS), first);
    EXPECT_EQ(services.dialogs.getDialogCount(), 1);
}

TEST_F(SignIn, AGuestComesBackByTokenThoughTheDeviceIdIsLost)
{
    signIn();
    const qint64 uid = user.uid;
    const QByteArray id = services.device.shell.deviceId().toUtf8();
    // With the sign-in forgotten and the device id damaged, the stored token is the one thing left
    // that leads to the same uid.
    hall.forgetSignIn();
    services.device.credentials.setValue(Credentials::deviceIdKey, "damaged");
    signIn();
    EXPECT_EQ(user.uid, uid);
    EXPECT_EQ(fromWire(lastLogin().data()).section(u'&', 0, 0), "act=login.token");

    // A token that the server no longer knows falls back to the device.
    services.device.credentials.setValue(Credentials::deviceIdKey, id);
    // The server forgets the token while the device id is whole again. The refused token is not
    // reported: both tries together add one "in".
    player.account().token.clear();
    signIn();
    EXPECT_EQ(user.uid, uid);
    EXPECT_THAT(outcomes, ElementsAre("in", "in", "in"));
}

TEST_F(SignIn, ElsewhereLeadsToTheLoginSceneHoweverTheNoticeIsAnswered)
{
    const Callback answers[]{[this] { player.tap("TipsDialogS/btnClose"); }, [this] { player.pressBack(); }};
    // Passes the back key on to the dialogs, so that pressBack() can answer the notice.
    services.stage.backKey.listen(this, [this] { services.dialogs.passBackKey(); });
    for (const Callback& answer : answers) {
        signIn();
        server.module<server::SignIn>().evict(player.account());
        // A minute is ample for a reconnection, and none may happen: signing in again would throw
        // out the other device in turn.
        player.wait(60s);
        EXPECT_TRUE(player.reads(player.text("already_logged_in")));
        EXPECT_FALSE(user.isConnect);
        answer();
        EXPECT_EQ(sceneName(), "LoginScene");
    }
    // One login for each round, so the eviction brought no sign-in by token.
    EXPECT_EQ(logins().size(), 2);
}

TEST_F(Reconnect, SignsInAgainByTokenAfterTwoMissedHeartbeats)
{
    signIn();
    // What a screen sees of it through the link.
    Lifetime screen;
    QStringList seen;
    services.link.onClosed(screen, [&] { seen.append(services.link.isConnected() ? "closed, connected" : "closed"); });
    services.link.onOpened(screen, [&] { seen.append(services.link.isConnected() ? "opened" : "opened, down"); });
    // Silence makes the heartbeats go unanswered, and refusing new connections keeps the link from
    // recovering before the test allows it.
    server.hall.setSilent(true);
    server.hall.setListening(false);
    player.wait(16s);
    EXPECT_TRUE(player.reads(player.text("the_net_is_unstable")));
    // The retry layer comes exactly ten seconds after this point, and not a millisecond sooner.
    player.wait(9999ms);
    EXPECT_FALSE(player.sees("RetryLayer"));
    player.wait(1ms);
    EXPECT_TRUE(player.sees("RetryLayer/bgTips"));

    // Changed at the server only, so the new name proves that the sign-in by token fills the
    // record again.
    player.account().nick = "Renamed";
    server.hall.setSilent(false);
    server.hall.setListening(true);
    player.wait(1s);
    EXPECT_FALSE(player.sees("RetryLayer"));
    EXPECT_TRUE(player.reads(player.text("on_connected")));
    EXPECT_EQ(fromWire(lastLogin().data()), "act=login.token&token=" + user.token);
    EXPECT_EQ(user.nick, "Renamed");
    EXPECT_THAT(outcomes, ElementsAre("in"));
    // The link has its new state before it tells its listeners, and it tells them once, however
    // many attempts failed in between.
    EXPECT_THAT(seen, ElementsAre("closed", "opened"));
}

TEST_F(Reconnect, GivesUpAfterTwentyTwoSecondsAndLeadsToTheLoginScene)
{
    for (const auto& [district, button] : {std::pair{"USA", "Button_sure"}, std::pair{"Thailand", "Button_close"}}) {
        setDistrict(district);
        server.hall.setListening(true);
        signIn();
        server.hall.setListening(false);
        drop();
        QStringList dots;
        for (int second = 1; second <= 12; ++second) {
            player.wait(1s);
            dots.append(player.textOf("Label_shu"));
        }
        // One entry a second, from one dot to three and round again. The twelfth is a single dot
        // where three were due, so the label starts over there.
        EXPECT_EQ(dots.join(u' '), ". .. ... . .. ... . .. ... . .. .");
        player.wait(2s);
        player.savePicture(fill("reconnecting-%s", district));
        // 12 s of dots, 2 s and 7.999 s make 21.999 s; the next millisecond completes the
        // twenty-two.
        player.wait(7999ms);
        EXPECT_FALSE(player.sees("bgWindows"));
        player.wait(1ms);
        EXPECT_FALSE(player.sees("bgTips"));
        player.savePicture(fill("reconnect-failed-%s", district));

        // Giving up is final: the server can be reached again for a whole minute, and still
        // nothing reconnects until the player taps.
        server.hall.setListening(true);
        player.wait(60s);
        EXPECT_FALSE(user.isConnect);
        player.tap(button);
        EXPECT_EQ(sceneName(), "LoginScene");
    }
}

TEST_F(Reconnect, ARefusedOrUnansweredTokenEndsInTheFailedNotice)
{
    signIn();
    // The server no longer knows the token, so it refuses the sign-in and the notice is there as
    // soon as drop() returns.
    player.account().token.clear();
    drop();
    EXPECT_TRUE(player.sees("bgWindows"));

    // Unanswered, the sign-in again is tried once more on a new line, which the server answers.
    signIn();
    // An empty list of replies makes the server stay silent to one login.
    server.hall.answerNext(CMD::CLIENT_LOGIN, {});
    const auto before = logins().size();
    drop();
    player.wait(25s);
    EXPECT_FALSE(player.sees("bgWindows"));
    EXPECT_EQ(logins().size(), before + 2);
    EXPECT_TRUE(user.isConnect && !services.link.isReconnecting());

    // A server that never answers it: after the retries, the failed notice.
    for (int unanswered = 0; unanswered <= SocketBase::retry_max; ++unanswered)
        server.hall.answerNext(CMD::CLIENT_LOGIN, {});
    // The loop queued retry_max + 1 silences, one for the first try and one for each retry, so no
    // login is left that the server would answer.
    drop();
    EXPECT_TRUE(player.waitUntil([&] { return player.sees("bgWindows"); }, 120s));
}

TEST_F(Reconnect, SendsNoTokenForSomebodyWhoIsNotSignedIn)
{
    signIn();
    // The new line has had no sign-in, so losing it must send no login although a token is still
    // known.
    connect();
    drop();
    EXPECT_EQ(logins().size(), 1);

    signIn();
    hall.forgetSignIn();
    drop();
    EXPECT_EQ(logins().size(), 2);
    // The link itself does come back; it is just the sign-in that is left out.
    EXPECT_TRUE(user.isConnect && !services.link.isReconnecting());
    // Joined, the two tokens are empty only if both are.
    EXPECT_EQ(user.token + savedLogin()["token"].text(), "");
}

TEST_F(Reconnect, AtATableThatIsGoneLeadsToTheLobby)
{
    signIn();
    services.app.runGameScene(routes::GameScene_dzpk);
    server.hall.answerNext(CMD::CLIENT_LOGIN,
                           {Packet(CMD::SERVER_LOGIN_SUCCESS, R"({"data": {"uid": 1, "roomid": 9, "token": "t"}})")});
    // The queued reply will put "t" in place of the token, which the server does not know. The
    // real one is kept for the second drop.
    const QString token = user.token;
    drop();
    // The reply named room 9, so the player still has a table and stays there.
    EXPECT_FALSE(player.sees("TipsDialogS"));

    user.token = token;
    drop();
    player.wait(1s);
    EXPECT_TRUE(player.reads(player.text("the_room_is_closed")));
    player.tap("TipsDialogS/btn1");
    EXPECT_EQ(sceneName(), "HallScene");
}

TEST_F(Ban, ShowsTheAccountAndTheTimeAndOffersFeedback)
{
    auto& gate = server.module<server::SignIn>();
    gate.ban(gate.account(LoginType::Guest, player.device.shell.deviceId()), clock.wallTime().toSecsSinceEpoch() + 60);
    signIn();
    EXPECT_THAT(outcomes, ElementsAre("203"));

    const qint64 time = QDateTime({2025, 3, 3}, {14, 5}).toSecsSinceEpoch();
    // Thailand counts years by the Buddhist calendar, 2025 + 543 = 2568, and writes the time with
    // a dot.
    for (const auto& [district, shown] : {std::pair{"USA", "03/03/2025 14:05"}, {"Thailand", "03/03/2568 14.05"}}) {
        setDistrict(district);
        services.dialogs.showDialog(routes::NoLoginLayer, {"10000001", time, player.text("account_abnormal")});
        EXPECT_EQ(player.textOf("Text_time"), shown);
        player.savePicture(fill("ban-%s", district));
        player.tap("Panel_mask");
        EXPECT_FALSE(player.sees("NoLoginLayer"));
    }
    // Without a time the notice shows a dash, not a date made from an empty value.
    services.dialogs.showDialog(routes::NoLoginLayer, {.id = "7"});
    EXPECT_EQ(player.textOf("Text_time"), "-");
    player.tap("Button_feedback");
    EXPECT_EQ(player.opened.last(), routes::FeedBackView.path);
    EXPECT_FALSE(player.sees("NoLoginLayer"));
}

} // namespace
} // namespace quorvel
