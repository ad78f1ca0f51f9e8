#include "platform/PayDesk.h"
#include "support/StubWebServer.h"
#include "support/TestDevice.h"
#include "support/Testing.h"

#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QUrlQuery>

namespace quorvel {
namespace {

struct PayDeskTest : ::testing::Test {
    // The Google store's purchase as the game asks it, with the order's notification address.
    void purchase(const QString& notifyAddress)
    {
        device.phone.call({.target = NativeTarget::Activity,
                           .method = "purchaseAnItem",
                           .arguments = Json(QJsonArray{"quorvel.chips.201", notifyAddress, QJsonValue::Null}),
                           .callback = [this](const Json& result) { results.append(result.text()); }});
    }
    std::unique_ptr<PayDesk> store(const StubWebServer& web)
    {
        auto desk = std::make_unique<PayDesk>(clock, device.http, web.url(""), key, PayDesk::always(PayAnswer::Approve),
                                              &device.settings);
        desk->offerOn(device.phone);
        return desk;
    }
    static QUrlQuery form(const StubWebServer::Request& request) { return QUrlQuery(QString::fromUtf8(request.body)); }
    QByteArray kept() const { return device.settings.value("payDeskUndelivered"); }

    ManualClock clock;
    TestDevice device{clock};
    const QByteArray key = "0123456789abcdef0123456789abcdef";
    QStringList results;
};

// The game dies while the report is on its way, and the next run, whose server listens elsewhere, reports it.
TEST_F(PayDeskTest, AReceiptIsKeptBeforeItIsSentAndGoesToTheWebApiOfTheRunThatHoldsIt)
{
    StubWebServer approvingRun;
    StubWebServer nextRun;
    nextRun.serve("/api.php", R"({"code":200})");
    auto desk = store(approvingRun);
    purchase(approvingRun.url("/api.php?act=pay.notify&order=7-1-4242"));
    ASSERT_TRUE(kept().contains("7-1-4242")) << "kept before the report goes";
    EXPECT_FALSE(kept().contains(approvingRun.url("").toUtf8())) << "no address is kept";
    desk.reset();
    EXPECT_TRUE(kept().contains("7-1-4242"));

    desk = store(nextRun);
    clock.advance(0ms);
    ASSERT_TRUE(eventually([&] { return !nextRun.requests.empty() && desk->undelivered() == 0; }));
    const QUrlQuery report = form(nextRun.requests.front());
    EXPECT_EQ(report.queryItemValue("act"), "pay.notify");
    EXPECT_EQ(report.queryItemValue("order"), "7-1-4242");
    const QByteArray expected = QMessageAuthenticationCode::hash("7-1-4242\n", key, QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(report.queryItemValue("sign").toLatin1(), expected);
    EXPECT_EQ(PayDesk::signature("7-1-4242", {}, key).toLatin1(), expected);
    EXPECT_TRUE(kept().isEmpty()) << "dropped once the server has answered";
}

// A notification address of another host is not followed: the report goes to the run's own web API, and is kept until
// an answer comes.
TEST_F(PayDeskTest, AReportGoesToTheRunsOwnWebApiAndStaysKeptUntilItIsAnswered)
{
    StubWebServer run;
    StubWebServer elsewhere;
    elsewhere.serve("/api.php", R"({"code":200})");
    run.serve("/api.php", "busy", 503);
    auto desk = store(run);
    purchase(elsewhere.url("/api.php?act=pay.notify&order=7-2-1000&amount=99999&sign=forged"));
    ASSERT_TRUE(eventually([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QStringList{"fail"});
    EXPECT_TRUE(elsewhere.requests.isEmpty());
    ASSERT_EQ(run.requests.size(), 1);
    const QUrlQuery report = form(run.requests.front());
    EXPECT_FALSE(report.hasQueryItem("amount")) << "the store names no amount of the address's";
    EXPECT_EQ(report.queryItemValue("sign"), PayDesk::signature("7-2-1000", {}, key));
    EXPECT_EQ(desk->undelivered(), 1);

    run.serve("/api.php", R"({"code":200})");
    clock.advance(PayDesk::retryEvery);
    ASSERT_TRUE(eventually([&] { return desk->undelivered() == 0; }));
    EXPECT_EQ(run.requests.size(), 2);
    EXPECT_TRUE(kept().isEmpty());
}

} // namespace
} // namespace quorvel
