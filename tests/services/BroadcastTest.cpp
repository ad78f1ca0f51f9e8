/*
 * Pushes packets from the local server to a signed-in player and checks what the hall processor
 * makes of them: events, changes to the user record, scenes, dialogs, toasts and the running
 * marquee. The Broadcasts fixture writes what it hears into one list, heard, which most helpers
 * clear before they push, so a result covers only that push. Marquees, TableEntries and Reports
 * are aliases of the fixture, which gives each group of tests its own suite name. Many steps
 * depend on whether the lobby or a table is the running scene.
 */
#include "HallFixture.h"
#include "routes/Friends.h"
#include "routes/Profile.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "services/BroadcastTexts.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {
namespace {

using namespace PrivateConfig_pb;
using testing::ElementsAre;
using testing::IsEmpty;

struct Broadcasts : HallFixture {
    // Signing in comes first, because it opens the lobby; clearing player.opened afterwards keeps
    // that scene out of the lists the tests compare. A marquee text is noted as "nickname|text",
    // so one without a sender starts with the bar.
    Broadcasts()
    {
        signIn();
        player.opened.clear();
        services.events.addEventListener(Events::paomadeng, this, [this](const MarqueeMessage& message) {
            heard.append(message.nickname + '|' + message.msg);
        });
        hear(Events::userinfo, Events::exchange, Events::sviphead, Events::vipinfo, Events::isPay, Events::FriendTips,
             Events::SQFriendTips, Events::feedbackRedPoint);
    }

    // Registers one listener for each event given and notes the last dotted part of its name. The
    // listener takes arguments of any kind, so events that carry different records can share it.
    void hear(auto... events)
    {
        (services.events.addEventListener(
             events, this, [this, name = QString(events.name)](auto&&...) { heard.append(name.section(u'.', -1)); }),
         ...);
    }

    // Returns a copy of what was heard up to the end of the push. Anything that a later wait
    // brings is found only in heard itself.
    QStringList broadcast(const QString& json)
    {
        heard.clear();
        push(Packet(CMD::SERVER_HALL_BROADCAST, json.toUtf8()));
        return heard;
    }

    QStringList announce(const QString& text) { return broadcast(fill(R"({"event": 5, "ext": {"msg": "%s"}})", text)); }
    // The table number is the sender's uid plus 100 and travels as a string, while the uid travels
    // as a number.
    void invite(Uid from, const QString& nick = "Ann")
    {
        broadcast(fill(R"({"event": 2, "ext": {"uid": %d, "tid": "%d", "nick": "%s"}})", from, from + 100, nick));
    }

    // The same join command serves every game; the ids in the reply tell them apart. The reply
    // holds as many cards as asked for, each with the value 1.
    void join(int gameId, int subGameId = 0, int cards = 0)
    {
        UserLoginTableSuccessPB reply;
        reply.set_gameid(gameId);
        reply.set_subgameid(subGameId);
        reply.mutable_cardlist()->Resize(cards, 1);
        push({CMD::ZJH_SUB_JOIN_BACK_CMD, reply});
    }

