/*
 * Exercises the client's connection to the server: heartbeats, reconnects, request time-outs,
 * listener registrations and the framing of the byte stream. The fixture is itself the receiver of
 * the connection's notices and the owner of its listeners; both write into one list of strings
 * stamped with the second, so a test compares the whole history at once and an extra notice fails
 * it too. Time moves only through the manual clock, which lets the network traffic come to rest as
 * it advances. The end of the file checks at compile time that code without the right can neither
 * send nor register directly.
 */
#include "core/CoreServices.h"
#include "net/DataProcessMgrBase.h"
#include "server/Player.h"
#include "server/Server.h"
#include "support/TestDevice.h"
#include "support/TestSends.h"
#include "support/Testing.h"
#include "wire/signcfg.pb.h"

#include <QThread>
#include <QTimer>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Command ranks = CMD::CLIENT_TOP_DATING;
constexpr Command mail = CMD::CLIENT_EMAIL_NEW;

class Connection : public testing::Test, public ConnectionNotices, public Lifetime {
protected:
    // Registers as the session's own services do.
    struct Processor : DataProcessMgrBase {
        using DataProcessMgrBase::DataProcessMgrBase;
        using DataProcessMgrBase::endReconnect;
        using DataProcessMgrBase::listen;
        using DataProcessMgrBase::listenFor;
        using DataProcessMgrBase::setCMD2Func;
        // Has to be set before a socket is opened, because onConnected() calls it without
        // checking; the fixture's constructor does so.
        Callback connected;

        void onConnected() override
        {
            DataProcessMgrBase::onConnected();
            connected();
        }
    };

    Connection()
    {
        // No sign-in runs in these tests, so a new connection counts as signed in at once and the
        // reconnect ends here.
        processor.connected = [this] {
            core.userInfo.isConnect = true;
            processor.endReconnect();
        };
        // Packets travel through sockets while the manual clock stands still. Waiting until the
        // device is idle and the server has caught up with the socket's traffic keeps a reply from
        // landing at a later second than the one a test expects.
        clock.setSettler([this] {
            ASSERT_TRUE(eventually([this] { return !device.busy() && hall.isSettledWith(socket.traffic()); }));
        });
    }

    void open()
    {
        socket.OpenAndsetProcesser("127.0.0.1", hall.port(), processor);
        settle();
    }
    // Moves no time, but lets the clock's settler wait for packets under way.
    void settle() { clock.advance(0ms); }
    // Whole seconds, rounded down: a notice at 26,900 ms would read "26 ...".
    void note(const QString& what) { seen.append(fill("%d %s", clock.now().count() / 1000, what)); }
    // A null packet is how a listener learns that its request timed out. The returned registration
    // may be dropped without ending the listening; that takes cancel(), the end of the owner or a
    // later registration.
    Registration watch(Command cmd, const QString& name = "got")
    {
        return processor.setCMD2Func(this, cmd, [this, name](const Packet* packet) {
            note(packet ? name + ' ' + packet->readPHPData() : "time-out");
        });
    }
    // The framed bytes of one packet, for tests that join, cut or spoil the stream through
    // sendRaw().
    static QByteArray bytes(Command cmd, const char* body) { return *Packet(cmd, body).writeEnd(); }

    void showToast(const QString& key) override { note(key); }
    void showDialog(DialogKind kind) override
    {
        hasDialog = true;
        note(kind == DialogKind::Reconnecting ? "reconnecting" : "failed");
    }
    // Answers whether a dialog was up and clears the flag in one step, so a second call in a row
    // returns false.
    bool removeDialog() override { return std::exchange(hasDialog, false); }

    // The order matters: the server, device, services, socket and processor are each built from
    // members above them.
    ManualClock clock;
    server::Server server{clock};
    server::Hall& hall = server.hall;
    TestDevice device{clock};
    CoreServices core{device};
    SocketBase socket{clock, device.tcp};
    Processor processor{socket, core.userInfo, core.log, *this};
    QStringList seen;
    bool hasDialog = false;
};

