/*
 * Tests the VIP membership and the SVIP ladder, first through plain functions that turn server
 * data into levels, progress, badge tiers and page arrows, then through journeys of a signed-in
 * player. In a journey a tap sends a request to the hall server, the pay desk's question is parked
 * in a list, and the test answers it later, so that the screen can be examined while a payment
 * hangs. Outcomes are read on both sides, from the server's account and from the client's
 * userInfo. The waits between steps let replies, dialogs and fades happen, so a check moved ahead
 * of its wait looks too early.
 */
#include "server/Vip.h"
#include "driver/Player.h"
#include "driver/Store.h"
#include "features/vip/SVipView.h"
#include "features/vip/VipUpdateView.h"
#include "platform/PayDesk.h"
#include "routes/Shop.h"
#include "server/Membership.h"
#include "server/Shop.h"
#include "server/Svip.h"
#include "services/Waiting.h"
#include "wire/Commands.h"

#include <algorithm>

namespace quorvel {
namespace {

TEST(SvipLadder, LevelsAreTheNumericKeysPresentAndTheTopIsTheHighest)
{
    // Four of the six keys must drop out: "x" is no number, "0" and "-3" lie below the first
    // level, and "4" holds a number where a record belongs. Numbers written as strings, such as
    // "300" and "901", must still decode as numbers.
    const auto info = SvipInfo::decode(*Json::parse(R"({
        "levelconf": {"2": {"dailyaward": 5000, "transfer": 0}, "7": {"transfer": "1", "transferlimit": "300"},
                      "x": {}, "0": {}, "-3": {}, "4": 12},
        "userSvip": {"svip": "2", "status": 1, "recharge": 30, "upgrade": 70, "nextlevel": 3, "gid": "901"},
        "rules": "Top up"})"));
    ASSERT_TRUE(info);
    std::vector<int> levels;
    for (const auto& [level, record] : info->levels)
        levels.push_back(level);
    EXPECT_EQ(levels, (std::vector<int>{2, 7}));
    // Two levels are present, yet the top is 7: it comes from the highest key and not from how
    // many there are.
    EXPECT_EQ(info->topLevel(), 7);
    EXPECT_FALSE(info->levels.at(2).transfer);
    EXPECT_TRUE(info->levels.at(7).transfer);
    EXPECT_EQ(info->levels.at(7).transferlimit, 300);
    EXPECT_EQ(info->standing.gid, 901);
    EXPECT_FALSE(SvipInfo::decode(*Json::parse("[]")));
}

TEST(SvipLadder, TheHeaderFollowsTheStanding)
{
    using Line = SvipProgress::Line;
    // The last figure is the filled share of the bar, recharge / (recharge + upgrade): 250 and 750
    // give 0.25. With both at zero it must be 0 and not a division by zero. A lapsed standing
    // stops at 0.99, just short of full, and the top shows the level below it, 9 of 10, with a
    // full bar.
    const struct {
        SvipStanding standing;
        SvipProgress shown;
    } cases[] = {
        {{.svip = 0, .recharge = 0, .upgrade = 100, .nextlevel = 1}, {Line::ToNext, 0, 0}},
        {{.svip = 3, .recharge = 250, .upgrade = 750, .nextlevel = 4}, {Line::ToNext, 3, 0.25}},
        {{.svip = 3, .recharge = 0, .upgrade = 0, .nextlevel = 4}, {Line::ToNext, 3, 0}},
        {{.svip = 4, .status = SvipInfo::lapsed, .nextlevel = 4}, {Line::Restore, 4, 0.99}},
        {{.svip = 10, .nextlevel = 10}, {Line::Top, 9, 1}},
    };
    for (const auto& [standing, shown] : cases)
        EXPECT_EQ(svipProgress(standing, 10), shown) << standing.svip << ' ' << standing.recharge;
}

TEST(SvipLadder, EachLevelTakesTheFirstTierAtOrAboveIt)
{
    // A tier covers levels up to its own bound: 1 to 3 give tier 1, 4 to 6 tier 2, 7 to 9 tier 3.
    // Level 0 has no tier, and 14, past the last bound, stays in tier 4.
    const std::pair<int, std::optional<int>> cases[] = {{0, {}}, {1, 1}, {3, 1},  {4, 2}, {6, 2},
                                                        {7, 3},  {9, 3}, {10, 4}, {14, 4}};
    for (const auto& [level, tier] : cases) {
        const auto found = SVipView::tierOf(level);
        // An absent tier becomes nullopt here, so that level 0 is compared like the others instead
        // of being dereferenced.
        EXPECT_EQ(found ? std::optional(found->index) : std::nullopt, tier) << level;
    }
    EXPECT_EQ(SVipView::tierOf(10)->numberAt, Point(207, 491));
    EXPECT_EQ(SVipView::tierOf(5)->numberAt, Point(218, 492));
}

TEST(VipUpgradePages, ArrowsShowWhereThereIsAPageToTurnTo)
{
    using Arrows = VipUpdateView::Arrows;
    // The first argument is the page counted from zero, the second the number of pages. A single
    // page has nowhere to turn, so neither arrow shows.
    EXPECT_EQ(VipUpdateView::arrowsFor(0, 1), Arrows{});
    EXPECT_EQ(VipUpdateView::arrowsFor(0, 2), (Arrows{.left = false, .right = true}));
    EXPECT_EQ(VipUpdateView::arrowsFor(1, 2), (Arrows{.left = true, .right = false}));
    EXPECT_EQ(VipUpdateView::arrowsFor(1, 3), (Arrows{.left = true, .right = true}));
}

// A signed-in player with the desktop's store on the phone, whose answers the test gives.
struct Membership : Journey {
    explicit Membership(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        player.wait(1s);
        desk.offerOn(player.device.phone);
    }
    void becomeMember(int level, int days)
    {
        // The grant changes the server's account alone. The client's copy is set by hand on the
        // next line, since no login follows to refresh it; with one of the two left out, the
        // screens and the server would disagree on the level.
        server::grantVip(player.account(), level, days, clock.wallTime());
        player.services().userInfo.vip = {.level = level, .valid = 1};
    }
    // As the lobby's VIP badge asks.
    void openRenewal()
    {
        // The request goes out as the badge sends it, and the reply is what opens the renewal. A
        // failed ASSERT in this or another helper leaves the helper only; the test that called it
        // runs on.
        Waiting(player.services(), player.services().stage.runningScene())
            .tell(CMD::CLIENT_INFO_VIP, Query("user.vipInfo"));
        player.wait(1s);
        ASSERT_TRUE(player.sees("VipRenewLayer"));
    }
    // The player may pay outside the store here: the channel question comes first.
    void choose(const QString& buy, const QString& channel)
    {
        // The channel must be readable before it is tapped, because the choice below sends each
        // name other than "LINE Pay" to the second button, a misspelt one too.
        player.tap(buy);
        player.wait(300ms);
        ASSERT_TRUE(player.reads(channel));
        player.tap(channel == "LINE Pay" ? "TipsDialogS/btn21" : "TipsDialogS/btn22");
        player.wait(1s);
    }
    void pay(PayAnswer answer)
    {
        // Answers the oldest question first. The callback is copied and taken off the list before
        // it runs, so a new question raised during the call can be added without disturbing the
        // one being answered.
        ASSERT_FALSE(waiting.empty());
        const auto done = waiting.front();
        waiting.erase(waiting.begin());
        done(answer);
        player.wait(1s);
    }
    // Bought at the store in chip packs, dearest first, as a player tops up.
    void topUp(int amount)
    {
        // Each pack is ordered and approved before the next, so one question at a time is waiting.
        // An amount that the packs cannot make up exactly leaves a remainder, which the check at
        // the end reports.
        for (const auto& [price, gid] : Store::packs) {
            for (; amount >= price; amount -= price) {
                ASSERT_TRUE(player.services().orders.buy({.goods = {.gid = gid}, .paytype = paytype::google}));
                player.wait(1s);
                pay(PayAnswer::Approve);
            }
        }
        ASSERT_EQ(amount, 0);
    }
    // Counts the orders asked for, whether or not they were paid; paidOrders on the shop module
    // tells of the paid ones.
    int orders() const { return int(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).size()); }
    // Read at the clock's present time. The few seconds that a test waits cost no day: five days
    // granted still read as five.
    int daysLeft() const { return server::vipDaysLeft(player.account(), clock.wallTime()); }