    QStringList heard;
};
using Marquees = Broadcasts;
using TableEntries = Broadcasts;
using Reports = Broadcasts;

// A table that listens from the moment it is built, as every game's does.
struct EagerTable : Scene {
    explicit EagerTable(Broadcasts& test) : Scene(test.services.stage)
    {
        addLayout("Room");
        setName("GameSceneBase");
        test.services.link.listenFor(this, CMD::ZJH_SUB_CHAT_CMD, [&test] { test.heard.append("chat at the table"); });
    }
};

TEST_F(Broadcasts, SomeAreForTheLobbyOnly)
{
    int refreshes = 0;
    services.lobby.balanceStale.listen(this, [&] { ++refreshes; });
    // Gathers the results of all the pushes, since broadcast() clears heard each time. The array
    // and the plain word at the end check that a payload which is no object adds nothing.
    const auto heardOf = [this](std::initializer_list<int> events) {
        QStringList all;
        for (const int event : events)
            all += broadcast(fill(R"({"event": %d, "ext": {"uid": 5, "content": "hi"}, "req": {"uid": 6}})", event));
        return all + broadcast("[3]") + broadcast("junk");
    };
    EXPECT_THAT(heardOf({1, 3, 4, 6, 7, 8, 10, 11, 99}),
                ElementsAre("userinfo", "FriendTips", "SQFriendTips", "feedbackRedPoint", "isPay", "sviphead"));
    EXPECT_EQ(std::tuple(user.money, user.isPay, refreshes), std::tuple(player.account().money(), 1, 0));

    join(GameID::DZPK);
    // At a table a friend request and events 10 and 11 go unheard, and the balance is reported
    // stale once, which did not happen in the lobby.
    EXPECT_THAT(heardOf({3, 7, 8, 10, 11}), ElementsAre("userinfo", "FriendTips"));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Broadcasts, FriendsTrafficArrivesAsRecordsOrNotAtAll)
{
    std::vector<TalkLine> lines;
    std::vector<FriendRecord> requests;
    services.events.addEventListener(Events::FriendTips, this, [&](const TalkLine& line) { lines.push_back(line); });
    services.events.addEventListener(Events::SQFriendTips, this,
                                     [&](const FriendRecord& asker) { requests.push_back(asker); });
    const QString longLine(100'000, u'x');
    const QString longNick(100'000, u'n');
    // Of these nine pushes two chat lines and one friend request get through. The first line gives
    // its uid as the string "12" and is still accepted as the number 12.
    for (const QString& pushed :
         {QString(R"({"event": 7, "ext": {"uid": "12", "content": "hi"}})"),
          fill(R"({"event": 7, "ext": {"uid": 13, "content": "%s"}})", longLine),
          // No writer, no line, a writer that is nobody: no chat to take it.
          QString(R"({"event": 7, "ext": {"content": "who?"}})"), QString(R"({"event": 7, "ext": {"uid": 14}})"),
          QString(R"({"event": 7, "ext": {"uid": -3, "content": "x"}})"), QString(R"({"event": 7, "ext": "hi"})"),
          fill(R"({"event": 8, "req": {"uid": 21, "nick": "%s"}})", longNick),
          QString(R"({"event": 8, "req": {"nick": "Nobody"}})"), QString(R"({"event": 8, "req": [21]})")})
        broadcast(pushed);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (TalkLine{.uid = 12, .content = "hi"}));
    EXPECT_EQ(lines[1].uid, 13);
    // An overlong text is cut to the record's limit instead of costing the player the whole
    // message.
    EXPECT_EQ(lines[1].content, longLine.left(TalkLine::longest));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].uid, 21);
    EXPECT_EQ(requests[0].nick, longNick.left(FriendRecord::longestNick));
}

TEST_F(Broadcasts, AnExpiredVipIsOfferedTheShopInTheLobbyOnly)
{
    user.vip = {2, 1};
    EXPECT_THAT(broadcast(R"({"event": 9})"), ElementsAre("vipinfo"));
    // Expiry clears the active flag and keeps the level, 2.
    EXPECT_EQ(user.vip, (Vip{2, 0}));
    player.wait(1s);
    player.tap("TipsDialogS/btn21");
    EXPECT_EQ(player.opened.count(routes::ShopView.path), 1);

    join(GameID::DZPK);
    broadcast(R"({"event": 9})");
    player.wait(1s);
    player.tap("TipsDialogS/btn21");
    // The list of opened screens was not cleared, so a count still at 1 means that the same button
    // opened no second shop at the table.
    EXPECT_EQ(player.opened.count(routes::ShopView.path), 1);
}

TEST_F(Marquees, TextsWaitTheirTurnAndANoticeMayComeBack)
{
    // One broadcast can bring two texts: "a" runs at once, while "b", to be shown twice, waits
    // behind it.
    EXPECT_THAT(broadcast(R"({"event": 5, "ext": {"msg": "a"}, "body": {"content": "b", "num": 2}})"),
                ElementsAre("|a"));
    EXPECT_THAT(announce(loudspeakerText(1001, "Lucky7", "hi: there")), IsEmpty());
    // The first two calls bring on "b" and the loudspeaker text; the third finds nothing waiting.
    for (int i = 0; i < 3; ++i)
        services.marquee.showPaomadeng();
    player.wait(299s);
    EXPECT_THAT(heard, ElementsAre("|b", "Lucky7:|hi: there"));
    // The second showing of "b" falls due 300 s after the calls above, so it is absent at 299 s.
    player.wait(1s);
    EXPECT_EQ(heard.last(), "|b");
}

