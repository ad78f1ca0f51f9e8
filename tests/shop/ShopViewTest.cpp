/*
 * Drives the shop as a player does, from the tap on a price through the question and the payment
 * to the credit, and compares the client's view with the server's account. In the tests built on
 * Shop the payment stays open until answer() is called, so they can look at the overlay, turn a
 * page or close the dialog in between. The iOS fixture has its own PayDesk, which approves without
 * that call. The last test decodes replies alone, without a player or a server.
 */
#include "Buyer.h"
#include "core/Events.h"
#include "features/shop/ChipOffer.h"
#include "features/shop/Goods.h"
#include "routes/Shop.h"
#include "services/VipInfo.h"
#include "support/Testing.h"

#include <QJsonDocument>

namespace quorvel {
namespace {

// The shop in the lobby.
struct Shop : Buyer {
    void open(const ShopData& data = {})
    {
        player.services().dialogs.showDialog(routes::ShopView, data);
        player.wait(1s);
    }
    // Gives a null Node when no buy button is in sight. Otherwise it takes the last one, which in
    // these tests is the 350,000 chips on the coin tab and the five loudspeakers on the tool tab.
    Node firstBuy() const
    {
        const auto all = player.allInSight("btnBuy");
        return all.empty() ? Node() : all.back();
    }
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
    // Counted just before the answer, so that the request made on opening is left out and the one
    // after the payment stands alone.
    const auto lists = server.hall.received(CMD::CLIENT_GETSHOPCONFIG).size();
    answer(PayAnswer::Approve);
    EXPECT_EQ(ordersSent(), 1);
    EXPECT_EQ(gained(), 350'000);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_GETSHOPCONFIG).size(), lists + 1) << "refreshed after the payment";
    EXPECT_FALSE(player.sees("PHPLoading"));
    // Credited, the purchase says so with the balance that it made.
    const QString balance = player.services().formats.number_format(player.account().money());
    // The credit has to reach the client's own copy of the balance as well as the server's
    // account.
    EXPECT_EQ(player.services().userInfo.money, player.account().money());
    EXPECT_TRUE(player.reads(player.text("shop_credited", balance)));
    player.wait(200ms);
    // The notice leaves the shop's title, its close button and its tabs in sight.
    const QRectF notice = player.find("Toast").boundsInScene();
    for (const char* control : {"titleTag", "btnClose", "btnCoin"})
        EXPECT_FALSE(notice.intersects(player.find(control).boundsInScene())) << control;
    player.savePicture("shop-credited-en");
}

TEST_F(Shop, AFailedPaymentAnnouncesNoCredit)
{
    signIn();
    open();
    player.tap(firstBuy());
    player.wait(2s);
    answer(PayAnswer::Decline);
    EXPECT_EQ(gained(), 0);
    // A balance that rises later for another reason is no purchase either.
    server.accounts.grant(player.account(), 1'000);
    player.services().functions.getUserInfo();
    player.wait(1s);
    // The text is built from the raised balance, so it would match if the client took any rise for
    // a purchase.
    EXPECT_FALSE(
        player.reads(player.text("shop_credited", player.services().formats.number_format(player.account().money()))));
}

TEST_F(Shop, AResultAfterTheShopClosedStillCreditsOnceAndMarksTheVip)
{
    signIn();
    // With other_charge at 0 the VIP button goes straight to the payment. Otherwise a dialog asks
    // for the channel first, as in the test of the tabs.
    player.services().switches.update(*Json::parse(R"({"other_charge": 0})"));
    open({.Goldtype = "3"});
    EXPECT_TRUE(player.sees("pnlVip"));
    player.savePicture("shop-vip-en");
    player.tap("btnBuyVip");
    player.wait(1s);
    // The payment is still open when its dialog goes away, so the credit must not depend on
    // anything that the shop layer owns.
    player.services().dialogs.CleanupAllDialog();
    player.wait(1s);
    answer(PayAnswer::Approve);
    EXPECT_EQ(player.services().userInfo.vip, (Vip{.level = 3, .valid = 1}));
    EXPECT_EQ(player.account().vipLevel, 3);
    // One paid order on the server shows that the late result was neither lost nor booked twice.
    EXPECT_EQ(shop().paidOrders(player.account()), 1);
    EXPECT_FALSE(player.sees("PHPLoading"));
}

TEST_F(Shop, AVipIsTheTierTappedAndNoTierSellsWithoutItsGoods)
{
    signIn();
    player.services().switches.update(*Json::parse(R"({"other_charge": 0})"));
    open({.Goldtype = "3"});
    tapAndWait("btnBuyVip");
    // The page turns while the store asks.
    player.find<PageView>("pvVip").scrollToPage(2);
    player.wait(1s);
    answer(PayAnswer::Approve);
    // The pages start at the highest tier: the first sells level 3 and the next one level 2. Were
    // the tier read from the page at the time of the answer, the turn to page 2 would credit
    // another tier than the one tapped.
    EXPECT_EQ(player.services().userInfo.vip, (Vip{.level = 3, .valid = 1}));
    EXPECT_EQ(player.account().vipLevel, 3);
    // Only the three tiers exist.
    for (const int level : {0, 4})
        player.services().functions.PayVip(level);
    EXPECT_EQ(player.services().userInfo.vip, (Vip{.level = 3, .valid = 1}));
    player.services().dialogs.CleanupAllDialog();

    // Tiers that name no goods sell nothing.
    const QJsonArray noGoods{QJsonArray{"1", "2", "3", "", "", "", "", "300"}};
    // The reply has to be queued before the shop opens, because opening is what asks for the
    // configuration.
    server.hall.answerNext(
        CMD::CLIENT_GETSHOPCONFIG,
        {server::jsonPacket(CMD::CLIENT_GETSHOPCONFIG, {{"code", 200}, {"data", QJsonObject{{"3", noGoods}}}})});
    open({.Goldtype = "3"});
    tapAndWait("btnBuyVip");
    // Still the one order from the first half of the test: the tap on the tier without goods added
    // none, and no overlay is left waiting.
    EXPECT_EQ(ordersSent(), 1);
    EXPECT_FALSE(player.sees("PHPLoading"));
}

TEST_F(Shop, TheThaiCoinTabIsTheChannelList)
{
    signIn("Thailand");
    open();
    ASSERT_TRUE(player.sees("pnlThird"));
    EXPECT_FALSE(player.sees("pnlGoods"));
    // The SMS group starts folded. Its AIS goods are listed already, though the AIS button shows
    // only after a tap on btnSms.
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

    // SMS asks first, with the chips in full, then pays.
    const Node buy = firstBuy();
    player.tap(buy);
    player.wait(300ms);
    // The question alone must send nothing; the order leaves only after btn1.
    EXPECT_EQ(ordersSent(), 0);
    EXPECT_TRUE(player.reads(player.text("are_you_sure_buy_coins", "35", "350,000")));
    player.savePicture("shop-sms-confirm-th");
    player.tap("TipsDialogS/btn1");
    player.wait(1s);
    // While the payment asks, the goods are held, so that no second question comes; they are given back at the end.
    EXPECT_FALSE(player.canTap(buy));
    player.savePicture("shop-held-th");
    answer(PayAnswer::Approve);
    EXPECT_TRUE(player.canTap(buy));
    EXPECT_EQ(ordersSent(), 1);
    EXPECT_EQ(gained(), 350'000);
    // The order carries the channel chosen above: picking btnDtac leads to paytype=11.
    EXPECT_EQ(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).back().readPb().contains("paytype=11"), true);
    EXPECT_TRUE(
        player.reads(player.text("shop_credited", player.services().formats.number_format(player.account().money()))));
    player.wait(200ms);
    // Below the channel's goods, with the title, the tabs and every row's amount and price in sight.
    const QRectF notice = player.find("Toast").boundsInScene();
    for (const char* control : {"titleTag", "btnClose", "btnCoin"})
        EXPECT_FALSE(notice.intersects(player.find(control).boundsInScene())) << control;
    for (const Node& buy : player.allInSight("btnBuy"))
        EXPECT_FALSE(notice.intersects(buy.boundsInScene()));
    player.savePicture("shop-credited-th");
}

TEST_F(Shop, CashCardsChargeByTheirCodeAndAPropTooDearOffersChips)
{
    signIn("Thailand");
    open();
    player.tap("btn12Call");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("pnlCard"));
    // On the card page the purchase runs through txtCode and btnCharge, so the goods' buttons must
    // not start an order of their own.
    EXPECT_FALSE(player.canTap(firstBuy())) << "a card's goods only say what it buys";
    player.tap("btnCharge");
    EXPECT_EQ(ordersSent(), 0) << "no code, no order";
    player.type("txtCode", "2222");
    player.pressKey(Qt::Key_Return);
    player.tap("btnCharge");
    player.wait(1s);
    // The server answers this code with a refusal. The player reads the reason and the balance
    // stays as it was.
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
    // Both layers must be present: the offer lies on top and the shop stays open beneath it.
    EXPECT_TRUE(player.sees("QuickView/btnBuy"));
    EXPECT_TRUE(player.sees("ShopLayer"));
}

TEST_F(Shop, APropSuggestionThatIsNoWholeOfferAsksForTheChipOffer)
{
    signIn();
    open();
    player.tap("btnTool");
    player.wait(300ms);
    // A whole offer needs gold, money and gid. The first suggestion lacks gold and gid, the second
    // gid, the third gold, so none of them may be shown as it stands.
    const QJsonObject incomplete[] = {QJsonObject{{"money", 35}}, QJsonObject{{"gold", 2000}, {"money", 35}},
                                      QJsonObject{{"gid", 7}, {"money", 35}}};
    for (const QJsonObject& suggestion : incomplete) {
        // Cleared in each round, so that the count of one below belongs to this suggestion only.
        server.hall.forgetReceived();
        // Code 204 with data means that the chip offer follows. As the suggestion does not read,
        // the client has to ask the server for an offer with its own request.
        server.hall.answerNext(CMD::SHOP_PURCHASE_TOOL,
                               {server::jsonPacket(CMD::SHOP_PURCHASE_TOOL,
                                                   {{"code", 204}, {"data", QJsonObject{{"quickGood", suggestion}}}})});
        player.tap(firstBuy());
        player.wait(300ms);
        player.tap("TipsDialogS/btn21");
        player.wait(1s);
        const auto asked = server.hall.received(CMD::CLIENT_POCHAN_SELECT);
        ASSERT_EQ(asked.size(), 1u) << QJsonDocument(suggestion).toJson().toStdString();
        EXPECT_TRUE(asked.back().readPb().contains("act=pay.quickPay&qtype=3"));
        EXPECT_TRUE(player.sees("QuickView/btnBuy")) << "the server's offer";
        // The offer is closed before the next round, which taps the goods beneath it again.
        player.tap("QuickView/btnClose");
        player.wait(300ms);
        EXPECT_FALSE(player.sees("QuickView"));
    }
}

TEST_F(Shop, ClosingLeavesTheLobbysOwnListenersAndRunsTheCallbacksInOrder)
{
    signIn();
    QStringList calls;
    // Both callbacks append to one list, so the check after closing covers their order and that
    // each ran once. Passing svipRefreshCB also marks the shop as opened from the SVIP screen,
    // which hides btnSvip.
    open({.onRefreshCb = [&] { calls.append("refresh"); }, .svipRefreshCB = [&] { calls.append("svip"); }});
    EXPECT_FALSE(player.sees("btnSvip")) << "kept hidden for the SVIP screen";
    int heard = 0;
    Lifetime lobby;
    // Added while the shop is open and under another owner. A shop that dropped every sviphead
    // listener on closing, instead of its own, would leave the count at 0.
    player.services().events.addEventListener(Events::sviphead, lobby.owner(), [&] { ++heard; });
    player.tap("btnClose");
    player.wait(1s);
    EXPECT_EQ(calls, (QStringList{"refresh", "svip"}));
    player.services().events.dispatchEvent(Events::sviphead);
    EXPECT_EQ(heard, 1);
}

// Each tab and the channel choice, in both languages.
struct ShopLook : Shop, ::testing::WithParamInterface<QString> {};

TEST_P(ShopLook, EveryTabReadsInEitherLanguage)
{
    const QString district = GetParam();
    signIn(district);
    open();
    const bool thai = district == "Thailand";
    EXPECT_EQ(player.sees("pnlThird"), thai) << "the channel list in Thai, the store's goods in English";
    player.savePicture("shop-coins-" + district);
    // The current tab only clicks.
    const auto lists = told(CMD::CLIENT_GETSHOPCONFIG);
    player.tap("btnCoin");
    player.wait(300ms);
    EXPECT_EQ(told(CMD::CLIENT_GETSHOPCONFIG), lists);
    EXPECT_EQ(player.sees("pnlThird"), thai);

    tapAndWait("btnTool", 300ms);
    EXPECT_TRUE(player.sees("pnlGoods"));
    EXPECT_FALSE(player.sees("pnlThird"));
    // The list shortens the price through getStringGold, while the question after the tap spells
    // out 50,000.
    EXPECT_TRUE(player.reads(player.services().formats.getStringGold(50'000, 1) + "\n" + player.text("shop_coin")));
    EXPECT_TRUE(player.reads(thai ? QString::fromUtf8("ลำโพง x5\n") : "Loudspeaker x5\n")) << "a prop says its name";
    player.savePicture("shop-tools-" + district);
    // A prop's price is read in full before it is spent.
    player.tap(firstBuy());
    player.wait(300ms);
    EXPECT_TRUE(player.reads(
        player.text("comfirm_to_buy", "50,000", thai ? QString::fromUtf8("ลำโพง x5") : QString("Loudspeaker x5"))));
    player.savePicture("shop-tool-confirm-" + district);
    // btn21 is the button that buys, so btn22 leaves the question and the chips are not spent.
    tapAndWait("TipsDialogS/btn22", 300ms);

    tapAndWait("btnVip", 300ms);
    EXPECT_TRUE(player.sees("pnlVip"));
    // In the word that the chips' prices are read in.
    EXPECT_EQ(player.find<Button>("btnBuyVip").title(), "300" + player.text("shop_currency"));
    player.savePicture("shop-vip-" + district);
    // One page to the right of the first lies silver, level 2, at 150 instead of 300.
    tapAndWait("btnRight", 1s);
    player.savePicture("shop-vip-silver-" + district);
    // The extra channels are on: LINE Pay or the store.
    tapAndWait("btnBuyVip", 300ms);
    ASSERT_TRUE(player.sees("TipsDialogS/btn22"));
    EXPECT_TRUE(player.reads(player.text("are_you_sure_buy_vip", "150", player.text("vip_type_silver"))));
    player.savePicture("shop-pay-choice-" + district);
    tapAndWait("TipsDialogS/btn21");
    answer(PayAnswer::Approve);
    EXPECT_EQ(player.services().userInfo.vip, (Vip{.level = 2, .valid = 1})) << "the tier of the page tapped";
    EXPECT_EQ(shop().paidOrders(player.account()), 1);

    // The member's own tier offers the upgrade, clear of its privileges.
    tapAndWait("btnVip", 1s);
    tapAndWait("btnRight", 1s);
    ASSERT_TRUE(player.sees("btnUpgrade"));
    const QRectF upgrade = player.find("btnUpgrade").boundsInScene();
    for (const Node& line : player.allInSight("txtPrivilege4"))
        EXPECT_FALSE(upgrade.intersects(line.boundsInScene()));
    player.savePicture("shop-vip-member-" + district);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopLook, ::testing::Values("USA", "Thailand"));

// On iOS: the Apple store and the web pay, whose button shows also for a shop opened from the SVIP screen.
struct ShopOnIos : ::testing::Test {
    // The members below are already built when this body runs. The desk is offered on the phone
    // only once the guest has signed in.
    ShopOnIos()
    {
        player.signInAsGuest();
        player.wait(1s);
        desk.offerOn(player.device.phone);
    }

    // The order of these members matters: the server takes the clock, the player takes both, and
    // the desk takes something from all three. Members are built in the order of their
    // declaration, so moving one up would hand out a reference to an object not yet built.
    ManualClock clock;
    server::Server server{clock};
    Player player{clock, server, {.platform = Platform::Ios}};
    PayDesk desk{clock, player.device.http, server.web.base(), server.module<server::Shop>().storeKey(),
                 PayDesk::always(PayAnswer::Approve)};
};

TEST_F(ShopOnIos, BuysInTheAppleStoreAndOpensTheWebPay)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the web engine is not built for the address sanitizer";
#endif
    const Chips start = player.account().money();
    player.services().dialogs.showDialog(routes::ShopView, {.svipRefreshCB = [] {}});
    player.wait(1s);
    EXPECT_FALSE(player.sees("btnSvip"));
    ASSERT_TRUE(player.sees("btnWebPay"));
    const auto buttons = player.allInSight("btnBuy");
    ASSERT_FALSE(buttons.empty());
    // The last button in sight is the 350,000 chips, which the balance below is measured against.
    player.tap(buttons.back());
    player.wait(1s);
    EXPECT_TRUE(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).back().readPb().contains("place=0&paytype=1"));
    EXPECT_EQ(player.account().money(), start + 350'000) << "the goods of the cell tapped, once";

    player.tap("btnWebPay");
    // The web engine draws in its own time, so the test polls. The node webPage can exist before
    // anything is painted; the pixel's colour shows that the page's content has arrived.
    const bool drawn = eventually([&] {
        player.wait();
        return player.sees("webPage") && player.picture().pixelColor(640, 600) == QColor("#2c1a58");
    });
    // Saved before the assertion, so that a failed run leaves its picture too.
    player.savePicture("shop-webpay-ios");
    ASSERT_TRUE(drawn) << player.picture().pixelColor(640, 600).name().toStdString();
    // The page's own link to "test://close".
    player.tapAt({640, 720 - 378});
    ASSERT_TRUE(eventually([&] {
        player.wait();
        return !player.sees("webPage");
    }));
    EXPECT_TRUE(player.sees("ShopLayer")) << "the page closes alone";
}

TEST(ShopReplies, PropPurchaseVipInfoAndOfferReadOnlyWhatCanBe)
{
    const auto json = [](const QByteArray& text) { return Json::parse(text).value_or(Json()); };
    // An empty optional means that the reply could not be read at all: its code is text, or it is
    // no object. offersChips is kept apart from quickGood, so a 204 with data still leads to an
    // offer when the suggestion is unusable. Numbers for money and gid become text, and a message
    // of 10,000 letters is cut to msgLimit.
    const struct {
        QByteArray reply;
        std::optional<PropPurchase> purchase;
    } purchases[] = {
        {R"({"code": 200, "msg": "Bought"})", PropPurchase{.code = 200, .msg = "Bought"}},
        {R"({"code": 204, "data": {"quickGood": {"gold": 2000, "money": 35, "gid": 7}}})",
         PropPurchase{
             .code = 204, .offersChips = true, .quickGood = QuickOffer{.money = "35", .coins = 2000, .gid = "7"}}},
        // An offer that does not read is none, though the chip offer still follows; with another code, or without
        // `data`, nothing follows.
        {R"({"code": 204, "data": {"quickGood": {"gold": -5, "gid": 7}}})",
         PropPurchase{.code = 204, .offersChips = true}},
        {R"({"code": 204, "data": {}})", PropPurchase{.code = 204, .offersChips = true}},
        {R"({"code": 204})", PropPurchase{.code = 204}},
        {R"({"code": 300, "data": {"quickGood": {"gold": 5, "gid": 7}}})", PropPurchase{.code = 300}},
        {R"({"code": 200, "msg": ")" + QByteArray(10'000, 'm') + R"("})",
         PropPurchase{.code = 200, .msg = QString(PropPurchase::msgLimit, 'm')}},
        {R"({"code": "paid"})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, purchase] : purchases)
        EXPECT_EQ(PropPurchase::decodeReply(json(reply)), purchase) << reply.left(80).toStdString();

    // Three outcomes must stay distinct: an empty list as data is a good reply without a renewal,
    // another code is a refusal, and a reply without a code is unreadable.
    const struct {
        const char* reply;
        std::optional<VipInfoReply> info;
    } infos[] = {
        {R"({"code": 200, "data": {"level": 2, "day": 3}})",
         VipInfoReply{.renewal = VipRenewData::decode(*Json::parse(R"({"level": 2, "day": 3})"))}},
        {R"({"code": 200, "data": []})", VipInfoReply{}},
        {R"({"code": 301})", VipInfoReply{.refused = true}},
        {R"({"data": {"level": 2}})", std::nullopt},
    };
    for (const auto& [reply, info] : infos)
        EXPECT_EQ(VipInfoReply::decodeReply(json(reply)), info) << reply;

    // An object without a usable offer still decodes, to an empty OfferReply; only something that
    // is no object gives nullopt.
    EXPECT_EQ(OfferReply::decode(json(R"({"gold": 10, "money": 5, "gid": 1})")),
              (OfferReply{QuickOffer{.money = "5", .coins = 10, .gid = "1"}}));
    EXPECT_EQ(OfferReply::decode(json(R"({"money": 5})")), OfferReply{}) << "shown without an offer";
    EXPECT_EQ(OfferReply::decode(json(R"([1])")), std::nullopt);
}

} // namespace
} // namespace quorvel
