#include "Buyer.h"

#include "platform/Settings.h"
#include "routes/Read.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace quorvel {
namespace {

// What a result is called in the expectations below.
QString said(PayResult result)
{
    switch (result) {
    case PayResult::Paid:
        return "paid";
    case PayResult::StoreUnreachable:
        return "unreachable";
    case PayResult::CardUsed:
        return "used";
    case PayResult::CardWrong:
        return "wrong";
    case PayResult::CardExpired:
        return "expired";
    case PayResult::NotPaid:
        break;
    }
    return "";
}

// Orders straight through the session's order service, as a buy control would.
struct Ledger : Buyer {
    Ledger() { signIn(); }

    Purchase chips(const QString& gid = "201")
    {
        return {.goods = {.gid = gid},
                .paytype = paytype::google,
                .overlay = UiMgr::dimmed,
                .always = [this](const PayResult& result) { results.append(said(result)); },
                .owner = screen.owner(),
                .onScreen = [this](const PayResult& result) { shown.append(said(result)); }};
    }
    // The server's own reply to an order of these goods, which it takes as it would have on time.
    Packet lateReply(const QString& gid) { return replyOf(placed(gid)); }
    QJsonObject placed(const QString& gid)
    {
        return shop()
            .placeOrder(player.account(),
                        Query("pay.order").add("gid", gid).add("place", 0).add("paytype", paytype::google))
            .value_or(QJsonObject());
    }
    static Packet replyOf(const QJsonObject& order)
    {
        return server::jsonPacket(CMD::CLIENT_PAYSHOPCONFIG, {{"code", 200}, {"data", order}});
    }
    // A purchase first answered with `again`, an order already paid, then with its own reply: the store is asked to
    // pay the second alone, its payments so far being `paidBefore`.
    void buyAnsweredAgainThenOwn(const Packet& again, int paidBefore)
    {
        server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {again});
        ASSERT_TRUE(orders.buy(chips()));
        player.wait(1s);
        EXPECT_EQ(player.device.phone.count("purchaseAnItem"), paidBefore) << "the paid order's reply again";
        server.hall.send(lateReply("201"));
        player.wait(1s);
        EXPECT_EQ(player.device.phone.count("purchaseAnItem"), paidBefore + 1) << "the order's own reply";
        answer(PayAnswer::Approve);
    }

