#include "ui/WebView.h"
#include "driver/Player.h"
#include "support/StubWebServer.h"

#include <QTemporaryDir>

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

// An address where nothing listens.
QString refusedAddress()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return "http://127.0.0.1:" + QString::number(closed.serverPort()) + "/pay";
}

struct WebViewTest : Journey {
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
        web.serve("/pay", pageGoingTo("test://close"), 200, html);
        web.serve("/activity", pageGoingTo("test://other"), 200, html);
        web.serve("/still", "<html><body style='background:#114488'></body></html>", 200, html);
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

    StubWebServer web;
    int closings = 0;
};

TEST_F(WebViewTest, ShowsThePageOverTheWholeScreenUntilItGoesToTheCloseAddress)
{
    const auto view = open(web.url("/pay"));
    ASSERT_TRUE(eventually([&] {
        player.wait();
        return player.picture().pixelColor(640, 600) == QColor(Qt::darkGreen) || !view;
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
    for (const QString& address : {refusedAddress(), QUrl::fromLocalFile(empty.filePath("missing.html")).toString()}) {
        const auto view = open(address);
        EXPECT_TRUE(eventually([&] { return !view; })) << address.toStdString();
    }
    EXPECT_EQ(closings, 2);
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

TEST_F(WebViewTest, LaterNavigationsElsewhereChangeNothing)
{
    // It goes to another address of the close scheme, then to a page that fails, then to one that shows.
    const QString failing = refusedAddress();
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