TEST_F(Marquees, ATextTakenElsewhereIsDroppedAndTheRestWaitForTheLobby)
{
    services.app.enterScene(routes::LoginScene);
    announce("lost");
    services.app.enterScene(routes::HallScene);
    // Nothing is heard at first, although the lobby is open again; the text comes out only when
    // clearPaoMaDeng() is called.
    EXPECT_THAT(announce("kept"), IsEmpty());
    services.marquee.clearPaoMaDeng();
    EXPECT_THAT(heard, ElementsAre("|kept"));
}

TEST_F(Marquees, AtATableTheBannerRunsAtAHundredPointsASecond)
{
    join(GameID::Hundred);
    announce(loudspeakerText(1001, "มะลิ", "Good luck, everybody!"));
    announce("next");
    const auto text = services.stage.runningScene()->find<Label>("marqueeText");
    player.wait(3s);
    // Three seconds at 100 points a second are 300 points, so the text set out from x = 476.
    EXPECT_NEAR(text.position().x(), 176, 0.5);
    player.savePicture("marquee-at-table");
    player.tap("marqueeSender");
    EXPECT_EQ(player.opened.last(), routes::UserInfoOther.path);
    // A dialog's dimming lies over the banner, which the player can no longer reach.
    services.dialogs.showDialog(routes::TipsDialogS, {.labTxt = "Leave the table?"});
    player.wait(500ms);
    EXPECT_FALSE(player.canTap("marqueeSender"));
    services.dialogs.CloseAllDialog();

    // From x = 176 the text has 196 points plus its own width to go. A width of 304 would take 5
    // s; the 500 ms already spent under the dialog come off, and 2 ms more keep the check just
    // ahead of the end.
    player.wait(fromSeconds((196 + text.width()) / 100) - 2ms - 500ms);
    EXPECT_TRUE(text);
    player.wait(1s);
    EXPECT_EQ(player.textOf("MarqueeBanner"), "next");
    // The second text needs less than these 7 s, and with nothing behind it the banner goes away
    // too.
    player.wait(7s);
    EXPECT_FALSE(player.sees("MarqueeBanner"));
}

TEST_F(Marquees, OnlyTheWholeLoudspeakerFormNamesASender)
{
    // In turn: words before the prefix, a part missing, an id that is no number, and an empty id.
    // Each is shown whole, as an ordinary text.
    for (const char* text : {"see zjh_uid=1:a:b", "zjh_uid=1:a", "zjh_uid=x:a:b", "zjh_uid=:a:b"}) {
        EXPECT_FALSE(readMarqueeText(text).indexStart) << text;
        EXPECT_EQ(readMarqueeText(text).msg, text);
    }
    // The first colon ends the id and the next one the name, which keeps its colon; later colons
    // belong to the message.
    const MarqueeMessage message = readMarqueeText("zjh_uid=1001:Lu:cky:hi");
    EXPECT_EQ(std::tuple(message.uuid, message.nickname, message.msg), std::tuple(1001, "Lu:", "cky:hi"));
}

