#include "platform/PayDesk.h"
#include "platform/Files.h"
#include "support/StubWebServer.h"
#include "support/TestDevice.h"
#include "support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace quorvel {
namespace {

// The web API as the desk meets it: each order's report gets the answer that the test gave for that order.
class Reports {
public:
    enum class Way { Answer, Never, Drop, Hold };
    struct Reply {
        Way way = Way::Answer;
        QByteArray body = R"({"code":200})";
        int status = 200;
    };

    Reports()
    {
        m_listener.listen(QHostAddress::LocalHost);
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = m_listener.nextPendingConnection())
                QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { read(*client); });
        });
    }

    QString url() const { return "http://127.0.0.1:" + QString::number(m_listener.serverPort()); }
    qsizetype of(const QString& order) const
    {
        return std::ranges::count(received, order, [](const QUrlQuery& form) { return form.queryItemValue("order"); });
    }
    // The reports held so far get this answer now, after the desk has given up on them.
    void answerHeld(const QByteArray& body)
    {
        for (const QPointer<QTcpSocket>& client : std::exchange(m_held, {})) {
            if (client)
                answer(*client, {.body = body});
        }
    }

    std::map<QString, Reply> replies;
    Reply otherwise;
    std::vector<QUrlQuery> received;

private:
    static void answer(QTcpSocket& client, const Reply& reply)
    {
        client.write("HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nContent-Type: application/json\r\n" +
                     "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body);
    }

    void read(QTcpSocket& client)
    {
        static const QRegularExpression length("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
        for (;;) {
            const QByteArray bytes = client.peek(client.bytesAvailable());
            const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
            const qsizetype bodySize = length.match(QString::fromLatin1(bytes.left(headEnd))).captured(1).toInt();
            if (headEnd < 0 || bytes.size() < headEnd + 4 + bodySize)
                return;
            client.skip(headEnd + 4 + bodySize);
            received.emplace_back(QString::fromUtf8(bytes.mid(headEnd + 4, bodySize)));
            const auto found = replies.find(received.back().queryItemValue("order", QUrl::FullyDecoded));
            const Reply& reply = found == replies.end() ? otherwise : found->second;
            if (reply.way == Way::Drop)
                return client.abort();
            if (reply.way == Way::Hold)
                m_held.emplace_back(&client);
            if (reply.way == Way::Answer)
                answer(client, reply);
        }
    }

    QTcpServer m_listener;
    std::vector<QPointer<QTcpSocket>> m_held;
};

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
    // Receipts as an earlier run kept them: each a form of names and values.
    void keep(const std::vector<std::vector<std::pair<QString, QString>>>& forms)
    {
        QJsonArray kept;
        for (const auto& fields : forms) {
            QJsonArray form;
            for (const auto& [name, value] : fields)
                form.append(QJsonArray{name, value});
            kept.append(QJsonObject{{"form", form}});
        }
        ASSERT_TRUE(files::write(device.settings.pathOf("payDeskUndelivered"), QJsonDocument(kept).toJson(),
                                 files::Lasting::OldOrNew, files::Returns::OnDisk));
    }
    std::unique_ptr<PayDesk> desk(const Reports& web)
    {
        auto desk = std::make_unique<PayDesk>(clock, device.http, web.url(), key, PayDesk::always(PayAnswer::Approve),
                                              &device.settings);
        clock.advance(0ms);
        return desk;
    }
    std::pair<QString, QString> signedBy(const QString& order, const QString& amount = {}) const
    {
        return {"sign", PayDesk::signature(order, amount, key)};
    }
    QStringList keptOrders() const
    {
        QStringList orders;
        for (const KeptReceipt& receipt : KeptReceipts::parse(kept()))
            orders.append(receipt.order);
        return orders;
    }
    QByteArray kept() const { return files::read(device.settings.pathOf("payDeskUndelivered")).value_or(QByteArray()); }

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
    // The run's server never answers: what the file holds when the report arrives was kept before it went.
    ASSERT_TRUE(eventually([&] { return !approvingRun.requests.empty(); }));
    ASSERT_TRUE(kept().contains("7-1-4242")) << "kept before the report goes";
    EXPECT_FALSE(kept().contains(approvingRun.url("").toUtf8())) << "no address is kept";
    desk.reset();
    EXPECT_TRUE(kept().contains("7-1-4242"));

    desk = store(nextRun);
    clock.advance(0ms);
    ASSERT_TRUE(eventually([&] { return !nextRun.requests.empty() && kept().isEmpty(); }))
        << "dropped once the server has answered";
    const QUrlQuery report = form(nextRun.requests.front());
    EXPECT_EQ(report.queryItemValue("act"), "pay.notify");
    EXPECT_EQ(report.queryItemValue("order"), "7-1-4242");
    const QByteArray expected = QMessageAuthenticationCode::hash("7-1-4242\n", key, QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(report.queryItemValue("sign").toLatin1(), expected);
    EXPECT_EQ(PayDesk::signature("7-1-4242", {}, key).toLatin1(), expected);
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
    ASSERT_TRUE(eventually([&] { return desk->undelivered() == 0 && kept().isEmpty(); }));
    EXPECT_EQ(run.requests.size(), 2);
}

// What an earlier run kept is read as receipts alone: one report to an order, the desk's own action and fields only.
// A field longer than any that the desk makes is no receipt of a store's: it stays kept and goes nowhere.
TEST_F(PayDeskTest, KeptFormsAreMergedByOrderAndReportedWithTheirOwnFieldsAlone)
{
    const QString hugeOrder(300, u'7');
    keep({{{"act", "pay.notify"}, {"order", "7-1-1"}, {"sign", "forged"}},
          {{"act", "pay.notify"}, {"order", "7-1-1"}, signedBy("7-1-1")},
          {{"act", "pay.notify"}, {"order", "7-1-1"}, signedBy("7-1-1")},
          {{"act", "pay.goldBusiness"},
           {"order", "7-2-2"},
           {"uid", "99"},
           {"note", QString(1 << 20, u'x')},
           {"amount", "150"},
           signedBy("7-2-2", "150")},
          {{"act", "pay.notify"}, {"order", hugeOrder}, signedBy(hugeOrder)},
          {{"act", "pay.notify"}, {"sign", "no order"}},
          {{"order", ""}}});
    Reports web;
    const ExpectedDefect unreportable("none that a store makes");
    auto kept = desk(web);
    ASSERT_TRUE(eventually([&] { return kept->undelivered() == 1 && keptOrders() == QStringList{hugeOrder}; }));
    ASSERT_EQ(web.received.size(), 2) << "one report to an order";
    for (const QUrlQuery& report : web.received) {
        QStringList names;
        for (const auto& [name, value] : report.queryItems())
            names.append(name);
        const bool card = report.queryItemValue("order") == "7-2-2";
        EXPECT_EQ(names,
                  card ? QStringList({"act", "order", "amount", "sign"}) : QStringList({"act", "order", "sign"}));
        EXPECT_EQ(report.queryItemValue("act"), "pay.notify");
        EXPECT_EQ(report.queryItemValue("sign"), signedBy(report.queryItemValue("order"), card ? "150" : "").second)
            << "the signed form of a duplicate holds";
    }
    EXPECT_EQ(kept->keptWrites(), 1) << "the round wrote the file once";
}

// Every answer but "credited" and "nothing to credit" keeps the receipt for a later round, and none holds back another:
// the first never answers, the next is no JSON, the server refuses one, the connection drops under another, and the
// answer to one comes after the desk has given up on it.
TEST_F(PayDeskTest, AReceiptIsDroppedOnlyWhenTheServerHasAnsweredForItAndNoneHoldsBackTheRest)
{
    using Way = Reports::Way;
    Reports web;
    web.replies = {{"1-never", {.way = Way::Never}},
                   {"2-no-json", {.body = "Payload too large", .status = 413}},
                   {"3-refused", {.body = R"({"code":403,"msg":"Not signed by the store"})"}},
                   {"4-dropped", {.way = Way::Drop}},
                   {"5-late", {.way = Way::Hold}},
                   {"6-credited", {}},
                   {"7-nothing", {.body = R"({"code":409,"msg":"Nothing to credit"})"}}};
    std::vector<std::vector<std::pair<QString, QString>>> forms;
    for (const auto& [order, reply] : web.replies)
        forms.push_back({{"act", "pay.notify"}, {"order", order}, signedBy(order)});
    keep(forms);

    const ExpectedDefect refusal("refused the payment report of order 3-refused");
    auto kept = desk(web);
    ASSERT_TRUE(eventually([&] { return kept->undelivered() == 5; }));
    // The three that failed at once are tried again at 10 s, while the first round still waits for two.
    clock.advance(PayDesk::answerWithin);
    const QStringList failed{"1-never", "2-no-json", "3-refused", "4-dropped", "5-late"};
    ASSERT_TRUE(eventually([&] { return keptOrders() == failed && !kept->sending(); }));
    EXPECT_EQ(kept->keptWrites(), 1) << "once, when the first round ended";
    EXPECT_THAT(refusal.messages().join(""), testing::Not(HasText(signedBy("3-refused").second)));

    // The late answer arrives; meanwhile the server has credited that order, and the dropped one goes through. The
    // first two are due again at 30 s, the next three at 40 s: each failure doubles the wait.
    web.answerHeld(R"({"code":200})");
    web.replies["5-late"] = {.body = R"({"code":409})"};
    web.replies["4-dropped"] = {};
    clock.advance(2 * PayDesk::retryEvery);
    ASSERT_TRUE(eventually([&] { return kept->undelivered() == 3; }));
    clock.advance(PayDesk::answerWithin);
    ASSERT_TRUE(eventually([&] {
        return keptOrders() == QStringList({"1-never", "2-no-json", "3-refused"}) && !kept->sending();
    }));
    EXPECT_EQ(kept->keptWrites(), 2);
    EXPECT_EQ(web.of("6-credited"), 1);
    EXPECT_EQ(web.of("7-nothing"), 1);
    EXPECT_EQ(refusal.messages().size(), 1) << "a refusal is said once";

    // The third failures came at 40 s: the next try is 40 s after.
    clock.advance(PayDesk::retryEvery);
    EXPECT_FALSE(kept->sending());
    clock.advance(PayDesk::retryEvery);
    EXPECT_TRUE(kept->sending());
}

// Thousands of kept receipts, two of which never get an answer: every other one is credited in the first round, the
// file is written once for it, and the desk sends only a few at a time.
TEST_F(PayDeskTest, ThousandsOfKeptReceiptsGoInOneRoundPastTheOnesThatNeverAnswer)
{
    constexpr int count = 2'000;
    Reports web;
    std::vector<std::vector<std::pair<QString, QString>>> forms;
    for (int i = 0; i < count; ++i) {
        const QString order = QString("%1-%2-1000").arg(7 + i % 3).arg(i);
        forms.push_back({{"act", "pay.notify"}, {"order", order}, signedBy(order)});
        // Duplicates of every tenth.
        if (i % 10 == 0)
            forms.push_back(forms.back());
    }
    web.replies = {{"7-0-1000", {.way = Reports::Way::Never}}, {"8-1-1000", {.way = Reports::Way::Never}}};
    keep(forms);
    auto kept = desk(web);
    ASSERT_TRUE(eventually([&] { return web.received.size() == count && device.http.inFlight() == 2; }));
    clock.advance(PayDesk::answerWithin);
    ASSERT_TRUE(eventually([&] { return keptOrders() == QStringList({"7-0-1000", "8-1-1000"}); }));
    EXPECT_EQ(kept->keptWrites(), 1);
    EXPECT_EQ(kept->undelivered(), 2);
}

} // namespace
} // namespace quorvel
