#include "core/Events.h"
#include "driver/Player.h"
#include "features/shop/DailySpecials.h"
#include "features/shop/PoChanView.h"
#include "platform/PayDesk.h"
#include "routes/Shop.h"
#include "server/Shop.h"
#include "wire/Commands.h"
#include "wire/ZjhCommands.h"

namespace quorvel {
namespace {

struct Short : Journey {
    void SetUp() override
    {
        player.signInAsGuest();
        player.wait(1s);
        desk.offerOn(player.device.phone);
    }
    void answer(PayAnswer choice)
    {
        ASSERT_FALSE(waiting.empty());
        const auto done = waiting.front();
        waiting.erase(waiting.begin());
        done(choice);
        player.wait(1s);
    }
    size_t told(Command cmd) const { return server.hall.received(cmd).size(); }

    std::vector<std::function<void(PayAnswer)>> waiting;
    PayDesk desk{clock, player.device.http, server.web.base(),
                 [this](const PayQuestion&, std::function<void(PayAnswer)> done) { waiting.push_back(done); }};
};

TEST_F(Short, ABankruptTableOffersChipsAndThenTheReliefClaimedOnce)
{
    ASSERT_TRUE(player.enterTable(GameID::ZJH, 1, 1));
    player.wait(2s);
    server.accounts.setMoney(player.account(), 100);
    player.account().send(zjh::CMD::ZJH_SUB_BANKRUPT_CMD);
    player.wait(1s);
    ASSERT_TRUE(player.sees("QuickView/btnBuy"));
    EXPECT_TRUE(player.reads("500,000"));
    player.savePicture("quick-offer-en");

    player.tap("QuickView/btnClose");
    player.wait(1s);
    ASSERT_TRUE(player.sees("PaoChanView/btnSure"));
    EXPECT_FALSE(player.sees("QuickView"));
    player.savePicture("relief-en");
    // The grant is held back, and Sure twice asks once.
    server.hall.answerNext(CMD::CLIENT_POCHAN_REWARD, {});
    player.tap("PaoChanView/btnSure");
    player.tap("PaoChanView/btnSure");
    player.wait(300ms);
    EXPECT_EQ(told(CMD::CLIENT_POCHAN_REWARD), 1u);
    player.tap("PaoChanView/btnClose");
    EXPECT_TRUE(player.sees("PaoChanView")) << "locked while the grant waits";
    player.wait(PoChanView::grantPatience);
    player.tap("PaoChanView/btnSure");
    player.wait(1s);
    EXPECT_EQ(player.account().money(), 100 + server::Shop::reliefChips);
    EXPECT_FALSE(player.sees("PaoChanView"));
    ASSERT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 1u);
}

TEST_F(Short, NothingToGrantTellsTheTableAtOnceAndAGrantThatIsNoGrantUnlocks)
{
    ASSERT_TRUE(player.enterTable(GameID::DZPK, 1, 1));
    player.wait(2s);
    player.services().dialogs.showDialog(routes::QuickShopView, {.gameId = GameID::DZPK});
    player.wait(1s);
    EXPECT_TRUE(server.hall.received(CMD::CLIENT_POCHAN_SELECT).back().readPb().contains("qtype=5"));
    player.tap("QuickView/btnClose");
    player.wait(1s);
    EXPECT_FALSE(player.sees("QuickView"));
    EXPECT_FALSE(player.sees("PaoChanView")) << "the player is not short";
    EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 1u);

    // A grant reply that is no grant: the buttons are free, and the table hears nothing.
    player.services().dialogs.showDialog(routes::PoChanView, PoChanData{.gold = 20'000, .cur = 1, .count = 3});
    player.wait(1s);
    server.hall.answerNext(CMD::CLIENT_POCHAN_REWARD, {Packet(CMD::CLIENT_POCHAN_REWARD)});
    player.tap("PaoChanView/btnSure");
    player.wait(1s);
    EXPECT_TRUE(player.sees("PaoChanView"));
    EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 1u);
    player.tap("PaoChanView/btnClose");
    player.wait(1s);
    EXPECT_FALSE(player.sees("PaoChanView"));
    EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 2u);
}

TEST_F(Short, TheQuickOfferBuysOnceAndCreditsAfterItHasGone)
{
    const Chips start = player.account().money();
    player.services().dialogs.showDialog(routes::QuickShopView);
    player.wait(1s);
    player.tap("QuickView/btnBuy");
    player.wait(1s);
    EXPECT_FALSE(player.sees("QuickView")) << "the purchase goes on without the offer";
    answer(PayAnswer::Approve);
    EXPECT_EQ(player.account().money(), start + 500'000);
    EXPECT_FALSE(player.sees("PHPLoading"));

    // In the lobby Close only closes.
    player.services().dialogs.showDialog(routes::QuickShopView);
    player.wait(1s);
    player.tap("QuickView/btnClose");
    player.wait(1s);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_BROKE_SELECT).size(), 0u);
}

TEST(DailyDiscount, RoundsToAWholePercent)
{
    EXPECT_EQ(discountText("66.7%"), "67%");
    EXPECT_EQ(discountText("33.3%"), "33%");
    EXPECT_EQ(discountText("30"), "30%");
    EXPECT_EQ(discountText("half"), "half");
}

struct Offers : Short {
    int calendars = 0;
    Lifetime listener;
    void SetUp() override
    {
        Short::SetUp();
        player.services().events.addEventListener(Events::showCalendar, listener.owner(), [this] { ++calendars; });
    }
};

TEST_F(Offers, TheFirstPurchaseThenTheDailyOfferEachRaiseTheCalendarOnce)
{
    player.tap("bgTop/btnPnlSpecialActivity");
    player.wait(1s);
    ASSERT_TRUE(player.sees("firstPay/btnBuy"));
    EXPECT_FALSE(player.sees("bgTop/btnPnlSpecialActivity"));
    player.savePicture("first-pay-en");
    // Google play in the channel choice, then Close before the store answers.
    player.tap("firstPay/btnBuy");
    player.wait(300ms);
    player.tap("TipsDialogS/btn22");
    player.wait(1s);
    EXPECT_FALSE(player.sees("PHPLoading")) << "the first purchase asks the store without the overlay";
    player.tap("firstPay/btnClose");
    player.wait(300ms);
    EXPECT_EQ(calendars, 1);
    answer(PayAnswer::Approve);
    EXPECT_EQ(calendars, 1) << "once per offer";
    EXPECT_EQ(server.module<server::Shop>().paidOrders(player.account()), 1);
    EXPECT_TRUE(player.sees("bgTop/btnPnlSpecialActivity"));

    player.tap("bgTop/btnPnlSpecialActivity");
    player.wait(1s);
    ASSERT_TRUE(player.sees("DailySpecials/btnBuy"));
    EXPECT_TRUE(player.reads("67%"));
    player.savePicture("daily-en");
    // LINE Pay closes it without the calendar.
    player.tap("DailySpecials/btnBuy");
    player.wait(300ms);
    player.tap("TipsDialogS/btn21");
    player.wait(1s);
    answer(PayAnswer::Approve);
    EXPECT_FALSE(player.sees("DailySpecials"));
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(server.module<server::Shop>().paidOrders(player.account()), 2);
}

} // namespace
} // namespace quorvel