    // Declared before the desk, whose callback adds to it. Members are destroyed in reverse order,
    // so the desk is gone before the list it writes to.
    std::vector<std::function<void(PayAnswer)>> waiting;
    PayDesk desk{clock, player.device.http, server.web.base(), server.module<server::Shop>().storeKey(),
                 [this](const PayQuestion&, std::function<void(PayAnswer)> done) { waiting.push_back(done); }};
};

TEST_F(Membership, ARenewalIsOrderedOnceAndAddsItsDaysToTheSameLevel)
{
    becomeMember(1, 5);
    openRenewal();
    EXPECT_TRUE(player.reads(player.text("vip_renew_current_state", player.text("vip_type_copper"), 5)));
    EXPECT_TRUE(player.reads("50" + player.services().userInfo.unit));
    EXPECT_TRUE(player.canTap("btnUpgrade"));
    choose("btnRenew", "Google play");
    // The overlay holds the screen while the store works: a second tap orders nothing.
    EXPECT_FALSE(player.canTap("btnRenew"));
    EXPECT_EQ(orders(), 1);
    // A renewal is marked type=2, where the upgrade further down is marked type=3.
    EXPECT_TRUE(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).back().readPb().contains("type=2"));
    pay(PayAnswer::Approve);
    // The 30 days bought are added to the 5 still left, not counted afresh from today.
    EXPECT_EQ(daysLeft(), 35);
    EXPECT_EQ(player.account().vipLevel, 1);
    EXPECT_EQ(player.services().userInfo.vip.level, 1);
    EXPECT_EQ(server.module<server::Shop>().paidOrders(player.account()), 1);
    EXPECT_TRUE(player.sees("VipRenewLayer")) << "the screen stays for another purchase";
}

