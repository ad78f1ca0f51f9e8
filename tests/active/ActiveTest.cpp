/*
 * Checks the activity panel: what a top-up tier shows, what claiming it pays, and the web page
 * behind another activity. The first two tests call static functions with plain values. The others
 * play through a signed-in client against a local server, and compare what the player sees with
 * the requests the server received and the balance it holds. Most of them top up first and open
 * the panel afterwards, because `topUp` closes all dialogs. Simulated time moves with
 * `player.wait`, so each tap is followed by a wait before its outcome is read.
 */
#include "driver/InLobby.h"
#include "driver/Store.h"
#include "features/active/ActiveLayer.h"
#include "features/active/ChargeActiveExplain.h"
#include "features/active/ChargeActiveNode.h"
#include "routes/Tips.h"
#include "server/Request.h"
#include "ui/WebView.h"
#include "wire/Commands.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace quorvel {
namespace {

using State = ChargeActiveNode::TierState;

TEST(TopUpTiers, ReachedTiersClaimOnceAndOthersLeadToTheShop)
{
    const auto tier = [](qint64 val, bool received) { return ChargeActivity::Tier{.val = val, .received = received}; };
    // A total equal to the tier's value counts as reached.
    EXPECT_EQ(ChargeActiveNode::stateOf(500, tier(500, false)), State::Claim);
    // The total is looked at before the received mark: at 499 of 500 the tier still leads to the
    // shop, although it is marked as received.
    EXPECT_EQ(ChargeActiveNode::stateOf(499, tier(500, true)), State::Go);
    EXPECT_EQ(ChargeActiveNode::stateOf(900, tier(500, true)), State::Done);

    // The award with the number 0 is left out. The number is put directly before the name, so the
    // space in "300 Points" comes from the name itself, and the picture's name is appended to the
    // base address.
    const auto shown = ChargeActiveNode::rewardsOf(
        {{.num = 0, .img = "a.png", .name = " Chips"}, {.num = 300, .img = "b.png", .name = " Points"}}, "http://cdn/");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "300 Points");
    EXPECT_EQ(shown[0].dUrl, "http://cdn/b.png");
    EXPECT_TRUE(ChargeActiveNode::rewardsOf({{.num = 0}, {.num = 0}}, {}).empty());

    using Parts = std::pair<QString, QString>;
    // Anything behind the second percent sign is dropped, and a text without one leaves the second
    // part empty.
    EXPECT_EQ(ChargeActiveExplain::partsOf("one%two%three"), Parts("one", "two"));
    EXPECT_EQ(ChargeActiveExplain::partsOf("only"), Parts("only", ""));
}

TEST(ActivityPage, CarriesItsKeysInOrderWithTheTokenEncoded)
{
    const QUrl address = ActiveLayer::pageAddress(
        {.web = "http://127.0.0.1:9", .activity = 7, .token = "a+b/c=", .platform = 1, .version = "1.5.5", .uid = 42});
    // The token holds the three characters that matter here: a bare plus would be read as a space
    // on the other side, and the slash and equals sign must come through as part of the value. The
    // whole string is compared, so the order of the keys is fixed as well.
    EXPECT_EQ(address.toString(QUrl::FullyEncoded),
              "http://127.0.0.1:9/home/activity/activity.php?actid=7&token=a%2Bb%2Fc%3D&pid=1&sid=1000&cid=1000"
              "&ver=1.5.5&uid=42");
}

struct Activities : InLobby {
    void open()
    {
        player.tap("bgTop/btnPnlActivity");
        player.wait(500ms);
        ASSERT_TRUE(player.sees("ActiveLayer"));
    }
    // Looks the row up anew on each call, so a check after a refresh does not hold on to a row
    // from before it.
    Node tier(int index) const { return player.find<ListView>("ListView_charge").rows().at(index); }
    size_t claims() const { return sent(CMD::CLIENT_ACTIVE_TASK_REWARD); }
    // Bought at the store, as a player tops up.
    void topUp(int amount)
    {
        ASSERT_TRUE(Store(player, server).topUp(amount));
        services.dialogs.CloseAllDialog();
        player.wait(500ms);
    }
};

struct ActivitiesInThai : Activities {
    QString district() const override { return "Thailand"; }
};

