// The pay reports that credit orders: only what the store signed counts, once, at the shop's own price.
#include "harness/TestClient.h"
#include "server/Mail.h"
#include "server/Shop.h"
#include "server/Svip.h"
#include "support/Testing.h"
#include "wire/Commands.h"
#include "wire/PayTypes.h"
#include "wire/mail.pb.h"

#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace quorvel::server {
namespace {

struct Payments : testing::Test {
    QString order(const QString& gid, int paytype)
    {
        return ann
            .ask(CMD::CLIENT_PAYSHOPCONFIG, Query("pay.order").add("gid", gid).add("paytype", paytype))["data"]["order"]
            .text();
    }
    // As the store signs a receipt.
    static QString sign(const QString& order, const QString& amount, const QByteArray& key)
    {
        return QString::fromLatin1(
            QMessageAuthenticationCode::hash((order + u'\n' + amount).toUtf8(), key, QCryptographicHash::Sha256)
                .toHex());
    }
    QString signedBy(const QString& order, const QString& amount = {}) const
    {
        return sign(order, amount, server.module<Shop>().storeKey());
    }
    // A post to the web API, as anybody can send one.
    int post(const std::vector<std::pair<QString, QString>>& fields)
    {
        QUrlQuery form;
        form.addQueryItem("act", "pay.notify");
        for (const auto& [key, value] : fields)
            form.addQueryItem(key, value);
        QNetworkRequest request(QUrl(server.web.base() + "/api.php"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        reply->deleteLater();
        return Json::parse(reply->readAll()).value_or(Json())["code"].intOr(-1);
    }
    Chips gained() const { return ann.player().money() - start; }
    int paid() const { return server.module<Shop>().paidOrders(ann.player()); }

    ManualClock clock;
    Server server{clock};
    TestClient ann{server, "ann"};
    QNetworkAccessManager network;
    Chips start = ann.player().money();
};

TEST_F(Payments, OnlyAReportThatTheStoreSignedOverItsOrderCredits)
{
    const QString number = order("201", paytype::google);
    ASSERT_FALSE(number.isEmpty());
    const QString other = order("202", paytype::google);
    // The socket has no way to report a payment, and a post needs the store's signature over this very order.
    ann.ask(CMD::CLIENT_PAYSHOPCONFIG, Query("pay.notify").add("order", number));
    const QByteArray wrongKey = QByteArray(server.module<Shop>().storeKey()).append('x');
    for (const auto& [what, fields] : std::vector<std::pair<const char*, std::vector<std::pair<QString, QString>>>>{
             {"unsigned", {{"order", number}}},
             {"empty sign", {{"order", number}, {"sign", ""}}},
             {"another key", {{"order", number}, {"sign", sign(number, {}, wrongKey)}}},
             {"another order's sign", {{"order", number}, {"sign", signedBy(other)}}},
             {"an amount it did not sign", {{"order", number}, {"amount", "1000"}, {"sign", signedBy(number)}}}}) {
        EXPECT_NE(post(fields), 200) << what;
    }
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(paid(), 0);
    EXPECT_EQ(ann.player().svipLevel, 0);

    EXPECT_EQ(post({{"order", number}, {"sign", signedBy(number)}}), 200);
    EXPECT_EQ(post({{"order", number}, {"sign", signedBy(number)}}), 409) << "a second report of the same order";
    // The desktop's store drops a kept receipt on 200 or 409 alone, and keeps one that is refused.
    const QString unknown = QString::number(ann.player().uid) + "-999-1000";
    EXPECT_EQ(post({{"order", unknown}, {"sign", signedBy(unknown)}}), 409) << "an order that was never placed";
    EXPECT_EQ(post({{"order", other}, {"sign", sign(other, {}, wrongKey)}}), 403) << "a refusal is no 409";
    EXPECT_EQ(gained(), 350'000);
    EXPECT_EQ(paid(), 1);
}

TEST_F(Payments, GoodsAtTheShopsOwnPriceACardAtTheValueItsSignedReportNames)
{
    // The store names an amount of its own for goods: the shop's price holds.
    const QString goods = order("201", paytype::google);
    EXPECT_EQ(post({{"order", goods}, {"amount", "1000"}, {"sign", signedBy(goods, "1000")}}), 200);
    EXPECT_EQ(gained(), 350'000);

    const QString card = order("1", paytype::trueMoney);
    EXPECT_NE(post({{"order", card}, {"amount", "7"}, {"sign", signedBy(card, "7")}}), 200) << "no such card";
    EXPECT_EQ(post({{"order", card}, {"amount", "150"}, {"sign", signedBy(card, "150")}}), 200);
    EXPECT_EQ(gained(), 350'000 + 1'650'000);

    // What was credited counts towards the SVIP ladder and the month's top-up activity, and nothing else does.
    const Json activity = ann.ask(CMD::CLIENT_ACTIVE_TASK, Query("act.show").add("actid", 4))["data"];
    EXPECT_EQ(activity["paynum"].intOr(-1), 35 + 150);
}

// One attachment, asked for by the claim of that letter and then by the claim of every letter.
TEST_F(Payments, ALetterClaimedAloneAndThenWithAllTheOthersIsPaidOnce)
{
    ann.ask(CMD::CLIENT_EMAIL_GET_LIST, Query("mail.getList"));
    const auto list = ann.last<mail_pb::mailList>(CMD::CLIENT_EMAIL_GET_LIST);
    const auto gift = std::ranges::find_if(list.msg_list(), [](const mail_pb::msg& letter) {
        return letter.isreward() == 1 && letter.prop_id() == Mail::Chips_;
    });
    ASSERT_NE(gift, list.msg_list().end());
    const Chips amount = Chips(gift->prop_num());
    ann.ask(CMD::CLIENT_EMAIL_GET_REWARD, Query("mail.getReward").add("msg_id", gift->id()).add("type", gift->type()));
    EXPECT_EQ(gained(), amount);
    ann.ask(CMD::CLIENT_EMAIL_GET_QUICK, Query("mail.quickReward"));
    ann.ask(CMD::CLIENT_EMAIL_GET_REWARD, Query("mail.getReward").add("msg_id", gift->id()).add("type", gift->type()));
    EXPECT_EQ(gained(), amount) << "the chips of the letter once, and the other letters carry none";
    const auto& payments = server.module<Mail>().ledger();
    EXPECT_EQ(std::ranges::count(payments, gift->id(), &Mail::Payment::letter), 1);
}

} // namespace
} // namespace quorvel::server
