/*
 * Runs the device's HTTP client and a TcpSocket against servers on this machine, while time-outs
 * follow a clock that the tests advance by hand. In HttpTest, fetch() sends one request and turns
 * the event loop until the device is idle; tests of cancelling and timing out call send()
 * themselves, since they must act while requests are under way. TcpTest writes what the socket
 * tells into one list, so the order of events is checked along with the events. Network traffic
 * takes real time, so tests wait with eventually() before they move the clock.
 */
#include "platform/Files.h"
#include "support/StubWebServer.h"
#include "support/TestDevice.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <QCoreApplication>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture is itself a Lifetime, so a test can pass `this` as the owner of its requests and
// listeners.
struct HttpTest : ::testing::Test, Lifetime {
    HttpReply fetch(const HttpRequest& request, Http::OnProgress onProgress = {})
    {
        std::optional<HttpReply> reply;
        device.http.send(
            this, request, [&](const HttpReply& answer) { reply = answer; }, onProgress);
        // No reply may come from inside send(), not even for an address that is refused at once.
        // The callback writes to a local variable, so the wait below must end before this method
        // returns.
        EXPECT_FALSE(reply);
        EXPECT_TRUE(eventually([&] { return !device.busy(); }));
        // If the device went idle without answering, value() throws, so a lost reply cannot pass
        // for an empty one.
        return reply.value();
    }

    ManualClock clock;
    TestDevice device{clock};
    StubWebServer web;
    QString file = device.deployment.writablePath("downloads/file");
};

TEST_F(HttpTest, EncodesEveryValueOnce)
{
    web.serve("/api", "fine");
    // The first value already looks encoded: its %41 has to travel as %2541, or the server would
    // read the letter A. The second is one Thai letter, three bytes in UTF-8. The repeated name
    // must keep both values in order.
    const Form form{{"a", "1+1 &=%41"}, {"a", "ไ"}};
    EXPECT_EQ(fetch({.url = web.url("/api"), .method = HttpMethod::Post, .form = form}).body, "fine");
    EXPECT_EQ(web.requests[0].body, "a=1%2B1%20%26%3D%2541&a=%E0%B9%84");
    // Without a method the form joins the address, after an & because the address already has a
    // query.
    fetch({.url = web.url("/api?x=y"), .form = form});
    EXPECT_EQ(web.requests[1].target, "/api?x=y&" + web.requests[0].body);
}

TEST_F(HttpTest, UploadsTheFileBeforeTheFields)
{
    web.serve("/api", {});
    HttpRequest request{web.url("/api"), HttpMethod::Post, {{"act", "user.upload"}}, {{"file", file, "image/png"}}};
    // The file does not exist yet. The request ends before it reaches the server, so requests[0]
    // below is the second attempt.
    EXPECT_EQ(fetch(request).error, HttpError::File);
    files::write(file, "PIXELS", files::Lasting::OldOrNew, files::Returns::OnDisk);
    EXPECT_TRUE(fetch(request).ok());
    EXPECT_THAT(
        web.requests[0].body.toStdString(),
        ::testing::ContainsRegex("name=\"file\"; filename=\"file\".*image/png.*PIXELS.*name=\"act\".*user.upload"));
}

