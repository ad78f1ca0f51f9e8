/*
 * Feeds literal JSON and protobuf messages to the lobby's decoders, and plain values to its rules,
 * then compares the results. Two outcomes are kept apart throughout the decoder checks: an empty
 * optional means the reply did not read as a record, while a record with empty or default fields
 * means it did read but held nothing usable. FriendNews is the one subject that carries state
 * between calls, so the order of calls matters there; the other checks stand alone.
 */
#include "lobby/Rules.h"
#include "lobby/SelectRoom.h"
#include "routes/Read.h"
#include "wire/general.pb.h"

#include <QJsonArray>

#include <limits>

#include <gtest/gtest.h>

namespace quorvel::lobby {
namespace {

TEST(LobbyRules, TheFriendsPointWaitsForBothLists)
{
    // Five entries go in and three come out: the object without a uid and the bare 4 are skipped,
    // which leaves as many as the total of 3.
    const FriendRequestList threeRequests = *FriendRequestList::decodeReply(*Json::parse(R"({"status": 0, "total": 3,
                                                   "req": [{"uid": 1}, {"uid": 2}, {"uid": 3}, {"nick": "nobody"}, 4]})"));
    FriendNews chatsFirst;
    // An empty vector counts as a list that has arrived, so no unread chats are needed for the
    // point to show.
    chatsFirst.chatList(std::vector<Uid>{});
    chatsFirst.requestList(threeRequests);
    EXPECT_TRUE(chatsFirst.shown);

    FriendNews requestsFirst;
    requestsFirst.requestList(threeRequests);
    requestsFirst.chatList(std::vector<Uid>{});
    EXPECT_TRUE(requestsFirst.shown);

    // A reply with status 1 and no list still decodes, but it must not replace what is held: the
    // three earlier requests stay.
    requestsFirst.requestList(*FriendRequestList::decodeReply(Json(QJsonObject{{"status", 1}})));
    EXPECT_EQ(requestsFirst.requests.size(), 3u);
    // Taking the news hands over the three requests and leaves the point up. It goes out below,
    // when the chat list comes in as nullopt, which is not the same as an empty list.
    const auto [talks, requests] = requestsFirst.take();
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requestsFirst.shown);
    requestsFirst.chatList(std::nullopt);
    EXPECT_FALSE(requestsFirst.shown);
}

TEST(LobbyRules, PlacesAndMedals)
{
    // A medal rank is drawn as a letter, 1 as A and 3 as C. Ranks without a medal pass through as
    // text, so "500+" must not be forced into a number.
    const std::vector<std::tuple<QString, std::optional<int>, QString>> cases{
        {"1", 1, "A"}, {"3", 3, "C"}, {"4", std::nullopt, "4"}, {"500+", std::nullopt, "500+"}, {"", std::nullopt, ""}};
    for (const auto& [rank, medal, text] : cases) {
        EXPECT_EQ(medalOf(rank), medal) << rank.toStdString();
        EXPECT_EQ(placeText(rank), text) << rank.toStdString();
    }
}

TEST(LobbyRules, TheDayStartsWithTheOfferOnlyOnceForAnOldHand)
{
    // The offer needs both a 1 and a false; changing either argument gives the calendar.
    EXPECT_EQ(dayStart(1, false), DayStart::Offer);
    EXPECT_EQ(dayStart(1, true), DayStart::Calendar);
    EXPECT_EQ(dayStart(0, false), DayStart::Calendar);
}

TEST(LobbyRules, GiftsAndVariants)
{
    // Entries with prop_id 2 are what counts, and they are not added up: 1500 and 3000 give 3000,
    // not 4500. Without such an entry the answer is nullopt rather than 0.
    EXPECT_EQ(giftPoints({{.prop_id = 2, .prop_num = 1500}, {.prop_id = 1}, {.prop_id = 2, .prop_num = 3000}}), 3000);
    EXPECT_EQ(giftPoints({{.prop_id = 1}}), std::nullopt);

    int exchanges = 0;
    // Both ends are included, so there are 101 draws and the split cannot be even: 51 give variant
    // 2 and 50 do not.
    for (int draw = 0; draw <= 100; ++draw)
        exchanges += variantOfDraw(draw) == 2;
    EXPECT_EQ(exchanges, 51);
    EXPECT_TRUE(isSwitchOn(Json(QJsonValue("1"))) && isSwitchOn(Json(QJsonValue(true))));
    EXPECT_FALSE(isSwitchOn(Json(QJsonValue(0))));
}

// Text that does not parse becomes a default Json, so a bare scalar such as "x" still reaches the
// decoder under test whether or not the parser accepts it.
Json parsed(const char* text)
{
    return Json::parse(text).value_or(Json());
}

// What the lobby reads of its replies, however the server writes them: nothing that fails to read reaches a widget,
// and what is out of range is held to its range.
TEST(LobbyRecords, ReadHostileRepliesWithinTheirRanges)
{
    const struct {
        const char* reply;
        // Nullopt expects the decoding to fail; an empty vector expects a record without ids. In
        // the first row "6" is read from its string, while 0, -3, "x" and 1.5 are dropped. A code
        // of 300 drops even a good id.
        std::optional<std::vector<Uid>> unread;
        bool refused = false;
    } chats[] = {
        {R"({"code": 200, "data": [5, "6", 0, -3, "x", 1.5, 7]})", std::vector<Uid>{5, 6, 7}},
        {R"({"code": 200, "data": "none"})", std::vector<Uid>{}},
        {R"({"code": 300, "data": [5]})", std::vector<Uid>{}, true},
        {R"([5, 6])", std::nullopt},
    };
    for (const auto& c : chats) {
        const auto read = UnreadChats::decodeReply(parsed(c.reply));
        // Must be an ASSERT: the comparison below dereferences c.unread, which is valid only once
        // both sides are known to hold a value.
        ASSERT_EQ(read.has_value(), c.unread.has_value()) << c.reply;
        if (read) {
            EXPECT_EQ(read->uids, *c.unread) << c.reply;
            EXPECT_EQ(read->refused, c.refused) << c.reply;
        }
    }
    // The 5000 ids are positive and distinct, so the cap alone can shorten the lists. A cap raised
    // above 5000 would need a longer loop here.
    QJsonArray many, askers;
    for (int uid = 1; uid <= 5000; ++uid) {
        many.append(uid);
        askers.append(QJsonObject{{"uid", uid}});
    }
    EXPECT_EQ(UnreadChats::decodeReply(Json(QJsonObject{{"code", 200}, {"data", many}}))->uids.size(),
              UnreadChats::most);
    EXPECT_EQ(FriendRequestList::decodeReply(Json(QJsonObject{{"req", askers}, {"total", 5000}}))->requests.size(),
              FriendRequestList::most);
    EXPECT_FALSE(FriendRequestList::decodeReply(parsed(R"({"req": [{"uid": 1}], "total": 0})"))->counted);
    EXPECT_FALSE(FriendRequestList::decodeReply(parsed("[]")));

    // A count that is missing or unreadable fails the whole record, whereas an unreadable flag, as
    // in the checks after it, reads as false and keeps the record.
    EXPECT_EQ(ActivityCount::decode(parsed(R"({"count": "3"})"))->count, 3);
    EXPECT_FALSE(ActivityCount::decode(parsed(R"({"count": "many"})")));
    EXPECT_FALSE(ActivityCount::decode(parsed(R"({})")));
    EXPECT_TRUE(FeedbackNews::decode(parsed(R"({"new": "1"})"))->news);
    EXPECT_FALSE(FeedbackNews::decode(parsed(R"({"new": 2})"))->news);
    EXPECT_TRUE(CalendarCheck::decode(parsed(R"({"haveAward": "1"})"))->haveAward);
    EXPECT_FALSE(CalendarCheck::decode(parsed(R"({"haveAward": "x"})"))->haveAward);

    // The relief's line: a refusal or an amount below nothing is none.
    for (const auto& [reply, line] : std::vector<std::pair<const char*, Chips>>{
             {R"({"code": 200, "data": {"goldLower": "9000000000"}})", 9'000'000'000},
             {R"({"code": 200, "data": {"goldLower": -5}})", 0},
             {R"({"code": 200, "data": {"goldLower": "lots"}})", 0},
             {R"({"code": 500, "data": {"goldLower": 100}})", 0}})
        EXPECT_EQ(ReliefLine::decodeReply(parsed(reply))->goldLower, line) << reply;
    // Unlike the refusals above, which decode to a line of 0, a reply that is no object gives no
    // record.
    EXPECT_FALSE(ReliefLine::decodeReply(parsed(R"("200")")));

    // An invitation's reward only when its own code says so.
    EXPECT_TRUE(BindReward::decode(parsed(R"({"code": 300, "gold": 20000})"))->reward.isEmpty());
    EXPECT_TRUE(BindReward::decode(parsed(R"({})"))->reward.isEmpty());
    // The decoders differ on a wrong shape: BindReward rejects a bare string, while ActivityList
    // turns it into an empty list.
    EXPECT_FALSE(BindReward::decode(parsed(R"("x")")));
    EXPECT_FALSE(OfferReply::decodeReply(parsed(R"({"code": 200, "data": "x"})"))->offer);
    EXPECT_TRUE(ActivityList::decode(parsed(R"("x")"))->activities.empty());
}

TEST(LobbyRecords, ARoomsNameOfAnyLengthIsCutToALineInEitherList)
{
    const std::string huge(1 << 20, 'r');
    general_pb::GeneralCfg rooms;
    rooms.add_gcfg()->set_roomname(huge);
    rooms.add_gcfg()->set_roomname("Novice");
    general_pb::TexasList tables;
    tables.add_texas()->set_roomname(huge);
    // RoomLevels leaves out a room of level 0, so without a level set here the names would never
    // be compared.
    for (general_pb::Gcfg& room : *rooms.mutable_gcfg())
        room.set_level(1);
    tables.mutable_texas(0)->set_level(1);
    for (const std::vector<RoomLevel>& levels :
         {RoomLevels::decode(rooms)->levels, HoldemLevels::decode(tables)->levels}) {
        // Calling front() on an empty vector is undefined, so the test has to stop here.
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.front().roomname, QString(bound::title, 'r'));
    }
    EXPECT_EQ(RoomLevels::decode(rooms)->levels.back().roomname, "Novice");
}

TEST(LobbyRecords, AVariantWithoutIdsIsLeftOut)
{
    // The rows with game 0 and variant -1 are dropped, while a num of -9 is held to 0 and its
    // entry stays.
    YuleGameList_pb::GeneralList list;
    for (const auto& [game, variant, num] :
         std::vector<std::tuple<int, int, int>>{{3001, 2, 7}, {0, 1, 1}, {3001, -1, 1}, {3001, 3, -9}}) {
        YuleGameList_pb::Glist& entry = *list.add_glist();
        entry.set_gameid(game);
        entry.set_subgameid(variant);
        entry.set_num(num);
    }
    EXPECT_EQ(VariantList::decode(list)->entries, (std::vector<VariantEntry>{{3001, 2, 7}, {3001, 3, 0}}));
}

// A level that the room entry would name out of range, or a stake beyond any amount, is no level to tap.
TEST(LobbyRecords, ALevelOutOfRangeOrAStakeBeyondAnyAmountIsLeftOut)
{
    // Level and base decide whether a room is kept: 1 and 99 pass, 0 and 100 do not. Negative
    // limits and counts are merely reset, so the second row keeps nothing but its level.
    struct Case {
        int level;
        qint64 base, min, max;
        int num;
        std::optional<RoomLevel> read;
    };
    for (const Case& row : std::vector<Case>{
             {1, 50, 2000, 0, 4, RoomLevel{.level = 1, .num = 4, .basechips = 50, .limitmin = 2000}},
             {99, 0, -5, -1, -3, RoomLevel{.level = 99}},
             {0, 50, 0, 0, 0, std::nullopt},
             {100, 50, 0, 0, 0, std::nullopt},
             {-1, 50, 0, 0, 0, std::nullopt},
             {1, -50, 0, 0, 0, std::nullopt},
             {1, std::numeric_limits<qint64>::max(), 0, 0, 0, std::nullopt},
         }) {
        general_pb::GeneralCfg rooms;
        general_pb::Gcfg& room = *rooms.add_gcfg();
        room.set_level(row.level);
        room.set_basechips(row.base);
        room.set_limitmin(row.min);
        room.set_limitmax(row.max);
        room.set_num(row.num);
        const std::vector<RoomLevel> levels = RoomLevels::decode(rooms)->levels;
        EXPECT_EQ(levels.empty() ? std::nullopt : std::optional(levels.front()), row.read)
            << row.level << " " << row.base;
    }
}

TEST(LobbyRules, TheNewcomerListIsAPlayerPastItsDaysAListOrEmpty)
{
    const struct {
        const char* reply;
        // Nullopt means the reply does not read, as with code 200 and no data object. A code of
        // 1001, as number or string, sets notNovice and discards the tasks sent with it.
        std::optional<NoviceReply> read;
    } cases[] = {
        {R"({"code": 200, "data": {"trainday": "3", "taskList": [{"id": 7, "name": "Play", "level": 2}, "junk"]}})",
         NoviceReply{.list = {.trainday = "3", .taskList = {{.id = "7", .level = 2, .name = "Play"}}}}},
        {R"({"code": 1001, "data": {"taskList": [{"id": 7}]}})", NoviceReply{.notNovice = true}},
        {R"({"code": "1001"})", NoviceReply{.notNovice = true}},
        // Any other refusal shows the list empty; a list that is no object does not read.
        {R"({"code": 500, "data": {"taskList": [{"id": 7}]}})", NoviceReply{}},
        {R"({})", NoviceReply{}},
        {R"({"code": 200, "data": [1]})", std::nullopt},
        {R"({"code": 200})", std::nullopt},
        {R"([])", std::nullopt},
    };
    // The parse result is dereferenced without a fallback, so a new row must hold text that
    // parses.
    for (const auto& [reply, read] : cases)
        EXPECT_EQ(NoviceReply::decodeReply(*Json::parse(reply)), read) << reply;
}

} // namespace
} // namespace quorvel::lobby
