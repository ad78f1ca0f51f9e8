/*
 * Walks a signed-in player through the chip offers and the bankruptcy relief by tapping the
 * dialogs' own buttons, then checks three things: what is on screen, what the account holds, and
 * how many packets of a command `told` counts. A reply that a case needs is queued with
 * `answerNext` before the tap or dialog that asks for it; with nothing queued, the server answers
 * by itself. At a table, closing the offer leads on to the relief, and the table is told how that
 * ended. Payments stay open until `answer` settles them, so a dialog can be closed in between.
 */
#include "Buyer.h"
#include "core/Events.h"
#include "features/shop/DailySpecials.h"
#include "features/shop/PoChanView.h"
#include "routes/Shop.h"
#include "wire/ZjhCommands.h"

namespace quorvel {
namespace {

struct Short : Buyer {
    void SetUp() override { signIn(); }
    // The chip offer of a table, as its bankruptcy message opens it.
    void offerAt(int gameId)
    {
        // A failed ASSERT leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(player.enterTable(gameId, 1, 1));
        player.wait(2s);
        player.services().dialogs.showDialog(routes::QuickShopView, {.gameId = gameId});
        player.wait(1s);
    }
};

// The parameter goes to `signIn`, and this override replaces the one in `Short`, so the player
// signs in once, in the language under test.
struct Bankrupt : Short, ::testing::WithParamInterface<QString> {
    void SetUp() override { signIn(GetParam()); }
};

TEST_P(Bankrupt, ATableOffersChipsAndThenTheReliefClaimedOnce)
{
    ASSERT_TRUE(player.enterTable(GameID::ZJH, 1, 1));
    player.wait(2s);
    // A small known balance, so the sum at the end shows exactly one grant: 100 plus
    // `reliefChips`.
    server.accounts.setMoney(player.account(), 100);
    player.account().send(zjh::CMD::ZJH_SUB_BANKRUPT_CMD);
    player.wait(1s);
    ASSERT_TRUE(player.sees("QuickView/btnBuy"));
    EXPECT_TRUE(player.reads("500,000"));
    player.savePicture("quick-offer-" + GetParam());

    // Closing the offer is what asks for the relief; the server's own reply grants one here, so
    // the relief dialog takes the offer's place.
    tapAndWait("QuickView/btnClose");
    ASSERT_TRUE(player.sees("PaoChanView/btnSure"));
    EXPECT_FALSE(player.sees("QuickView"));
    player.savePicture("relief-" + GetParam());
    // The grant is held back, and Sure twice asks once.
    server.hall.answerNext(CMD::CLIENT_POCHAN_REWARD, {});
    player.tap("PaoChanView/btnSure");
    // Checked with no wait after the tap: the button locks as the request goes out, not when a
    // reply comes.
    EXPECT_FALSE(player.canTap("PaoChanView/btnSure"));
    player.wait(300ms);
    EXPECT_EQ(told(CMD::CLIENT_POCHAN_REWARD), 1u);
    EXPECT_FALSE(player.canTap("PaoChanView/btnClose")) << "locked while the grant waits";
    EXPECT_TRUE(player.sees("PaoChanView"));
    // Once the patience has run out the buttons work again. Only the first request was left
    // without a reply, so the second Sure gets the server's own grant.
    player.wait(PoChanView::grantPatience);
    tapAndWait("PaoChanView/btnSure");
    EXPECT_EQ(player.account().money(), 100 + server::Shop::reliefChips);
    EXPECT_FALSE(player.sees("PaoChanView"));
    // Two requests went out, but the table hears of the one grant that came.
    ASSERT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, Bankrupt, ::testing::Values("USA", "Thailand"));

// Close of the offer at a table asks for the relief, and its reply decides what comes next.
TEST_F(Short, TheReliefReplyDecidesWhatFollowsTheOffer)
{
    struct Case {
        const char* reply;
        // What opens: the relief, the used-up notice, or nothing.
        const char* opens;
        // `ClientGetBankRuptPB` with `ret` 1 at once.
        size_t toldAtOnce;
    };
    // A positive `gold` opens the relief whether `done` is 0 or 1. With no gold, `done` 1 opens
    // the used-up notice, while `done` 0 opens nothing and tells the table at once. Text in place
    // of a number ("lots") ends as 0 does, and an unknown `done` such as 7 neither opens nor tells
    // anything.
    const Case cases[] = {
        {R"({"current": 1, "count": 3, "gold": 20000, "done": 0})", "PaoChanView", 0},
        {R"({"current": 3, "count": 3, "gold": 2000, "done": 1})", "PaoChanView", 0},
        {R"({"current": 0, "count": 3, "gold": 0, "done": 0})", nullptr, 1},
        {R"({"current": 0, "count": 3, "gold": "lots", "done": 0})", nullptr, 1},
        {R"({"current": 3, "count": 3, "gold": 0, "done": 1})", "TipsDialogS", 0},
        {R"({"current": 3, "count": 3, "gold": 0, "done": 7})", nullptr, 0},
    };
    offerAt(GameID::DZPK);
    // Opened without an offer in hand, the dialog asks the server for one, and the request carries
    // the table's kind of query.
    EXPECT_TRUE(server.hall.received(CMD::CLIENT_POCHAN_SELECT).back().readPb().contains("qtype=5"));
    for (const Case& one : cases) {
        SCOPED_TRACE(one.reply);
        // The count runs on over the whole session, so each case compares against its own start.
        const size_t before = told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT);
        player.services().dialogs.showDialog(routes::QuickShopView, {.offer = QuickOffer{"35", 500'000, "4003"}});
        player.wait(300ms);
        const auto data = Json::parse(one.reply)->value().toObject();
        // Queued before Close is tapped, since that tap sends the request this reply answers.
        server.hall.answerNext(CMD::CLIENT_BROKE_SELECT,
                               {server::jsonPacket(CMD::CLIENT_BROKE_SELECT, {{"code", 200}, {"data", data}})});
        tapAndWait("QuickView/btnClose");
        EXPECT_FALSE(player.sees("QuickView"));
        // Both dialogs are looked for in each case: a null `opens` means neither may show, and the
        // relief must not bring the notice along with it.
        for (const char* dialog : {"PaoChanView", "TipsDialogS"})
            EXPECT_EQ(player.sees(dialog), one.opens && QString(one.opens) == dialog) << dialog;
        EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT) - before, one.toldAtOnce);
        // Clears what this case opened, so that the next one does not find the dialog still on
        // screen.
        player.services().dialogs.CleanupAllDialog();
        player.wait(300ms);
    }

    // The used-up notice turned down tells the table that the player did not go to the shop.
    server.hall.answerNext(CMD::CLIENT_BROKE_SELECT,
                           {server::jsonPacket(CMD::CLIENT_BROKE_SELECT,
                                               {{"code", 200}, {"data", QJsonObject{{"gold", 0}, {"done", 1}}}})});
    // The player still sits at the table entered above. This reply leaves out `current` and
    // `count`; `gold` 0 with `done` 1 is enough for the notice.
    player.services().dialogs.showDialog(routes::QuickShopView, {.offer = QuickOffer{"35", 500'000, "4003"}});
    player.wait(300ms);
    tapAndWait("QuickView/btnClose");
    tapAndWait("TipsDialogS/btn22");
    EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GO_SHOPING), 1u);
}

TEST_F(Short, AGrantThatIsNoGrantFreesTheButtonsAndTellsTheTableNothing)
{
    // Used only to sit down at the table; the offer is cleared away and the relief opened directly
    // with its own data.
    offerAt(GameID::DZPK);
    player.services().dialogs.CleanupAllDialog();
    player.services().dialogs.showDialog(routes::PoChanView, PoChanData{.gold = 20'000, .cur = 1, .count = 3});
    player.wait(1s);
    // A packet with the right command and nothing in it: it ends the wait, but must not pass for a
    // grant.
    server.hall.answerNext(CMD::CLIENT_POCHAN_REWARD, {Packet(CMD::CLIENT_POCHAN_REWARD)});
    tapAndWait("PaoChanView/btnSure");
    EXPECT_TRUE(player.sees("PaoChanView"));
    EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 0u);
    // The tap works only if the empty reply has unlocked the buttons. Closing then counts as
    // turning the relief down, which takes the count from 0 to 1.
    tapAndWait("PaoChanView/btnClose");
    EXPECT_FALSE(player.sees("PaoChanView"));
    EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 1u) << "turned down";

    // A grant that cannot go out locks nothing.
    player.services().dialogs.showDialog(routes::PoChanView, PoChanData{.gold = 20'000, .cur = 1, .count = 3});
    player.wait(1s);
    socketOf(player.services()).ExitSocket();
    player.services().userInfo.isConnect = false;
    tapAndWait("PaoChanView/btnSure");
    // Still the one request from before the connection went, so this Sure sent nothing; Close
    // works straight after it.
    EXPECT_EQ(told(CMD::CLIENT_POCHAN_REWARD), 1u);
    tapAndWait("PaoChanView/btnClose");
    EXPECT_FALSE(player.sees("PaoChanView"));
}

TEST_F(Short, AnOfferReplyWithoutAnOfferShowsNothing)
{
    // One reply has no `data` at all, the other has text where an object belongs.
    for (const QJsonObject& reply : {QJsonObject{{"code", 200}}, QJsonObject{{"code", 200}, {"data", "none"}}}) {
        server.hall.answerNext(CMD::CLIENT_POCHAN_SELECT, {server::jsonPacket(CMD::CLIENT_POCHAN_SELECT, reply)});
        player.services().dialogs.showDialog(routes::QuickShopView);
        player.wait(1s);
        EXPECT_FALSE(player.sees("QuickView"));
        // The dialog must be gone from the manager too, not merely out of sight.
        EXPECT_FALSE(player.services().dialogs.isDialogExist(routes::QuickShopView));
    }
}

TEST_F(Short, TheQuickOfferBuysOnceAndCreditsAfterItHasGone)
{
    const Chips start = player.account().money();
    player.services().dialogs.showDialog(routes::QuickShopView);
    player.wait(1s);
    player.tap("QuickView/btnBuy");
    player.wait(1s);
    // The offer closes while the store still waits for the buyer, so the credit below cannot
    // depend on the dialog.
    EXPECT_FALSE(player.sees("QuickView")) << "the purchase goes on without the offer";
    answer(PayAnswer::Approve);
    EXPECT_EQ(player.account().money(), start + 500'000);
    EXPECT_FALSE(player.sees("PHPLoading"));

    // In the lobby Close only closes.
    player.services().dialogs.showDialog(routes::QuickShopView);
    player.wait(1s);
    player.tap("QuickView/btnClose");
    player.wait(1s);
    // No table was entered in this test, so the whole session holds no request for relief.
    EXPECT_EQ(server.hall.received(CMD::CLIENT_BROKE_SELECT).size(), 0u);
}

// The Hundreds offer is asked for by the error's code, and prices in the server's currency label in English and in the
// layout's own word in Thai. There is no relief at that table.
struct HundredsOffer : Buyer, ::testing::WithParamInterface<QString> {};

TEST_P(HundredsOffer, AsksByTheErrorAndHasNoRelief)
{
    signIn(GetParam());
    // The number is the error's code, and it comes back as `type` in the request checked below.
    player.services().dialogs.showDialog(routes::QuickBaiRenShopView, 110);
    player.wait(1s);
    EXPECT_TRUE(server.hall.received(CMD::QUICK_BAIREN_SHOP).back().readPb().contains("qtype=2&type=110"));
    ASSERT_TRUE(player.sees("QuickView/btnBuy"));
    EXPECT_TRUE(player.reads("1,500,000"));
    const bool english = GetParam() == "USA";
    EXPECT_EQ(player.find<Label>("QuickView/txtUnit").text(),
              english ? player.services().userInfo.unit : player.text("quick_price_thb"));
    // Without this, two empty texts would match in the English run.
    EXPECT_FALSE(player.services().userInfo.unit.isEmpty());
    player.savePicture("hundreds-offer-" + GetParam());
    tapAndWait("QuickView/btnClose");
    EXPECT_FALSE(player.sees("QuickView"));

    ASSERT_TRUE(player.enterTable(GameID::Hundred, 1, 1));
    player.wait(2s);
    // The same dialog that asks for relief at the other tables; here the table alone makes Close
    // end it without a request.
    player.services().dialogs.showDialog(routes::QuickShopView, {.offer = QuickOffer{"35", 500'000, "4003"}});
    player.wait(300ms);
    tapAndWait("QuickView/btnClose");
    EXPECT_FALSE(player.sees("QuickView"));
    EXPECT_EQ(told(CMD::CLIENT_BROKE_SELECT), 0u);
    EXPECT_EQ(told(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT), 0u);
}

INSTANTIATE_TEST_SUITE_P(Languages, HundredsOffer, ::testing::Values("USA", "Thailand"));

TEST(DailyDiscount, RoundsToAWholePercent)
{
    // Rounds to the nearest whole number, 66.7 up and 33.3 down, and adds a missing percent sign.
    // Text that holds no number comes back unchanged.
    EXPECT_EQ(discountText("66.7%"), "67%");
    EXPECT_EQ(discountText("33.3%"), "33%");
    EXPECT_EQ(discountText("30"), "30%");
    EXPECT_EQ(discountText("half"), "half");
}

struct Offers : Buyer, ::testing::WithParamInterface<QString> {
    int calendars = 0;
    Lifetime listener;
    void SetUp() override
    {
        signIn(GetParam());
        // Added after signing in, so `calendars` counts only what the offers raise.
        player.services().events.addEventListener(Events::showCalendar, listener.owner(), [this] { ++calendars; });
    }
};

TEST_P(Offers, TheFirstPurchaseThenTheDailyOfferEachRaiseTheCalendarOnce)
{
    player.tap("bgTop/btnPnlSpecialActivity");
    player.wait(1s);
    ASSERT_TRUE(player.sees("firstPay/btnBuy"));
    EXPECT_FALSE(player.sees("bgTop/btnPnlSpecialActivity"));
    // Both offers name the currency that the shop's own prices are read in.
    const QString unit = player.services().userInfo.unit;
    EXPECT_EQ(unit, player.text("shop_currency"));
    EXPECT_TRUE(player.reads("35 " + unit));
    player.savePicture("first-pay-" + GetParam());
    // Google play in the channel choice, then Close before the store answers.
    player.tap("firstPay/btnBuy");
    player.wait(300ms);
    player.tap("TipsDialogS/btn22");
    player.wait(1s);
    EXPECT_FALSE(player.sees("PHPLoading")) << "the first purchase asks the store without the overlay";
    player.tap("firstPay/btnClose");
    player.wait(300ms);
    // Closing the dialog raises the calendar, although the payment is still open. The approval
    // that follows must not raise it a second time.
    EXPECT_EQ(calendars, 1);
    answer(PayAnswer::Approve);
    EXPECT_EQ(calendars, 1) << "once per offer";
    EXPECT_EQ(shop().paidOrders(player.account()), 1);
    EXPECT_TRUE(player.sees("bgTop/btnPnlSpecialActivity"));

    // The same button as before: with the first purchase paid, it now opens the daily offer.
    player.tap("bgTop/btnPnlSpecialActivity");
    player.wait(1s);
    ASSERT_TRUE(player.sees("DailySpecials/btnBuy"));
    EXPECT_TRUE(player.reads("67%"));
    // The layouts differ in word order as well as language: the English one puts its word after
    // the price, the Thai one before it.
    EXPECT_EQ(player.find<Label>("DailySpecials/txtPrice").text(),
              GetParam() == "USA" ? "35 " + unit + " Only" : QString::fromUtf8("เพียง 35 ") + unit);
    player.savePicture("daily-" + GetParam());
    // LINE Pay closes it without the calendar.
    player.tap("DailySpecials/btnBuy");
    player.wait(300ms);
    player.tap("TipsDialogS/btn21");
    player.wait(1s);
    answer(PayAnswer::Approve);
    EXPECT_FALSE(player.sees("DailySpecials"));
    // Still the one from the first offer.
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(shop().paidOrders(player.account()), 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, Offers, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
