#include "services/Waiting.h"
#include "driver/Player.h"
#include "wire/Commands.h"
#include "wire/mail.pb.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An action that the local server answers only as each test says.
const Command asked = CMD::CLIENT_GET_OTHER_USERINFO;
const Command answered = CMD::SERVER_GET_OTHER_USERINFO;

struct Record {
    int value = 0;

    static std::optional<Record> decode(const Json& data)
    {
        const auto value = data["value"].integer();
        if (!value)
            return std::nullopt;
        return Record{int(*value)};
    }
};

struct Context {
    Services& services;
    QStringList log;
};

// A dialog with one control that sends.
struct AskingDialog : Dialog {
    explicit AskingDialog(Context& context)
        : Dialog(context.services, "Room"), m_log(context.log), m_request(context.services, *this)
    {}

    void onShow() {}
    bool isKeptWhenClosed() const override { return false; }

    void ask(Asking asking = {})
    {
        if (m_request.busy())
            return m_log.append("ignored");
        asking.replyOn = answered;
        asking.onFailure = [this] { m_log.append("failed"); };
        m_request.ask<Record>(
            asked, Query("user.getUserInfo").add("id", 7),
            [this](const Record& record) { m_log.append(QString::number(record.value)); }, asking);
    }
    bool busy() const { return m_request.busy(); }

private:
    QStringList& m_log;
    Waiting m_request;
};

const Route<> asking{"test.AskingDialog"};

struct WaitingTest : Journey {
    WaitingTest()
    {
        player.signInAsGuest();
        services.dialogs.bind<AskingDialog>(asking, context);
        server.hall.onAction("user.getUserInfo", [this](const server::Request& request) {
            ++asks;
            if (!silent)
                request.player.send(server::jsonPacket(answered, reply));
        });
        dialog = services.dialogs.showDialog(asking).as<AskingDialog>();
    }

    bool overlay() const { return player.sees("PHPLoading"); }

    Services& services = player.services();
    Context context{services, {}};
    QStringList& log = context.log;
    QJsonObject reply{{"code", 200}, {"data", QJsonObject{{"value", 5}}}};
    bool silent = false;
    int asks = 0;
    Weak<AskingDialog> dialog;
};

struct Ending {
    const char* name;
    std::function<void(WaitingTest&)> arrange;
    std::function<void(WaitingTest&)> meanwhile;
    QStringList log;
    int asks;
    const char* toast = nullptr;
};

struct WaitingEnds : WaitingTest, ::testing::WithParamInterface<Ending> {};

// Every way in which a request ends leaves the control free again, the overlay down, and one call at most.
TEST_P(WaitingEnds, FreesTheControlAndCallsOnceAtMost)
{
    const Ending& ending = GetParam();
    if (ending.arrange)
        ending.arrange(*this);
    dialog->ask({.whenDown = WhenDown::Toast, .whenRefused = WhenRefused::Toast});
    if (ending.meanwhile)
        ending.meanwhile(*this);
    player.wait();
    EXPECT_EQ(log, ending.log);
    EXPECT_EQ(asks, ending.asks);
    EXPECT_FALSE(dialog->busy());
    if (ending.toast) {
        EXPECT_TRUE(player.reads(QString(ending.toast).startsWith("can_") ? player.text(ending.toast) : ending.toast));
    }
    player.wait(300ms);
    EXPECT_FALSE(overlay());
    // A reply that comes after the end reaches nothing.
    server.hall.send(server::jsonPacket(answered, {{"code", 200}, {"data", QJsonObject{{"value", 9}}}}));
    player.wait(20s);
    EXPECT_EQ(log, ending.log);
    // The back key took only the wait: the dialog is still there.
    EXPECT_TRUE(dialog);
}