TEST_F(Membership, TheOfferLineShowsOnePercentSignWhateverTheServerWrites)
{
    becomeMember(1, 5);
    for (const char* discount : {"10", "10%"}) {
        // Starts from the server's own offer for level 1 and replaces the discount alone. The
        // reply has to be queued before openRenewal, which sends the request that takes it.
        QJsonObject offer = server::Vip::offer(*server::Vip::level(1));
        offer["dis"] = discount;
        server.hall.answerNext(
            CMD::CLIENT_INFO_VIP,
            {server::jsonPacket(
                CMD::CLIENT_INFO_VIP,
                {{"code", 200},
                 {"data", QJsonObject{{"vip", offer}, {"user", QJsonObject{{"level", 1}, {"day", 5}}}}}})});
        openRenewal();
        // The expected line is built from a bare "10", and both spellings must lead to it. The
        // check for "10% " with its space rules out a doubled sign, since "10%% " does not contain
        // it.
        const QString line = player.text("vip_buy_offer", offer["exp_day"].toInt(), "10");
        EXPECT_TRUE(line.contains("10% ")) << line.toStdString();
        EXPECT_TRUE(player.reads(line)) << discount;
        // Cleared before the next round; otherwise the first round's line, still on the screen,
        // could satisfy the second.
        player.services().dialogs.clearDialog(routes::VipRenewLayer);
        player.wait(300ms);
    }
}

// Outside a table every level may renew; below the top the upgrade shows, with its hint for five and a half seconds,
// and the top says so in its own words.
TEST_F(Membership, BelowTheTopTheRenewalLeadsOnToTheUpgradeAndAtTheTopItDoesNot)
{
    const struct {
        int level;
        const char* type;
        const char* state;
    } cases[] = {{1, "vip_type_copper", "vip_renew_current_state"},
                 {2, "vip_type_silver", "vip_renew_current_state"},
                 {3, "vip_type_gold", "vip_renew_current_state_max"}};
    for (const auto& [level, type, state] : cases) {
        SCOPED_TRACE(level);
        becomeMember(level, 10);
        openRenewal();
        // The days are read back from the account, as each round grants on top of a membership
        // that is still running.
        EXPECT_TRUE(player.reads(player.text(state, player.text(type), daysLeft())));
        EXPECT_TRUE(player.canTap("btnRenew"));
        EXPECT_EQ(player.canTap("btnUpgrade"), level < 3);
        const Node hint = player.find("VipRenewLayer").find("imgHint");
        EXPECT_EQ(hint.isVisible(), level < 3);
        if (level < 3) {
            // openRenewal has already waited a second, so these two looks fall about 3 and 7
            // seconds after the request, one on each side of the moment the hint fades.
            player.wait(2s);
            EXPECT_EQ(hint.opacity(), 255);
            player.wait(4s);
            EXPECT_EQ(hint.opacity(), 0);
        }
        player.services().dialogs.clearDialog(routes::VipRenewLayer);
        player.wait(500ms);
    }
}