    void answeredByAnOrderKeptIn(const QString& kept)
    {
        const QJsonObject earlier = placed("201");
        ASSERT_FALSE(earlier.isEmpty());
        player.services().gameData.setGameData(kept, Json(QJsonArray{earlier["order"]}));
        buyAnsweredAgainThenOwn(replyOf(earlier), 0);
        EXPECT_EQ(gained(), 350'000);
        EXPECT_EQ(shop().paidOrders(player.account()), 1);
        EXPECT_EQ(shop().openOrders(player.account()), 1) << "the earlier run's order is never paid";
    }

    Orders& orders = player.services().orders;
    Lifetime screen;
    QStringList results;
    QStringList shown;
};

TEST_F(Ledger, ADoubleTapOrdersAndCreditsOnce)
{
    EXPECT_TRUE(orders.buy(chips()));
    EXPECT_FALSE(orders.buy(chips()));
    player.wait(1s);
    EXPECT_FALSE(orders.buy(chips("202"))) << "other goods while the first waits";
    EXPECT_EQ(ordersSent(), 1);
    answer(PayAnswer::Approve);
    EXPECT_EQ(results, QStringList{"paid"});
    EXPECT_EQ(shown, QStringList{"paid"});
    EXPECT_EQ(gained(), 350'000);
    EXPECT_EQ(shop().paidOrders(player.account()), 1);
    EXPECT_TRUE(player.services().userInfo.isPay == 1) << "the payment broadcast reached the client";
}

// The store's overlay goes the moment the store's answer comes, whichever answer it is, not after the usual 0.2 s.
// The control that bought is held while its purchase holds up the next one, and given back however that ends.
TEST_F(Ledger, TheControlThatBoughtIsHeldUntilItsPurchaseEnds)
{
    const Button control = Button::make(player.services().stage);
    player.services().stage.runningScene().node().addChild(control);
    const auto buy = [&] {
        Purchase purchase = chips();
        purchase.hold = control;
        return orders.buy(purchase) && !control.isEnabled();
    };
    for (const PayAnswer choice : {PayAnswer::Approve, PayAnswer::Decline, PayAnswer::Unreachable}) {
        EXPECT_TRUE(buy());
        player.wait(1s);
        EXPECT_FALSE(control.isEnabled());
        answer(choice);
        EXPECT_TRUE(control.isEnabled()) << int(choice);
    }
    // An order whose reply never comes, and a payment that never answers.
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    EXPECT_TRUE(buy());
    player.wait(Orders::orderPatience + 1s);
    EXPECT_TRUE(control.isEnabled());
    player.wait(Orders::latePatience);
    EXPECT_TRUE(buy());
    player.wait(Orders::paymentPatience - 1s);
    EXPECT_FALSE(control.isEnabled());
    player.wait(2s);
    EXPECT_TRUE(control.isEnabled());
    EXPECT_EQ(ordersSent(), 5);
}

TEST_F(Ledger, EveryStoreAnswerTakesTheOverlayDownAtOnce)
{
    struct Case {
        const char* answer;
        std::optional<PayAnswer> buyer;
        QString result;
    };
    const std::vector<Case> cases{{"paid", PayAnswer::Approve, "paid"},
                                  {"declined", PayAnswer::Decline, ""},
                                  {"cancelled", PayAnswer::Cancel, ""},
                                  {"store unreachable", PayAnswer::Unreachable, "unreachable"},
                                  {"order refused", std::nullopt, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        results.clear();
        if (!c.buyer)
            server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG,
                                   {server::jsonPacket(CMD::CLIENT_PAYSHOPCONFIG, {{"code", 500}})});
        ASSERT_TRUE(orders.buy(chips()));
        if (c.buyer) {
            ASSERT_TRUE(player.waitUntil([this] { return !waiting.empty(); }, 5s, 10ms));
            EXPECT_TRUE(player.sees("PHPLoading"));
            const auto done = waiting.front();
            waiting.erase(waiting.begin());
            done(*c.buyer);
        }
        ASSERT_TRUE(player.waitUntil([this] { return !results.isEmpty(); }, 5s, 10ms));
        EXPECT_EQ(results, QStringList{c.result});
        EXPECT_FALSE(player.sees("PHPLoading"));
        player.wait(1s);
    }
}

TEST_F(Ledger, AReplyThatComesLatePaysNothingAndTheNextOrderWaitsForIt)
{
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(Orders::orderPatience + 1s);
    EXPECT_EQ(results, QStringList{""}) << "given up, and the buyer is told";
    EXPECT_FALSE(player.sees("PHPLoading"));
    // The next tap takes other goods, and its order waits while the first one's reply may come.
    ASSERT_TRUE(orders.buy(chips("202")));
    EXPECT_FALSE(orders.buy(chips("203")));
    player.wait(1s);
    EXPECT_EQ(ordersSent(), 1);
    server.hall.send(lateReply("201"));
    player.wait(1s);
    EXPECT_EQ(ordersSent(), 2) << "the late reply lets the waiting order go";
    ASSERT_EQ(player.device.phone.count("purchaseAnItem"), 1);
    EXPECT_EQ(player.device.phone.calls.back().arguments.at(0).text(), "quorvel.chips.202") << "the goods of the tap";
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 1'100'000) << "the second goods, once";
    EXPECT_EQ(shop().paidOrders(player.account()), 1);
    EXPECT_EQ(shop().openOrders(player.account()), 1) << "the order given up is never paid";
    EXPECT_EQ(results, (QStringList{"", "paid"}));
}

// A hostile or muddled server answers an order with the reply of one already paid: the store is never asked to pay
// that order again, and the order's own reply, when it follows, is paid once.
TEST_F(Ledger, AReplyNamingAnOrderAlreadyPaidIsNeverPaidAgain)
{
    const Packet first = lateReply("201");
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {first});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(1s);
    answer(PayAnswer::Approve);
    ASSERT_EQ(gained(), 350'000);
    buyAnsweredAgainThenOwn(first, 1);
    EXPECT_EQ(gained(), 700'000);
    EXPECT_EQ(shop().paidOrders(player.account()), 2);
    EXPECT_EQ(results, (QStringList{"paid", "paid"}));
}

// What an earlier run kept under `kept` names an order, and a server sends that order's reply again to this run's
// first order: it is not that order's answer, and only its own reply is paid.
TEST_F(Ledger, AReplyNamingAnOrderPaidInAnEarlierRunIsNeverPaid)
{
    answeredByAnOrderKeptIn("paidorders");
    EXPECT_EQ(player.services().gameData.getGameData<Json>("paidorders").items().size(), 2U);
}

// That order was given up in the earlier run, and its reply came after even the wait for it.
TEST_F(Ledger, AReplyHeardInAnEarlierRunAnswersNoOrderOfThisOne)
{
    answeredByAnOrderKeptIn("heardorders");
}

// An order given up, whose reply came only after even the wait for it: a server that sends that reply again, out of
// turn, answers none of the orders after it.
TEST_F(Ledger, AReplyHeardBeforeAnswersNoLaterOrder)
{
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(Orders::orderPatience + Orders::latePatience + 1s);
    const QJsonObject given = placed("201");
    const Packet late = replyOf(given);
    server.hall.send(late);
    player.wait(1s);
    EXPECT_FALSE(orders.busy());
    EXPECT_TRUE(std::ranges::any_of(player.services().gameData.getGameData<Json>("heardorders").items(),
                                    [&](const Json& each) { return each.text() == given["order"].toString(); }))
        << "kept for the runs after this one";
    // The next order hears that reply first: it keeps waiting, held, for its own.
    buyAnsweredAgainThenOwn(late, 0);
    EXPECT_EQ(gained(), 350'000);
    EXPECT_EQ(results, (QStringList{"", "paid"}));

    // While an order given up is owed its reply, an old reply come again lets no waiting order go.
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(Orders::orderPatience + 1s);
    ASSERT_TRUE(orders.buy(chips("202")));
    const int sent = ordersSent();
    server.hall.send(late);
    player.wait(1s);
    EXPECT_EQ(ordersSent(), sent) << "the waiting order is held back still";
    server.hall.send(lateReply("201"));
    player.wait(1s);
    EXPECT_EQ(ordersSent(), sent + 1) << "the owed reply itself lets it go";
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 1'450'000);
    EXPECT_EQ(shop().paidOrders(player.account()), 2);
}

TEST_F(Ledger, AReplyThatNeverComesHoldsUpNoPurchaseForGood)
{
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(Orders::orderPatience + 1s);
    // Tapped again: the order waits out the first one's reply, and then its own is lost too.
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(Orders::latePatience);
    EXPECT_EQ(ordersSent(), 2);
    player.wait(Orders::orderPatience + 1s);
    EXPECT_EQ(results, (QStringList{"", ""}));

    ASSERT_TRUE(orders.buy(chips("202")));
    player.wait(1s);
    EXPECT_EQ(ordersSent(), 2);
    player.wait(Orders::latePatience);
    EXPECT_EQ(ordersSent(), 3) << "sent once the lost reply is past waiting for";
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 1'100'000);
    // And the purchases after it go out at once.
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(1s);
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 1'450'000);
    EXPECT_EQ(results, (QStringList{"", "", "paid", "paid"}));
    EXPECT_EQ(shop().paidOrders(player.account()), 2);
}