TEST_F(Marquees, BuildsTheNoticesOfBigWinsAndBigHands)
{
    // Entry "1" holds its sentence directly, while entry "2" holds one for each level, of which
    // only 100 is given.
    user.broadcastTextConfig =
        readBroadcastTextConfig(*Json::parse(R"({"winhorn": {"1": {"horn": "{nick} {cardtype_val} {n}{n} {none}"},
                                                            "2": {"100": {"horn": "level {level}"}}}})"));
    // Inserted values are not expanded again: a player called "%s" or "{n}" appears under just
    // that name. "12,34567" is regrouped as 1,234,567, a placeholder without a value stays as
    // written, and an unlisted level or sgid shows nothing.
    const std::pair<const char*, QStringList> cases[]{
        {R"(12, "ext": {"key": "get_bigwin", "paras": ["%s", "12,34567"]})",
         {'|' + player.text("get_bigwin", "%s", "1,234,567")}},
        {R"(12, "ext": {"key": "login_failed"})", {"|"}},
        {R"(13, "ext": {"sgid": 1, "nick": "{n}", "n": 7, "cardtype_val": 8})",
         {"|{n} " + services.formats.getCardTypeString(8) + " 77 {none}"}},
        {R"(13, "ext": {"sgid": 2, "level": 100})", {"|level 100"}},
        {R"(13, "ext": {"sgid": 2, "level": 200})", {}},
        {R"(13, "ext": {"sgid": 3})", {}},
    };
    for (const auto& [fields, shown] : cases) {
        EXPECT_EQ(broadcast(fill(R"({"event": %s})", fields)), shown) << fields;
        // Ends the current text; otherwise the next case would wait in the queue and be heard too
        // late.
        services.marquee.showPaomadeng();
    }

    // A value of any length is cut to a line, and the rest of the sentence still shows.
    const QString longNick(10'000, u'x');
    EXPECT_EQ(
        broadcast(fill(R"({"event": 13, "ext": {"sgid": 1, "nick": "%s", "n": 7, "cardtype_val": 8}})", longNick)),
        QStringList{"|" + longNick.left(200) + " " + services.formats.getCardTypeString(8) + " 77 {none}"});
    services.marquee.showPaomadeng();
    EXPECT_EQ(broadcast(fill(R"({"event": 12, "ext": {"key": "get_bigwin", "paras": ["%s", "5"]}})", longNick)),
              QStringList{'|' + player.text("get_bigwin", longNick.left(200), "5")});
}

TEST_F(TableEntries, OpenTheSceneOfTheGameAndVariant)
{
    join(GameID::Hundred);
    join(GameID::DZPK, 2);
    join(6001);
    // None of these three joins leaves room details behind. Game 6001 is recorded as the current
    // game but opens no scene, so it is missing from the list below.
    EXPECT_FALSE(user.roomInfo);
    EXPECT_EQ(user.gameid, 6001);
    join(GameID::ZJH, 2, 3);
    EXPECT_EQ(user.roomInfo->cardlist_size(), 3);
    join(GameID::ZJH, 3);
    // Variant 7 has no scene of its own and falls back to GameScene_jindian. Its single card is
    // not kept, unlike the three cards of the join above.
    join(GameID::ZJH, 7, 1);
    EXPECT_EQ(user.roomInfo->cardlist_size(), 0);
    EXPECT_THAT(player.opened,
                ElementsAre("Hundreds.src.views.GameScene", "dzpk.src.views.GameScene_dzpk", "zjh.src.views.GameScene",
                            "zjh.src.views.GameScene_laizi", "zjh.src.views.GameScene_jindian"));
}

TEST_F(TableEntries, ATableHearsWhatCameInTheSameReadAsItsJoinReply)
{
    services.app.bind<EagerTable>(routes::GameScene_dzpk, *this);
    UserLoginTableSuccessPB reply;
    reply.set_gameid(GameID::DZPK);
    heard.clear();
    // Both packets go out as one block of bytes, so the chat is already there when the join reply
    // is handled. It must wait until the new scene exists, or nobody would be listening for it.
    server.hall.sendRaw(*Packet(CMD::ZJH_SUB_JOIN_BACK_CMD, reply).writeEnd() +
                        *Packet(CMD::ZJH_SUB_CHAT_CMD).writeEnd());
    player.wait();
    EXPECT_THAT(heard, ElementsAre("chat at the table"));
}

