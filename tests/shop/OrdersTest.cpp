#include "driver/Player.h"
#include "platform/PayDesk.h"
#include "server/Shop.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// The desktop's channels on the test's phone, with the buyer's answers held until the test gives them.
struct Ledger : Journey {
    Ledger()
    {
        player.signInAsGuest();
        player.wait(1s);
        desk.offerOn(player.device.phone);
        start = player.account().money();
    }

    server::Shop& shop() const { return server.module<server::Shop>(); }
    int ordersSent() const { return int(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).size()); }
    Chips gained() const { return player.account().money() - start; }
    void answer(PayAnswer choice)
    {
        ASSERT_FALSE(waiting.empty());
        const auto done = waiting.front();
        waiting.erase(waiting.begin());
        done(choice);
        player.wait(1s);
    }

    Purchase chips(const QString& gid = "201")
    {
        return {.goods = {.gid = gid},
                .paytype = paytype::google,
                .overlay = UiMgr::dimmed,
                .always = [this](const PayResult& result) { results.append(result); },
                .owner = screen.owner(),
                .onScreen = [this](const PayResult& result) { shown.append(result); }};
    }

    std::vector<std::function<void(PayAnswer)>> waiting;
    PayDesk desk{clock, player.device.http, server.web.base(),
                 [this](const PayQuestion&, std::function<void(PayAnswer)> done) { waiting.push_back(done); }};
    Orders& orders = player.services().orders;
    Lifetime screen;
    QStringList results;
    QStringList shown;
    Chips start = 0;
};

TEST_F(Ledger, ADoubleTapOrdersAndCreditsOnce)
{
    EXPECT_TRUE(orders.buy(chips()));
    EXPECT_FALSE(orders.buy(chips()));
    player.wait(1s);
    EXPECT_FALSE(orders.buy(chips("202"))) << "other goods while the first waits";
    EXPECT_EQ(ordersSent(), 1);
    answer(PayAnswer::Approve);
    EXPECT_EQ(results, QStringList{"success"});
    EXPECT_EQ(shown, QStringList{"success"});
    EXPECT_EQ(gained(), 350'000);
    EXPECT_EQ(shop().paidOrders(player.account()), 1);
    EXPECT_TRUE(player.services().userInfo.isPay == 1) << "the payment broadcast reached the client";
}

TEST_F(Ledger, AnOrderReplyLostAndLateStartsNoPayment)
{
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(Orders::orderPatience + 1s);
    EXPECT_EQ(results, QStringList{""}) << "given up, and the buyer is told";
    EXPECT_FALSE(orders.busy());
    // The first order's reply comes after all, before the second one's.
    server.hall.send(server::jsonPacket(
        CMD::CLIENT_PAYSHOPCONFIG,
        {{"code", 200},
         {"data", QJsonObject{{"order", "late"}, {"googleid", "x"}, {"notifyurl", shop().notifyAddress()}}}}));
    ASSERT_TRUE(orders.buy(chips("202")));
    player.wait(1s);
    EXPECT_EQ(player.device.phone.count("purchaseAnItem"), 1);
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 1'100'000) << "the second goods, once";
    EXPECT_EQ(results, (QStringList{"", "success"}));
}

TEST_F(Ledger, AnOrderWhoseConnectionDroppedHoldsUpNoLaterPurchase)
{
    server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {});
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(1s);
    server.hall.dropConnections();
    ASSERT_TRUE(player.waitUntil([this] { return player.services().socket.isConnected(); }, 20s));
    player.wait(1s);
    EXPECT_FALSE(orders.busy()) << "its reply went with the connection";
    EXPECT_EQ(results, QStringList{""});
    player.wait(Orders::orderPatience);
    ASSERT_TRUE(orders.buy(chips("202")));
    player.wait(1s);
    EXPECT_EQ(player.device.phone.count("purchaseAnItem"), 1);
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 1'100'000);
    EXPECT_EQ(results, (QStringList{"", "success"}));
}

TEST_F(Ledger, DeclinedCancelledAndUnreachableCreditNothing)
{
    for (const auto& [choice, result] :
         {std::pair{PayAnswer::Decline, ""}, {PayAnswer::Cancel, ""}, {PayAnswer::Unreachable, "disconnect"}}) {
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
    EXPECT_EQ(card("2222"), "508");
    EXPECT_EQ(card("3333"), "509");
    EXPECT_EQ(card("4444"), "510");
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(card("1111-50"), "200");
    EXPECT_EQ(gained(), 500'000);
    EXPECT_TRUE(server.web.received().back().has("amount"));
    EXPECT_FALSE(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).back().readPb().contains("1111"))
        << "the card code goes to the publisher alone";
}

TEST_F(Ledger, AResultAfterTheShopClosedStillCountsOnceAndTouchesNoScreen)
{
    ASSERT_TRUE(orders.buy(chips()));
    player.wait(1s);
    screen.end();
    answer(PayAnswer::Approve);
    EXPECT_EQ(results, QStringList{"success"});
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(gained(), 350'000);
    // The store reports the same order again.
    const QString order = player.account().extras["orders"].toObject().keys().value(0);
    EXPECT_FALSE(shop().credit(order, {}));
    EXPECT_EQ(gained(), 350'000);
}

} // namespace
} // namespace quorvel
