#include "driver/Player.h"
#include "features/transfer/TransCoinLayer.h"
#include "routes/Profile.h"
#include "routes/Rewards.h"
#include "services/Waiting.h"
#include "wire/Commands.h"
#include "wire/mail.pb.h"
#include "wire/rank.pb.h"
#include "wire/signcfg.pb.h"
#include "wire/statusnote.pb.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

// A command that a screen asks twice, or that two screens ask: how one asks, and what the server answers to ask
// number `which` (1 or 2), which the screen shows as `which` when it is its own.
struct Asked {
    const char* name;
    Command command;
    std::function<bool(Waiting&, int which, QStringList& shown)> ask;
    std::function<Packet(int which)> answer;
    // The reply says whom or what it answers, so that nothing of the first can be taken for the second's.
    bool named = false;
    // Both ask the very same: the first's late answer is the second's too.
    bool same = false;
};

QString who(int which)
{
    return which == 1 ? "first" : "second";
}

// What each screen writes: "first 1" for its own answer, "first failed" for nothing.
Callback failed(QStringList& shown, int which)
{
    return [&shown, which] { shown.append(who(which) + " failed"); };
}

void show(QStringList& shown, int which, qint64 value)
{
    shown.append(who(which) + " " + QString::number(value));
}

Uid playerOf(int which)
{
    return 7 + which;
}

Packet profileOf(int which)
{
    return server::jsonPacket(
        CMD::SERVER_GET_OTHER_USERINFO,
        {{"code", 200},
         {"data", QJsonObject{{"uid", playerOf(which)}, {"nick", "Player" + QString::number(playerOf(which))}}}});
}

const std::vector<Asked> askedTwice{
    {"AProfile", CMD::CLIENT_GET_OTHER_USERINFO,
     [](Waiting& request, int which, QStringList& shown) {
         const Uid uid = playerOf(which);
         return request.read<Profile>(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", uid),
                                      [&shown, which](const Profile& profile) {
                                          show(shown, which,
                                               profile.nick == "Player" + QString::number(playerOf(which)) ? which : 0);
                                      },
                                      {.replyOn = CMD::SERVER_GET_OTHER_USERINFO,
                                       .names = QString::number(uid),
                                       .onFailure = failed(shown, which)});
     },
     profileOf, true},
    {"ATransfersPayee", CMD::CLIENT_GET_OTHER_USERINFO,
     [](Waiting& request, int which, QStringList& shown) {
         const Uid uid = playerOf(which);
         return request.read<TransferTarget>(
             CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", uid),
             [&shown, which](const TransferTarget& target) {
                 show(shown, which, target.nick == "Player" + QString::number(playerOf(which)) ? which : 0);
             },
             {.replyOn = CMD::SERVER_GET_OTHER_USERINFO,
              .names = QString::number(uid),
              .onFailure = failed(shown, which)});
     },
     profileOf, true},
    {"ALettersClaim", CMD::CLIENT_EMAIL_GET_REWARD,
     [](Waiting& request, int which, QStringList& shown) {
         return request.change<MailRewards>(
             CMD::CLIENT_EMAIL_GET_REWARD, Query("mail.getReward").add("msg_id", which).add("type", 1),
             [&shown, which](const MailRewards& rewards) {
                 show(shown, which, rewards.items.empty() ? 0 : rewards.items.front().prop_num);
             },
             {.hold = Held::none(), .onFailure = failed(shown, which)});
     },
     [](int which) {
         statusnote_pb::statusnote paid;
         paid.add_note()->set_num(which);
         return Packet(CMD::CLIENT_EMAIL_GET_REWARD, paid);
     }},
    {"TheMailCount", CMD::CLIENT_EMAIL_NEW,
     [](Waiting& request, int which, QStringList& shown) {
         return request.read<mail_pb::mailCnt>(
             CMD::CLIENT_EMAIL_NEW, Query("mail.mailCnt").add("scmd", 115),
             [&shown, which](const mail_pb::mailCnt& count) { show(shown, which, count.msgcnt()); },
             {.onFailure = failed(shown, which)});
     },
     [](int which) {
         mail_pb::mailCnt count;
         count.set_msgcnt(which);
         return Packet(CMD::CLIENT_EMAIL_NEW, count);
     },
     false, true},
    {"TheSevenDayCard", CMD::CLIENT_SIGN_GET_LIST,
     [](Waiting& request, int which, QStringList& shown) {
         return request.read<signcfg_pb::Signcfg>(
             CMD::CLIENT_SIGN_GET_LIST, Query("user.signList"),
             [&shown, which](const signcfg_pb::Signcfg& card) { show(shown, which, card.days()); },
             {.onFailure = failed(shown, which)});
     },
     [](int which) {
         signcfg_pb::Signcfg card;
         card.set_days(which);
         return Packet(CMD::CLIENT_SIGN_GET_LIST, card);
     },
     false, true},
    {"ALeaderboardPage", CMD::CLIENT_TOP_WIN,
     [](Waiting& request, int which, QStringList& shown) {
         return request.read<rank_pb::rankList>(
             CMD::CLIENT_TOP_WIN, Query("rank.winchips").add("page", which),
             [&shown, which](const rank_pb::rankList& list) { show(shown, which, list.rank_size()); },
             {.onFailure = failed(shown, which)});
     },
     [](int which) {
         rank_pb::rankList list;
         for (int row = 0; row < which; ++row)
             list.add_rank()->set_uid(row + 1);
         return Packet(CMD::CLIENT_TOP_WIN, list);
     }},
};

