/*
 * Sends requests through Waiting to a local test server and checks how each one ends, what it
 * writes to a shared log and what becomes of its button and overlay. The fixture binds a small
 * dialog to a route and shows it; a test then asks, moves time on with the player and reads the
 * log. While the fixture's silent flag is set, the server only counts asks, and the test pushes
 * replies by hand. The later tests cover message bodies and listener registrations, and
 * compile-time checks at the end fix which calls a screen can reach.
 */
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
// Replies come under a command of their own, so the requests here name it in replyOn; a listener
// on this command competes with them for the same packets.
const Command answered = CMD::SERVER_GET_OTHER_USERINFO;

struct Record {
    int value = 0;

    // An empty result marks a reply that cannot be read. A body whose data is the text "none" has
    // no integer value, so the request ends in failure and its reply callback is not called.
    static std::optional<Record> decode(const Json& data)
    {
        const auto value = data["value"].integer();
        if (!value)
            return std::nullopt;
        return Record{int(*value)};
    }
};

// The log lives here, outside the dialog, so its entries outlast a closed dialog, and a second
// dialog on the same route adds to the same list.
struct Context {
    Services& services;
    QStringList log;
};

// What a test varies of the dialog's change; it always holds the button under the overlay.
struct Terms {
    WhenRefused whenRefused = WhenRefused::Silent;
    // Empty differs from the default only in what is passed on: TheOverlayLastsAsLongAsItsRequest
    // shows that such a request still ends when requestTimeOut has gone by.
    std::optional<Millis> timeOut = UiMgr::requestTimeOut;
    Callback onCancel;
};

// A dialog with one control that sends a change.
struct AskingDialog : Dialog {
    explicit AskingDialog(Context& context)
        : Dialog(context.services, "Room"), m_log(context.log), m_request(context.services, *this)
    {
        addChild(m_button);
    }

    void onShow() {}
    // Closing therefore destroys the dialog: the fixture's weak pointer turns empty, and showing
    // the route again builds a new dialog with a new request.
    bool isKeptWhenClosed() const override { return false; }

    // Returns whether the request was taken. The command and query are the same at each call, so a
    // second call while the first still waits is a twin and gives false. The callbacks only append
    // to the log, which makes a callback that runs twice visible as an extra entry.
    bool ask(Terms terms = {})
    {
        return m_request.change<Record>(asked, Query("user.getUserInfo").add("id", 7),
                                        [this](const Record& record) { m_log.append(QString::number(record.value)); },
                                        {.hold = m_button,
                                         .whenRefused = terms.whenRefused,
                                         .overlay = true,
                                         .timeOut = terms.timeOut,
                                         .replyOn = answered,
                                         .onFailure = [this] { m_log.append("failed"); },
                                         .onCancel = std::move(terms.onCancel)});
    }
    Waiting& request() { return m_request; }
    const Button& button() const { return m_button; }

private:
    QStringList& m_log;
    Button m_button = Button::make(stage());
    // Declared last, so it is destroyed first, while the button that it may hold and the log
    // reference that its callbacks use are still there.
    Waiting m_request;
};

const Route<> asking{"test.AskingDialog"};

struct WaitingTest : Journey {
    // The route has to be bound before showDialog can build the dialog from it, and the handler
    // has to stand before a test asks anything.
    WaitingTest()
    {
        player.signInAsGuest();
        services.dialogs.bind<AskingDialog>(asking, context);
        server.hall.onAction("user.getUserInfo", [this](const server::Request& request) {
            // Counted before the silent check, so asks tells how many requests reached the server,
            // answered or not.
            ++asks;
            if (!silent)
                request.player.send(server::jsonPacket(answered, reply));
        });
        dialog = services.dialogs.showDialog(asking).as<AskingDialog>();
    }

    bool overlay() const { return player.sees("PHPLoading"); }

    // The order of these three members matters, since they are initialised as declared: context
    // refers to services, and log refers to the list inside context.
    Services& services = player.services();
    Context context{services, {}};
    QStringList& log = context.log;
    QJsonObject reply{{"code", 200}, {"data", QJsonObject{{"value", 5}}}};
    bool silent = false;
    int asks = 0;
    // A test may clear this. The back key then ends the request through onFailure, and the log
    // reads "failed" instead of "cancelled".
    Callback onCancel = [this] { log.append("cancelled"); };
    Weak<AskingDialog> dialog;
};

