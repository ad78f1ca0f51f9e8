/*
 * Plays two connected clients, ann and bob, through requests, friendship, chat and following a
 * friend to a table. Friendship needs both sides: each asks the other and pays the fee, and the
 * second request completes what the first began. Results are read in three places: the reply
 * itself, the player's chips, and the broadcasts gathered in the other client's inbox. Bots answer
 * on the manual clock, so their part happens only when a test moves the time.
 */
#include "server/Friends.h"

#include "harness/TestClient.h"
#include "support/Testing.h"
#include "wire/Commands.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

namespace quorvel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int zjh = 3001;
// Taken from the table's constant: a request sent from outside a table, as here, costs the same.
constexpr Chips fee = Table::friendRequestFee;

// Searches everything in the inbox, so the counts include earlier steps of a test unless it is
// cleared.
std::vector<Json> broadcasts(const TestClient& client, HallEvent event)
{
    std::vector<Json> found;
    for (const Packet& packet : client.inbox()) {
        // Every packet is tried as JSON, also those that carry protobuf; one that cannot be read
        // becomes an empty value and matches no event.
        const Json body = packet.readJson().value_or(Json());
        if (packet.cmd() == CMD::SERVER_HALL_BROADCAST && body["event"].intOr(0) == int(event))
            found.push_back(body);
    }
    return found;
}

// Keeps the order of the reply, on which the checks for the first entry depend. An entry without a
// uid shows up as 0.
std::vector<Uid> uidsIn(const Json& list)
{
    std::vector<Uid> uids;
    for (const Json& entry : list.items())
        uids.push_back(entry["uid"].integerOr(0));
    return uids;
}

struct Friendship : testing::Test {
    // These requests name the operation as a path ending in ".app" and carry the sender's own uid,
    // followed by the extra keys.
    Json service(TestClient& client, Command cmd, const QString& operation, Query::Pairs keys = {})
    {
        Query query = Query::toPath(operation + ".app").add("uid", client.uid());
        for (const auto& [key, value] : keys)
            query.add(key, value);
        return client.ask(cmd, query);
    }
    // Added is the status of a request that was accepted, also when the other side has yet to ask
    // back. A reply without a status gives -1.
    int askFriend(TestClient& client, Uid other)
    {
        return service(client, CMD::CLIENT_QUANZI_ADD_FRIEND_UI, "add_friend_req", {{"fid", asText(other)}})["status"]
            .intOr(-1);
    }
    // Without a nick the key is left out altogether and the whole list is asked for.
    Json friendList(TestClient& client, const QString& nick = {})
    {
        return service(client, CMD::CLIENT_FRIEND_LIST, "get_friend",
                       nick.isEmpty() ? Query::Pairs() : Query::Pairs{{"nick", nick}});
    }
    // Serves sending, reading and deleting alike: the partner is named in each, and the content is
    // added only where there is some.
    Json mail(TestClient& client, Command cmd, const QString& action, Uid partner, const QString& content = {})
    {
        Query query(action);
        query.add("touid", partner);
        if (!content.isEmpty())
            query.add("content", content);
        return client.ask(cmd, query);
    }
    // Both players pay the fee here, which matters to tests that compare chips. A failed assertion
    // leaves this helper only, not the test that called it.
    void befriend(TestClient& one, TestClient& other)
    {
        ASSERT_EQ(askFriend(one, other.uid()), Friends::Added);
        ASSERT_EQ(askFriend(other, one.uid()), Friends::Added);
    }
    // Names the table where the friend is believed to be. Returns without waiting for a verdict,
    // so callers look at the player's table or at the error packet.
    void follow(TestClient& client, int tid, Uid friendUid)
    {
        PrivateConfig_pb::JoinFirend join;
        join.set_tid(tid);
        join.set_fid(friendUid);
        client.send(CMD::FRIEND_ENTER_ROOM, join);
    }

