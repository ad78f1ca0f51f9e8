// Every reward of the daily features, through the ways a claim can go wrong: a double tap, a connection that drops
// after the server has paid but before its answer came, and an answer that comes after the dialog has gone. Whatever
// happens, the server pays once, and the client shows the reward at most once.
#include "driver/InLobby.h"
#include "driver/Store.h"
#include "routes/Engagement.h"
#include "routes/Rebate.h"
#include "server/Connection.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

struct Paid {
    Chips chips = 0;
    qint64 points = 0;
    bool operator==(const Paid&) const = default;
};
void PrintTo(const Paid& paid, std::ostream* out)
{
    *out << paid.chips << " chips and " << paid.points << " points";
}

struct Claims;

struct Claim {
    const char* name;
    // Makes the reward due, on the server.
    std::function<void(Claims&)> prepare;
    // Opens the screen from the lobby, up to the moment of the claim.
    std::function<void(Claims&)> open;
    // Readies the claim where it takes more than a tap, and names what is tapped.
    std::function<Node(Claims&)> control;
    // The command that pays.
    Command cmd;
    // What the claim pays, as the server reckons it once it has paid.
    std::function<Paid(Claims&)> paid;
};

void PrintTo(const Claim& claim, std::ostream* out)
{
    *out << claim.name;
}

enum class Ending { DoubleTap, AnswerLostInADrop, AnswerAfterTheDialogWent };

struct Claims : InLobby, ::testing::WithParamInterface<std::tuple<Claim, Ending>> {
    Paid gained() const { return {money() - m_chips, points() - m_points}; }
    void start()
    {
        m_chips = money();
        m_points = points();
    }
    // Sent on that command since the screen opened.
    size_t claimsSent(Command cmd) const { return sent(cmd) - m_sentAtOpen; }
    void opened(Command cmd) { m_sentAtOpen = sent(cmd); }
    Node row(const QString& list, int index) const { return player.find<ListView>(list).rows().at(index); }
    // The server acts on the last request on `cmd`, which it had let pass, and its answers go astray; they come back
    // for a late delivery.
    std::vector<Packet> actAside(Command cmd)
    {
        const Packet request = server.hall.received(cmd).back();
        server::Player& account = player.account();
        server::Connection* own = account.connection;
        std::vector<Packet> answers;
        PacketParser parser;
        const auto aside = server.hall.connect({[&](const QByteArray& bytes) {
                                                    for (const Packet& packet : parser.read(bytes).packets) {
                                                        if (packet.cmd() == cmd)
                                                            answers.push_back(packet);
                                                    }
                                                },
                                                [] {}});
        server.hall.attach(*aside, account);
        server.hall.receive(*aside, *request.writeEnd());
        server.hall.detach(*aside);
        server.hall.close(*aside);
        if (own)
            server.hall.attach(*own, account);
        return answers;
    }

private:
    size_t m_sentAtOpen = 0;
    Chips m_chips = 0;
    qint64 m_points = 0;
};