TEST_F(Activities, TheTopUpPaysAReachedTierOnceHoweverOftenItIsTapped)
{
    topUp(600);
    open();
    player.savePicture("active-topup");
    EXPECT_TRUE(player.reads("600/100"));
    EXPECT_TRUE(player.reads("600/2000"));
    // Taken after the top-up, so that the difference at the end is the award alone.
    const Chips before = player.account().money();
    const Node claim = tier(0).find("Button_go");
    player.tap(claim);
    // The first tap may already have covered or disabled the button. Whether or not the second one
    // gets through, one request must go out and 20,000 chips be paid.
    if (player.canTap(claim))
        player.tap(claim);
    player.wait(300ms);
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(player.account().money(), before + 20'000);
    ASSERT_TRUE(player.sees("JiangView"));
    EXPECT_TRUE(player.reads("20000" + player.text("invite_active_coin")));
    player.savePicture("active-topup-popup");
    player.tap("Button_close");
    player.wait(500ms);
    // The refresh after the popup shows the tier as done; the second tier still claims.
    EXPECT_TRUE(tier(0).find("Image_done").isShown());
    EXPECT_FALSE(tier(0).find("Button_go").isShown());
    EXPECT_TRUE(tier(1).find("Button_go").isShown());

    // The rules show the tiers' totals and awards.
    player.tap("Button_explain");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("chargeActiveExplain"));
    EXPECT_TRUE(player.reads("4,000,000"));
    player.savePicture("active-rules");
}