TEST_F(Connection, WarnsAtTheFirstMissedHeartbeatAndClosesAtTheSecond)
{
    open();
    hall.setSilent(true);
    clock.advance(27s);
    // The times fit a heartbeat every 10 s that counts as missed 6 s later: sent at 10 and 20,
    // missed at 16 and 26. The second miss in a row closes the connection, and the new one opens
    // within the same second.
    EXPECT_THAT(seen, ElementsAre("16 the_net_is_unstable", "26 reconnecting", "26 on_connected"));
    EXPECT_EQ(hall.received(CMD::HEART_MSG).size(), 2);
}

TEST_F(Connection, AHeartbeatLostWithItsConnectionIsNoMissOfTheNext)
{
    open();
    hall.answerNext(CMD::HEART_MSG, {});
    clock.advance(12s);
    hall.dropConnections();
    hall.answerNext(CMD::HEART_MSG, {});
    clock.advance(18s);
    // The heartbeat sent at 10 s goes down with the connection at 12 s, so nothing is noted at 16.
    // The new connection sends its first at 22 s and misses it at 28 s, which must be a first
    // warning and not a second miss.
    EXPECT_THAT(seen, ElementsAre("12 reconnecting", "12 on_connected", "28 the_net_is_unstable"));
}

TEST_F(Connection, AReplyBetweenTwoMissesKeepsItOpen)
{
    open();
    // Heartbeats are counted without any registered listener, so removing them all must not change
    // the times below.
    processor.removeAllCMD2Func();
    hall.answerNext(CMD::HEART_MSG, {});
    clock.advance(25s);
    // The heartbeat at 20 s was answered, which resets the count. The one at 30 s is then a first
    // miss again, noted at 36 s.
    hall.answerNext(CMD::HEART_MSG, {});
    clock.advance(60s);
    EXPECT_THAT(seen, ElementsAre("16 the_net_is_unstable", "36 the_net_is_unstable"));
}

TEST_F(Connection, RecoversFromASpoiledStreamByTheHeartbeat)
{
    open();
    watch(mail);
    // The zero bytes ahead of a valid packet spoil the framing, so "lost" is never delivered and
    // heartbeat replies go unread as well. Two misses later the connection is replaced, and the
    // new stream reads from a clean start.
    hall.sendRaw(QByteArray(16, 0) + bytes(mail, "lost"));
    clock.advance(26s);
    hall.sendRaw(bytes(mail, "again"));
    settle();
    EXPECT_THAT(seen, ElementsAre("16 the_net_is_unstable", "26 reconnecting", "26 on_connected", "26 got again"));
}

TEST_F(Connection, AFloodInOneWriteLeavesTheEventLoopItsTurns)
{
    open();
    // A zero timer fires once at every turn of the event loop.
    int turns = 0;
    QTimer everyTurn;
    QObject::connect(&everyTurn, &QTimer::timeout, [&] { ++turns; });
    everyTurn.start(0);
    std::vector<int> turnOfEach;
    processor.setCMD2Func(this, mail, [&](const Packet*) {
        turnOfEach.push_back(turns);
        // 5000 handlers of at least 0.2 ms make a second or more of work, too much for a single
        // turn of the event loop.
        QThread::usleep(200);
    });
    constexpr int flood = 5000;
    hall.sendRaw(bytes(mail, "").repeated(flood));
    settle();
    ASSERT_EQ(turnOfEach.size(), flood);
    int longestRun = 0;
    // Measures the longest stretch of packets handled in the same turn: turns 1, 1, 1, 2, 2 give
    // runs of 3 and 2, so 3.
    for (auto run = turnOfEach.begin(); run != turnOfEach.end();) {
        const auto next = std::ranges::find_if(run, turnOfEach.end(), [&](int turn) { return turn != *run; });
        longestRun = std::max(longestRun, int(next - run));
        run = next;
    }
    // 8 ms of 0.2-ms handlers, with room for a slow machine.
    EXPECT_LE(longestRun, 100);
}

