// The records of the newcomer tasks, the activities and the invitations, read from replies as the server may write
// them.
#include "routes/Engagement.h"
#include "routes/Read.h"
#include "routes/Rebate.h"
#include "support/Hostile.h"

#include "support/Testing.h"
#include <limits>

namespace quorvel {
namespace {

// The parse result is dereferenced unchecked, so the text must be valid JSON. The bad replies in
// these tests are well-formed JSON of the wrong shape.
Json json(const char* text)
{
    return *Json::parse(text);
}

TEST(EngagementRecords, NoviceListReadsEachTaskAndDropsWhatIsNoTask)
{
    // The expected first task, also used below as the example of a claimable one. The reply writes
    // several of these fields in the other type, such as a number for the id and strings for the
    // level and the count, and they must still come out like this.
    const NoviceTask quiz{.id = "11",
                          .parent_class = "game",
                          .type = "1",
                          .level = 2,
                          .name = "<font>Answer</font>",
                          .icon = "task/quiz.png",
                          .reward = {{.prop_id = 1, .prop_num = 500}, {.prop_id = 2, .prop_num = 5}},
                          .u_number = 3,
                          .number = 3};
    // An entry that is no object is dropped, but a task with bad fields stays: a level of -1 and a
    // reward that is an object instead of an array are left at their defaults. A missing task list
    // is an empty one, and a reply that is no object gives nothing.
    const struct {
        const char* reply;
        std::optional<NoviceList> list;
    } cases[] = {
        {R"({"trainday": 3, "taskList": [
              {"id": 11, "parent_class": "game", "type": 1, "level": "2", "name": "<font>Answer</font>",
               "icon": "task/quiz.png", "reward": [{"prop_id": 1, "prop_num": "500"}, {"prop_id": 2, "prop_num": 5}],
               "u_number": "3", "number": 3, "status": 0},
              "junk",
              {"id": "12", "type": "vip", "level": -1, "reward": {"prop_id": 1}, "status": 1}]})",
         NoviceList{.trainday = "3", .taskList = {quiz, {.id = "12", .type = "vip", .status = 1}}}},
        // A level that does not fit is none, and so is a negative count.
        {R"({"taskList": [{"level": 1099511627776, "reward": [{"prop_id": 1, "prop_num": -9}]}]})",
         NoviceList{.taskList = {{.reward = {{.prop_id = 1, .prop_num = 0}}}}}},
        {R"({"trainday": "2"})", NoviceList{.trainday = "2"}},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, list] : cases)
        EXPECT_EQ(NoviceList::decode(json(reply)), list) << reply;

    // A task can be claimed when the count done has reached the goal and its status is still 0: 3
    // of 3 can, 2 of 3 cannot, and 3 of 3 with status 1 cannot either.
    EXPECT_TRUE(quiz.isClaimable());
    EXPECT_FALSE((NoviceTask{.u_number = 2, .number = 3}.isClaimable()));
    EXPECT_FALSE((NoviceTask{.u_number = 3, .number = 3, .status = 1}.isClaimable()));
}

TEST(EngagementRecords, ActivitiesNeedAnIdAboveNothing)
{
    // Eight entries go in and two come out. An id may be a number or a numeric string, but it must
    // be above 0 and fit 32 bits; 8589934592 is 2^33 and is refused, not cut down to its low bits.
    const std::vector<Activity> list = Activity::listOf(json(R"([
        {"id": 4, "title": "Top up", "lable": 1, "type": 1},
        {"id": "7", "title": "Lucky wheel", "type": "2"},
        {"id": 0, "title": "none"}, {"id": -3}, {"id": "x"}, {"id": 8589934592}, {"title": "no id"}, "str"
    ])"));
    EXPECT_EQ(list, (std::vector<Activity>{{.id = 4, .title = "Top up", .lable = 1, .type = 1},
                                           {.id = 7, .title = "Lucky wheel", .type = 2}}));
    // Of the two types here, 1 is no web page and 2 is one.
    EXPECT_FALSE(list[0].isWebPage());
    EXPECT_TRUE(list[1].isWebPage());
    // A lone activity outside an array is not taken as a list of one.
    EXPECT_TRUE(Activity::listOf(json(R"({"id": 4})")).empty());
}

TEST(EngagementRecords, TopUpActivityReadsItsTiersAndAwards)
{
    // The first reply mixes good and bad parts. The tier "junk" and the award 7 are dropped, while
    // an award with a count of -1 stays with the count at its default. A numeric unikey becomes
    // text, a received of "0" is false, and an award that is no array leaves its tier without
    // awards. The space before " chips" is kept.
    const struct {
        const char* reply;
        std::optional<ChargeActivity> activity;
    } cases[] = {
        {R"({"stime": "1.6", "etime": "7.6", "tips": "Top up!", "paynum": "300", "rules": "first%second",
             "CurTaskId": 4,
             "condition": [
               {"unikey": "k1", "val": 100, "received": 1,
                "award": [{"num": "5", "img": "i.png", "name": " chips"}, {"num": -1, "name": "points"}, 7]},
               "junk",
               {"unikey": 2, "val": "500", "received": "0", "award": {"num": 1}}]})",
         ChargeActivity{.stime = "1.6",
                        .etime = "7.6",
                        .tips = "Top up!",
                        .paynum = 300,
                        .rules = "first%second",
                        .condition = {{.unikey = "k1",
                                       .val = 100,
                                       .received = true,
                                       .award = {{.num = 5, .img = "i.png", .name = " chips"}, {.name = "points"}}},
                                      {.unikey = "2", .val = 500}},
                        .CurTaskId = 4}},
        {R"({})", ChargeActivity{}},
        {R"([])", std::nullopt},
    };
    // An empty object is an activity with nothing in it, whereas an array is no activity.
    for (const auto& [reply, activity] : cases)
        EXPECT_EQ(ChargeActivity::decode(json(reply)), activity) << reply;
}