const std::vector<Claim>& claims()
{
    const auto none = [](Claims&) {};
    static const std::vector<Claim> all = {
        {"SevenDaySignIn", none, [](Claims& t) { t.openOnLobby(routes::SignView); },
         [](Claims& t) { return t.player.find("PrizeNode1/prizeBtn"); }, CMD::CLIENT_SIGN_GET_JIANG,
         [](Claims&) { return Paid{1'000}; }},
        {"CalendarDay", none, [](Claims& t) { t.openOnLobby(routes::CalendarSignView); },
         [](Claims& t) { return t.player.find("day1"); }, CMD::CLIENT_CAL_SIGN_CUR_DAY,
         [](Claims&) { return Paid{2'500}; }},
        // The third day in a row also opens the treasure box of its milestone.
        {"CalendarMilestone",
         [](Claims& t) {
             const QDate today = t.server.module<server::Engagement>().today();
             t.player.account().extras["month"] =
                 QJsonObject{{"month", today.toString("yyyy-MM")},
                             {"days", QString("%1,%2").arg(today.day() - 2).arg(today.day() - 1)},
                             {"continue", 2},
                             {"continueAward", 0},
                             {"last", today.addDays(-1).toString(Qt::ISODate)}};
         },
         [](Claims& t) { t.openOnLobby(routes::CalendarSignView); }, [](Claims& t) { return t.player.find("day3"); },
         CMD::CLIENT_CAL_SIGN_CUR_DAY, [](Claims&) { return Paid{3'500 + 5'000}; }},
        // SVIP 3 takes 1,000 topped up.
        {"SvipAward", [](Claims& t) { ASSERT_TRUE(Store(t.player, t.server).topUp(1'000)); },
         [](Claims& t) { t.openOnLobby(routes::CalSignSvipView); },
         [](Claims& t) { return t.player.find("btnGetReward"); }, CMD::CLIENT_CAL_SIGN_SVIP_DAILY,
         [](Claims&) { return Paid{45'000}; }},
        {"NewcomerTask", [](Claims& t) { t.play(GameID::ZJH, 3); },
         [](Claims& t) {
             t.player.tap("bgTop/btnPnlNoviceTrain");
             t.player.wait(400ms);
         },
         [](Claims& t) { return t.row("ListView_task", 1).find("Button_go"); }, CMD::CLIENT_ACTIVE_TASK_REWARD,
         [](Claims&) {
             return Paid{5'000, 20};
         }},
        // The last answer of the day's quiz pays for every right one.
        {"Quiz", none,
         [](Claims& t) {
             t.openOnLobby(routes::DailyRaceLayer);
             for (int question = 0; question < 2 && t.player.find("Text_question").isShown(); ++question) {
                 t.player.tap((t.player.find("Panel_3").isShown() ? "Panel_3" : "Panel_2") + QString("/CheckBox_1"));
                 t.player.tap("Button_sure");
                 t.player.wait(1500ms);
             }
         },
         [](Claims& t) {
             // Once every question is answered there is nothing to choose.
             const QString choice =
                 (t.player.find("Panel_3").isShown() ? "Panel_3" : "Panel_2") + QString("/CheckBox_1");
             if (t.player.canTap(choice))
                 t.player.tap(choice);
             return t.player.canTap(choice) ? t.player.find("Button_sure") : Node();
         },
         CMD::NOVICE_CHECK_ANSWER,
         [](Claims& t) {
             const QJsonObject answered = t.player.account().extras["quiz"].toObject()["answered"].toObject();
             return Paid{1'000 * Chips(std::ranges::count(answered, QJsonValue(true)))};
         }},
        {"Task", [](Claims& t) { t.play(GameID::ZJH, 5); }, [](Claims& t) { t.openOnLobby(routes::RewardLayer); },
         [](Claims& t) { return t.row("ListView_task", 0).find("Button_lingqu"); }, CMD::CLIENT_GET_TASK,
         [](Claims&) { return Paid{3'000}; }},
        {"EveryTask", [](Claims& t) { t.play(GameID::ZJH, 5); }, [](Claims& t) { t.openOnLobby(routes::RewardLayer); },
         [](Claims& t) { return t.player.find("getAllBtn"); }, CMD::CLIENT_GET_TASK_MORE,
         [](Claims&) { return Paid{3'000 + 5'000}; }},
        {"TopUpTier", [](Claims& t) { ASSERT_TRUE(Store(t.player, t.server).topUp(600)); },
         [](Claims& t) {
             t.player.tap("bgTop/btnPnlActivity");
             t.player.wait(500ms);
         },
         [](Claims& t) { return t.row("ListView_charge", 0).find("Button_go"); }, CMD::CLIENT_ACTIVE_TASK_REWARD,
         [](Claims&) {
             return Paid{20'000, 50};
         }},
        {"RebateStage", [](Claims& t) { t.play(GameID::ZJH, 1, 15'000); },
         [](Claims& t) { t.openOnLobby(routes::RebateView); }, [](Claims& t) { return t.player.find("marker1"); },
         CMD::REBATE_GET_REWARD,
         [](Claims&) {
             return Paid{0, 50};
         }},
        {"InviteMilestone", [](Claims& t) { t.bringNewcomer("invited-1"); },
         [](Claims& t) { t.openOnLobby(routes::InviteActiveView, {}, 500ms); },
         [](Claims& t) { return t.player.find("mark1/pnlReached/touchArea"); }, CMD::CLIENT_INV_ACT_GET_FINISH_POINT,
         [](Claims&) {
             return Paid{0, 100};
         }},
        // A bound newcomer who has played his games: binding again finds him bound, and his reward is asked for.
        {"NewcomerOfAnInviter",
         [](Claims& t) {
             const server::Player& inviter = t.server.accounts.open("inviter", 0);
             t.player.account().extras["invite"] =
                 QJsonObject{{"fromid", qint64(inviter.uid)}, {"handsSinceBinding", 10}};
         },
         [](Claims& t) {
             t.openOnLobby(routes::InviteActBindIdTipsLayer);
             t.player.type("editId", "12345678");
             t.player.pressKey(Qt::Key_Return);
             t.player.wait(100ms);
         },
         [](Claims& t) { return t.player.find("btnOk"); }, CMD::CLIENT_INV_ACT_BIND_ID_REWARD,
         [](Claims&) { return Paid{20'000}; }},
    };
    return all;
}

TEST_P(Claims, PayOnceAndShowAtMostOnce)
{
    const auto& [claim, ending] = GetParam();
    claim.prepare(*this);
    start();
    claim.open(*this);
    opened(claim.cmd);
    Node control = claim.control(*this);
    ASSERT_TRUE(player.canTap(control)) << "nothing to claim";

    switch (ending) {
    case Ending::DoubleTap:
        player.tap(control);
        if (player.canTap(control))
            player.tap(control);
        player.wait(300ms);
        EXPECT_EQ(claimsSent(claim.cmd), 1u);
        EXPECT_LE(player.allInSight("JiangView").size(), 1u);
        break;
    case Ending::AnswerLostInADrop: {
        server.hall.answerNext(claim.cmd, {});
        player.tap(control);
        player.wait(100ms);
        ASSERT_EQ(claimsSent(claim.cmd), 1u);
        actAside(claim.cmd);
        server.hall.dropConnections();
        ASSERT_TRUE(player.waitUntil([this] { return socketOf(services).isConnected(); }, 30s));
        // Whatever waited has given up by now, and the player tries again.
        player.wait(UiMgr::requestTimeOut + 1s);
        services.dialogs.CloseAllDialog();
        player.wait(500ms);
        claim.open(*this);
        control = claim.control(*this);
        if (player.canTap(control))
            player.tap(control);
        player.wait(500ms);
        break;
    }
    case Ending::AnswerAfterTheDialogWent: {
        server.hall.answerNext(claim.cmd, {});
        player.tap(control);
        player.wait(100ms);
        ASSERT_EQ(claimsSent(claim.cmd), 1u);
        services.dialogs.CloseAllDialog();
        player.wait(300ms);
        for (const Packet& answer : actAside(claim.cmd))
            server.hall.send(answer);
        player.wait(1s);
        EXPECT_LE(player.allInSight("JiangView").size(), 1u);
        break;
    }
    }
    EXPECT_EQ(gained(), claim.paid(*this));
    // Nothing more is paid for the same reward later.
    player.wait(3s);
    EXPECT_EQ(gained(), claim.paid(*this));
    EXPECT_EQ(server.chipsAstray(), 0);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Claim, Ending>>& info)
{
    static const char* const endings[] = {"DoubleTap", "AnswerLostInADrop", "AnswerAfterTheDialogWent"};
    return std::string(std::get<0>(info.param).name) + endings[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Rewards, Claims,
                         ::testing::Combine(::testing::ValuesIn(claims()),
                                            ::testing::Values(Ending::DoubleTap, Ending::AnswerLostInADrop,
                                                              Ending::AnswerAfterTheDialogWent)),
                         caseName);

} // namespace
} // namespace quorvel