TEST_F(Connection, GivesUpFortySecondsAfterAnOpenAndStaysClosed)
{
    // Before the first open these calls have nothing to reconnect to and must leave no notice.
    socket.reConnect(true);
    socket.retryConnet();
    hall.setListening(false);
    open();
    clock.advance(45s);
    hall.setListening(true);
    // After giving up, neither a network change nor a retry nor a request opens the socket again,
    // although the server listens once more. Sending at 60 s only reports the missing connection;
    // an explicit open is what helps.
    socket.reConnect(true);
    socket.retryConnet();
    socket.sendPacketAndDelayCall(rawSend(), Packet(mail), mail);
    clock.advance(15s);
    processor.send(rawSend(), mail);
    EXPECT_THAT(seen, ElementsAre("40 failed", "60 can_not_connect_to_the_net"));

    open();
    EXPECT_TRUE(socket.isConnected());
}

TEST_F(Connection, FollowsTheNetwork)
{
    open();
    // With the connection still up, word that the network is there sends a heartbeat at once,
    // without waiting for the regular one.
    socket.reConnect(true);
    settle();
    EXPECT_EQ(hall.received(CMD::HEART_MSG).size(), 1);

    hall.setListening(false);
    socket.reConnect(false);
    clock.advance(25s);
    // The third retry is running; now it is followed by three more, the first of which is abandoned after 2 s.
    socket.reConnect(true);
    clock.advance(7s);
    socket.reConnect(false);
    clock.advance(60s);
    // Retries take 10 s each. The third ends at 30 s, the next is abandoned at 32 s, and the two
    // left run to 32 + 2 x 10 = 52 s, when the connection gives up.
    EXPECT_THAT(seen, ElementsAre("0 reconnecting", "52 failed"));
}

TEST_F(Connection, AnExpectedCloseStartsNothing)
{
    open();
    // Announced beforehand, the loss brings no notice and no retry, yet the session still counts
    // as disconnected.
    processor.expectClose();
    hall.dropConnections();
    clock.advance(60s);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_FALSE(core.userInfo.isConnect);
}

TEST_F(Connection, TimesOutByCommand)
{
    open();
    watch(mail);
    const auto request = [this](Command cmd) {
        hall.answerNext(cmd, {});
        socket.sendPacketAndDelayCall(rawSend(), Packet(cmd), cmd);
    };
    request(mail);
    request(ranks);
    clock.advance(5s);
    // The second request for the same command restarts its wait: the time-out comes once, at 5 +
    // 20 = 25 s, and none comes at 20 s.
    request(mail);
    // A reply ends the wait even when nobody is listening.
    hall.send(Packet(ranks));
    settle();
    // Listens only after the reply has come, so a wait that was still running would show up as a
    // second time-out.
    watch(ranks);
    clock.advance(30s);
    EXPECT_THAT(seen, ElementsAre("25 time-out"));

    request(mail);
    // Closing the socket drops the waits with it, so the list keeps its single entry.
    socket.ExitSocket();
    clock.advance(30s);
    EXPECT_EQ(seen.size(), 1);
}

TEST_F(Connection, ARegistrationRemovesOnlyItself)
{
    open();
    const Registration first = watch(mail, "first");
    Lifetime screen;
    processor.listenFor(screen, ranks, [this] { note("gone"); });
    processor.listenFor(this, mail, [this] {
        // Replaces the listener that is running right now. Its closure must stay alive until it
        // returns, since the next line still uses the captured fixture, and the new listener must
        // not get the packet being delivered.
        watch(mail, "third");
        note("second");
    });
    // "second" has already taken the place of "first" for this command, so cancelling the old
    // registration must leave the new one alone.
    first.cancel();
    screen.end();
    hall.sendRaw(bytes(mail, "a") + bytes(ranks, "b") + bytes(mail, "c"));
    settle();
    EXPECT_THAT(seen, ElementsAre("0 second", "0 third c"));
}