    // The order of declaration is the order of construction: the server is built on the clock, the
    // clients on the server, and they are destroyed the other way round.
    ManualClock clock;
    Server server{clock};
    TestClient ann{server, "ann"};
    TestClient bob{server, "bob"};
};

TEST_F(Friendship, ARequestCostsItsFeeOnceAndARefusedOneCostsNothing)
{
    // Drops what arrived during login, so that the one balance notice counted below belongs to the
    // request.
    ann.clear();
    EXPECT_EQ(askFriend(ann, bob.uid()), Friends::Added);
    EXPECT_EQ(ann.player().money(), Accounts::startingChips - fee);
    EXPECT_EQ(broadcasts(ann, HallEvent::BalanceChanged).size(), 1);
    const auto asked = broadcasts(bob, HallEvent::FriendRequest);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front()["req"]["uid"].integer(), ann.uid());

    // The request stands: asking again neither charges nor tells bob twice.
    EXPECT_EQ(askFriend(ann, bob.uid()), Friends::Added);
    EXPECT_EQ(askFriend(ann, ann.uid()), Friends::NoSuchPlayer);
    EXPECT_EQ(askFriend(ann, 42), Friends::NoSuchPlayer);
    TestClient carl(server, "carl");
    // One chip short of the fee: the request is refused, the chips stay as they are and carl hears
    // nothing of it.
    server.accounts.setMoney(ann.player(), fee - 1);
    EXPECT_EQ(askFriend(ann, carl.uid()), Friends::TooFewChips);
    EXPECT_EQ(ann.player().money(), fee - 1);
    // Bob's inbox was not cleared since the first request, so a count of 1 covers the repeated one
    // too.
    EXPECT_EQ(broadcasts(bob, HallEvent::FriendRequest).size(), 1);
    EXPECT_THAT(broadcasts(carl, HallEvent::FriendRequest), IsEmpty());

    // Another's uid in the request is not the sender's to use.
    const Json spoofed = bob.ask(CMD::CLIENT_QUANZI_ADD_FRIEND,
                                 Query::toPath("add_friend_req.app").add("uid", ann.uid()).add("fid", carl.uid()));
    EXPECT_EQ(spoofed["status"].intOr(0), 1);
    EXPECT_TRUE(bob.inbox().back().isFailure());
    EXPECT_EQ(bob.player().money(), Accounts::startingChips);
}

TEST_F(Friendship, TheAskedBecomeFriendsByAskingBackAndCanPartAgain)
{
    askFriend(ann, bob.uid());
    const Json waiting = service(bob, CMD::CLIENT_GETSTRANGER_SQ, "get_add_friend_req_list");
    // The fallback differs from the expected value throughout: 0 where 1 is expected, -1 where 0
    // is. A missing field thus fails the check.
    EXPECT_EQ(waiting["total"].intOr(0), 1);
    EXPECT_THAT(uidsIn(waiting["req"]), ElementsAre(ann.uid()));
    // Sent without a friend's uid, this empties the list of waiting requests. The request itself
    // lives on: ann still heads the recommendations, and asking back still makes the two friends.
    service(bob, CMD::CLIENT_CLEAN_APPLICATION_LIST, "add_friend_rsp");
    EXPECT_EQ(service(bob, CMD::CLIENT_GETSTRANGER_SQ, "get_add_friend_req_list")["total"].intOr(-1), 0);

    // Whoever waits for an answer heads the recommended players, and sees the request as still open.
    const Json page = service(bob, CMD::CLIENT_GETSTRANGER_MS, "get_stranger", {{"idx", "0"}, {"count", "6"}});
    EXPECT_EQ(uidsIn(page["online"]).front(), ann.uid());
    // The flag tells whether the viewer has asked: 0 for bob, who has only been asked, and 1 when
    // ann looks him up, because the open request is hers.
    EXPECT_EQ(page["online"].at(0)["isapply"].intOr(-1), 0);
    const Json found = service(ann, CMD::CLIENT_GET_STRANGER_BY_ID, "search_stranger", {{"suid", asText(bob.uid())}});
    EXPECT_EQ(found["isapply"].intOr(0), 1);
    EXPECT_EQ(found["isfriend"].intOr(-1), 0);

    EXPECT_EQ(askFriend(bob, ann.uid()), Friends::Added);
    EXPECT_EQ(bob.player().money(), Accounts::startingChips - fee);
    EXPECT_THAT(uidsIn(friendList(ann)["user"]), ElementsAre(bob.uid()));
    EXPECT_THAT(uidsIn(friendList(bob)["user"]), ElementsAre(ann.uid()));
    EXPECT_EQ(askFriend(ann, bob.uid()), Friends::FriendsAlready);
    // Asking somebody who is a friend already is refused without a charge, so ann has paid a
    // single fee in all.
    EXPECT_EQ(ann.player().money(), Accounts::startingChips - fee);

    // The friend's uid comes first in a delete.
    const auto unfriend = [&](TestClient& client, Uid other) {
        // Written out because the service helper puts the sender's uid first. Success is reported
        // as Added here too.
        return client
            .ask(CMD::CLIENT_FRIEND_DEL,
                 Query::toPath("del_friend.app").add("fid", other).add("uid", client.uid()))["status"]
            .intOr(-1);
    };
    EXPECT_EQ(unfriend(ann, bob.uid()), Friends::Added);
    EXPECT_EQ(unfriend(ann, bob.uid()), Friends::NotFriends);
    // Parting by one side ends the friendship for both; a list with nobody in it comes with status
    // 1.
    EXPECT_EQ(friendList(bob)["status"].intOr(0), 1);
}