TEST_F(Membership, AnUpgradeBuysTheLevelOfThePageShown)
{
    becomeMember(1, 10);
    openRenewal();
    player.tap("btnUpgrade");
    player.wait(1s);
    ASSERT_TRUE(player.sees("VipUpdateLayer"));
    EXPECT_FALSE(player.sees("VipRenewLayer"));
    // Gold first, then silver: the levels above the one held.
    EXPECT_TRUE(player.reads(player.text("vip_type_gold")));
    EXPECT_FALSE(player.canTap("btnLeft"));
    EXPECT_TRUE(player.canTap("btnRight"));
    EXPECT_TRUE(player.reads("300" + player.text("recharge_currency")));
    player.savePicture("vip-upgrade");
    player.tap("btnRight");
    player.wait(1s);
    EXPECT_TRUE(player.canTap("btnLeft"));
    EXPECT_FALSE(player.canTap("btnRight"));
    EXPECT_TRUE(player.reads("150" + player.text("recharge_currency")));
    choose("btnBuy", "Google play");
    const QByteArray order = server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).back().readPb();
    // Bought from the second page, so the order must carry the silver goods and not those of the
    // gold page shown first.
    EXPECT_TRUE(order.contains("gid=3002") && order.contains("type=3")) << order.toStdString();
    pay(PayAnswer::Approve);
    EXPECT_EQ(player.account().vipLevel, 2);
    // The 10 days held move up to the new level with the 30 bought: 40 in all.
    EXPECT_EQ(daysLeft(), 40);
    EXPECT_EQ(player.services().userInfo.vip.level, 2);
}

TEST_F(Membership, AFailedOrUnreachableStoreChangesNothing)
{
    becomeMember(2, 3);
    openRenewal();
    choose("btnRenew", "LINE Pay");
    pay(PayAnswer::Decline);
    choose("btnRenew", "Google play");
    pay(PayAnswer::Unreachable);
    EXPECT_TRUE(player.reads(player.text("app_store_not_connect")));
    EXPECT_EQ(daysLeft(), 3);
    EXPECT_EQ(server.module<server::Shop>().paidOrders(player.account()), 0);
    // LINE Pay that goes through renews as the store does.
    choose("btnRenew", "LINE Pay");
    pay(PayAnswer::Approve);
    EXPECT_EQ(daysLeft(), 33);
    EXPECT_EQ(player.services().userInfo.vip.level, 2);

    // Of a store that cannot be reached only the renewal tells, while it is open; the shop tells wherever the player
    // is.
    player.wait(5s);
    // The message from the earlier attempt must have left the screen by now, or the last check of
    // this test would find that one.
    ASSERT_FALSE(player.reads(player.text("app_store_not_connect")));
    choose("btnRenew", "Google play");
    // The renewal is closed while its question is still open, so the answer comes back to a dialog
    // that is gone.
    player.services().dialogs.clearDialog(routes::VipRenewLayer);
    pay(PayAnswer::Unreachable);
    EXPECT_FALSE(player.reads(player.text("app_store_not_connect")));
}

TEST_F(Membership, AtATableNothingIsSoldButTheMembershipShows)
{
    becomeMember(3, 20);
    ASSERT_TRUE(player.enterTable(3001, 1, 1));
    // The player's own title on the seat asks for the membership, as the lobby's badge does.
    player.wait(1s);
    // Clears what was sent on the way to the table, so that the single request counted below is
    // the one from the tap on the seat.
    server.hall.forgetReceived();
    player.tap("seat_3/vipImage");
    player.wait(1s);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_INFO_VIP).size(), 1U);
    ASSERT_TRUE(player.sees("VipRenewLayer"));
    EXPECT_TRUE(player.reads(player.text("vip_renew_current_state_max", player.text("vip_type_gold"), 20)));
    for (const char* control : {"btnRenew", "btnUpgrade", "txtPrice"})
        EXPECT_FALSE(player.canTap(control)) << control;
}