TEST_F(Activities, AClaimLostInADropIsPaidOnceWhenTriedAgain)
{
    topUp(600);
    open();
    const Chips before = player.account().money();
    player.tap(tier(0).find("Button_go"));
    // The reply never comes: the connection goes at once.
    server.hall.dropConnections();
    // Being connected again is not enough: the loading cover has to be gone too, or it would catch
    // the taps that follow.
    ASSERT_TRUE(player.waitUntil([this] { return services.userInfo.isConnect && !player.sees("PHPLoading"); }, 30s));
    // Lets a full request time pass, so that the lost claim is no longer being waited for when the
    // next one is tried.
    player.wait(UiMgr::requestTimeOut);
    // The panel may or may not survive the new connection; the test accepts both.
    if (!player.sees("ActiveLayer"))
        open();
    // Taps up to twice in a row, and passes quietly over a tier that can no longer be claimed.
    const auto tapAll = [&] {
        for (int round = 0; round < 2; ++round) {
            if (player.canTap(tier(0).find("Button_go")))
                player.tap(tier(0).find("Button_go"));
        }
        player.wait(300ms);
    };
    // The server may have paid before the connection went, or never have seen the claim. So a
    // popup is closed if there is one, and the tier is tapped again. The final balance is the same
    // in both cases: one award of 20,000, neither none nor two.
    tapAll();
    if (player.sees("JiangView")) {
        player.tap("Button_close");
        player.wait(300ms);
    }
    tapAll();
    EXPECT_EQ(player.account().money(), before + 20'000);
}

TEST_F(Activities, ThePointsCapAsksOnceAndResendsTheSameTierWithConsent)
{
    // Enough to reach the fourth tier, whose award includes the points that run into the cap.
    topUp(10'000);
    open();
    const qint64 points = player.account().score;
    player.tap(tier(3).find("Button_go"));
    player.wait(300ms);
    ASSERT_TRUE(player.sees("TipsDialogS"));
    player.savePicture("active-points-cap");
    player.tap("btn21");
    player.wait(300ms);
    const auto sent = server.hall.received(CMD::CLIENT_ACTIVE_TASK_REWARD);
    // The first request is the one answered with the question, the second follows the consent. The
    // size is asserted because the next line reads the second entry.
    ASSERT_EQ(sent.size(), 2u);
    // Comparing the end of the text shows that the same tier is named again and that the consent
    // is added behind it.
    EXPECT_TRUE(server::queryOf(sent[1]).text().endsWith("&tid=t4&ignore=1"));
    EXPECT_EQ(player.account().score, points + 2'000);
    EXPECT_TRUE(player.sees("JiangView"));
}

TEST_F(Activities, ChoosingAnotherActivityEmptiesThePanelAndItsPageClosesOnItsOwnAddress)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the web engine is not built for the address sanitizer";
#endif
    open();
    EXPECT_TRUE(player.sees("Panel_content/ListView_charge"));
    player.tap(player.find<ListView>("lvActive").rows().at(1));
    player.wait(300ms);
    EXPECT_FALSE(player.sees("Panel_content/ListView_charge"));
    EXPECT_FALSE(player.find("Button_lingqu").isShown());
    player.savePicture("active-other");
    ASSERT_TRUE(player.canTap("Image_taskitem"));
    player.tap("Image_taskitem");
    player.wait(100ms);
    WebView* web = nullptr;
    // The name belongs to a node inside the web view, so the search climbs from there through the
    // parents until one of them is a `WebView`.
    for (Node node = player.find("pnlScreen"); node && !web; node = node.parent())
        web = dynamic_cast<WebView*>(node.view());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->page().url().path(), "/home/activity/activity.php");
    EXPECT_EQ(QUrlQuery(web->page().url()).queryItemValue("actid"), "7");
    // The local server's page, with its way back to the game.
    const QColor link("#f2c66b");
    // The page is drawn in its own time, so the wait looks for the link's colour at one pixel. It
    // also ends if the page closes, which the next assertion then reports, rather than running
    // until the time is up. Pixel rows count from the top: row 600 and the tap at height 120 below
    // are the same place on a screen 720 high.
    ASSERT_TRUE(eventually([&] {
        player.wait();
        return !player.sees("pnlScreen") || player.picture().pixelColor(640, 600) == link;
    }));
    ASSERT_TRUE(player.sees("pnlScreen")) << "the page closed before it was drawn";
    player.savePicture("active-web-page");
    // Y up: the way back stands at the foot of the page.
    player.tapAt({640, 120});
    ASSERT_TRUE(eventually([&] {
        player.wait();
        return !player.sees("pnlScreen");
    }));
    EXPECT_TRUE(player.sees("ActiveLayer"));
    // The list and the choice are as they were.
    EXPECT_TRUE(player.find<ListView>("lvActive").rows().at(1).find("Image_bg").isShown());
}

TEST_F(ActivitiesInThai, TheTopUpItsRulesAndItsRewardReadInThai)
{
    topUp(600);
    open();
    EXPECT_TRUE(player.reads("โบนัสเติมเงิน"));
    player.savePicture("active-topup-th");
    player.tap("Button_explain");
    player.wait(300ms);
    player.savePicture("active-rules-th");
    // Closes the rules directly, since the button under them is tapped next.
    services.dialogs.closeDialog(routes::ChargeActiveExplain);
    player.wait(300ms);
    player.tap(tier(0).find("Button_go"));
    player.wait(300ms);
    ASSERT_TRUE(player.sees("JiangView"));
    EXPECT_TRUE(player.reads("20000" + player.text("invite_active_coin")));
    player.savePicture("active-topup-popup-th");
    player.tap("Button_close");
    player.wait(300ms);

    // The top tier's points go beyond the day's limit: the player is asked, in Thai.
    topUp(10'000);
    open();
    player.tap(tier(3).find("Button_go"));
    player.wait(300ms);
    ASSERT_TRUE(player.sees("TipsDialogS"));
    player.savePicture("active-points-cap-th");
    // The question is closed without consent; this test is about its wording, and another one
    // follows the consent.
    services.dialogs.closeDialog(routes::TipsDialogS);
    player.wait(300ms);
    player.tap(player.find<ListView>("lvActive").rows().at(1));
    player.wait(300ms);
    player.savePicture("active-other-th");
}

TEST_F(ActivitiesInThai, TheWebPageSpeaksThaiToThePlayerWhomItsAddressNames)
{
    QNetworkAccessManager network;
    const server::Player& me = player.account();
    // Fetches the page without the client's web view, so that its text can be read. Both calls
    // name the same player and differ in the token alone.
    const auto page = [&](const QString& token) {
        const QUrl address = ActiveLayer::pageAddress({.web = server.web.base(),
                                                       .activity = 7,
                                                       .token = token,
                                                       .platform = 1,
                                                       .version = "1.5.5",
                                                       .uid = me.uid});
        QNetworkReply* reply = network.get(QNetworkRequest(address));
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        // Deletion waits for the event loop, so the reply can still be read on the next line.
        reply->deleteLater();
        return QString::fromUtf8(reply->readAll());
    };
    // The token that the sign-in gave the client.
    const QString own = page(services.userInfo.token);
    EXPECT_TRUE(own.contains("กลับสู่เกม")) << own.toStdString();
    EXPECT_TRUE(own.contains("test://close"));
    // An id without its own token does not make the page the player's: it stays in English.
    EXPECT_TRUE(page("x" + services.userInfo.token).contains("Back to the game"));
}

} // namespace
} // namespace quorvel