TEST_F(Friendship, ABotAcceptsAfterAFewSecondsAndSaysHello)
{
    Player& bot = *server.accounts.bots().front();
    EXPECT_EQ(askFriend(ann, bot.uid), Friends::Added);
    // Stops one millisecond before the earliest moment at which a bot may answer, when ann's list
    // must still be empty.
    clock.advance(Friends::botThinksFrom - 1ms);
    EXPECT_EQ(friendList(ann)["status"].intOr(0), 1);
    // Adding the longest thinking time passes the answer whatever delay was drawn, so the test
    // does not depend on chance.
    clock.advance(Friends::botThinksTo);
    const Json list = friendList(ann);
    EXPECT_THAT(uidsIn(list["user"]), ElementsAre(bot.uid));
    // 1 stands for a friend who is available but not seated; the test on following shows 2 at a
    // table and 0 after leaving the server.
    EXPECT_EQ(list["user"].at(0)["state"].intOr(-1), 1);
    EXPECT_EQ(broadcasts(ann, HallEvent::FriendChat).size(), 1);
    EXPECT_EQ(ann.ask(CMD::CLIENT_FRIEND_TIPS, Query("mail.getChartFlist"))["data"].at(0).integer(), bot.uid);
    EXPECT_EQ(ann.player().money(), Accounts::startingChips - fee);
}

TEST_F(Friendship, ABotSpeaksThePlayersLanguage)
{
    // Covers the Thai block of Unicode, U+0E00 to U+0E7F. The Latin test below looks at ASCII
    // letters only, so digits and punctuation are allowed in both languages.
    const auto hasThai = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x0e00 && c.unicode() <= 0x0e7f; });
    };
    const auto hasLatin = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
    };
    const auto bots = server.accounts.bots();
    // Region 4 reads Thai and region 1 English. Each player befriends a different bot, so the two
    // conversations stay apart.
    for (const auto& [client, region, thai] : {std::tuple{&ann, 4, true}, std::tuple{&bob, 1, false}}) {
        client->player().extras["region"] = region;
        Player& bot = *bots[thai ? 0 : 1];
        ASSERT_EQ(askFriend(*client, bot.uid), Friends::Added);
        clock.advance(Friends::botThinksTo);
        mail(*client, CMD::CLIENT_FRIEND_TALK, "mail.chart", bot.uid, "hi");
        clock.advance(Friends::botThinksTo);
        const Json lines = mail(*client, CMD::CLIENT_FRIEND_TALK_LIST, "mail.getChartList", bot.uid)["data"];
        ASSERT_EQ(lines.items().size(), 3);
        for (const int said : {0, 2}) {
            const QString text = Json::parse(lines.at(said).text().toUtf8()).value_or(Json())["content"].text();
            EXPECT_FALSE(thai ? hasLatin(text) : hasThai(text)) << text.toStdString();
        }
    }
}

