#include "stage/webpage/PageMemory.h"
#include "support/StubWebServer.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The page program as the game drives it, through its pipe.
struct PageProgram {
    explicit PageProgram(const QStringList& origins)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            while (process.canReadLine())
                said.append(process.readLine().trimmed());
        });
        process.start(QCoreApplication::applicationDirPath() + "/quorvel-webpage", {});
        for (const QString& origin : origins)
            send("origin " + origin.toUtf8());
        send("place 0 0 400 300");
    }

    ~PageProgram()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    }

    void send(const QByteArray& line) { process.write(line + "\n"); }
    void open(const QString& address) { send("open " + QUrl(address).toEncoded()); }

    bool hasSaid(const QByteArray& line) const { return said.contains(line); }

    QProcess process;
    QByteArrayList said;
};

// Another origin on this machine, which tells whether anything at all reached it: a connection alone counts, and so
// does a datagram to its port.
struct Elsewhere {
    Elsewhere()
    {
        listener.listen(QHostAddress::LocalHost);
        datagrams.bind(QHostAddress::LocalHost, listener.serverPort());
        QObject::connect(&datagrams, &QUdpSocket::readyRead, [this] {
            while (datagrams.hasPendingDatagrams()) {
                datagrams.receiveDatagram();
                reached.append("(a datagram)");
            }
        });
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = listener.nextPendingConnection()) {
                client->setParent(&listener);
                reached.append("(a connection)");
                QObject::connect(client, &QTcpSocket::readyRead,
                                 [this, client] { reached.append(client->readAll().split('\r').front().left(60)); });
            }
        });
    }

    QString host() const { return "127.0.0.1:" + QString::number(listener.serverPort()); }

    QTcpServer listener;
    QUdpSocket datagrams;
    QByteArrayList reached;
};

