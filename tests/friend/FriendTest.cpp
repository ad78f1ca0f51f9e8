/*
 * Tests the friend feature below its screens: first the decoders that turn JSON replies into
 * records, lists, statuses, counts and chat lines, then the service that sends requests and acts
 * on the answers. The decoder tests are direct calls on literal JSON. The service tests run on a
 * lobby fixture with a scripted server: answerNext sets what the next request of a command gets,
 * player.wait lets the exchange run, and queries shows what was sent. An empty script keeps the
 * server silent, so a request stays pending until the test sends the answer itself or the time-out
 * passes.
 */
#include "driver/InLobby.h"
#include "features/friend/FriendService.h"
#include "routes/Read.h"
#include "server/Request.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

// One add-friend reply and the status it must give; nullopt marks a reply that names no known
// status.
struct FriendCase {
    const char* reply;
    std::optional<AddFriendStatus> status;
};

TEST(FriendRecords, ReadEveryReplyOfTheService)
{
    // The uid arrives as text and still reads as the number 42, while the flags arrive as 1 and 0.
    const auto record = FriendRecord::decode(*Json::parse(
        R"({"uid": "42", "fid": "http://x/f.png", "nick": "Mali", "vipvalid": 1, "viplevel": 2, "state": 2,
            "login": "h_3", "tid": 9, "gameid": 3001, "subgameid": 1, "level": 4, "isapply": 1, "isfriend": 0})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->uid, 42);
    // The place is derived, not sent: state 2 with table 9 gives Table, and state 0 further down
    // gives Offline.
    EXPECT_EQ(record->where(), FriendRecord::Where::Table);
    EXPECT_TRUE(record->vipvalid && record->isapply && !record->isfriend);
    EXPECT_EQ(std::tuple(record->tid, record->gameid, record->subgameid, record->level), std::tuple(9, 3001, 1, 4));
    // Without a usable uid there is no record at all: missing, zero, not a number, not an object,
    // or not whole.
    for (const char* nobody : {R"({"nick": "x"})", R"({"uid": 0})", R"({"uid": "abc"})", R"([])", R"({"uid": 1.5})"})
        EXPECT_FALSE(FriendRecord::decode(*Json::parse(nobody))) << nobody;
    // What is out of its range is none, and a text no longer than a name may be.
    const auto hostile = FriendRecord::decode(*Json::parse(
        R"({"uid": 9007199254740993, "state": -2, "gameid": 8589934592, "level": "x", "tid": -1, "viplevel": 1e40})"));
    // Only the uid decides whether a record exists, so bad values in the other fields fall back to
    // 0 and the player stays. The gameid here is 2^33, too large for a 32-bit int.
    ASSERT_TRUE(hostile);
    EXPECT_EQ(std::tuple(hostile->state, hostile->gameid, hostile->level, hostile->tid, hostile->viplevel),
              std::tuple(0, 0, 0, 0, 0));
    // An overlong name is cut to the limit; it does not make the record fail.
    const auto longNick = FriendRecord::decode(Json(QJsonObject{{"uid", 5}, {"nick", QString(500, u'n')}}));
    EXPECT_EQ(longNick->nick.size(), FriendRecord::longestNick);

    const FriendList friends = FriendList::of(
        *Json::parse(R"({"status": 0, "total": "2", "user": [{"uid": 5, "state": 0}, {"uid": -1}, {"uid": 6}]})"),
        "user");
    // The entry with uid -1 is dropped, so three entries leave two players, and their order is
    // kept.
    ASSERT_EQ(friends.players.size(), 2u);
    EXPECT_EQ(friends.total, 2);
    EXPECT_EQ(friends.players[0].where(), FriendRecord::Where::Offline);
    // A status other than 0 empties the list, even though its one entry is well formed.
    EXPECT_TRUE(FriendList::of(*Json::parse(R"({"status": 1, "user": [{"uid": 5}]})"), "user").players.empty());

    // Status 6 is known and reads as None, which is not the same as nullopt: 7, -1 and a missing
    // status are no status at all. A number in quotes counts as that number.
    const std::vector<FriendCase> cases{{R"({"status": 0})", AddFriendStatus::Success},
                                        {R"({"status": "5"})", AddFriendStatus::NoChips},
                                        {R"({"status": 6})", AddFriendStatus::None},
                                        {R"({"status": 7})", std::nullopt},
                                        {R"({"status": -1})", std::nullopt},
                                        {R"({})", std::nullopt}};
    for (const FriendCase& c : cases)
        EXPECT_EQ(addFriendStatusOf(*Json::parse(c.reply)), c.status) << c.reply;
}