TEST_F(Friendship, FriendsChatWithAHistoryAndAnUnreadList)
{
    befriend(ann, bob);
    // Contains characters with a meaning of their own in a query, such as & and =, along with Thai
    // text. Unless they are escaped on the way, the line would arrive cut or altered.
    const QString line = "a & b = ไทย 100%";
    const Json sent = mail(ann, CMD::CLIENT_FRIEND_TALK, "mail.chart", bob.uid(), line);
    EXPECT_EQ(sent["data"]["content"].text(), line);
    const auto told = broadcasts(bob, HallEvent::FriendChat);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front()["ext"]["uid"].integer(), ann.uid());
    EXPECT_EQ(told.front()["ext"]["content"].text(), line);
    mail(bob, CMD::CLIENT_FRIEND_TALK, "mail.chart", ann.uid(), "hello");

    // Ann is still listed as unread although bob has written back since: replying does not count
    // as reading. Fetching the history does, and it empties the list.
    EXPECT_THAT(bob.ask(CMD::CLIENT_FRIEND_TIPS, Query("mail.getChartFlist"))["data"].items(),
                ElementsAre(Json(QJsonValue(ann.uid()))));
    const Json history = mail(bob, CMD::CLIENT_FRIEND_TALK_LIST, "mail.getChartList", ann.uid());
    ASSERT_EQ(history["data"].items().size(), 2);
    // Each line is a JSON text of its own.
    const Json first = Json::parse(history["data"].at(0).text().toUtf8()).value_or(Json());
    EXPECT_EQ(first["uid"].integer(), ann.uid());
    EXPECT_EQ(first["content"].text(), line);
    EXPECT_THAT(bob.ask(CMD::CLIENT_FRIEND_TIPS, Query("mail.getChartFlist"))["data"].items(), IsEmpty());

    // Only friends chat, and a line has a length.
    TestClient carl(server, "carl");
    EXPECT_EQ(mail(carl, CMD::CLIENT_FRIEND_TALK, "mail.chart", ann.uid(), "psst")["code"].intOr(0), 403);
    EXPECT_EQ(mail(ann, CMD::CLIENT_FRIEND_TALK, "mail.chart", bob.uid(), QString(201, 'x'))["code"].intOr(0), 400);
    // Deletes the conversation on bob's side alone. Ann keeps both lines, and the line refused for
    // its length was not added to them.
    mail(bob, CMD::CLIENT_SENDPHP_DEL_FRIEND, "mail.delFriendMsg", ann.uid());
    EXPECT_THAT(mail(bob, CMD::CLIENT_FRIEND_TALK_LIST, "mail.getChartList", ann.uid())["data"].items(), IsEmpty());
    EXPECT_EQ(mail(ann, CMD::CLIENT_FRIEND_TALK_LIST, "mail.getChartList", bob.uid())["data"].items().size(), 2);
}