TEST_F(HttpTest, ADownloadReportsProgressAndAppearsOnlyWhenWhole)
{
    web.serve("/missing", "sorry", 404);
    // The head promises 100 bytes and the body has four.
    web.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    const HttpReply missing = fetch({.url = web.url("/missing"), .saveTo = file});
    // A 404 is a complete answer, so it is told by its status and not as an error.
    EXPECT_EQ(std::pair(missing.error, missing.status), std::pair(HttpError::None, 404));
    EXPECT_EQ(fetch({.url = web.url("/cut"), .saveTo = file}).error, HttpError::Network);
    // Looking at the whole directory also catches a partial file left under another name.
    EXPECT_TRUE(QFileInfo(file).dir().isEmpty());

    const QByteArray content(300'000, 'x');
    web.serve("/whole", content);
    std::pair<qint64, qint64> progress;
    fetch({.url = web.url("/whole"), .saveTo = file}, [&](qint64 received, qint64 total) {
        progress = {received, total};
    });
    EXPECT_EQ(files::read(file), content);
    EXPECT_EQ(progress, std::pair(300'000LL, 300'000LL));

    // A link in the download's place is replaced; what it pointed to is left as it was.
    QTemporaryDir elsewhere;
    const QString precious = elsewhere.filePath("precious");
    files::write(precious, "precious", files::Lasting::OldOrNew, files::Returns::OnDisk);
    // The link cannot be made while the earlier download still holds its name.
    QFile::remove(file);
    ASSERT_TRUE(QFile::link(precious, file));
    EXPECT_TRUE(fetch({.url = web.url("/whole"), .saveTo = file}).ok());
    EXPECT_EQ(files::read(precious), "precious");
    EXPECT_EQ(files::read(file), content);
}

TEST_F(HttpTest, StopsAtTheCapEvenWithoutADeclaredLength)
{
    // Without a Content-Length only counting the bytes as they come can find the excess. The cap
    // is inclusive: 1001 bytes fail a cap of 1000 and pass one of 1001.
    web.serveRaw("/big", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(1001, 'x'));
    EXPECT_EQ(fetch({.url = web.url("/big"), .maxBytes = 1000}).error, HttpError::TooLarge);
    EXPECT_TRUE(fetch({.url = web.url("/big"), .maxBytes = 1001}).ok());
}

TEST_F(HttpTest, RefusesAddressesThatAreNotAllowedAlsoBehindARedirect)
{
    // The redirect's target lies in a range reserved for documentation, so no real host is
    // contacted even if the check fails.
    web.serve("/away", {}, 302, "Location: http://192.0.2.1/update.zip\r\n");
    for (const QString& url : {QString("file:///etc/passwd"), QString("qrc:/res"), QString(), web.url("/away"),
                               QString("http://192.0.2.1/update.zip")})
        EXPECT_EQ(fetch({.url = url, .secureOnly = true}).error, HttpError::BadAddress) << url.toStdString();

    // Plain HTTP to this machine passes secureOnly, as this redirect shows, so /away is refused
    // for its target alone.
    web.serve("/moved", "elsewhere", 302, "Location: /here\r\n");
    web.serve("/here", "found");
    EXPECT_EQ(fetch({.url = web.url("/moved"), .secureOnly = true}).body, "found");
}

TEST_F(HttpTest, APostStaysWithItsOriginAndOffPlainHttpElsewhere)
{
    StubWebServer other;
    other.serve("/api", "stolen");
    // A 307 asks for the same method and body again, so following it would hand the form to the
    // other server.
    web.serve("/api", {}, 307, "Location: " + other.url("/api").toUtf8() + "\r\n");
    const HttpRequest post{.url = web.url("/api"), .method = HttpMethod::Post, .form = {{"imei", "guest"}}};
    EXPECT_EQ(fetch(post).error, HttpError::BadAddress);
    // The error alone would not show that nothing had been sent.
    EXPECT_THAT(other.requests, IsEmpty());
    // A GET of a picture may still go elsewhere.
    EXPECT_EQ(fetch({.url = web.url("/api")}).body, "stolen");

    web.serve("/moved", {}, 307, "Location: /here\r\n");
    web.serve("/here", "found");
    EXPECT_EQ(fetch({.url = web.url("/moved"), .method = HttpMethod::Post}).body, "found");
    // Here no redirect is involved and secureOnly is not set: the POST itself rules out plain HTTP
    // to another host.
    EXPECT_EQ(fetch({.url = "http://192.0.2.1/api", .method = HttpMethod::Post}).error, HttpError::BadAddress);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor)
{
    QProcess openssl;
    // With no output file named, the certificate goes to standard output along with the key. One
    // PEM text then holds both, and QSslCertificate and QSslKey each take their own block from it.
    // The key is left unencrypted, so no passphrase is asked for.
    openssl.start("openssl", QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - "
                                     "-subj /CN=localhost")
                                 .split(u' '));
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    QSslServer impostor;
    impostor.setSslConfiguration(identity);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    const HttpReply reply = fetch({.url = "https://localhost:" + QString::number(impostor.serverPort())});
    EXPECT_EQ(reply.error, HttpError::Network);
    // The certificate names the host that is asked for, so the refusal has to come from the
    // missing issuer; the message confirms it.
    EXPECT_THAT(reply.errorMessage, HasText("self-signed"));
}

TEST_F(HttpTest, TimesOutOnTheClockUnlessCancelledOrOrphaned)
{
    std::vector<HttpError> outcomes;
    const auto note = [&](const HttpReply& reply) { outcomes.push_back(reply.error); };
    Lifetime screen;
    const auto cancelled = device.http.send(this, {web.url("/silent")}, note);
    device.http.send(screen, {web.url("/silent")}, note);
    device.http.send(this, {web.url("/silent")}, note);
    // All three requests must have reached the server, so that cancelling and ending act on
    // requests under way.
    ASSERT_TRUE(eventually([&] { return web.requests.size() == 3; }));
    device.http.cancel(cancelled);
    screen.end();
    // Both the cancelled request and the one whose owner ended leave at once. Neither calls note,
    // so the list ends with a single outcome.
    EXPECT_EQ(device.http.inFlight(), 1);
    // No time-out was given, so the default applies: nothing at 29 s, the end at 30 s.
    clock.advance(29s);
    EXPECT_THAT(outcomes, IsEmpty());
    clock.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre(HttpError::TimedOut));
}