TEST_F(Ledger, AnOrderWhoseConnectionDroppedHoldsUpNoLaterPurchase)
{
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(1s);
    server.hall.dropConnections();
    ASSERT_TRUE(player.waitUntil([this] { return socketOf(player.services()).isConnected(); }, 20s));
    player.wait(1s);
    EXPECT_FALSE(orders.busy()) << "its reply went with the connection";
    EXPECT_EQ(results, QStringList{""});
    player.wait(Orders::orderPatience);
    ASSERT_TRUE(orders.buy(chips("202")));
    player.wait(1s);
    EXPECT_EQ(player.device.phone.count("purchaseAnItem"), 1);
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 1'100'000);
    EXPECT_EQ(results, (QStringList{"", "paid"}));
}

TEST_F(Ledger, ADropWhileTheStoreAsksLosesNoCredit)
{
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(1s);
    ASSERT_EQ(waiting.size(), 1u) << "the store asks";
    server.hall.dropConnections();
    player.wait(1s);
    // The store reports to the server by its own way, and the result still reaches the buyer.
    answer(PayAnswer::Approve);
    EXPECT_EQ(results, QStringList{"paid"});
    EXPECT_EQ(gained(), 350'000);
    ASSERT_TRUE(player.waitUntil([this] { return socketOf(player.services()).isConnected(); }, 20s));
    player.wait(2s);
    EXPECT_EQ(player.services().userInfo.money, player.account().money()) << "the balance shown once reconnected";
    EXPECT_EQ(shop().paidOrders(player.account()), 1);
}

TEST_F(Ledger, AnApprovedPaymentThatReachesNoServerIsReportedUntilItIsCreditedOnce)
{
    QTemporaryDir home;
    Settings kept{home.path()};
    auto store =
        std::make_unique<PayDesk>(clock, player.device.http, server.web.base(),
                                  server.module<server::Shop>().storeKey(), PayDesk::always(PayAnswer::Approve), &kept);
    store->offerOn(player.device.phone);

    // The reports that reached the server. The store keeps a receipt before it reports it, on a thread of its own and
    // so in real time.
    const auto reports = [this] {
        return std::ranges::count(server.web.received(), QString("pay.notify"), &Query::action);
    };

    // The server cannot take the report: the store keeps it and tries again, each time a little later.
    server.web.answerNext(503);
    ASSERT_TRUE(orders.buy(chips()));
    ASSERT_TRUE(eventually([&] { return reports() == 1; }));
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(store->undelivered(), 1);
    server.web.answerNext(503);
    ASSERT_TRUE(player.waitUntil([&] { return reports() == 2; }, PayDesk::retryEvery + 1s));
    EXPECT_EQ(store->undelivered(), 1);
    ASSERT_TRUE(player.waitUntil([&] { return reports() == 3; }, 2 * PayDesk::retryEvery + 1s));
    player.wait(1s);
    EXPECT_EQ(store->undelivered(), 0);
    EXPECT_EQ(gained(), 350'000);

    // A report kept when the game closed goes at the next start, and a second report of the same order pays nothing.
    server.web.answerNext(503);
    ASSERT_TRUE(player.waitUntil([&] { return orders.buy(chips("202")); }, 20s));
    ASSERT_TRUE(eventually([&] { return reports() == 4; }));
    player.wait(1s);
    ASSERT_EQ(store->undelivered(), 1);
    store.reset();
    store =
        std::make_unique<PayDesk>(clock, player.device.http, server.web.base(),
                                  server.module<server::Shop>().storeKey(), PayDesk::always(PayAnswer::Approve), &kept);
    ASSERT_TRUE(eventually([&] { return reports() == 5; }));
    player.wait(1s);
    EXPECT_EQ(store->undelivered(), 0);
    EXPECT_EQ(shop().paidOrders(player.account()), 2);
    EXPECT_EQ(gained(), 350'000 + 1'100'000);
}

TEST_F(Ledger, DeclinedCancelledAndUnreachableCreditNothing)
{
    for (const auto& [choice, result] :
         {std::pair{PayAnswer::Decline, ""}, {PayAnswer::Cancel, ""}, {PayAnswer::Unreachable, "unreachable"}}) {
        ASSERT_TRUE(orders.buy(chips()));
        player.wait(1s);
        answer(choice);
        EXPECT_EQ(results.last(), result);
    }
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(shop().paidOrders(player.account()), 0);
}

TEST_F(Ledger, CashCardsAnswerByTheirCode)
{
    const auto card = [this](const QString& code) {
        Purchase purchase = chips("1");
        purchase.paytype = paytype::twelveCall;
        purchase.cardCode = code;
        EXPECT_TRUE(orders.buy(purchase));
        player.wait(1s);
        return results.last();
    };
    EXPECT_EQ(card("2222"), "used");
    EXPECT_EQ(card("3333"), "wrong");
    EXPECT_EQ(card("4444"), "expired");
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(card("1111-50"), "paid");
    EXPECT_EQ(gained(), 500'000);
    EXPECT_TRUE(server.web.received().back().has("amount"));
    EXPECT_FALSE(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).back().readPb().contains("1111"))
        << "the card code goes to the publisher alone";
}

TEST_F(Ledger, AnOrderNumberTooLongToBeWholeStartsNoPaymentAndTheOthersGoCut)
{
    const QString huge(1 << 20, '9');
    const auto wallet = [&](const QString& number) {
        server.hall.answerNext(
            CMD::CLIENT_PAYSHOPCONFIG,
            {server::jsonPacket(
                CMD::CLIENT_PAYSHOPCONFIG,
                {{"code", 200}, {"data", QJsonObject{{"order", number}, {"price", huge}, {"name", huge}}}})});
        Purchase purchase = chips();
        purchase.paytype = paytype::linePay;
        EXPECT_TRUE(orders.buy(purchase));
        player.wait(1s);
        return player.device.phone.count("payByWallet");
    };
    EXPECT_EQ(wallet(QString(bound::key + 1, '7')), 0);
    EXPECT_EQ(results, QStringList{""});
    ASSERT_EQ(wallet(QString(bound::key, '7')), 1);
    const auto it = std::ranges::find(player.device.phone.calls, "payByWallet", &NativeCall::method);
    EXPECT_EQ(it->arguments.at(1).text(), QString(bound::key, '7'));
    EXPECT_EQ(it->arguments.at(2).text().size(), bound::figure);
    EXPECT_EQ(it->arguments.at(3).text().size(), bound::title);
    EXPECT_EQ(gained(), 0);
}

TEST_F(Ledger, AResultAfterTheShopClosedStillCountsOnceAndTouchesNoScreen)
{
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(1s);
    screen.end();
    answer(PayAnswer::Approve);
    EXPECT_EQ(results, QStringList{"paid"});
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(gained(), 350'000);
    // The store reports the same order again.
    const QString order = player.account().extras["orders"].toObject().keys().value(0);
    EXPECT_FALSE(shop().credit(order, {}));
    EXPECT_EQ(gained(), 350'000);
}

} // namespace
} // namespace quorvel