TEST_F(Membership, TheLoginRewardIsClaimedOnceADayAndTheBackdropWaitsForTheClaim)
{
    becomeMember(1, 30);
    player.services().dialogs.showDialog(routes::VipLoginLayer, std::nullopt);
    player.wait(1s);
    ASSERT_TRUE(player.reads("x 20,000"));
    const Chips before = player.account().money();
    // The first claim's reply is lost: until the time-out the backdrop keeps the popup and taps send nothing more.
    server.hall.answerNext(CMD::CLIENT_LOGIN_REWARD_VIP, {});
    // The empty answer takes the place of the server's own, so this tap pays nothing and leaves
    // the day's reward to be claimed by the next.
    player.tap("btnOk");
    EXPECT_FALSE(player.canTap("btnOk")) << "held while the claim waits";
    player.tapAt({40, 40});
    player.wait(1s);
    EXPECT_TRUE(player.sees("VipLoginLayer"));
    EXPECT_EQ(server.hall.received(CMD::CLIENT_LOGIN_REWARD_VIP).size(), 1U);
    player.wait(UiMgr::requestTimeOut);
    // Freed by the time-out; the server pays once.
    player.tap("btnOk");
    player.wait(1s);
    EXPECT_FALSE(player.sees("VipLoginLayer"));
    EXPECT_EQ(player.account().money(), before + 20'000);
    player.services().dialogs.showDialog(routes::VipLoginLayer, std::nullopt);
    player.wait(1s);
    player.tap("btnOk");
    player.wait(1s);
    EXPECT_TRUE(player.sees("VipLoginLayer")) << "a refused claim keeps the popup";
    EXPECT_EQ(player.account().money(), before + 20'000);
    // With no claim waiting any longer, the same tap on the backdrop that did nothing before now
    // closes the popup.
    player.tapAt({40, 40});
    EXPECT_FALSE(player.sees("VipLoginLayer"));

    // Today's reward is taken: the lobby opens nothing.
    Waiting(player.services(), player.services().stage.runningScene())
        .tell(CMD::CLIENT_LOGIN_VIP, Query("user.vipLogin"));
    player.wait(1s);
    EXPECT_FALSE(player.sees("VipLoginLayer"));
}

TEST_F(Membership, AClaimThatSucceedsClosesThePopupWithACoinRain)
{
    becomeMember(2, 30);
    Waiting(player.services(), player.services().stage.runningScene())
        .tell(CMD::CLIENT_LOGIN_VIP, Query("user.vipLogin"));
    player.wait(1s);
    ASSERT_TRUE(player.sees("VipLoginLayer"));
    player.savePicture("vip-login");
    const Chips before = player.account().money();
    player.tap("btnOk");
    player.wait(100ms);
    EXPECT_FALSE(player.sees("VipLoginLayer"));
    EXPECT_EQ(player.account().money(), before + 60'000);
    EXPECT_TRUE(player.device.speaker.effects.contains("sound_diaoluo"));
}

TEST_F(Membership, TheSvipLadderShowsEveryLevelHighestFirstAndClimbsWithATopUp)
{
    // Chosen to stop short of SVIP 3: the header must read 2 with 3 next, and the upgrade button's
    // purchase of 100 then brings 935 to 1,035.
    topUp(935);
    int closed = 0;
    player.services().dialogs.showDialog(routes::SVipView, {.hallHeadLv = [&] { ++closed; }});
    player.wait(1s);
    ASSERT_TRUE(player.sees("SVipLayer"));
    const auto cards = player.find<ListView>("lvCards");
    EXPECT_EQ(cards.count(), 10);
    EXPECT_EQ(cards.rows().front().find<ListView>("lvRows").count(), SVipView::rowCount);
    EXPECT_TRUE(player.reads("SVIP 2"));
    EXPECT_TRUE(player.reads("SVIP 3"));
    player.savePicture("svip");

    player.tap("btnUpgrade");
    player.wait(1s);
    pay(PayAnswer::Approve);
    // 1,035 topped up in all: SVIP 3, and the cards stay as they were.
    EXPECT_EQ(player.account().svipLevel, 3);
    EXPECT_TRUE(player.reads("SVIP 4"));
    EXPECT_EQ(cards.count(), 10);

    player.tap("btnUpgrade");
    player.wait(1s);
    pay(PayAnswer::Decline);
    EXPECT_EQ(player.opened.back(), QString(routes::ShopView.path));
    // The declined purchase left the shop open over the ladder, so it takes two presses to get
    // back: one for the shop, one for the ladder. By then hallHeadLv must have run exactly once.
    player.pressBack();
    player.pressBack();
    player.wait(100ms);
    EXPECT_FALSE(player.sees("SVipLayer"));
    EXPECT_EQ(closed, 1);
}

TEST_F(Membership, ServerTextsOnTheSvipCardsAreShownAsTheyCome)
{
    const QJsonObject level{
        {"dailyaward", 1000}, {"singaward", "<b>x2</b>"}, {"transfer", 0}, {"awardlimit", 5}, {"friendlimit", "<i>"}};
    server.hall.answerNext(
        CMD::SVIP_INFO,
        {server::jsonPacket(CMD::SVIP_INFO,
                            {{"code", 200},
                             {"data", QJsonObject{{"levelconf", QJsonObject{{"2", level}, {"5", level}}},
                                                  {"userSvip", QJsonObject{{"svip", 5}, {"nextlevel", 5}}},
                                                  {"rules", "<color=#ff0000>Rules</color>"}}}})});
    player.services().dialogs.showDialog(routes::SVipView, {.isShopEnter = true});
    player.wait(1s);
    const auto cards = player.find<ListView>("lvCards");
    ASSERT_EQ(cards.count(), 2);
    // The top is the highest level present, not the count of levels.
    EXPECT_TRUE(player.reads("SVIP 4"));
    // Level 5 is held and is the top, so the header pairs the level below, 4, with the text for
    // the highest level, as the Top case of svipProgress does with 9 and 10.
    EXPECT_TRUE(player.reads(player.text("svip_max_lv")));
    EXPECT_EQ(cards.rows().front().find<ListView>("lvRows").count(), 4) << "no transfer row";
    // The tags themselves must be readable on the card: a server text is not taken as markup.
    EXPECT_TRUE(player.reads(player.text("svip_privilege_2", "<b>x2</b>")));
    player.tap("btnRules");
    player.wait(500ms);
    EXPECT_TRUE(player.reads("<color=#ff0000>Rules</color>"));
}

struct Pictures : Membership, ::testing::WithParamInterface<const char*> {
    // The parameter is the district to sign in from. GetParam can be used this early because
    // googletest stores the parameter statically before it builds the fixture.
    Pictures() : Membership(GetParam()) {}
};

TEST_P(Pictures, OfTheVipScreens)
{
    // The parameter is a plain char pointer, so one side is made a QString; comparing two pointers
    // would compare addresses and not the names.
    const QString tag = GetParam() == QString("Thailand") ? "th" : "en";
    becomeMember(2, 12);
    topUp(1'500);
    openRenewal();
    player.savePicture("vip-" + tag + "-renew");
    player.tap("btnUpgrade");
    player.wait(1s);
    player.savePicture("vip-" + tag + "-upgrade");
    // Priced in baht, as the shop is.
    EXPECT_TRUE(player.textOf("txtPrice").endsWith(tag == "th" ? " บาท" : " THB"))
        << qPrintable(player.textOf("txtPrice"));
    player.pressBack();
    player.services().dialogs.showDialog(
        routes::VipLoginLayer, VipLoginReward{.gold = 61'000, .login_gold = "60000", .login_add_gold = "1000"});
    player.wait(500ms);
    player.savePicture("vip-" + tag + "-login");
    player.pressBack();
    player.services().dialogs.showDialog(routes::SVipView, {});
    player.wait(1s);
    player.savePicture("vip-" + tag + "-svip");
    player.tap("btnRules");
    player.wait(500ms);
    // The rules come headed, and in the player's own language.
    EXPECT_EQ(player.find("TipsDialogL/frame").get("title").toString(), player.text("svip_rules"));
    const QString rules = player.textOf("TipsDialogL/lvContent");
    // Looks for a character of the Unicode Thai block, U+0E00 to U+0E7F. One is enough to count as
    // Thai, so the English rules must hold none at all.
    const bool thai =
        std::ranges::any_of(rules, [](QChar c) { return c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F; });
    EXPECT_EQ(thai, tag == "th") << qPrintable(rules);
    player.savePicture("vip-" + tag + "-svip-rules");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

TEST(VipReplies, UpgradesAreAListOfTheThreeLevels)
{
    // One offer survives: 7 is not among the three levels, and the bare 4 is no record. Bad
    // entries are skipped without losing the list, while a lone object in place of a list is
    // refused altogether.
    const auto upgrades = VipUpgrades::decode(*Json::parse(R"([{"level": 2, "gid": "g2", "money": "99"},
                                                                  {"level": 7, "gid": "g7"}, 4])"));
    ASSERT_TRUE(upgrades);
    ASSERT_EQ(upgrades->offers.size(), 1u);
    EXPECT_EQ(upgrades->offers[0].level, 2);
    EXPECT_EQ(VipUpgrades::decode(*Json::parse(R"({"level": 2, "gid": "g2"})")), std::nullopt);
}

} // namespace
} // namespace quorvel