INSTANTIATE_TEST_SUITE_P(Waiting, WaitingEnds,
                         ::testing::Values(Ending{"Answered", {}, {}, {"5"}, 1},
                                           Ending{"Refused",
                                                  [](WaitingTest& t) {
                                                      t.reply = {{"code", 300}, {"msg", "Not today"}};
                                                  },
                                                  {},
                                                  {"failed"},
                                                  1,
                                                  "Not today"},
                                           Ending{"Unreadable",
                                                  [](WaitingTest& t) {
                                                      t.reply = {{"code", 200}, {"data", "none"}};
                                                  },
                                                  {},
                                                  {"failed"},
                                                  1},
                                           Ending{"SilentServer",
                                                  [](WaitingTest& t) { t.silent = true; },
                                                  [](WaitingTest& t) { t.player.wait(15s); },
                                                  {"failed"},
                                                  1},
                                           Ending{"NoConnection",
                                                  [](WaitingTest& t) {
                                                      t.server.hall.setListening(false);
                                                      t.server.hall.dropConnections();
                                                      t.player.wait();
                                                  },
                                                  {},
                                                  {"failed"},
                                                  0,
                                                  "can_not_connect_to_the_net"},
                                           Ending{"BackKey",
                                                  [](WaitingTest& t) { t.silent = true; },
                                                  [](WaitingTest& t) { t.player.pressBack(); },
                                                  {},
                                                  1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitingTest, ADoubleTapSendsOnceAndTheOverlayWaitsForTheReply)
{
    silent = true;
    dialog->ask();
    dialog->ask();
    player.wait(1s);
    EXPECT_EQ(asks, 1);
    EXPECT_THAT(log, ElementsAre("ignored"));
    EXPECT_TRUE(overlay());
    EXPECT_TRUE(dialog->busy());
    server.hall.send(server::jsonPacket(answered, reply));
    player.wait(300ms);
    EXPECT_THAT(log, ElementsAre("ignored", "5"));
    EXPECT_FALSE(overlay());
    dialog->ask();
    player.wait();
    EXPECT_EQ(asks, 2);
}

TEST_F(WaitingTest, ClosingTheDialogSettlesItsRequestAndALateReplyReachesNothing)
{
    silent = true;
    dialog->ask();
    player.wait();
    services.dialogs.closeDialog(asking);
    player.wait(300ms);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(overlay());
    server.hall.send(server::jsonPacket(answered, reply));
    player.wait(20s);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(WaitingTest, OneRequestEndingNeverHidesAnothersOverlay)
{
    Waiting other(services, services.stage.runningScene());
    server.hall.answerNext(CMD::CLIENT_FRIEND_TIPS, {});
    silent = true;
    other.askJson(CMD::CLIENT_FRIEND_TIPS, Query("mail.getChartFlist"), [](const Json&) {}, {.timeOut = 30s});
    dialog->ask();
    player.wait();
    server.hall.send(server::jsonPacket(answered, reply));
    player.wait(1s);
    EXPECT_THAT(log, ElementsAre("5"));
    EXPECT_TRUE(overlay());
    other.settle();
    player.wait(300ms);
    EXPECT_FALSE(overlay());
}

TEST_F(WaitingTest, AMessageReplySeesOnlyAUsableBody)
{
    Waiting request(services, services.stage.runningScene());
    const Command mail = CMD::CLIENT_EMAIL_NEW;
    const std::vector<std::vector<Packet>> answers{
        {Packet(mail, "\x08\x2a")}, {Packet(mail, "{}", ContentType::Failure)}, {Packet(mail, "\x08")}, {}};
    for (const auto& answer : answers) {
        server.hall.answerNext(mail, answer);
        request.askBare<mail_pb::mailCnt>(mail, Query("mail.mailCnt"),
                                          [&](const auto& count) { log.append(QString::number(count.msgcnt())); },
                                          {.timeOut = 3s, .onFailure = [&] { log.append("nothing"); }});
        player.wait(10s);
    }
    EXPECT_THAT(log, ElementsAre("42", "nothing", "nothing", "nothing"));
}

TEST_F(WaitingTest, ALaterRegistrationGivesTheCommandBackWhenItEnds)
{
    QStringList heard;
    Lifetime first;
    Lifetime second;
    services.hall.listenFor(first, CMD::CLIENT_FRIEND_TIPS, [&] { heard.append("first"); });
    const Registration taken =
        services.hall.listenFor(second, CMD::CLIENT_FRIEND_TIPS, [&] { heard.append("second"); });
    const auto push = [&] {
        server.hall.send(server::jsonPacket(CMD::CLIENT_FRIEND_TIPS, {{"code", 200}}));
        player.wait();
    };
    push();
    taken.cancel();
    push();
    first.end();
    push();
    EXPECT_THAT(heard, ElementsAre("second", "first"));
}

} // namespace
} // namespace quorvel