// One way for a request to end. arrange runs before the dialog asks and meanwhile after it, and
// either may be empty; log and asks hold the outcome expected once both have run.
struct Ending {
    const char* name;
    std::function<void(WaitingTest&)> arrange;
    std::function<void(WaitingTest&)> meanwhile;
    QStringList log;
    int asks;
    // Null leaves the toast unchecked; it does not demand that none is shown.
    const char* toast = nullptr;
};

struct WaitingEnds : WaitingTest, ::testing::WithParamInterface<Ending> {};

// Every way in which a request ends leaves the control free again, the overlay down, and one call at most.
TEST_P(WaitingEnds, FreesTheControlAndCallsOnceAtMost)
{
    const Ending& ending = GetParam();
    if (ending.arrange)
        ending.arrange(*this);
    dialog->ask({.whenRefused = WhenRefused::Toast, .onCancel = onCancel});
    if (ending.meanwhile)
        ending.meanwhile(*this);
    player.wait();
    EXPECT_EQ(log, ending.log);
    EXPECT_EQ(asks, ending.asks);
    EXPECT_TRUE(dialog->button().isEnabled());
    if (ending.toast) {
        // A name that starts with "can_" is a key, looked up in the player's texts. Other words,
        // such as "Not today", came from the server and are expected as they stand.
        EXPECT_TRUE(player.reads(QString(ending.toast).startsWith("can_") ? player.text(ending.toast) : ending.toast));
    }
    player.wait(300ms);
    EXPECT_FALSE(overlay());
    // A reply that comes after the end reaches nothing.
    server.hall.send(server::jsonPacket(answered, {{"code", 200}, {"data", QJsonObject{{"value", 9}}}}));
    // Long enough to outlast the time-out that the SilentServer case runs into, so a timer left
    // running would also show up as a second entry.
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
                                                      // The code reports success, so this is no refusal:
                                                      // the request fails only because decode finds no
                                                      // value.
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
                                                      // Listening stops before the connections drop; the
                                                      // other way round, the client could connect again in
                                                      // between. The wait lets it notice the loss before
                                                      // the dialog asks, which is why no request reaches
                                                      // the server and asks stays 0.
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
                                                  {"cancelled"},
                                                  1},
                                           Ending{"BackKeyWithoutItsOwnEnding",
                                                  [](WaitingTest& t) {
                                                      t.silent = true;
                                                      t.onCancel = {};
                                                  },
                                                  [](WaitingTest& t) { t.player.pressBack(); },
                                                  {"failed"},
                                                  1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitingTest, ATwinChangeIsRefusedWhileTheFirstWaitsAndItsControlIsHeld)
{
    silent = true;
    EXPECT_TRUE(dialog->ask());
    // Turned down on the spot: nothing is sent for it, so asks stays at 1, and it leaves no entry
    // in the log.
    EXPECT_FALSE(dialog->ask());
    player.wait(1s);
    EXPECT_EQ(asks, 1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(overlay());
    EXPECT_FALSE(dialog->button().isEnabled());
    EXPECT_FALSE(player.canTap(dialog->button()));
    // What only reads, on the same command, goes out beside it.
    EXPECT_TRUE(dialog->request().read<Record>(asked, Query("user.getUserInfo").add("id", 8),
                                               [&](const Record&) { log.append("read"); }, {.replyOn = answered}));
    player.wait();
    EXPECT_EQ(asks, 2);
    // The server is still silent, so both replies are pushed by hand with the same body. The first
    // goes to the older request, the change, and logs "5"; the second goes to the read, which logs
    // its own word.
    server.hall.send(server::jsonPacket(answered, reply));
    server.hall.send(server::jsonPacket(answered, reply));
    player.wait(300ms);
    EXPECT_THAT(log, ElementsAre("5", "read"));
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(dialog->button().isEnabled());
    // With the first change over, the same change is no longer a twin. It is taken and becomes the
    // third ask.
    EXPECT_TRUE(dialog->ask());
    player.wait();
    EXPECT_EQ(asks, 3);
}

TEST_F(WaitingTest, ARefusalsToastIsCutToALineOrTwo)
{
    // The message is 1,048,576 characters long, and the toast keeps the first 200.
    reply = {{"code", 300}, {"msg", QString(1 << 20, u'x')}};
    dialog->ask({.whenRefused = WhenRefused::Toast});
    player.wait();
    EXPECT_EQ(player.textOf("Toast"), QString(200, u'x'));
}

TEST_F(WaitingTest, AControlOffAlreadyStaysOff)
{
    silent = true;
    // Switched off before the request takes hold of it. The request's end has to put back the
    // state that it found; enabling the button whatever came before would turn on a control that
    // something else had switched off.
    dialog->button().setEnabled(false);
    dialog->ask({.timeOut = 2s});
    player.wait(3s);
    EXPECT_THAT(log, ElementsAre("failed"));
    EXPECT_FALSE(dialog->button().isEnabled());
}

// The wire names no request: a reply answers the oldest request still waiting on its command, whoever made it.
TEST_F(WaitingTest, TwoOwnersThatAskTheSameCommandEachGetTheirOwnReply)
{
    silent = true;
    Waiting first(services, services.stage.runningScene());
    Waiting second(services, services.stage.runningScene());
    QStringList pushed;
    Lifetime screen;
    // Listens on the same command as the two requests, to show who comes first: a waiting request
    // takes a reply before this listener hears of it, so of the values 1, 2 and 5 only the 5 lands
    // in pushed.
    services.link.listen<Record>(screen, answered,
                                 [&](const Record& push) { pushed.append(QString::number(push.value)); });
    const auto askFor = [&](Waiting& request, const char* who, int uid) {
        // The name and the id are captured by value because they are parameters of askFor, which
        // has returned long before the reply comes.
        request.read<Record>(asked, Query("user.getUserInfo").add("id", uid),
                             [&log = log, who, uid](const Record& record) {
                                 // Joins asker and value in one entry, so that a mix-up shows:
                                 // with the replies swapped, the first would read "first asked 1,
                                 // got 2".
                                 log.append(QString("%1 asked %2, got %3").arg(who).arg(uid).arg(record.value));
                             },
                             {.replyOn = answered});
    };
    const auto answer = [&](int value) {
        server.hall.send(server::jsonPacket(answered, {{"code", 200}, {"data", QJsonObject{{"value", value}}}}));
    };
    askFor(first, "first", 1);
    askFor(second, "second", 2);
    player.wait();
    answer(1);
    answer(2);
    player.wait();
    // What nobody waits for goes to the listener.
    answer(5);
    player.wait();
    EXPECT_THAT(log, ElementsAre("first asked 1, got 1", "second asked 2, got 2"));
    EXPECT_THAT(pushed, ElementsAre("5"));
}

// One way for the first request to end with its reply still to come. The log lists what that
// ending writes, if anything, and then the 9 that the next request receives.
struct LateReply {
    const char* name;
    // Ends the first request before its reply comes, and says who asks next.
    std::function<AskingDialog&(WaitingTest&)> end;
    QStringList log;
};

struct LateReplies : WaitingTest, ::testing::WithParamInterface<LateReply> {};

// A request that has ended waits no more, however it ended: the next request of its command takes the next reply.
TEST_P(LateReplies, GoToTheNextRequestOfTheirCommand)
{
    silent = true;
    dialog->ask();
    // Gives the first request time to reach the server before it is ended; the count of 2 at the
    // end relies on both having arrived.
    player.wait();
    AskingDialog& next = GetParam().end(*this);
    EXPECT_FALSE(overlay());
    next.ask();
    player.wait();
    EXPECT_FALSE(next.button().isEnabled());
    // Only one reply is sent for two requests. If the ended one still stood in line it would take
    // the 9, and the button of the next one would stay held.
    server.hall.send(server::jsonPacket(answered, {{"code", 200}, {"data", QJsonObject{{"value", 9}}}}));
    player.wait();
    EXPECT_EQ(log, GetParam().log);
    EXPECT_TRUE(next.button().isEnabled());
    EXPECT_EQ(asks, 2);
}

INSTANTIATE_TEST_SUITE_P(Waiting, LateReplies,
                         ::testing::Values(LateReply{"DialogClosedAndANewOneAsks",
                                                     [](WaitingTest& t) -> AskingDialog& {
                                                         // Closing ends the request without calling back, so
                                                         // this case expects no "failed" before the 9.
                                                         t.services.dialogs.closeDialog(asking);
                                                         t.player.wait(300ms);
                                                         t.dialog =
                                                             t.services.dialogs.showDialog(asking).as<AskingDialog>();
                                                         return *t.dialog;
                                                     },
                                                     {"9"}},
                                           LateReply{"TimedOut",
                                                     [](WaitingTest& t) -> AskingDialog& {
                                                         t.player.wait(UiMgr::requestTimeOut + 300ms);
                                                         return *t.dialog;
                                                     },
                                                     {"failed", "9"}},
                                           LateReply{"Cancelled",
                                                     [](WaitingTest& t) -> AskingDialog& {
                                                         // The dialog asked without an onCancel, so the back
                                                         // key counts as a failure here.
                                                         t.player.pressBack();
                                                         t.player.wait(300ms);
                                                         return *t.dialog;
                                                     },
                                                     {"failed", "9"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A silent server starves no request after it.
TEST_F(WaitingTest, ASilenceStarvesNoRequestAfterIt)
{
    silent = true;
    dialog->ask();
    player.wait(UiMgr::requestTimeOut + 300ms);
    silent = false;
    dialog->ask();
    player.wait();
    EXPECT_THAT(log, ElementsAre("failed", "5"));
    EXPECT_TRUE(dialog->button().isEnabled());
}

// No reply to a connection that has gone can come: what waited on it fails at once, and a request on the new one gets
// the first reply, past the ended one's placeholder.
TEST_F(WaitingTest, ALostConnectionEndsItsRequests)
{
    silent = true;
    Waiting other(services, services.stage.runningScene());
    other.read<Record>(asked, Query("user.getUserInfo").add("id", 8), [](const Record&) {}, {.replyOn = answered});
    // Ends the read while its reply is still owed and without a callback. It was sent before the
    // dialog's request, so the reply pushed on the new connection must not be used up on it.
    other.settle();
    dialog->ask();
    player.wait();
    server.hall.dropConnections();
    player.wait(300ms);
    // Only 300 ms have passed, so it was the lost connection that ended the request and not its
    // time-out.
    EXPECT_THAT(log, ElementsAre("failed"));
    EXPECT_TRUE(dialog->button().isEnabled());
    // The client connects again by itself. Asking any earlier could end like the NoConnection
    // case, with nothing sent.
    ASSERT_TRUE(player.waitUntil([this] { return services.userInfo.isConnect && !overlay(); }, 20s));
    dialog->ask();
    player.wait();
    server.hall.send(server::jsonPacket(answered, reply));
    player.wait();
    EXPECT_THAT(log, ElementsAre("failed", "5"));
}

// The overlay is up exactly while a request holds it, and every request that raises it ends by itself.
TEST_F(WaitingTest, TheOverlayLastsAsLongAsItsRequest)
{
    silent = true;
    dialog->ask({.timeOut = 30s});
    player.wait(25s);
    EXPECT_TRUE(overlay());
    EXPECT_FALSE(player.canTap(dialog->button()));
    // Together with the 25 seconds before, this makes 30.3 seconds, just past the time-out of 30.
    player.wait(5s + 300ms);
    EXPECT_FALSE(overlay());
    EXPECT_THAT(log, ElementsAre("failed"));

    // Without a time-out of its own the request falls back on the default: the overlay is still up
    // one second before requestTimeOut and gone 300 ms after it.
    dialog->ask({.timeOut = {}});
    player.wait(UiMgr::requestTimeOut - 1s);
    EXPECT_TRUE(overlay());
    player.wait(1s + 300ms);
    EXPECT_FALSE(overlay());
    EXPECT_THAT(log, ElementsAre("failed", "failed"));

    // A hide of its own of the older kind, on the way out of another screen, leaves it up.
    dialog->ask();
    player.wait(1s);
    // This hide belongs to no request, so it must not take down the overlay that the waiting
    // request holds.
    services.ui.PHPLoading(false, true);
    player.wait(300ms);
    EXPECT_TRUE(overlay());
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
    // Neither onFailure nor the reply callback has run: a closed dialog is told nothing, even
    // though its request was still open.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(WaitingTest, OneRequestEndingNeverHidesAnothersOverlay)
{
    Waiting other(services, services.stage.runningScene());
    // An empty list of answers makes the server say nothing, so the other request keeps waiting,
    // and holding the overlay, until it is settled below.
    server.hall.answerNext(CMD::CLIENT_FRIEND_TIPS, {});
    silent = true;
    other.read<mail_pb::mailCnt>(CMD::CLIENT_FRIEND_TIPS, Query("mail.getChartFlist"), [](const auto&) {},
                                 {.overlay = true, .timeOut = 30s});
    dialog->ask();
    player.wait();
    server.hall.send(server::jsonPacket(answered, reply));
    player.wait(1s);
    EXPECT_THAT(log, ElementsAre("5"));
    // The dialog's request has ended and let go, but the overlay stays for as long as one holder
    // is left.
    EXPECT_TRUE(overlay());
    other.settle();
    player.wait(300ms);
    EXPECT_FALSE(overlay());
}

TEST_F(WaitingTest, AMessageReplySeesOnlyAUsableBody)
{
    Waiting request(services, services.stage.runningScene());
    const Command mail = CMD::CLIENT_EMAIL_NEW;
    // One round for each answer: a body that reads as 42, a packet marked as a failure, the first
    // body without its last byte, and no answer at all. Only the first may reach the reply
    // callback; the others end in onFailure.
    const std::vector<std::vector<Packet>> answers{
        {Packet(mail, "\x08\x2a")}, {Packet(mail, "{}", ContentType::Failure)}, {Packet(mail, "\x08")}, {}};
    for (const auto& answer : answers) {
        server.hall.answerNext(mail, answer);
        request.read<mail_pb::mailCnt>(mail, Query("mail.mailCnt"),
                                       [&](const auto& count) { log.append(QString::number(count.msgcnt())); },
                                       {.timeOut = 3s, .onFailure = [&] { log.append("nothing"); }});
        // Outlasts the time-out of 3 seconds, so the round without an answer has failed before the
        // log is read.
        player.wait(10s);
    }
    EXPECT_THAT(log, ElementsAre("42", "nothing", "nothing", "nothing"));
}

TEST_F(WaitingTest, ALaterRegistrationGivesTheCommandBackWhenItEnds)
{
    QStringList heard;
    Lifetime first;
    Lifetime second;
    // The returned registration is not kept: this listener lasts until its Lifetime ends and not
    // until the returned object goes.
    services.link.listenFor(first, CMD::CLIENT_FRIEND_TIPS, [&] { heard.append("first"); });
    const Registration taken =
        services.link.listenFor(second, CMD::CLIENT_FRIEND_TIPS, [&] { heard.append("second"); });
    const auto push = [&] {
        server.hall.send(server::jsonPacket(CMD::CLIENT_FRIEND_TIPS, {{"code", 200}}));
        player.wait();
    };
    // The later registration hears the first push. Once it is cancelled the earlier one hears the
    // second, and after first.end() nobody hears the third, so the list holds two entries for
    // three pushes.
    push();
    taken.cancel();
    push();
    first.end();
    push();
    EXPECT_THAT(heard, ElementsAre("second", "first"));
}

} // namespace
} // namespace quorvel

namespace quorvel {
// A screen that holds the services cannot send through the hall's own requests, nor register with it but through the
// link.
template <class Hall>
concept SendsAroundTheOwner = requires(Hall& hall)
{
    // Each call stands in a requires block of its own, joined by "or", so the concept holds as
    // soon as one of them compiles. Put together in one block, they would all have to compile, and
    // a single open way round the link would go unnoticed.
    hall.sendUserSVipInfo();
}
|| requires(Hall& hall)
{
    hall.sendBroadcastTextConfig();
}
|| requires(Hall& hall, Owner owner)
{
    hall.setCMD2Func(owner, CMD::HEART_MSG, [](const Packet*) {});
}
|| requires(Hall& hall, Owner owner)
{
    hall.listenFor(owner, CMD::HEART_MSG, [] {});
}
|| requires(Hall& hall)
{
    hall.sendLogin(LoginType::Guest);
};
// Because the concept is a template, a call that does not compile makes it false instead of
// stopping the build.
static_assert(!SendsAroundTheOwner<HallProcesser>);
// A sign-in goes with the right to write, which the login scene has not: it asks the sign-in. The check sees the call.
static_assert(requires(HallProcesser & hall, RawSend right) { hall.sendLogin(right, LoginType::Guest); });
static_assert(requires(SignIn & signIn) { signIn.sendLogin(LoginType::Guest); });
static_assert(requires(ServerLink & link, Owner owner) { link.listenFor(owner, CMD::HEART_MSG, [] {}); });
} // namespace quorvel

namespace quorvel {
// Nor can a screen reach the connection or the hall processor behind the services: they take a key that only the
// services, the application and the tables can make. With one, the check sees the call.
template <class Held>
concept ReachesBehindTheServices = requires(Held& services)
{
    // The empty braces try to make the key on the spot, which a caller could write without ever
    // naming its type.
    services.hall({});
}
|| requires(Held& services)
{
    services.socket({});
};
static_assert(!ReachesBehindTheServices<Services>);
static_assert(!std::is_default_constructible_v<ServicesKey>);
// Here the key is a parameter, so the check does not depend on who may make one. It shows that the
// calls themselves exist and that only the missing key makes the check above fail.
static_assert(requires(Services & services, ServicesKey key) {
    services.hall(key);
    services.socket(key);
});
} // namespace quorvel