struct LateAnswers : Journey, ::testing::WithParamInterface<Asked> {
    LateAnswers() { player.signInAsGuest(); }

    // The server answers only as the test says.
    bool ask(Waiting& request, int which)
    {
        server.hall.answerNext(GetParam().command, {});
        return GetParam().ask(request, which, shown);
    }

    // The first screen asks and gives up at its time-out; the second asks after it.
    void askTwice()
    {
        ASSERT_TRUE(ask(first, 1));
        player.wait(UiMgr::requestTimeOut + 300ms);
        ASSERT_TRUE(ask(second, 2));
        player.wait();
    }

    Services& services = player.services();
    Lifetime firstScreen;
    Lifetime secondScreen;
    Waiting first{services, firstScreen.owner()};
    Waiting second{services, secondScreen.owner()};
    QStringList shown;
};

// The first is answered late, the second in time: each screen shows its own answer or nothing. Where both asked the
// very same, the first answer is the second's own.
TEST_P(LateAnswers, AreNeverAnotherRequests)
{
    askTwice();
    server.hall.send(GetParam().answer(1));
    server.hall.send(GetParam().answer(2));
    player.wait();
    EXPECT_THAT(shown, ElementsAre("first failed", GetParam().same ? "second 1" : "second 2"));
}

// The first is never answered: a reply that names nothing is taken for its late answer while its place lasts, so a
// second that asked something else shows nothing and ends at its own time-out; after that place has gone, a request
// gets its answer again.
TEST_P(LateAnswers, LeaveNoRequestWaitingForEver)
{
    askTwice();
    server.hall.send(GetParam().answer(2));
    player.wait(UiMgr::requestTimeOut + 300ms);
    if (GetParam().named || GetParam().same)
        EXPECT_THAT(shown, ElementsAre("first failed", "second 2"));
    else
        EXPECT_THAT(shown, ElementsAre("first failed", "second failed"));
    player.wait(Waiting::latePatience);
    shown.clear();
    ASSERT_TRUE(ask(second, 2));
    player.wait();
    server.hall.send(GetParam().answer(2));
    player.wait();
    EXPECT_THAT(shown, ElementsAre("second 2"));
}

INSTANTIATE_TEST_SUITE_P(Waiting, LateAnswers, ::testing::ValuesIn(askedTwice),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConnectionTimeOut : Journey {
    ConnectionTimeOut() { player.signInAsGuest(); }

    bool askPage(Waiting& request, int which)
    {
        server.hall.answerNext(CMD::CLIENT_TOP_WIN, {});
        return request.read<rank_pb::rankList>(
            CMD::CLIENT_TOP_WIN, Query("rank.winchips").add("page", which),
            [this, which](const rank_pb::rankList& list) { show(shown, which, list.rank_size()); },
            {.timeOut = {}, .onFailure = failed(shown, which)});
    }

    Services& services = player.services();
    Lifetime firstScreen;
    Lifetime secondScreen;
    Waiting first{services, firstScreen.owner()};
    Waiting second{services, secondScreen.owner()};
    QStringList shown;
};

// A request that the connection's own time-out of its command ended (another caller awaited the same command) keeps
// its place as one that its own time-out ended: its late answer is nobody else's.
TEST_F(ConnectionTimeOut, LeavesTheLateAnswerToItsOwnPlace)
{
    ASSERT_TRUE(askPage(first, 1));
    server.hall.answerNext(CMD::CLIENT_TOP_WIN, {});
    ASSERT_TRUE(first.tell(CMD::CLIENT_TOP_WIN, Query("rank.winchips").add("page", 3),
                           {.awaited = CMD::CLIENT_TOP_WIN, .patience = 2s}));
    player.wait(2s + 300ms);
    ASSERT_THAT(shown, ElementsAre("first failed"));
    ASSERT_TRUE(askPage(second, 2));
    player.wait();
    server.hall.send(askedTwice.back().answer(1));
    server.hall.send(askedTwice.back().answer(2));
    player.wait();
    EXPECT_THAT(shown, ElementsAre("first failed", "second 2"));
}

} // namespace
} // namespace quorvel