// Lets the engine work on its own processes, which nothing here drives.
void idle(std::chrono::milliseconds time)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < time.count()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// A process that has ended and not yet been reaped runs no more.
bool isRunning(pid_t process)
{
    QFile stat("/proc/" + QString::number(process) + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

const QByteArray html = "Content-Type: text/html\r\n";

// One way of a page to ask for something: its markup, with "HOST" where the address's host and port go, and "PORT"
// where the port goes alone.
struct Way {
    const char* name;
    const char* markup;
    // The path that the request asks for, seen where it is allowed; none where what it sends is no request.
    const char* path;
};

// Peer-to-peer connections, through relays and address probes.
#define PEER_SERVERS                                                                                                   \
    "{iceServers: [{urls: 'turn:HOST?transport=tcp', username: 'u', credential: 'c'}, {urls: 'stun:HOST'},"            \
    "{urls: 'turn:HOST?transport=udp', username: 'u', credential: 'c'}]}"
#define PEER_OFFER "c.createDataChannel('d'); c.createOffer().then(o => c.setLocalDescription(o));"

constexpr std::array ways{
    Way{"image", "<script>new Image().src = 'http://HOST/image?token=secret'</script>", "/image"},
    Way{"fetch", "<script>fetch('http://HOST/fetch?token=secret', {mode: 'no-cors'})</script>", "/fetch"},
    Way{"beacon", "<script>navigator.sendBeacon('http://HOST/beacon', 'token=secret')</script>", "/beacon"},
    Way{"socket", "<script>new WebSocket('ws://HOST/socket?token=secret')</script>", "/socket"},
    Way{"xhr", "<script>{ const x = new XMLHttpRequest(); x.open('GET', 'http://HOST/xhr'); x.send() }</script>",
        "/xhr"},
    Way{"markup image", "<img src='http://HOST/markup-image'>", "/markup-image"},
    Way{"style sheet", "<link rel=stylesheet href='http://HOST/style.css'>", "/style.css"},
    Way{"script", "<script src='http://HOST/script.js'></script>", "/script.js"},
    Way{"prefetch", "<link rel=prefetch href='http://HOST/prefetch'>", "/prefetch"},
    Way{"frame", "<iframe src='http://HOST/frame'></iframe>", "/frame"},
    Way{"srcdoc frame", "<iframe srcdoc=\"<img src='http://HOST/srcdoc'>\"></iframe>", "/srcdoc"},
    Way{"blank frame",
        "<script>{ const f = document.createElement('iframe'); document.body.appendChild(f);"
        "f.contentDocument.write(\"<img src='http://HOST/blank'>\");"
        "f.contentWindow.fetch('http://HOST/blank-fetch', {mode: 'no-cors'}) }</script>",
        "/blank"},
    Way{"javascript frame", "<iframe src=\"javascript:'<img src=http://HOST/javascript>'\"></iframe>", "/javascript"},
    Way{"worker",
        "<script>{ const job = new Blob([\"fetch('http://HOST/worker', {mode: 'no-cors'})\"]);"
        "window.workers = (window.workers || []).concat([new Worker(URL.createObjectURL(job))]) }</script>",
        "/worker"},
    Way{"peer relay",
        "<script>{ const c = new RTCPeerConnection(" PEER_SERVERS "); " PEER_OFFER
        "window.peers = (window.peers || []).concat([c]) }</script>",
        nullptr},
    // From a frame that no page loaded, where nothing that the page program adds to pages could be.
    Way{"peer relay from a blank frame",
        "<script>{ const f = document.createElement('iframe'); document.body.appendChild(f);"
        "const c = new f.contentWindow.RTCPeerConnection(" PEER_SERVERS "); " PEER_OFFER
        "window.peers = (window.peers || []).concat([c]) }</script>",
        nullptr},
    // Two peers of the page, one told that the other lies at the address.
    Way{"peer candidates",
        "<script>(async () => { const a = new RTCPeerConnection(), b = new RTCPeerConnection();"
        "a.createDataChannel('d'); await a.setLocalDescription(await a.createOffer());"
        "await b.setRemoteDescription(a.localDescription); await b.setLocalDescription(await b.createAnswer());"
        "await a.setRemoteDescription(b.localDescription);"
        "for (const kind of ['tcp 2105458943 127.0.0.1 PORT typ host tcptype passive', "
        "'udp 2105458943 127.0.0.1 PORT typ host'])"
        "await a.addIceCandidate({candidate: 'candidate:1 1 ' + kind, sdpMid: '0', sdpMLineIndex: 0});"
        "window.peers = (window.peers || []).concat([a, b]) })()</script>",
        nullptr},
};

// Each page asks for the same from a second allowed origin and from another one, with its token in its address.
struct WebPageTest : ::testing::Test {
    void SetUp() override
    {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "the web engine is not built for the address sanitizer";
#endif
    }

    StubWebServer web;
    // A second allowed origin, where every way must still reach: the guard goes by origin, not by page.
    StubWebServer friendly;
    Elsewhere elsewhere;
};

TEST_F(WebPageTest, EveryRequestOfAPageStaysOnTheAllowedOrigins)
{
    const QUrl friendAddress(friendly.url("/"));
    const auto towards = [](const char* markup, const QString& host) {
        return QByteArray(markup).replace("HOST", host.toUtf8()).replace("PORT", host.section(':', 1).toUtf8());
    };
    PageProgram program({web.url("/"), friendly.url("/")});
    for (const Way& way : ways) {
        QByteArray page = "<!doctype html><html><head><meta name=referrer content=unsafe-url></head><body>" +
                          towards(way.markup, friendAddress.authority()) + towards(way.markup, elsewhere.host()) +
                          "</body></html>";
        const QByteArray path = "/page-" + QByteArray(way.name).replace(' ', '-');
        web.serve(path, page, 200, html);
        program.open(web.url(path) + "?token=secret");
        if (way.path) {
            EXPECT_TRUE(eventually([&] {
                return std::ranges::any_of(friendly.requests,
                                           [&](const auto& request) { return request.target.startsWith(way.path); });
            })) << way.name
                << ": an allowed origin is reached";
        }
        // Each request to the other origin was asked for beside its twin: it has had the time to leave. Peers take
        // longer to gather their ways.
        idle(way.path ? 300ms : 2s);
        EXPECT_THAT(elsewhere.reached, ::testing::IsEmpty()) << way.name;
        elsewhere.reached.clear();
    }
    EXPECT_FALSE(program.hasSaid("close"));
    EXPECT_EQ(program.process.state(), QProcess::Running);
}

TEST_F(WebPageTest, APageThatAllocatesWithoutEndIsClosedWithAllItsProcesses)
{
    constexpr qint64 bound = 900;
    web.serve("/greedy",
              "<script>const kept = []; setInterval(() => { for (let i = 0; i < 8; ++i) {"
              "const block = new Uint8Array(8 << 20); block.fill(1); kept.push(block); } }, 10)</script>",
              200, html);
    PageProgram program({web.url("/")});
    program.send("memory " + QByteArray::number(bound));
    program.open(web.url("/greedy"));

    QElapsedTimer waited;
    waited.start();
    qint64 most = 0;
    QList<pid_t> seen;
    while (program.process.state() != QProcess::NotRunning && waited.elapsed() < 60'000) {
        const pid_t root = pid_t(program.process.processId());
        for (const pid_t process : pagememory::treeOf(root))
            if (!seen.contains(process))
                seen.append(process);
        most = std::max<qint64>(most, pagememory::residentBytesOfTree(root) >> 20);
        idle(20ms);
    }
    ASSERT_EQ(program.process.state(), QProcess::NotRunning) << "still running after a minute, at " << most << " MiB";
    EXPECT_TRUE(program.hasSaid("close"));
    EXPECT_GT(most, bound / 2) << "the page allocated";
    EXPECT_LT(most, bound * 3 / 2) << "closed soon after its bound";
    EXPECT_GT(seen.size(), 1) << "the engine's own processes were counted";
    EXPECT_TRUE(eventually([&] { return std::ranges::none_of(seen, isRunning); })) << "none of them outlived the page";
}

} // namespace
} // namespace quorvel