TEST(EngagementRecords, InviteRewardCountsWhatIsMissingAsNothing)
{
    // A negative amount and a word where a number belongs both count as nothing. Fields the record
    // does not know, like the code in the second reply, do no harm.
    const struct {
        const char* reply;
        std::optional<InviteReward> reward;
        bool empty;
    } cases[] = {
        {R"({"gold": "3000", "gold_icon": "g.png", "score": 20, "score_icon": "s.png"})",
         InviteReward{.gold = 3000, .gold_icon = "g.png", .score = 20, .score_icon = "s.png"}, false},
        {R"({"score": "15", "score_icon": "s.png", "code": 200})", InviteReward{.score = 15, .score_icon = "s.png"},
         false},
        {R"({"gold": -100, "score": "none"})", InviteReward{}, true},
        {R"({})", InviteReward{}, true},
        {R"([])", std::nullopt, true},
    };
    for (const auto& [reply, reward, empty] : cases) {
        EXPECT_EQ(InviteReward::decode(json(reply)), reward) << reply;
        // A refused reply is replaced by an empty reward, which is why its row in the table also
        // expects empty.
        EXPECT_EQ(reward.value_or(InviteReward{}).isEmpty(), empty) << reply;
    }
}

TEST(EngagementRecords, TheRebateDotShowsForAnAwardThatIsThere)
{
    // What counts is that the award is there, not its size: 0 shows the dot just as 1 and "yes"
    // do. False, null, a missing award and data that is no object leave it off.
    const struct {
        const char* data;
        bool award;
    } cases[] = {
        {R"({"award": 1})", true},
        {R"({"award": "yes"})", true},
        {R"({"award": 0})", true},
        {R"({"award": false})", false},
        {R"({"award": null})", false},
        {R"({})", false},
        {R"([1])", false},
    };
    for (const auto& [data, award] : cases)
        EXPECT_EQ(RebateDot::decode(*Json::parse(data)), RebateDot{award}) << data;
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// The message claims more than a card can hold: eight days with gold below zero, down to the
// lowest int, and huge texts. The card must keep the first seven and stay within its bounds.
TEST(EngagementRecords, TheSignCardKeepsSevenDaysWithTheirChipsInRange)
{
    signcfg_pb::Signcfg card;
    card.set_days(-3);
    // A received mark other than 0 or 1, which must still read as true.
    card.set_receive(5);
    // The LL suffixes and the cast give the values one common type, without which the braced list
    // would not compile.
    for (const qint64 gold : {500LL, -1LL, qint64(std::numeric_limits<int>::min()), 3000LL, 1LL, 2LL, 3LL, 4LL}) {
        signcfg_pb::Signlist& day = *card.add_signlist();
        day.set_gold(int(gold));
        day.set_day(hugeText().toStdString());
        day.set_img(hugeText().toStdString());
    }
    const auto read = SignCard::decode(card);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->days, 0);
    EXPECT_TRUE(read->received);
    // Fatal, since the lines below index the list. The eighth day, with gold 4, has been dropped.
    ASSERT_EQ(read->list.size(), size_t(SignCard::cells));
    EXPECT_EQ(read->list[0].gold, 500);
    // Gold of -1 becomes 0 but the day stays in its cell, so the following days do not move up.
    EXPECT_EQ(read->list[1].gold, 0);
    EXPECT_EQ(read->list[2].gold, 0);
    EXPECT_TRUE(isHugeTextCut(read->list[0].day, bound::figure));
    EXPECT_TRUE(isHugeTextCut(read->list[0].img, bound::address));
    // An empty message gives an empty card, not a refusal.
    EXPECT_EQ(SignCard::decode(signcfg_pb::Signcfg()), SignCard{});
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// A task's class and type pick its picture and its jump: cut short, a key would pick another, so it is none.
TEST(EngagementRecords, ATaskKeepsWholeKeysAndCountsAboveNothing)
{
    // The class is one character over the limit for a key and the type is well within it, so the
    // test shows that one bad key neither spoils the other nor loses the row.
    task_pb::atask task;
    task.set_parent_class(std::string(bound::key + 1, 'p'));
    task.set_type("play");
    task.set_number(-5);
    // The lowest int has no positive counterpart, so a reader that merely flipped the sign would
    // fail here.
    task.set_u_number(std::numeric_limits<int>::min());
    task.set_prop_num(-1);
    task.set_name(hugeText().toStdString());
    const auto row = TaskRow::decode(task);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->parent_class, "");
    EXPECT_EQ(row->type, "play");
    EXPECT_EQ(row->number, 0);
    EXPECT_EQ(row->u_number, 0);
    EXPECT_EQ(row->prop_num, 0);
    // The name is text to show, not a key, and is therefore cut instead of emptied.
    EXPECT_TRUE(isHugeTextCut(row->name, bound::title));

    task_pb::alist list;
    // The loop includes its upper end and adds one row more than the list may keep.
    for (int more = 0; more <= TaskList::mostRows; ++more)
        list.add_tasklist();
    list.set_reward(1);
    const auto tasks = TaskList::decode(list);
    EXPECT_EQ(tasks->rows.size(), size_t(TaskList::mostRows));
    // The mark for something to claim must survive the cutting of the rows.
    EXPECT_TRUE(tasks->anyToClaim);
}

} // namespace
} // namespace quorvel
