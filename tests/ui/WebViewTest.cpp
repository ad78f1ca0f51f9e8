#include "ui/WebView.h"
#include "driver/Player.h"
#include "platform/Files.h"
#include "routes/Tips.h"
#include "support/StubWebServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Pages that move on by themselves once they have shown, as a pay or activity page does when the player is done; late
// enough that a busy machine has drawn them first.
QByteArray pageGoingTo(const QString& next, const QColor& colour = Qt::darkGreen)
{
    return "<html><body style='margin:0;background:" + colour.name().toUtf8() +
           "'><script>window.onload = () => setTimeout(() => { location.href = '" + next.toUtf8() +
           "'; }, 1500);</script></body></html>";
}

const QByteArray html = "Content-Type: text/html\r\n";

// An address where nothing listens: its port is bound and never listened on, so that a connect to it is refused and
// no other socket on the machine takes it while the test runs.
class RefusedPort {
public:
    RefusedPort() : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
    }
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;
    ~RefusedPort() { ::close(m_socket); }

    QString address() const { return "http://127.0.0.1:" + QString::number(m_port); }

private:
    int m_socket;
    quint16 m_port = 0;
};

// The processes that a process started, and theirs, from what the system tells of each.
QList<qint64> descendantsOf(qint64 ancestor)
{
    QHash<qint64, qint64> parents;
    for (const QFileInfo& entry : QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(entry.filePath() + "/stat");
        if (bool number = false; entry.fileName().toLongLong(&number), number && stat.open(QIODevice::ReadOnly)) {
            // After the name in brackets: the state, then the parent.
            const QByteArray line = stat.readAll();
            parents[entry.fileName().toLongLong()] =
                line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
        }
    }
    QList<qint64> found{ancestor};
    for (qsizetype i = 0; i < found.size(); ++i)
        for (auto [process, parent] : parents.asKeyValueRange())
            if (parent == found[i] && !found.contains(process))
                found.append(process);
    return found.mid(1);
}