TEST_F(HttpTest, AReplyThatTricklesEndsAtItsDeadline)
{
    QTcpServer trickle;
    ASSERT_TRUE(trickle.listen(QHostAddress::LocalHost));
    std::vector<HttpError> outcomes;
    qint64 got = 0;
    device.http.send(
        this, {.url = QString("http://127.0.0.1:%1/slow").arg(trickle.serverPort()), .timeOut = 10s, .deadline = 25s},
        [&](const HttpReply& reply) { outcomes.push_back(reply.error); },
        [&](qint64 received, qint64) { got = received; });
    ASSERT_TRUE(eventually([&] { return trickle.hasPendingConnections(); }));
    QTcpSocket& peer = *trickle.nextPendingConnection();
    peer.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
    // Each byte restarts the time-out, never the deadline.
    for (int step = 1; step <= 4; ++step) {
        peer.write("x");
        // The byte must have arrived before the clock moves, or the time-out would still count
        // from the byte before.
        ASSERT_TRUE(eventually([&] { return got == step; }));
        clock.advance(6s);
    }
    EXPECT_THAT(outcomes, IsEmpty());
    // The bytes came at 0, 6, 12 and 18 s, and the clock stands at 24 s. One second more reaches
    // the deadline of 25 s, though the last byte is only 7 s old and the time-out is 10 s.
    clock.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre(HttpError::TimedOut));
}

struct TcpTest : ::testing::Test, Lifetime {
    TcpTest()
    {
        listener.listen(QHostAddress::LocalHost);
        // Kept because a closed listener no longer knows its port, and one test reopens it on the
        // same one.
        port = listener.serverPort();
        socket->connected.listen(this, [this] { events.append("connected"); });
        socket->received.listen(this, [this](const QByteArray& bytes) { events.append(bytes); });
        socket->closed.listen(this, [this] { events.append("closed"); });
        socket->connectFailed.listen(this, [this] { events.append("failed"); });
    }

    void dial()
    {
        socket->connect("127.0.0.1", port, 10s);
        settle();
    }

    // The listener owns the socket returned here, so the reference holds no longer than the
    // listener.
    QTcpSocket& accept()
    {
        EXPECT_TRUE(eventually([this] { return listener.hasPendingConnections(); }));
        return *listener.nextPendingConnection();
    }

    // A refused attempt also brings the count to zero, so dial() returns even when nobody listens.
    void settle()
    {
        EXPECT_TRUE(eventually([this] { return traffic.dialling == 0; }));
    }

    ManualClock clock;
    TcpTraffic traffic;
    QTcpServer listener;
    quint16 port = 0;
    // Declared after the clock and the traffic it is made with, so it is destroyed before them.
    // The pointer lets a test destroy it earlier.
    std::unique_ptr<TcpSocket> socket = std::make_unique<TcpSocket>(clock, traffic);
    QByteArrayList events;
};

TEST_F(TcpTest, DeliversTheLastBytesBeforeTheClose)
{
    dial();
    QTcpSocket& peer = accept();
    peer.write("bye");
    // The close follows the bytes directly, so the socket may learn of both together and must
    // still hand over the bytes first.
    peer.disconnectFromHost();
    ASSERT_TRUE(eventually([&] { return events.contains("closed"); }));
    EXPECT_THAT(events, ElementsAre("connected", "bye", "closed"));
    EXPECT_EQ(traffic, (TcpTraffic{.bytesReceived = 3}));
}

TEST_F(TcpTest, ARefusedConnectTakesTheWholeTimeOutAndFindsAServerThatComesUpMeanwhile)
{
    // The attempts go through real sockets, so the clock is given a way to wait until none is
    // under way.
    clock.setSettler([this] { settle(); });
    listener.close();
    dial();
    // The refusal comes at once but is told only when the full 10 s have passed, to the
    // millisecond.
    clock.advance(9999ms);
    EXPECT_THAT(events, IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(events, ElementsAre("failed"));

    dial();
    clock.advance(3s);
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, port));
    // This runs well past the 10 s of the second attempt: once connected, it must not report a
    // failure as well.
    clock.advance(20s);
    EXPECT_THAT(events, ElementsAre("failed", "connected"));
}

TEST_F(TcpTest, DisconnectTellsWhatItEndedAndCloseTellsNothing)
{
    socket->connect("127.0.0.1", port, 10s);
    socket->disconnect();
    clock.advance(0s);
    dial();
    socket->disconnect();
    // The second disconnect has not been told yet: "closed" comes only when the clock next runs,
    // not from inside disconnect().
    EXPECT_THAT(events, ElementsAre("failed", "connected"));
    clock.advance(0s);
    dial();
    // From here only the third dial's "connected" may be in the list; neither time nor pending
    // events may add a "closed".
    socket->close();
    clock.advance(20s);
    QCoreApplication::processEvents();
    EXPECT_THAT(events, ElementsAre("failed", "connected", "closed", "connected"));
}

TEST_F(TcpTest, AListenerMayAnswerAndDestroyTheSocket)
{
    socket->received.listen(this, [this](const QByteArray&) {
        socket->send("logout");
        // The socket is destroyed while it is still calling this listener, so it may not touch its
        // own members after the call.
        socket.reset();
    });
    dial();
    QTcpSocket& peer = accept();
    peer.write("go");
    // The answer must reach the peer although its sender is gone. Peeking leaves the bytes in
    // place, so the check can repeat until all six are there.
    EXPECT_TRUE(eventually([&] { return peer.peek(10) == "logout"; }));
    EXPECT_EQ(traffic.open, 0);
}

} // namespace
} // namespace quorvel