TEST_F(Friendship, AFriendRecordSaysWhereThePlayerIsAndAFriendCanBeFollowedThere)
{
    befriend(ann, bob);
    bob.enter(zjh, 1, 1);
    // Needs bob to be seated, since the id is read through his table.
    const int tid = bob.player().table->id();
    const Json seated = friendList(ann)["user"].at(0);
    EXPECT_EQ(seated["state"].intOr(0), 2);
    EXPECT_EQ(seated["tid"].intOr(0), tid);
    EXPECT_EQ(seated["gameid"].intOr(0), zjh);
    EXPECT_EQ(seated["subgameid"].intOr(0), 1);
    EXPECT_EQ(seated["level"].intOr(0), bob.player().table->room().level);
    bob.player().nick = "Bobby";
    // The search ignores case and accepts part of a name: "bOB" finds "Bobby".
    EXPECT_EQ(friendList(ann, "bOB")["total"].intOr(0), 1);
    EXPECT_EQ(friendList(ann, "nobody")["status"].intOr(0), 1);

    // Somebody who is no friend, or a table that the friend has left, is not followed.
    TestClient carl(server, "carl");
    // Carl names the right table but is no friend, and ann is a friend but names the wrong table.
    // Both get the same error, which does not tell the two cases apart.
    follow(carl, tid, bob.uid());
    follow(ann, tid + 1, bob.uid());
    for (const TestClient* client : {&carl, &ann})
        EXPECT_EQ(client->last<PrivateConfig_pb::LoginError>(CMD::SERVER_CREATEROOM_FAILED).errcode(),
                  PrivateConfig_pb::ROOM_NOT_EXIST);
    follow(ann, tid, bob.uid());
    // Stops the test if ann was not seated, before the next line reads through the pointer.
    ASSERT_NE(ann.player().table, nullptr);
    EXPECT_EQ(ann.player().table->id(), tid);

    // They sat together, so each is among the other's recent co-players once they are no longer friends.
    ann.ask(CMD::CLIENT_FRIEND_DEL, Query::toPath("del_friend.app").add("fid", bob.uid()).add("uid", ann.uid()));
    const Json recent = service(ann, CMD::CLIENT_GETSTRANGER, "get_recent_play_list");
    EXPECT_EQ(uidsIn(recent["req"]).front(), bob.uid());
    EXPECT_EQ(recent["count"].intOr(0), int(recent["req"].items().size()));

    // Both leave their seats and become friends again, as the list shows friends only; then bob
    // goes offline and is no longer reported as seated.
    ann.send(CMD::CLIENT_LOGOUT_GAME);
    bob.send(CMD::CLIENT_LOGOUT_GAME);
    befriend(ann, bob);
    bob.drop();
    // The time away is given in whole hours: 3 hours and 5 minutes read as "h_3".
    clock.advance(3h + 5min);
    const Json away = friendList(ann)["user"].at(0);
    EXPECT_EQ(away["state"].intOr(-1), 0);
    EXPECT_EQ(away["login"].text(), "h_3");
}

TEST_F(Friendship, RecommendedPlayersComeInPagesOfSix)
{
    const auto page = [&](int idx) {
        return service(ann, CMD::CLIENT_GETSTRANGER_MS, "get_stranger", {{"idx", asText(idx)}, {"count", "6"}});
    };
    const Json first = page(0);
    const int total = first["total"].intOr(0);
    EXPECT_EQ(total, Friends::recommended);
    EXPECT_EQ(first["count"].intOr(0), 6);
    EXPECT_EQ(uidsIn(first["online"]).front(), bob.uid());
    std::set<Uid> seen;
    // Runs as long as a page starts within the total, so a last page that is only partly filled is
    // visited as well.
    for (int idx = 0; idx * 6 < total; ++idx) {
        // A uid met twice makes the insertion fail, so the order must hold from one request to the
        // next and no player may appear on two pages.
        for (const Uid uid : uidsIn(page(idx)["online"]))
            EXPECT_TRUE(seen.insert(uid).second);
    }
    EXPECT_EQ(int(seen.size()), total);
    EXPECT_EQ(seen.count(ann.uid()), 0);
    // One more than the quotient lies past the end in each case. With 20 players the last page is
    // 3, starting at the 19th player, and 20 / 6 + 1 asks for page 4, which is answered with
    // status 1.
    EXPECT_EQ(page(total / 6 + 1)["status"].intOr(0), 1);
}

} // namespace
} // namespace quorvel::server