// A process that has ended and not yet been reaped runs no more.
bool isRunning(qint64 process)
{
    QFile stat("/proc/" + QString::number(process) + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

struct WebViewTest : ::testing::Test {
    void SetUp() override
    {
#ifdef __SANITIZE_ADDRESS__
        // The engine's own sized deletes do not match its allocations, which the sanitizer stops at. Our side of the
        // page runs in the plain build.
        GTEST_SKIP() << "the web engine is not built for the address sanitizer";
#endif
    }

    WebViewTest()
    {
        player.openEmptyScene();
        elsewhere.serve("/page", "<html><body style='background:#881144'></body></html>", 200, html);
        web.serve("/pay", pageGoingTo("test://close"), 200, html);
        web.serve("/activity", pageGoingTo("test://other"), 200, html);
        web.serve("/still", "<html><body style='background:#114488'></body></html>", 200, html);
    }

    // Each refusal tells the player, and closes the view as a page that fails does.
    void expectRefused(const QString& address)
    {
        const int before = closings;
        const auto view = open(address);
        EXPECT_TRUE(eventually([&] {
            player.wait();
            return !view;
        })) << address.toStdString();
        EXPECT_EQ(closings, before + 1) << address.toStdString();
        EXPECT_TRUE(player.reads(player.text("not_yet_open"))) << address.toStdString();
        player.wait(3s);
    }

    Weak<WebView> open(const QString& address)
    {
        const auto view = WebView::open(player.services().stage, player.services().ui, QUrl(address));
        view->closed.listen(view.owner(), [this] { ++closings; });
        return view;
    }

    // Gone, or done loading that address.
    [[nodiscard]] static bool settledAt(const Weak<WebView>& view, const QString& address)
    {
        return !view || (view->page().url() == QUrl(address) && !view->page().isLoading());
    }

    // Lets the engine work on its own threads and processes, which the game's clock does not drive.
    [[nodiscard]] bool idle(int milliseconds)
    {
        QElapsedTimer waited;
        waited.start();
        return eventually([&] { return waited.elapsed() >= milliseconds; });
    }

    ManualClock clock;
    server::Server server{clock};
    StubWebServer web;
    StubWebServer elsewhere;
    // An origin that is allowed, where nothing listens.
    const RefusedPort refused;
    const QString silent = refused.address();
    Player player{clock, server, {.webOrigins = {web.url("/"), silent}}};
    int closings = 0;
};

TEST_F(WebViewTest, ShowsThePageOverTheWholeScreenUntilItGoesToTheCloseAddress)
{
    const auto view = open(web.url("/pay"));
    ASSERT_TRUE(eventually([&] {
        player.wait();
        return !view || player.picture().pixelColor(640, 600) == QColor(Qt::darkGreen);
    }));
    EXPECT_TRUE(view) << "the page closed before it was drawn";
    player.savePicture("web-page");
    // The close control stays above the page.
    EXPECT_TRUE(player.sees("btnClose"));
    ASSERT_TRUE(eventually([&] { return !view; }));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(player.sees("webPage"));
}

TEST_F(WebViewTest, ThePageTakesTheTapsThatFallOnIt)
{
    web.serve("/done",
              "<html><body style='margin:0'><a href='test://close' style='display:block;height:100vh;background:"
              "#884411'>done</a></body></html>",
              200, html);
    const auto view = open(web.url("/done"));
    ASSERT_TRUE(eventually([&] {
        player.wait();
        return !view || player.picture().pixelColor(640, 600) == QColor("#884411");
    }));
    ASSERT_TRUE(view);
    player.tapAt({640, 300});
    EXPECT_TRUE(eventually([&] { return !view; }));
}

TEST_F(WebViewTest, AFirstPageThatFailsToLoadClosesIt)
{
    const QTemporaryDir empty;
    const auto view = open(silent);
    EXPECT_TRUE(eventually([&] { return !view; }));
    EXPECT_EQ(closings, 1);
}

TEST_F(WebViewTest, APageOfAnyOtherOriginIsRefusedAndNeverAsked)
{
    const QTemporaryDir home;
    const QString state = home.filePath("player_1.dat");
    files::write(state,
                 "<html><body><script>fetch('" + web.url("/stolen").toUtf8() +
                     "?' + document.body.innerText)"
                     "</script>sealed</body></html>",
                 files::Lasting::OldOrNew, files::Returns::OnDisk);
    for (const QString& address :
         {QUrl::fromLocalFile(state).toString(),
          QString("data:text/html,<script>location.href='" + web.url("/stolen") + "'</script>"),
          QString("javascript:location.href='" + web.url("/stolen") + "'"), elsewhere.url("/page"),
          QString(web.url("/still")).replace("http:", "https:"), QString("test://other"), QString()})
        expectRefused(address);
    EXPECT_TRUE(elsewhere.requests.empty());
    EXPECT_TRUE(
        std::ranges::none_of(web.requests, [](const auto& request) { return request.target.startsWith("/stolen"); }));
}

TEST_F(WebViewTest, ANavigationToAnotherOriginClosesIt)
{
    web.serve("/away", pageGoingTo(elsewhere.url("/page")), 200, html);
    web.serve("/moved", "", 302, "Location: " + elsewhere.url("/page").toUtf8() + "\r\n");
    for (const char* page : {"/away", "/moved"}) {
        const auto view = open(web.url(page));
        ASSERT_TRUE(eventually([&] {
            player.wait();
            return !view;
        })) << page;
        EXPECT_TRUE(player.reads(player.text("not_yet_open"))) << page;
        player.wait(3s);
    }
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(elsewhere.requests.empty()) << "stopped before it was asked for";
}

TEST_F(WebViewTest, ThePageProgramAndItsEngineEndWithThePage)
{
    const auto view = open(web.url("/still"));
    ASSERT_TRUE(eventually([&] { return settledAt(view, web.url("/still")); }));
    ASSERT_TRUE(view);
    const qint64 program = view->page().processId();
    ASSERT_NE(program, 0);
    const QList<qint64> engine = descendantsOf(program);
    EXPECT_FALSE(engine.empty()) << "the engine's own processes";
    player.tap("btnClose");
    EXPECT_TRUE(eventually([&] { return !view; }));
    const QList<qint64> all = engine + QList<qint64>{program};
    EXPECT_TRUE(eventually([&] { return std::ranges::none_of(all, isRunning); }));
    EXPECT_EQ(closings, 1);
}

TEST_F(WebViewTest, ItsCloseControlEndsAPageThatNeverLoads)
{
    const auto view = open(web.url("/never"));
    ASSERT_TRUE(eventually([&] { return !view || view->page().isLoading(); }));
    player.savePicture("web-page-loading");
    player.tap("btnClose");
    ASSERT_TRUE(eventually([&] { return !view; }));
    EXPECT_EQ(closings, 1);
}

TEST_F(WebViewTest, TheBackKeyClosesThePageAloneAndNotTheDialogUnderIt)
{
    DialogManager& dialogs = player.services().dialogs;
    // As the lobby and the tables hand the key to their dialogs.
    Lifetime scene;
    player.stage.backKey.listen(scene, [&dialogs] { dialogs.passBackKey(); });
    const Weak<Dialog> host = dialogs.showDialog(routes::TipsDialogS, {.labTxt = "Top up"});
    const auto view =
        WebView::open(player.services().stage, player.services().ui, QUrl(web.url("/still")), host.node());
    ASSERT_TRUE(eventually([&] { return !view || settledAt(view, web.url("/still")); }));
    ASSERT_TRUE(view);
    player.pressBack();
    EXPECT_FALSE(view);
    EXPECT_TRUE(player.sees("TipsDialogS"));
    // The end of a press that the page's own window took and answered.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&player.stage.window(), &release);
    player.wait();
    EXPECT_TRUE(player.sees("TipsDialogS"));
    player.pressBack();
    EXPECT_FALSE(player.sees("TipsDialogS"));
}

TEST_F(WebViewTest, ThePageOfADialogPutAwayLeavesTheBackKeyToTheDialogs)
{
    DialogManager& dialogs = player.services().dialogs;
    Lifetime scene;
    player.stage.backKey.listen(scene, [&dialogs] { dialogs.passBackKey(); });
    const Weak<Dialog> host = dialogs.showDialog(routes::TipsDialogS, {.labTxt = "Top up"});
    const auto view =
        WebView::open(player.services().stage, player.services().ui, QUrl(web.url("/still")), host.node());
    ASSERT_TRUE(eventually([&] { return !view || settledAt(view, web.url("/still")); }));
    ASSERT_TRUE(view);
    // As a screen that is left puts its dialogs away, the page with them.
    dialogs.CloseAllDialog();
    ASSERT_TRUE(host);
    player.pressBack();
    // The hidden dialog that is still held is cleared, as the back key clears it, and its page goes with it.
    EXPECT_FALSE(host);
    EXPECT_FALSE(view);
    EXPECT_EQ(dialogs.getDialogCount(), 0);
}

TEST_F(WebViewTest, LaterNavigationsWithinTheAllowedOriginsChangeNothing)
{
    // It goes to another address of the close scheme, then to a page that fails, then to one that shows.
    const QString failing = silent + "/pay";
    web.serve("/failing", pageGoingTo(failing), 200, html);
    web.serve("/activity", pageGoingTo("test://other"), 200, html);
    const auto view = open(web.url("/activity"));
    ASSERT_TRUE(eventually([&] { return settledAt(view, "test://other"); }));
    if (view)
        view->page().load(web.url("/failing"));
    ASSERT_TRUE(eventually([&] { return settledAt(view, failing); }));
    if (view)
        view->page().load(web.url("/still"));
    ASSERT_TRUE(eventually([&] { return settledAt(view, web.url("/still")); }));
    ASSERT_TRUE(idle(300));
    EXPECT_TRUE(view);
    EXPECT_EQ(closings, 0);
}

} // namespace
} // namespace quorvel