// The whole replies of the friend service, as a hostile server may write them.
TEST(FriendRecords, ReadTheServicesWholeReplies)
{
    // A text that does not parse becomes an empty Json, so the helper never dereferences an empty
    // optional and the decoder has to turn it down.
    const auto parsed = [](const char* text) { return Json::parse(text).value_or(Json()); };
    using Strangers = FriendListReply<FriendListKind::Strangers>;
    // The total is never below the players kept: "-4" with one valid entry gives 1.
    const auto page = Strangers::decodeReply(parsed(R"({"total": "-4", "online": [{"uid": 3}, {"uid": "y"}]})"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->players.size(), 1u);
    EXPECT_EQ(page->total, 1);
    // An array in place of the reply object fails the whole decode. An object without the list's
    // own key is still a reply, with an empty list: the friends kind does not look under "online".
    EXPECT_FALSE(Strangers::decodeReply(parsed(R"([{"uid": 3}])")));
    EXPECT_TRUE(
        FriendListReply<FriendListKind::Friends>::decodeReply(parsed(R"({"online": [{"uid": 3}]})"))->players.empty());

    // Two optionals are nested here. The outer one tells whether the reply could be read, the
    // inner one whether it names a player. A failed status or a bad uid empties only the inner
    // one.
    EXPECT_FALSE(FoundPlayer::decodeReply(parsed(R"({"status": 1, "uid": 9})"))->player);
    EXPECT_FALSE(FoundPlayer::decodeReply(parsed(R"({"status": 0, "uid": -9})"))->player);
    // A missing status does not stand in the way of a found player.
    EXPECT_EQ(FoundPlayer::decodeReply(parsed(R"({"uid": "9"})"))->player->uid, 9);
    EXPECT_FALSE(FoundPlayer::decodeReply(parsed(R"("9")")));

    // Here the status is the whole content, so a missing or unreadable one fails the decode. 1e30
    // is a number but fits no int.
    for (const char* unreadable : {R"({})", R"({"status": "x"})", R"({"status": 1e30})", R"([0])"})
        EXPECT_FALSE(FriendStatusReply::decodeReply(parsed(unreadable))) << unreadable;
    EXPECT_EQ(FriendStatusReply::decodeReply(parsed(R"({"status": "0"})"))->status, 0);
    // 9 passes the decoder, which takes any readable number of this size, and is refused only by
    // the step that maps it to an add-friend status.
    EXPECT_EQ(addFriendStatusOf(FriendStatusReply::decodeReply(parsed(R"({"status": 9})"))->status), std::nullopt);

    // A count of props: whole and within its range, and none where the reply names no whole count.
    EXPECT_EQ(PropCount::decode(parsed(R"({"info": {"num": "3"}})"))->num, 3);
    // Counts are clamped at both ends: -3 becomes 0.
    EXPECT_EQ(PropCount::decode(parsed(R"({"info": {"num": -3}})"))->num, 0);
    // Too large a count stops at the upper limit, unlike the too large gameid above, which became
    // 0.
    EXPECT_EQ(PropCount::decode(parsed(R"({"info": {"num": 99999999999}})"))->num, 1'000'000'000);
    EXPECT_EQ(PropCount::decode(parsed(R"({"info": {"num": "x"}})"))->num, 0);
    // A num outside "info" is not looked at.
    EXPECT_EQ(PropCount::decode(parsed(R"({"num": 3})"))->num, 0);
}

TEST(FriendRecords, ReadChatLinesAndTheirHistoryAsTheServerMayWriteThem)
{
    // This text fills the limit exactly and must come through uncut.
    const QString longest(TalkLine::longest, u'x');
    // Each reply stands beside the line it must give. A number as content is taken as its text, so
    // 12 becomes "12", but an object as content is no text and gives no line.
    const struct {
        const char* reply;
        std::optional<TalkLine> line;
    } lines[] = {
        {R"({"uid": "7", "content": "a&b=c"})", TalkLine{.uid = 7, .content = "a&b=c"}},
        {R"({"content": 12})", TalkLine{.uid = 0, .content = "12"}},
        // A writer that is nobody reads as none, and a line without a text is no line.
        {R"({"uid": -3, "content": "hi"})", TalkLine{.uid = 0, .content = "hi"}},
        {R"({"uid": 1e300, "content": "hi"})", TalkLine{.uid = 0, .content = "hi"}},
        {R"({"uid": 7})", std::nullopt},
        {R"({"uid": 7, "content": {"text": "hi"}})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, line] : lines)
        EXPECT_EQ(TalkLine::decode(*Json::parse(reply)), line) << reply;
    // A line longer than any the service stores is cut, and never inside a character.
    const QString tooLong = QString(TalkLine::longest - 1, u'x') + QString::fromUtf8("😀") + "tail";
    // The limit falls inside the emoji, which takes two UTF-16 units: after longest - 1 letters
    // there is room for only one. The cut therefore drops the emoji whole, and the line ends one
    // unit short of the limit.
    const auto cut = TalkLine::decode(*Json::parse(Json(QJsonObject{{"content", tooLong}}).encode()));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->content, QString(TalkLine::longest - 1, u'x'));
    EXPECT_EQ(TalkLine::decode(*Json::parse(Json(QJsonObject{{"content", longest}}).encode()))->content, longest);

    // Each entry is a JSON text of its own; what is not a line is skipped.
    const auto history = TalkHistory::decode(*Json::parse(
        R"(["{\"uid\": 7, \"content\": \"one\"}", "not json", "[1]", 5, {"uid": 7, "content": "bare"},
            "{\"uid\": 8}", "{\"uid\": 8, \"content\": \"two\"}"])"));
    // Of the seven entries only two survive, in their order. The bare object would be a good line
    // by itself, but entries have to be strings that hold JSON.
    EXPECT_EQ(history, (TalkHistory{{{.uid = 7, .content = "one"}, {.uid = 8, .content = "two"}}}));
    // An empty array is an empty history, while an object, even with an index as its key, is no
    // history.
    EXPECT_EQ(TalkHistory::decode(*Json::parse("[]")), TalkHistory{});
    EXPECT_FALSE(TalkHistory::decode(*Json::parse(R"({"0": "x"})")));
}

struct Friends : InLobby {
    void SetUp() override
    {
        // The base goes first, because own is read from the user info of the lobby it prepares.
        InLobby::SetUp();
        own = QString::number(services.userInfo.uid);
    }

    // Declared before friends, whose Owner is made from it: members are built in this order and
    // destroyed in reverse, so screen outlives the service.
    Lifetime screen;
    FriendService friends{services, Owner(screen)};
    QString own;
};

TEST_F(Friends, WriteEachRequestInItsOrderWithTypedTextsEncoded)
{
    // These five stay unanswered, as only the outgoing queries matter here.
    for (const Command cmd : {CMD::CLIENT_FRIEND_LIST, CMD::CLIENT_GETSTRANGER, CMD::CLIENT_GETSTRANGER_MS,
                              CMD::CLIENT_GET_STRANGER_BY_ID, CMD::CLIENT_FRIEND_DEL})
        server.hall.answerNext(cmd, {});
    friends.friendList("a&b=c ไทย", [](const FriendList&) {});
    friends.recentPlayers({}, [](const FriendList&) {});
    friends.strangers(2, [](const FriendList&) {});
    friends.searchById(12345678, [](const auto&) {});
    friends.deleteFriend(77, {});
    friends.clearRequests();
    player.wait();
    // Unencoded, the "&b=c" in the typed text would read as a parameter of its own. Encoded, &
    // becomes %26, = becomes %3D, the blank %20, and each Thai letter its three UTF-8 bytes.
    EXPECT_THAT(queries(CMD::CLIENT_FRIEND_LIST),
                ElementsAre("get_friend.app?uid=" + own + "&nick=a%26b%3Dc%20%E0%B9%84%E0%B8%97%E0%B8%A2"));
    // The empty first argument adds no parameter; the uid stands alone.
    EXPECT_THAT(queries(CMD::CLIENT_GETSTRANGER), ElementsAre("get_recent_play_list.app?uid=" + own));
    // The caller gives only the page, 2; the page size of 6 comes from the service.
    EXPECT_THAT(queries(CMD::CLIENT_GETSTRANGER_MS), ElementsAre("get_stranger.app?uid=" + own + "&idx=2&count=6"));
    EXPECT_THAT(queries(CMD::CLIENT_GET_STRANGER_BY_ID),
                ElementsAre("search_stranger.app?uid=" + own + "&suid=12345678"));
    // The whole query is compared, so the order counts: here fid comes before uid.
    EXPECT_THAT(queries(CMD::CLIENT_FRIEND_DEL), ElementsAre("del_friend.app?fid=77&uid=" + own));
    EXPECT_THAT(queries(CMD::CLIENT_CLEAN_APPLICATION_LIST), ElementsAre("add_friend_rsp.app?uid=" + own));
}

TEST_F(Friends, APaidRequestAsksForTheFeeAndADoubleTapSendsOnce)
{
    // A fee above 0 makes the service ask before it sends.
    services.userInfo.friendAddCost = 20000;
    server.hall.answerNext(CMD::CLIENT_QUANZI_ADD_FRIEND, {});
    std::vector<AddFriendStatus> seen;
    const auto add = [&] { friends.addFriend(88, CMD::CLIENT_QUANZI_ADD_FRIEND, [&](auto s) { seen.push_back(s); }); };
    add();
    player.wait(100ms);
    // Until the player confirms, the question with the formatted fee is on the screen and no
    // request is out.
    ASSERT_TRUE(player.reads(player.text("friends_add_cost", services.formats.getStringGold(20000.0))));
    EXPECT_TRUE(queries(CMD::CLIENT_QUANZI_ADD_FRIEND).isEmpty());
    player.tap("TipsDialogS/btn21");
    player.wait(100ms);
    // Confirmed again while the first waits: refused, nothing more goes out.
    add();
    player.wait(100ms);
    player.tap("TipsDialogS/btn21");
    player.wait(100ms);
    EXPECT_FALSE(player.sees("TipsDialogS"));
    // Two confirmations, one request: the second is refused while the first still has no answer.
    EXPECT_THAT(queries(CMD::CLIENT_QUANZI_ADD_FRIEND), ElementsAre("add_friend_req.app?uid=" + own + "&fid=88"));
    // The answer ends it; it tells its status, and success brings the balance up to date.
    server.hall.forgetReceived();
    // The script above kept the server silent, so this is the first answer, and it closes the
    // pending request.
    server.hall.send(server::jsonPacket(CMD::CLIENT_QUANZI_ADD_FRIEND, {{"status", 0}}));
    player.wait(100ms);
    EXPECT_TRUE(player.reads(player.text("Friend_tip_10")));
    // One entry only: the refused second call did not report a status to its callback.
    EXPECT_THAT(seen, ElementsAre(AddFriendStatus::Success));
    // The log was emptied just before the answer, so this one request for user info follows from
    // the success.
    EXPECT_EQ(server.hall.received(CMD::SERVER_USERINFO).size(), 1u);
}

TEST_F(Friends, AFreeRequestGoesAtOnceAndASilentServerFreesTheControlInTime)
{
    // With no fee there is nothing to confirm, and the request goes out without the dialog.
    services.userInfo.friendAddCost = 0;
    server.hall.answerNext(CMD::CLIENT_QUANZI_ADD_FRIEND_UI, {});
    friends.addFriend(88, CMD::CLIENT_QUANZI_ADD_FRIEND_UI);
    player.wait();
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_EQ(queries(CMD::CLIENT_QUANZI_ADD_FRIEND_UI).size(), 1);
    friends.addFriend(88, CMD::CLIENT_QUANZI_ADD_FRIEND_UI);
    player.wait();
    EXPECT_EQ(queries(CMD::CLIENT_QUANZI_ADD_FRIEND_UI).size(), 1);
    // After its time-out the request may go again.
    player.wait(16s);
    friends.addFriend(88, CMD::CLIENT_QUANZI_ADD_FRIEND_UI);
    player.wait();
    EXPECT_EQ(queries(CMD::CLIENT_QUANZI_ADD_FRIEND_UI).size(), 2);
}

// A status with the key of the text it shows, or null when none of the checked texts may appear.
struct StatusToast {
    int status;
    const char* toast;
};

struct Statuses : Friends, ::testing::WithParamInterface<StatusToast> {};

TEST_P(Statuses, EachStatusTellsItsOwnText)
{
    services.userInfo.friendAddCost = 0;
    server.hall.answerNext(CMD::CLIENT_QUANZI_ADD_FRIEND,
                           {server::jsonPacket(CMD::CLIENT_QUANZI_ADD_FRIEND, {{"status", GetParam().status}})});
    friends.addFriend(88, CMD::CLIENT_QUANZI_ADD_FRIEND);
    player.wait(100ms);
    // All five texts are checked for every status, so a wrong text fails as well as a missing one.
    // With a null toast the && stops before QString is compared with it.
    for (const char* key : {"Friend_tip_10", "Friend_tip_7", "Friend_tip_8", "Friend_tip_9", "friends_coin_no_enough"})
        EXPECT_EQ(player.reads(player.text(key)), GetParam().toast && QString(key) == GetParam().toast) << key;
}

// Statuses 4 and 6 show none of the five texts; each of the others shows exactly one.
INSTANTIATE_TEST_SUITE_P(AddFriend, Statuses,
                         ::testing::Values(StatusToast{0, "Friend_tip_10"}, StatusToast{1, "Friend_tip_7"},
                                           StatusToast{2, "Friend_tip_8"}, StatusToast{3, "Friend_tip_9"},
                                           StatusToast{4, nullptr}, StatusToast{5, "friends_coin_no_enough"},
                                           StatusToast{6, nullptr}));

TEST_F(Friends, ADeleteClearsTheChatLinesOnlyWhenItWorked)
{
    std::vector<bool> deleted;
    // The refused delete runs first. If it cleared the chat lines too, the check below would find
    // two queries in place of one.
    for (const int status : {4, 0}) {
        server.hall.answerNext(CMD::CLIENT_FRIEND_DEL,
                               {server::jsonPacket(CMD::CLIENT_FRIEND_DEL, {{"status", status}})});
        friends.deleteFriend(77, {}, [&](bool done) { deleted.push_back(done); });
        player.wait(100ms);
    }
    EXPECT_THAT(deleted, ElementsAre(false, true));
    EXPECT_THAT(queries(CMD::CLIENT_SENDPHP_DEL_FRIEND), ElementsAre("act=mail.delFriendMsg&touid=77"));
}

TEST_F(Friends, FollowingSendsTheTableAndTheFriend)
{
    server.hall.answerNext(CMD::FRIEND_ENTER_ROOM, {});
    // The friend's uid travels as fid, and the table number as tid.
    friends.follow({.uid = 31, .state = 2, .tid = 1207});
    player.wait();
    const auto joins = server.hall.received(CMD::FRIEND_ENTER_ROOM);
    // Stops the test here if no join went out, since joins[0] would then not exist.
    ASSERT_EQ(joins.size(), 1u);
    const auto join = joins[0].read<PrivateConfig_pb::JoinFirend>();
    EXPECT_EQ(join->tid(), 1207);
    EXPECT_EQ(join->fid(), 31);
}

struct Seen {
    const char* login;
    const char* district;
    const char* english;
};

TEST(LastSeen, CountsItsUnitWithAnEnglishPlural)
{
    ManualClock clock;
    server::Server server{clock};
    Player player{clock, server};
    player.openEmptyScene();
    Lifetime screen;
    FriendService friends{player.services(), Owner(screen)};
    // A code is a unit letter, an underscore and a count. A count of 1 takes the singular; an
    // unknown unit, a count that is no number, or an empty code gives an empty text.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"h_3", "3 hours ago"}, {"d_1", "1 day ago"}, {"m_2", "2 months ago"}, {"y_2", ""}, {"h_x", ""}, {"", ""}};
    for (const auto& [login, shown] : cases)
        EXPECT_EQ(friends.lastSeen(login), shown) << login;
}

} // namespace
} // namespace quorvel