TEST_F(TableEntries, InvitationsAreShownOneAtATime)
{
    // An invitation from the player's own uid and one without a table or name are both ignored.
    invite(user.uid);
    broadcast(R"({"event": 2, "ext": {"uid": 5}})");
    EXPECT_FALSE(player.sees("InviteLayer"));

    invite(1, "Ann");
    invite(2, "Bob");
    player.savePicture("invitation-USA");
    // A tap beside the buttons must leave the first invitation open.
    player.tap("InviteLayer/pnlMask");
    EXPECT_THAT(player.textOf("txtInvitation"), HasText("Ann"));
    player.tap("btnDecline");
    EXPECT_THAT(player.textOf("txtInvitation"), HasText("Bob"));
    player.tap("btnAccept");
    player.wait(500ms);
    // Bob's table is 2 + 100 = 102, or 0x66, sent as field 1 of the message, whose tag byte is 08.
    EXPECT_EQ(server.hall.received(CMD::SERVER_ENTERROOM).at(0).readPb().toHex(), "0866");
    EXPECT_TRUE(player.reads(player.text("Friend_tip_11")));

    // Neither an accepted invitation nor one that went with its scene holds up the next.
    invite(3);
    EXPECT_TRUE(player.sees("InviteLayer"));
    join(GameID::DZPK);
    setDistrict("Thailand");
    invite(4, "มะลิ");
    EXPECT_TRUE(player.sees("InviteLayer"));
    player.savePicture("invitation-Thailand");
}

TEST_F(Reports, OnlyAUsableReplyChangesTheRecord)
{
    const auto reply = [this](Command cmd, const char* json) {
        heard.clear();
        push(Packet(cmd, json));
        return heard;
    };
    // The gold exceeds 32 bits and comes as a string here, as a number in the next reply. That
    // second reply differs only in its gold and no longer raises "exchange".
    EXPECT_THAT(reply(CMD::SERVER_USERINFO, R"({"code": 200, "data": {"gold": "5000000000", "score": 3}})"),
                ElementsAre("exchange", "userinfo"));
    EXPECT_THAT(reply(CMD::SERVER_USERINFO, R"({"code": 200, "data": {"gold": 5000000001, "score": 3}})"),
                ElementsAre("userinfo"));
    // Each command gets a failure code with data, a success without data, and bytes that are no
    // JSON. None of them may raise an event or touch the record.
    for (const Command cmd :
         {CMD::SERVER_USERINFO, CMD::SVIP_USER_INFO, CMD::BROADCASR_TEXT, CMD::SERVER_PHP_RESPONSE}) {
        for (const char* json : {R"({"code": 500, "data": {"gold": 1, "score": 9, "svipinfo": {}}})",
                                 R"({"code": 200})", "\xff\xff\xff\xff"})
            EXPECT_THAT(reply(cmd, json), IsEmpty());
    }
    // Gold without a score is not enough: the reply is dropped whole, and the money below stays at
    // 5,000,000,001.
    EXPECT_THAT(reply(CMD::SERVER_USERINFO, R"({"code": 200, "data": {"gold": 1}})"), IsEmpty());
    // The currency as the server names it to a player of its first district, Thailand.
    EXPECT_EQ(std::tuple(user.money, user.score, user.frientLimit, user.unit),
              std::tuple(5'000'000'001, 3, 100, QString::fromUtf8("บาท")));
}

TEST_F(Reports, AGamesErrorIsAToastAndSometimesAnOffer)
{
    // The offer and the toast's place vary independently: at the Hundred game 110 has both an
    // offer and the high place, 121 only the offer, 112 only the place.
    const struct {
        int game;
        int code;
        QStringList offer;
        bool atTop;
    } cases[]{
        {GameID::DZPK, 1, {routes::QuickShopView.path}, false},
        {GameID::Hundred, 110, {routes::QuickBaiRenShopView.path}, true},
        {GameID::Hundred, 121, {routes::QuickBaiRenShopView.path}, false},
        {GameID::Hundred, 112, {}, true},
    };
    for (const auto& each : cases) {
        player.opened.clear();
        // An entry that the server answers by the report alone.
        server.hall.answerNext(CMD::CLIENT_COMM_USER_LOGIN_ROOM, {});
        // The player asks for ZJH while the report names another game; the toast must use the
        // wording of the game in the report.
        services.functions.EnterGameReq(GameID::ZJH, 1, 1);
        player.wait();
        player.account().refuse(each.game, each.code, {5000});
        player.wait(500ms);
        EXPECT_EQ(player.opened, each.offer) << each.code;
        EXPECT_FALSE(player.sees("PHPLoading"));
        EXPECT_EQ(player.textOf("Toast"), services.errors.getErrMsg(each.code, each.game, {"5000"}));
        EXPECT_EQ(player.find("Toast").boundsInScene().center().y() > 500, each.atTop) << each.code;
    }
}

} // namespace
} // namespace quorvel