// A record of a reply's `data`, and one of the whole reply, as a pushed reply's listeners take them.
struct Value {
    int value = 0;
    // Anything but an integer gives no record, so the text "five" ends in the listener's failure
    // callback.
    static std::optional<Value> decode(const Json& data)
    {
        const auto value = data["value"].integer();
        return value ? std::optional(Value{int(*value)}) : std::nullopt;
    }
};
struct Whole {
    int code = 0;
    static std::optional<Whole> decodeReply(const Json& reply)
    {
        const auto code = reply["code"].integer();
        return code ? std::optional(Whole{int(*code)}) : std::nullopt;
    }
};

TEST_F(Connection, APushedReplyReachesItsListenerDecodedOrNotAtAll)
{
    // The last callback runs when the reply cannot be decoded, so each packet leaves exactly one
    // note per listener.
    processor.listen<Value>(
        this, ranks, [this](const Value& got) { note(fill("value %d", got.value)); }, [this] { note("value none"); });
    processor.listen<Whole>(
        this, mail, [this](const Whole& got) { note(fill("code %d", got.code)); }, [this] { note("code none"); });
    const struct {
        Packet reply;
        const char* value;
        const char* code;
    } replies[] = {
        {server::jsonPacket(ranks, {{"code", 200}, {"data", QJsonObject{{"value", 5}}}}), "value 5", "code 200"},
        // A refusal is no record of `data`, but the whole reply reads.
        {server::jsonPacket(ranks, {{"code", 500}, {"data", QJsonObject{{"value", 5}}}}), "value none", "code 500"},
        {server::jsonPacket(ranks, {{"code", 200}, {"data", QJsonObject{{"value", "five"}}}}), "value none",
         "code 200"},
        {server::jsonPacket(ranks, {{"code", 200}, {"data", "five"}}), "value none", "code 200"},
        {server::jsonPacket(ranks, {{"msg", "no code"}}), "value none", "code none"},
        {server::jsonPacket(ranks, {{"code", 200}, {"data", QJsonObject{{"value", 5}}}}, ContentType::Failure),
         "value none", "code none"},
        {Packet(ranks, "{\"code\": 200, \"data\""), "value none", "code none"},
        {Packet(ranks, "[200]"), "value none", "code none"},
    };
    for (const auto& [reply, value, code] : replies) {
        seen.clear();
        // Handed over directly, without a connection, so both notes carry second 0. The same body
        // and content type then go to the other command, which compares the two ways of decoding
        // on equal input.
        processor.handlePacket(reply);
        processor.handlePacket(Packet(mail, reply.readPb(), reply.dataType()));
        EXPECT_THAT(seen, ElementsAre(QString("0 ") + value, QString("0 ") + code)) << reply.readPb().toStdString();
    }
}

