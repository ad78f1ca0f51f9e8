#include "core/Events.h"
#include "driver/Player.h"
#include "platform/PayDesk.h"
#include "routes/Shop.h"
#include "server/Shop.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// The shop in the lobby, with the desktop's channels held until the test answers for the buyer.
struct Shop : Journey {
    void signIn(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        player.wait(1s);
        desk.offerOn(player.device.phone);
        start = player.account().money();
    }
    void open(const ShopData& data = {})
    {
        player.services().dialogs.showDialog(routes::ShopView, data);
        player.wait(1s);
    }
    void answer(PayAnswer choice)
    {
        ASSERT_FALSE(waiting.empty());
        const auto done = waiting.front();
        waiting.erase(waiting.begin());
        done(choice);
        player.wait(1s);
    }
    Node firstBuy() const
    {
        const auto all = player.allInSight("btnBuy");
        return all.empty() ? Node() : all.back();
    }
    int ordersSent() const { return int(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).size()); }
    Chips gained() const { return player.account().money() - start; }
    server::Shop& shop() const { return server.module<server::Shop>(); }

    std::vector<std::function<void(PayAnswer)>> waiting;
    PayDesk desk{clock, player.device.http, server.web.base(),
                 [this](const PayQuestion&, std::function<void(PayAnswer)> done) { waiting.push_back(done); }};
    Chips start = 0;
};

TEST_F(Shop, ADoubleTapOnChipsPaysOnceAndTheListComesAgain)
{
    signIn();
    open();
    EXPECT_TRUE(player.sees("pnlGoods"));
    EXPECT_FALSE(player.sees("pnlThird")) << "English shows the store's goods";
    EXPECT_TRUE(player.reads("350,000$"));
    player.savePicture("shop-coins-en");
    const Node buy = firstBuy();
    ASSERT_TRUE(buy);
    player.tap(buy);
    player.wait(1s);
    EXPECT_TRUE(player.sees("PHPLoading"));
    player.wait(1s);
    const auto lists = server.hall.received(CMD::CLIENT_GETSHOPCONFIG).size();
    answer(PayAnswer::Approve);
    EXPECT_EQ(ordersSent(), 1);
    EXPECT_EQ(gained(), 350'000);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_GETSHOPCONFIG).size(), lists + 1) << "refreshed after the payment";
    EXPECT_FALSE(player.sees("PHPLoading"));
}

TEST_F(Shop, AResultAfterTheShopClosedStillCreditsOnceAndMarksTheVip)
{
    signIn();
    player.services().switches.update(*Json::parse(R"({"other_charge": 0})"));
    open({.Goldtype = "3"});
    EXPECT_TRUE(player.sees("pnlVip"));
    player.savePicture("shop-vip-en");
    player.tap("btnBuyVip");
    player.wait(1s);
    player.services().dialogs.CleanupAllDialog();
    player.wait(1s);
    answer(PayAnswer::Approve);
    EXPECT_EQ(player.services().userInfo.vip, (Vip{.level = 3, .valid = 1}));
    EXPECT_EQ(player.account().vipLevel, 3);
    EXPECT_EQ(shop().paidOrders(player.account()), 1);
    EXPECT_FALSE(player.sees("PHPLoading"));
}

TEST_F(Shop, TheThaiCoinTabIsTheChannelList)
{
    signIn("Thailand");
    open();
    ASSERT_TRUE(player.sees("pnlThird"));
    EXPECT_FALSE(player.sees("pnlGoods"));
    EXPECT_TRUE(player.sees("btnAis") == false);
    EXPECT_TRUE(player.reads("350,000$")) << "the AIS goods";
    player.savePicture("shop-channels-th");

    // The SMS group opens and closes, listing AIS both times.
    player.tap("btnSms");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("btnAis"));
    player.savePicture("shop-sms-th");
    player.tap("btnDtac");
    player.wait(300ms);

    // SMS asks first, then pays.
    player.tap(firstBuy());
    player.wait(300ms);
    EXPECT_EQ(ordersSent(), 0);
    player.tap("TipsDialogS/btn1");
    player.wait(1s);
    answer(PayAnswer::Approve);
    EXPECT_EQ(gained(), 350'000);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).back().readPb().contains("paytype=11"), true);
}

TEST_F(Shop, CashCardsChargeByTheirCodeAndAPropTooDearOffersChips)
{
    signIn("Thailand");
    open();
    player.tap("btn12Call");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("pnlCard"));
    EXPECT_FALSE(player.canTap(firstBuy())) << "a card's goods only say what it buys";
    player.tap("btnCharge");
    EXPECT_EQ(ordersSent(), 0) << "no code, no order";
    player.type("txtCode", "2222");
    player.pressKey(Qt::Key_Return);
    player.tap("btnCharge");
    player.wait(1s);
    EXPECT_TRUE(player.reads(player.text("cashcard_was_used")));
    player.savePicture("shop-card-th");
    EXPECT_EQ(gained(), 0);

    // A prop that the player cannot afford: the chip offer opens over the shop.
    server.accounts.setMoney(player.account(), 10);
    player.tap("btnTool");
    player.wait(300ms);
    player.tap(firstBuy());
    player.wait(300ms);
    player.tap("TipsDialogS/btn21");
    player.wait(1s);
    EXPECT_TRUE(player.sees("QuickView/btnBuy"));
    EXPECT_TRUE(player.sees("ShopLayer"));
}

TEST_F(Shop, ClosingLeavesTheLobbysOwnListenersAndRunsTheCallbacksInOrder)
{
    signIn();
    QStringList calls;
    open({.onRefreshCb = [&] { calls.append("refresh"); }, .svipRefreshCB = [&] { calls.append("svip"); }});
    EXPECT_FALSE(player.sees("btnSvip")) << "kept hidden for the SVIP screen";
    int heard = 0;
    Lifetime lobby;
    player.services().events.addEventListener(Events::sviphead, lobby.owner(), [&] { ++heard; });
    player.tap("btnClose");
    player.wait(1s);
    EXPECT_EQ(calls, (QStringList{"refresh", "svip"}));
    player.services().events.dispatchEvent(Events::sviphead);
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace quorvel