TEST_F(Connection, NothingOfAnOldConnectionReachesTheNext)
{
    open();
    watch(mail);
    // Reopens the socket from inside a handler, while later bytes of the same write are still
    // waiting to be read.
    processor.listenFor(this, ranks, [this] { socket.OpenAndsetProcesser("127.0.0.1", hall.port(), processor); });
    // Behind the packet that triggers the reopening come a complete one and the first 18 bytes of
    // another. Neither may be delivered, nor may the fragment be joined to the new stream.
    hall.sendRaw(bytes(ranks, "") + bytes(mail, "stale") + bytes(mail, "half").first(18));
    settle();

    // The two pieces of "ab" go to different connections. If the first were kept, the second would
    // complete it and "ab" would be noted.
    const auto pieces = splitIntoPieces(Packet(mail, "ab"), 1);
    hall.send(pieces[0]);
    settle();
    open();
    hall.send(pieces[1]);
    hall.send(Packet(mail, QByteArray(70'000, 'x')));
    settle();
    // The listener was registered before the reopenings and still hears the last packet:
    // connections are forgotten, registrations are not.
    EXPECT_THAT(seen, ElementsAre("0 got " + QString(70'000, 'x')));
}

} // namespace
} // namespace quorvel

namespace quorvel {
// Only the roads to the server can make the right to write to it; a screen cannot.
static_assert(!std::is_default_constructible_v<RawSend>);
// Nor is there any way to write without it.
template <class Socket, class Hall>
concept WritesWithoutTheRight = requires(Socket& socket, Hall& hall, const Packet& packet, const Query& query)
{
    // One alternative that compiles makes the whole concept true and the assertion below fail. A
    // new way of sending needs its own alternative here to be covered.
    socket.sendPacket(packet);
}
|| requires(Socket& socket, const Packet& packet)
{
    // Empty braces try to create the right on the spot, without naming its type.
    socket.sendPacket({}, packet);
}
|| requires(Socket& socket, const Packet& packet)
{
    socket.sendPacketAndDelayCall(packet);
}
|| requires(Hall& hall, const Query& query)
{
    hall.phpReq(CMD::HEART_MSG, query);
}
|| requires(Hall& hall, const Query& query)
{
    hall.phpReq({}, CMD::HEART_MSG, query);
}
|| requires(Hall& hall)
{
    hall.send(CMD::HEART_MSG);
}
|| requires(Hall& hall, const Query& query)
{
    hall.sendBare(CMD::HEART_MSG, query);
};
static_assert(!WritesWithoutTheRight<SocketBase, DataProcessMgrBase>);
// Nor does deriving from what the tables write through give a new class the right.
struct NewAdapter : TableAdapter {
    // The defaulted template parameter makes the names below dependent, so an unreachable member
    // gives false instead of a compile error. As the check sits inside the derived class, it has
    // the access that a subclass would have.
    template <class Self = NewAdapter>
    static constexpr bool makesTheRight()
    {
        return requires
        {
            Self::sendRight();
        };
    }
    template <class Self = NewAdapter>
    static constexpr bool reachesTheServices()
    {
        return requires
        {
            Self::servicesKey();
        };
    }
};
// Stands after the class because its functions can be used in a constant expression only once the
// class is complete.
static_assert(!NewAdapter::makesTheRight() && !NewAdapter::reachesTheServices());
// Nor can a screen register with the hall itself: it listens through the services' link, which takes only decoded
// listeners, or asks through its request owner.
template <class Hall>
concept RegistersAroundTheLink = requires(Hall& hall, Owner owner)
{
    // Access is judged from outside the class, so a protected member counts as unreachable. A
    // using-declaration that makes it public, as in the fixture's Processor, would turn this true.
    hall.setCMD2Func(owner, CMD::HEART_MSG, [](const Packet*) {});
}
|| requires(Hall& hall, Owner owner)
{
    hall.await(owner, CMD::HEART_MSG, [](const Packet*) {});
}
|| requires(Hall& hall, Owner owner)
{
    hall.listenFor(owner, CMD::HEART_MSG, [] {});
}
|| requires(Hall& hall, Owner owner)
{
    hall.template listen<signcfg_pb::Signcfg>(owner, CMD::HEART_MSG, [](const signcfg_pb::Signcfg&) {});
}
|| requires(Hall& hall, Owner owner)
{
    hall.listenJson(owner, CMD::HEART_MSG, [](const Json&) {});
};
static_assert(!RegistersAroundTheLink<DataProcessMgrBase>);
// The hall's own services can, which shows that the check sees a registration.
struct OwnService : DataProcessMgrBase {
    using DataProcessMgrBase::listen;
};
static_assert(RegistersAroundTheLink<OwnService>);
} // namespace quorvel
